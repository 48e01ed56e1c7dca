// The statistics windows over the published three-digit history, against counts made here
// straight from the published file.
#include "testing/DialogDriver.h"
#include "tools/three/NumberGroupStatDlg.h"
#include "tools/three/NumberStatDlg.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace tooltest;

namespace {
std::string RealDataDir() {
    if (const char* dir = std::getenv("REALDATA_DIR"); dir && *dir)
        return dir;
    const char* source = std::getenv("SUITE_SOURCE_DIR");
    for (const char* up : {"/../shared/realdata", "/../../shared/realdata"}) {
        std::string dir = std::string(source ? source : ".") + up;
        if (std::ifstream(dir + "/fc3d.csv"))
            return dir;
    }
    return {};
}

std::vector<std::array<int, 3>> PublishedDraws() {
    std::vector<std::array<int, 3>> draws;
    std::ifstream in(RealDataDir() + "/fc3d.csv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string issue, date, numbers;
        std::getline(row, issue, ',');
        std::getline(row, date, ',');
        std::getline(row, numbers, ',');
        std::array<int, 3> d{};
        if (std::sscanf(numbers.c_str(), "%d %d %d", &d[0], &d[1], &d[2]) == 3)
            draws.push_back(d);
    }
    return draws;
}
} // namespace

TEST(RealHistory, NumberStatisticsCountEveryPositionOfThePublishedDraws) {
    const auto draws = PublishedDraws();
    if (draws.empty())
        GTEST_SKIP() << "no published history";
    Host host;
    host.data.SetDraws(draws);
    ToolHost tool(host, FUNC_TOOL_CODE_STAT);
    auto* dlg = tool.Window<CNumberStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.Click(CNumberStatDlg::IDC_IMPORT);
    drive.Click(CNumberStatDlg::IDC_COUNT);
    ASSERT_EQ(dlg->Tables().size(), 3u);
    for (int p = 0; p < 3; ++p) {
        int expected[10] = {};
        for (const auto& d : draws)
            expected[d[size_t(p)]]++;
        SCOPED_TRACE(p);
        int previous = 1 << 30;
        for (const ValueCount& v : dlg->Tables()[size_t(p)]) {
            EXPECT_EQ(v.count, expected[v.value]) << "digit " << v.value;
            EXPECT_LE(v.count, previous) << "descending counts";
            previous = v.count;
        }
    }
}

TEST(RealHistory, NumberGroupStatisticsCountTheBoxTriplesOfThePublishedDraws) {
    const auto draws = PublishedDraws();
    if (draws.empty())
        GTEST_SKIP() << "no published history";
    Host host;
    host.data.SetDraws(draws);
    ToolHost tool(host, FUNC_TOOL_GROUP_STAT);
    auto* dlg = tool.Window<CNumberGroupStatDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    drive.Click(CNumberGroupStatDlg::IDC_BOX);
    drive.Click(CNumberGroupStatDlg::IDC_IMPORT);
    drive.Click(CNumberGroupStatDlg::IDC_COUNT);
    std::map<int, int> expected;
    for (auto d : draws) {
        std::sort(d.begin(), d.end());
        expected[d[0] * 100 + d[1] * 10 + d[2]]++;
    }
    CBaseListCtrl& triples = dlg->CodeList(2);
    ASSERT_EQ(triples.GetItemCount(), int(expected.size()));
    for (int r = 0; r < triples.GetItemCount(); ++r) {
        const int code = std::atoi(triples.GetItemText(r, 1));
        EXPECT_EQ(std::atoi(triples.GetItemText(r, 2)), expected[code]) << code;
    }
}
