/*
 * Builds a temporary lottery database and serves its draws and a parser to the conditions under
 * test. The constructor does all the work in a fixed order: open the lottery, collect draws, write
 * them to a text file, import that file, reload the draw data and bind the parser. GetInterface
 * then hands out objects that the host owns, so it has to outlive the conditions using them. Add
 * fills a condition with items directly from byte vectors.
 */
#pragma once
// What the three-digit condition benchmarks share: a host with the real data manager over the
// published three-digit history (or a synthetic one when it is not at hand) and the real
// analyser, and a way to add an item with its data.
#include "components/analysis/Parse.h"
#include "datamgr/DataMan.h"
#include "datamgr/DrawCodec.h"
#include "datamgr/Settings.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/LotteryDescription.h"
#include "toolkit/condition/BaseCondition.h"
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace tribench {

namespace fs = std::filesystem;

class BenchHost : public IZovMain {
public:
    explicit BenchHost(const char* tag) {
        // The process id keeps benchmarks that run at the same time out of each other's database.
        dir = fs::temp_directory_path() / (std::string(tag) + "-bench-" + std::to_string(getpid()));
        fs::create_directories(dir);
        datamgr::CDataMan::Options o;
        o.descriptionFile = SUITE_LOTTERY_INI;
        o.databaseFile = dir / "ZovDraw.db";
        // The data manager is given a pointer to this member, which is declared before dm and is
        // therefore destroyed after it.
        o.settings = &settings;
        dm = std::make_unique<datamgr::CDataMan>(o);
        dm->Initialize(nullptr);
        int status = -1;
        dm->OpenLottery(int(LOTTERY_PL3), &status);
        // The published history, or a synthetic one when it is not at hand.
        std::vector<int> draws;
        std::ifstream in(fs::path(SUITE_REALDATA_DIR) / "pl3.csv");
        std::string line;
        // Skips the heading. If the file cannot be opened, this read and the loop below fail and
        // draws stays empty.
        std::getline(in, line); // issue,date,numbers,extra
        int d[3];
        while (std::getline(in, line)) {
            // Finds the second comma, after which the numbers start: "a,b,1 2 3," gives 123. In a
            // line without commas the first find returns npos, npos + 1 wraps to 0, and the second
            // search fails too, so the line is skipped.
            size_t b = line.find(',', line.find(',') + 1);
            if (b != std::string::npos &&
                std::sscanf(line.c_str() + b + 1, "%d %d %d", &d[0], &d[1], &d[2]) == 3)
                draws.push_back(d[0] * 100 + d[1] * 10 + d[2]);
        }
        // Fills up to 500 draws, so a short history is extended and a long one left alone. The
        // values begin 0, 379, 758, 137.
        for (int i = 0; draws.size() < 500; ++i)
            draws.push_back(i * 379 % 1000);
        std::ofstream out(dir / "draws.zov");
        out << "ZOVDATA 1\n[21000330]\n";
        // Draws are dated on consecutive days from this one, whatever dates the source had, so no
        // two share a date.
        int day = datamgr::DayNumber(20040101);
        for (size_t i = 0; i < draws.size(); ++i) {
            const int date = datamgr::DateOfDay(day + int(i));
            // Splits the value into its digits, each written with a leading zero: 379 becomes "03
            // 07 09" and 5 becomes "00 00 05".
            out << datamgr::DailyIssue(date) << "," << date << ",2115,0" << draws[i] / 100 << " 0"
                << draws[i] / 10 % 10 << " 0" << draws[i] % 10 << ",\n";
        }
        // Closing writes out what is still buffered; without it the import could read an
        // incomplete file.
        out.close();
        int added = 0, refused = 0;
        dm->ImportDraws((dir / "draws.zov").c_str(), &added, &refused);
        dm->DrawData().Reload(0);
        parse.Bind(0x1000000, 3, 0, 9, 0);
    }
    ~BenchHost() override {
        // The data manager goes first, because its database file lies in the directory removed
        // next.
        dm.reset();
        fs::remove_all(dir);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_DRAWDATA:
            return &dm->DrawData();
        case HOST_SVC_PARSE_MAIN:
        case HOST_SVC_PARSE_ALT:
            return &parse;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        // This host makes no components: callers get a null object and 0.
        return 0;
    }
    int ReleaseInstance(void**) override { return 0; }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    fs::path dir;
    datamgr::MemorySettings settings;
    std::unique_ptr<datamgr::CDataMan> dm;
    CParse parse;
};

// Item id with data and, when given, its parsed extra.
void Add(CBaseCondition* c, int id, std::vector<BYTE> data, std::vector<BYTE> extra = {}) {
    int keep = 1;
    SubCondition* item = c->AddSubCondition(id, &keep);
    // The bytes are copied into memory from ZovAlloc, because the vector's own storage ends when
    // this function returns.
    item->data = static_cast<BYTE*>(ZovAlloc(data.size()));
    std::memcpy(item->data, data.data(), data.size());
    item->dataLength = DWORD(data.size());
    // Without extra bytes the item's extra fields stay as AddSubCondition left them.
    if (!extra.empty()) {
        item->extra = static_cast<BYTE*>(ZovAlloc(extra.size()));
        std::memcpy(item->extra, extra.data(), extra.size());
        item->extraLength = DWORD(extra.size());
    }
}

} // namespace tribench
