/*
 * Turns a plain list of draw numbers into a temporary database that tests read through the data
 * manager's own interface. The constructor does all the work in a fixed order: folder, settings,
 * manager, open, text file, import, reload. The reader function at the end produces a list in the
 * form the constructor takes.
 */
#pragma once
#include "datamgr/DataMan.h"
#include "datamgr/DrawCodec.h"
#include "datamgr/Settings.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IDataMan.h"
#include "interfaces/LotteryDescription.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>
#include "testing/RealDraws.h"

namespace tritest {

// The real data manager on a temporary database holding the three-digit draws given (each a
// number 0-999, oldest first), imported as the user's draw-data file would be.
class ZovOdbcHistory {
public:
    explicit ZovOdbcHistory(const std::vector<int>& draws, int hotPeriods = 5) {
        static int serial = 0;
        // The process id separates parallel test runs, the serial separates objects within one
        // run.
        m_dir = std::filesystem::temp_directory_path() /
                ("trisift-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_settings.SetPlain(LOTTERY_PL3, CFG_HOT_PERIODS, hotPeriods);
        datamgr::CDataMan::Options o;
        o.descriptionFile = SUITE_LOTTERY_INI;
        o.databaseFile = m_dir / "ZovDraw.db";
        o.settings = &m_settings;
        m_dm = std::make_unique<datamgr::CDataMan>(o);
        EXPECT_EQ(m_dm->Initialize(nullptr), 1);
        int status = -1;
        EXPECT_EQ(m_dm->OpenLottery(int(LOTTERY_PL3), &status), 1);
        std::filesystem::path zov = m_dir / "draws.zov";
        {
            // The inner block closes the stream, so the whole file is on disk before the import
            // reads it.
            std::ofstream out(zov);
            out << "ZOVDATA 1\n[21000330]\n";
            // Draws get one made-up date per day. The day number is counted up, not the date,
            // since 20040131 + 1 would be no date.
            int day = datamgr::DayNumber(20040101);
            for (size_t i = 0; i < draws.size(); ++i) {
                int v = draws[i];
                const int date = datamgr::DateOfDay(day + int(i));
                out << datamgr::DailyIssue(date) << "," << date << ",2115,0" << v / 100 << " 0" << v / 10 % 10
                    << " 0" << v % 10 << ",\n";
            }
        }
        int added = 0, refused = 0;
        EXPECT_EQ(m_dm->ImportDraws(zov.c_str(), &added, &refused), 1);
        EXPECT_EQ(added, int(draws.size()));
        m_dm->DrawData().Reload(0);
        EXPECT_EQ(m_dm->DrawData().GetDrawCount(0), int(draws.size()));
    }
    ~ZovOdbcHistory() {
        // The manager goes first because its database lies in the folder being removed. The
        // error_code form keeps a failed removal from throwing out of the destructor.
        m_dm.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // The reference belongs to the manager, so it must not be used after this object is gone.
    IDrawData& Data() { return m_dm->DrawData(); }

private:
    std::filesystem::path m_dir;
    // The manager is given this object's address, so it is declared first and destroyed last.
    datamgr::MemorySettings m_settings;
    std::unique_ptr<datamgr::CDataMan> m_dm;
};

// The published three-digit history, oldest first; empty when the folder is not at hand.
inline std::vector<int> PublishedPl3() {
    const std::string file = realdata::Path("pl3.csv");
    std::vector<int> draws;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line); // issue,date,numbers,extra
    while (std::getline(in, line)) {
        size_t a = line.find(',');
        // The numbers start after the second comma; a row with fewer commas, or without three
        // numbers there, is skipped. "5 0 7" becomes 507.
        size_t b = a == std::string::npos ? a : line.find(',', a + 1);
        int d[3];
        if (b != std::string::npos && std::sscanf(line.c_str() + b + 1, "%d %d %d", &d[0], &d[1], &d[2]) == 3)
            draws.push_back(d[0] * 100 + d[1] * 10 + d[2]);
    }
    return draws;
}

} // namespace tritest
