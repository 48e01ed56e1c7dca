// The chart application over the published double-colour-ball history with BallChart loaded from
// its module by the host's component manager: the tree, a red-ball trend, the whole distribution
// and the statistics chart, with screenshots.
#include "engines/positional/tests/ChartFrameFixture.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

using namespace postest;

namespace {

constexpr uint32_t kDoubleColour = 0x12001070;

std::vector<ZovDraw> DoubleColourHistory() {
    std::vector<ZovDraw> out;
    std::ifstream in(PublishedPath("ssq.csv"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        int issue = 0, y = 0, m = 0, d = 0, n[6], blue = 0;
        if (std::sscanf(line.c_str(), "%d,%d-%d-%d,%d %d %d %d %d %d,%d", &issue, &y, &m, &d, &n[0], &n[1],
                        &n[2], &n[3], &n[4], &n[5], &blue) != 11)
            continue;
        out.push_back({issue, (y * 100 + m) * 100 + d, Numbers(n, n + 6), Numbers{blue}});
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
    const std::vector<ZovDraw> history = DoubleColourHistory();
    if (history.empty())
        GTEST_SKIP() << "no published history at " << PublishedPath("ssq.csv");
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

// The chart files the suite ships for the double-colour ball: every chart they list builds its grids.
TEST_F(BallChartFrame, ShippedChartsBuildTheirGrids) {
    const std::vector<ZovDraw> history = DoubleColourHistory();
    if (history.empty())
        GTEST_SKIP() << "no published history at " << PublishedPath("ssq.csv");
    Start(kDoubleColour, history, "SS", true);
    ASSERT_FALSE(HasFatalFailure());
    std::ifstream in(std::string(std::getenv("SUITE_DIR")) + "/Config/SSVezad.ini");
    std::string line;
    unsigned chart = 0;
    int checked = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("[0X", 0) == 0)
            chart = unsigned(std::stoul(line.substr(3, 8), nullptr, 16));
        if (line.rfind("Grids=", 0) != 0)
            continue;
        int listed = 0;
        for (char c : line)
            listed += c == ',';
        SCOPED_TRACE(chart);
        ASSERT_TRUE(Select(int(chart)));
        EXPECT_EQ(App().model.Grids().GridCount(), listed) << "every grid but the code table is built";
        ++checked;
    }
    EXPECT_GE(checked, 15);
    ASSERT_TRUE(Select(0x100101));
    SaveWindowPng(App().mainFrame, "ballchart_shipped_regular_chart.png");
}
