// The chart application over the published double-colour-ball history with BallChart loaded from
// its module by the host's component manager: the tree, a red-ball trend, the whole distribution
// and the statistics chart; the shipped chart files of every ball lottery; with screenshots.
#include "apps/charts/tests/ShippedCharts.h"
#include "engines/positional/tests/ChartFrameFixture.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include "testing/RealDraws.h"

using namespace postest;

namespace {

constexpr uint32_t kDoubleColour = 0x12001070;

// A published history: issue, date, the numbers and the further groups' numbers. Five-digit
// issues (yyNNN) take the century, as the lotteries' issues are yyyyNNN.
std::vector<ZovDraw> PublishedHistory(const char* file) {
    std::vector<ZovDraw> out;
    std::ifstream in(PublishedPath(file));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string issue, date, numbers, extra;
        std::getline(fields, issue, ','), std::getline(fields, date, ','), std::getline(fields, numbers, ',');
        std::getline(fields, extra, ',');
        int y = 0, m = 0, d = 0;
        if (issue.empty() || std::sscanf(date.c_str(), "%d-%d-%d", &y, &m, &d) != 3)
            continue;
        const auto values = [](const std::string& text) {
            Numbers v;
            std::istringstream words(text);
            for (int x; words >> x;)
                v.push_back(x);
            return v;
        };
        const int number = std::stoi(issue);
        out.push_back({number < 1000000 ? 2000000 + number : number, (y * 100 + m) * 100 + d, values(numbers),
                       values(extra)});
    }
    return out;
}

class BallChartFrame : public RealChartFrame {
protected:
    void WriteChartFiles(const std::string& config, const std::string&) override {
        std::vector<charttest::LayoutSpec> layouts;
        const std::string ini = config + "SSVezad.ini";
        layouts.push_back({50100, std::vector<int16_t>(33, 20)});
        layouts.push_back({51300, std::vector<int16_t>(60, 18)});
        layouts.push_back({1050001, std::vector<int16_t>(33, 20), -1, 5});
        WritePrivateProfileString("0X00100201", "Title", "第一位走势图", ini.c_str());
        WritePrivateProfileString("0X00100201", "Grids", "1,50100,51300", ini.c_str());
        WritePrivateProfileString("0X01100001", "Title", "整体分布图", ini.c_str());
        WritePrivateProfileString("0X01100001", "Grids", "1,1050001", ini.c_str());
        WritePrivateProfileString("0X04100001", "Title", "整体统计图", ini.c_str());
        charttest::WriteFile(config + "SSGrids.dat", charttest::LayoutFileBytes(layouts));
    }
};

} // namespace

TEST_F(BallChartFrame, BallChartServesTheDoubleColourCharts) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const std::vector<ZovDraw> history = PublishedHistory("ssq.csv");
    ASSERT_FALSE(history.empty()) << "the published history is shorter than expected";
    Start(kDoubleColour, history, "SS");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(App().model.Choice().second == BallChartKey());
    EXPECT_EQ(modules->InstanceCount(), 2u) << "FiveChart.so and BallChart.so";
    CTreeCtrl& tree = App().mainFrame->TreePane().Tree();
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(tree.GetItemData(root), 0u);
    ASSERT_NE(tree.GetNextSiblingItem(root), nullptr) << "the tail charts' root";

    ASSERT_TRUE(Select(0x100201));
    CChartGridSet& grids = App().model.Grids();
    ASSERT_EQ(grids.GridCount(), 2);
    const int n = draws->GetDrawCount(2);
    ASSERT_GT(n, 3000);
    auto* first = dynamic_cast<CTrendGrid*>(grids.Grid(0));
    auto* ends = dynamic_cast<CTrendGrid*>(grids.Grid(1));
    ASSERT_TRUE(first && ends);
    EXPECT_STREQ(first->GetTitle(), "第一位号码走势图");
    for (int row : {0, n / 2, n - 1}) {
        const uint8_t* d = draws->GetDraw(row, 2)->GetNumbers();
        EXPECT_EQ(first->Point(row), d[0] - 1) << row;
        EXPECT_EQ(ends->Point(row), d[0] + d[5] - 7) << row;
    }
    EXPECT_EQ(App().mainFrame->DetailsPane().List().GetItemCount(), 7)
        << "odd and even, three residues, prime and composite";
    SaveWindowPng(App().mainFrame, "ballchart_trend_chart.png");

    ASSERT_TRUE(Select(0x1100001));
    ASSERT_EQ(grids.GridCount(), 1);
    auto* dist = dynamic_cast<CDistributeGrid*>(grids.Grid(0));
    ASSERT_NE(dist, nullptr);
    EXPECT_EQ(dist->GetColumnCount(), 33);
    for (int row : {0, n - 1}) {
        const uint8_t* d = draws->GetDraw(row, 2)->GetNumbers();
        for (int v = 1; v <= 33; ++v)
            EXPECT_EQ(dist->GetCellType(row, v - 1) == GRID_CELL_IMAGE, std::count(d, d + 6, v) == 1)
                << row << " " << v;
    }
    SaveWindowPng(App().mainFrame, "ballchart_distribution_chart.png");

    ASSERT_TRUE(Select(0x4100001));
    SaveWindowPng(App().mainFrame, "ballchart_statistics_chart.png");
}

// The chart files the suite ships for each ball lottery (by kind code, the back area of 大乐透
// analysed alone as DL2): every chart they list builds all its grids, and every trend grid marks
// each draw after the first few (a value outside its layout's columns would be dropped); the
// tail-digit charts mark their rows inside their columns.
struct ShippedKind {
    const char* kind;
    uint32_t lottery;
    const char* history;
    int part;
    uint32_t shownChart;
    const char* screenshot;
    int balls;
    const char* tailScreenshot = nullptr;
};
class ShippedBallCharts : public BallChartFrame, public testing::WithParamInterface<ShippedKind> {};

TEST_P(ShippedBallCharts, EveryListedChartBuildsItsGrids) {
    const ShippedKind& k = GetParam();
    SUITE_NEEDS_REALDATA(k.history);
    const std::vector<ZovDraw> history = PublishedHistory(k.history);
    ASSERT_FALSE(history.empty()) << "the published history is shorter than expected";
    Start(k.lottery, history, k.kind, true, k.part);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_STREQ(App().model.Choice().kindCode, k.kind);
    const auto charts =
        charttest::ListedCharts(std::string(std::getenv("SUITE_DIR")) + "/Config/" + k.kind + "Vezad.ini");
    const int draws = this->draws->GetDrawCount(0);
    int checked = 0, trends = 0, tails = 0;
    for (const charttest::ListedChart& c : charts) {
        SCOPED_TRACE(testing::Message() << k.kind << " chart 0x" << std::hex << c.id);
        ASSERT_TRUE(Select(int(c.id)));
        CChartGridSet& grids = App().model.Grids();
        if (!(c.id & 0x100000)) {
            // A tail-digit chart, built by the positional engine over the balls' tails: the sum
            // tail and span mark no digit on a draw without them, a distance none on the first.
            ++tails;
            charttest::ExpectGridsBuilt(
                grids, c, draws, [draws](unsigned id) { return id >= 1000310 && id <= 1000312 ? draws : 1; });
            continue;
        }
        ASSERT_EQ(grids.GridCount(), int(c.grids.size()) - 1) << "every grid but the code table is built";
        for (int g = 0; g < grids.GridCount(); ++g) {
            const unsigned id = c.grids[size_t(g) + 1];
            EXPECT_GT(grids.Grid(g)->GetColumnCount(), 0) << id;
            const auto* trend = dynamic_cast<CTrendGrid*>(grids.Grid(g));
            if (!trend)
                continue;
            ++trends;
            int missing = 0;
            for (int row = 6; row < draws; ++row)
                missing += trend->Point(row) == 0xFFFF ? 1 : 0;
            EXPECT_EQ(missing, 0) << "grid " << id << " leaves draws without a point";
        }
        ++checked;
    }
    // Basic, combined, indicator, omission, remainder and distribution charts of the tails.
    EXPECT_EQ(tails, 7 + 6 + (k.balls + 3) + (2 * k.balls + 4) + 3 + 4);
    EXPECT_GE(checked, 50);
    EXPECT_GE(trends, 200);
    ASSERT_TRUE(Select(int(k.shownChart)));
    SaveWindowPng(App().mainFrame, k.screenshot);
    if (k.tailScreenshot) {
        ASSERT_TRUE(Select(0x201));
        SaveWindowPng(App().mainFrame, k.tailScreenshot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedBallCharts,
    testing::Values(
        ShippedKind{"SS", kDoubleColour, "ssq.csv", 0, 0x100101, "ballchart_shipped_regular_chart.png", 6,
                    "ballchart_shipped_ss_tail_first_position.png"},
        ShippedKind{"DL", 0x22004070, "dlt.csv", 0, 0x100509, "ballchart_shipped_dl_omission_sums.png", 5},
        ShippedKind{"DL2", 0x22004070, "dlt.csv", 1, 0x100406, "ballchart_shipped_dl2_shapes.png", 2},
        ShippedKind{"LT7", 0x12002080, "qlc.csv", 0, 0x100710, "ballchart_shipped_lt7_spacings.png", 7}),
    [](const testing::TestParamInfo<ShippedKind>& info) { return std::string(info.param.kind); });
