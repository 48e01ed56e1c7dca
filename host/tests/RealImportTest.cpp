// The published histories of the shipped lotteries, turned into one ".zov" file at test time,
// go in whole through the launcher's import into a fresh suite folder.
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/ZovMainApp.h"
#include "host/tests/SuiteFolder.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDataMan.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "testing/RealDraws.h"

namespace {

using hosttest::ReadFile;
using hosttest::SuiteFolder;
namespace fs = std::filesystem;

struct Published {
    const char* csv;
    unsigned lotteryId;
    const char* name;
};

// The order matters: the test below fills counts in this order and reads it back by the same
// index.
const Published kPublished[] = {
    {"fc3d.csv", 0x11000130, "福彩3D"}, {"pl3.csv", 0x21000330, "排列三"}, {"pl5.csv", 0x21000250, "排列五"},
    {"qxc.csv", 0x21000770, "七星彩"},  {"ssq.csv", 0x12001070, "双色球"}, {"dlt.csv", 0x22004070, "大乐透"},
    {"qlc.csv", 0x12002080, "七乐彩"},
};

// Yields one field more than there are separators: "a,,b" gives "a", "" and "b", and empty text
// gives one empty field, so element 0 exists for any input.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// "1 9 2" or "04 11" as the two-digit numbers of a draw line.
std::string Pairs(const std::string& numbers) {
    std::string out;
    // Repeated spaces give empty parts, which are skipped; "1 9 2" becomes "01 09 02".
    for (const std::string& n : Split(numbers, ' ')) {
        if (n.empty())
            continue;
        char pair[8];
        std::snprintf(pair, sizeof pair, "%s%02d", out.empty() ? "" : " ", std::atoi(n.c_str()));
        out += pair;
    }
    return out;
}

// The draw lines of one published history: yyNNN issues get their century, dates lose their
// dashes, the extra numbers become the next group, the three-digit game's test numbers its
// "machine ball ttt" part.
int AppendLines(const fs::path& csv, bool testGame, std::string* zov) {
    std::ifstream in(csv);
    std::string line;
    // The first line is dropped as the heading, so it is neither converted nor counted.
    std::getline(in, line);
    int count = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> f = Split(line, ',');
        // "24001" becomes "2024001"; an issue of any other length is kept as it is.
        std::string issue = f[0].size() == 5 ? "20" + f[0] : f[0];
        // Cuts by position: "2024-01-02" gives "20240102", whatever the separating character is.
        std::string date = f[1].substr(0, 4) + f[1].substr(5, 2) + f[1].substr(8, 2);
        std::string numbers = Pairs(f[2]);
        std::string extra;
        if (testGame) {
            std::string digits;
            for (const std::string& d : Split(f.size() > 4 ? f[4] : "", ' '))
                digits += d;
            // Only a full set of three test digits makes an extra part: "3 4 5" with machine 1 and
            // ball 2 gives "1 2 345", and an empty machine or ball becomes 0. Columns 5 and 6 are
            // read just in this case, so a row with test digits needs at least seven fields.
            if (digits.size() == 3)
                extra = (f[5].empty() ? "0" : f[5]) + " " + (f[6].empty() ? "0" : f[6]) + " " + digits;
        } else if (f.size() > 3 && !f[3].empty()) {
            numbers += " + " + Pairs(f[3]);
        }
        *zov += issue + "," + date + ",2100," + numbers + "," + extra + "\r\n";
        ++count;
    }
    return count;
}

int CountLines(const std::string& text) {
    int n = 0;
    for (char c : text)
        n += c == '\n';
    return n;
}

TEST(RealHistories, AllShippedLotteriesImportWholeThroughTheLauncher) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const fs::path realData = realdata::Folder();
    SuiteFolder suite;
    std::string zov = "ZOVDATA 1\r\n";
    std::vector<int> counts;
    int total = 0;
    for (const Published& p : kPublished) {
        char head[16];
        std::snprintf(head, sizeof head, "[%08X]\r\n", p.lotteryId);
        zov += head;
        counts.push_back(AppendLines(realData / p.csv, p.lotteryId == 0x11000130, &zov));
        total += counts.back();
    }
    // Guards against nearly empty source files, with which the later count checks would pass while
    // proving little.
    ASSERT_GT(total, 30000);
    suite.Write("published.zov", zov);

    QTemporaryDir locks;
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    std::string shown;
    // The callback is set before RunHost, which brings up the launcher it drives; it fills shown
    // for the checks after the run.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver launcher(dlg);
        // The file choice is queued first, since the click runs the import and its prompts are
        // answered from this queue.
        prompts.Queue(UiAnswer{IDOK, {CString(FromOsPath(suite.Path("published.zov")).GetString())}, 0});
        launcher.Click(CLauncherDlg::IDC_IMPORT_DATA);
        for (const UiPrompt& p : prompts.Shown())
            if (std::string(p.text.GetString()).find("导入开奖数据完成") != std::string::npos)
                shown = p.text.GetString();
        auto* dataMan = static_cast<IDataMan*>(app.Core()->Host().GetInterface(HOST_SVC_DATAMAN));
        ASSERT_NE(dataMan, nullptr);
        for (size_t i = 0; i < std::size(kPublished); ++i) {
            SCOPED_TRACE(kPublished[i].name);
            const std::string out = suite.Path("out.zov");
            ASSERT_EQ(dataMan->ExportDraws(int(kPublished[i].lotteryId), FromOsPath(out).GetString()), 1);
            // The two extra lines match the format line and the section line that a file of one
            // lottery has. The same out.zov serves every lottery, so the count also shows that an
            // export replaces the former content.
            EXPECT_EQ(CountLines(ReadFile(out)), counts[i] + 2) << "every published draw is stored";
        }
        launcher.Click(CLauncherDlg::IDC_EXIT);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    // In a fresh folder each line must count as new, so one duplicate or refused draw changes this
    // text.
    EXPECT_NE(shown.find("新增 " + std::to_string(total) + " 期，未导入 0 期"), std::string::npos) << shown;
    for (const Published& p : kPublished)
        EXPECT_NE(shown.find(p.name), std::string::npos) << "the report names " << p.name;
}

} // namespace
