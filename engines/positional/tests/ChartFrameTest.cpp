// The chart application with the real engines, loaded from the suite's modules by the host's
// component manager: the published five-digit history with FiveChart and a single-number history
// with DigChart; trees, grids built from the chart files and filled by the engines, screenshots.
#include "apps/charts/tests/ShippedCharts.h"
#include "engines/positional/tests/ChartFrameFixture.h"
#include "interfaces/LotteryDescription.h"
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include "testing/RealDraws.h"

using namespace vezad;
using namespace postest;

namespace {

constexpr uint32_t kFiveDigit = 0x21000250;
constexpr uint32_t kSingle = 0x12003010;

// A published history of "issue,date,numbers[,extra]" lines with count numbers and, when extra,
// a second group of one number; its issues take the year of their date.
std::vector<ZovDraw> PublishedHistory(const char* file, int count, bool extra) {
    std::vector<ZovDraw> out;
    std::ifstream in(PublishedPath(file));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        int issue = 0, y = 0, m = 0, d = 0, read = 0;
        if (std::sscanf(line.c_str(), "%d,%d-%d-%d,%n", &issue, &y, &m, &d, &read) != 4 || !read)
            continue;
        std::istringstream rest(line.substr(size_t(read)));
        Numbers numbers(static_cast<size_t>(count)), second(extra ? 1u : 0u);
        for (int& v : numbers)
            rest >> v;
        if (extra && rest.get() == ',')
            rest >> second[0];
        if (!rest.fail())
            out.push_back({y * 1000 + issue % 1000, (y * 100 + m) * 100 + d, numbers, second});
    }
    return out;
}
std::vector<ZovDraw> FiveDigitHistory() {
    return PublishedHistory("pl5.csv", 5, false);
}

// Daily draws through 2020, the numbers of the i-th made by numbers(i).
std::vector<ZovDraw> DailyDraws(const std::function<Numbers(int)>& numbers) {
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<ZovDraw> out;
    int i = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDays[m - 1]; ++d, ++i)
            out.push_back({2020001 + i, (2020 * 100 + m) * 100 + d, numbers(i)});
    return out;
}
unsigned Scrambled(int i) {
    return unsigned(i) * 2654435761u;
}

// A year of daily single-number draws of 01 to 36.
std::vector<ZovDraw> SingleHistory() {
    return DailyDraws([](int i) { return Numbers{int(Scrambled(i) >> 9) % 36 + 1}; });
}

// The published 七星彩 history: six digits and a second group of one number.
std::vector<ZovDraw> SevenDigitHistory() {
    return PublishedHistory("qxc.csv", 6, true);
}

} // namespace

TEST_F(RealChartFrame, FiveChartServesTheFiveDigitCharts) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const std::vector<ZovDraw> history = FiveDigitHistory();
    ASSERT_FALSE(history.empty()) << "the published history is shorter than expected";
    Start(kFiveDigit, history, "P5");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(App().model.Choice().main == FiveChartKey());
    ASSERT_NE(App().model.MainEngine(), nullptr);
    EXPECT_EQ(modules->InstanceCount(), 1u) << "the engine of FiveChart.so";
    CTreeCtrl& tree = App().mainFrame->TreePane().Tree();
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(std::string(tree.GetItemText(root)), "排列五图表");

    // Each position's grid has the draw's digit as its point, under its own title.
    ASSERT_TRUE(Select(0x101));
    CChartGridSet& grids = App().model.Grids();
    ASSERT_EQ(grids.GridCount(), 5);
    const int n = draws->GetDrawCount(2);
    ASSERT_GT(n, 7000);
    for (int g = 0; g < 5; ++g) {
        auto* trend = dynamic_cast<CTrendGrid*>(grids.Grid(g));
        ASSERT_NE(trend, nullptr);
        for (int row : {0, n / 2, n - 1})
            EXPECT_EQ(trend->Point(row), draws->GetDraw(row, 2)->GetNumbers()[g]) << g << " " << row;
    }
    SaveWindowPng(App().mainFrame, "fivechart_trend_chart.png");

    // The sum chart: 46 columns, the sum as the point, and the sum zones as notes.
    ASSERT_TRUE(Select(0x211));
    ASSERT_EQ(grids.GridCount(), 1);
    auto* sum = dynamic_cast<CTrendGrid*>(grids.Grid(0));
    ASSERT_NE(sum, nullptr);
    const uint8_t* last = draws->GetDraw(n - 1, 2)->GetNumbers();
    EXPECT_EQ(sum->Point(n - 1), last[0] + last[1] + last[2] + last[3] + last[4]);
    EXPECT_EQ(App().mainFrame->DetailsPane().List().GetItemCount(), 7);

    ASSERT_TRUE(Select(0x1000001));
    ASSERT_EQ(grids.GridCount(), 1);
    auto* dist = dynamic_cast<CDistributeGrid*>(grids.Grid(0));
    ASSERT_NE(dist, nullptr);
    for (int row : {0, n - 1}) {
        const uint8_t* d = draws->GetDraw(row, 2)->GetNumbers();
        for (int digit = 0; digit < 10; ++digit)
            EXPECT_EQ(dist->Count(row, digit), int(std::count(d, d + 5, digit)));
    }
    SaveWindowPng(App().mainFrame, "fivechart_distribution_chart.png");

    // The sum statistics: 46 bars over the analysis view.
    ASSERT_TRUE(Select(0x4000002));
    SaveWindowPng(App().mainFrame, "fivechart_statistics_chart.png");
}

TEST_F(RealChartFrame, DigChartServesTheSingleNumberCharts) {
    const std::vector<ZovDraw> history = SingleHistory();
    Start(kSingle, history, "SZ");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(App().model.Choice().main == DigChartKey());
    EXPECT_EQ(modules->InstanceCount(), 1u) << "the engine of DigChart.so";
    CTreeCtrl& tree = App().mainFrame->TreePane().Tree();
    EXPECT_EQ(std::string(tree.GetItemText(tree.GetRootItem())), "好彩1图表");

    // The number trend has a column per number of the game, the number less one as its point.
    ASSERT_TRUE(Select(0x10101));
    CChartGridSet& grids = App().model.Grids();
    ASSERT_EQ(grids.GridCount(), 1);
    auto* numbers = dynamic_cast<CTrendGrid*>(grids.Grid(0));
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers->GetColumnCount(), 36);
    BYTE line = 0;
    numbers->GetColumnWidth(17, &line);
    EXPECT_EQ(line, 2) << "a thick line after the 18th column";
    const int n = draws->GetDrawCount(2);
    for (int row : {0, n / 2, n - 1})
        EXPECT_EQ(numbers->Point(row), draws->GetDraw(row, 2)->GetNumbers()[0] - 1) << row;
    EXPECT_EQ(App().mainFrame->DetailsPane().List().GetItemCount(), 5) << "the class lines";
    SaveWindowPng(App().mainFrame, "digchart_trend_chart.png");

    // The tail trend beside the distribution of the number's digit.
    ASSERT_TRUE(Select(0x10102));
    ASSERT_EQ(grids.GridCount(), 2);
    auto* tails = dynamic_cast<CTrendGrid*>(grids.Grid(0));
    auto* dist = dynamic_cast<CDistributeGrid*>(grids.Grid(1));
    ASSERT_TRUE(tails && dist);
    for (int row : {0, n - 1}) {
        const int v = draws->GetDraw(row, 2)->GetNumbers()[0];
        EXPECT_EQ(tails->Point(row), v % 10);
        for (int digit = 0; digit < 10; ++digit)
            EXPECT_EQ(dist->Count(row, digit), v == digit ? 1 : 0);
    }
    SaveWindowPng(App().mainFrame, "digchart_distribution_chart.png");

    ASSERT_TRUE(Select(0x10601));
    EXPECT_EQ(App().mainFrame->DetailsPane().List().GetItemCount(), 2) << "the remainder lines";
    ASSERT_TRUE(Select(0x4010001));
    SaveWindowPng(App().mainFrame, "digchart_statistics_chart.png");
}

// The chart files the suite ships, for the lottery now open: every chart they list builds all
// its grids with their points and marks inside their columns. Returns the charts checked.
class ShippedCharts : public RealChartFrame {
protected:
    int CheckShippedCharts(const std::string& kind) {
        const auto charts =
            charttest::ListedCharts(std::string(std::getenv("SUITE_DIR")) + "/Config/" + kind + "Vezad.ini");
        for (const charttest::ListedChart& c : charts) {
            SCOPED_TRACE(c.id);
            EXPECT_TRUE(Select(int(c.id)));
            // A class sum has no point on a draw without a number of its class, a relation none
            // on the first draws, the sum tail and span marks none when they are not drawn.
            const int rows = draws->GetDrawCount(2);
            charttest::ExpectGridsBuilt(App().model.Grids(), c, rows, [rows](unsigned id) {
                const bool sparse = (id >= 1440 && id <= 1451) || (id >= 1000310 && id <= 1000312);
                return sparse ? rows : id >= 2501 && id <= 2598 ? 30 : 1;
            });
        }
        return int(charts.size());
    }
};

TEST_F(ShippedCharts, FiveDigitChartsBuildTheirGrids) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const std::vector<ZovDraw> history = FiveDigitHistory();
    ASSERT_FALSE(history.empty()) << "the published history is shorter than expected";
    Start(kFiveDigit, history, "P5", true);
    ASSERT_FALSE(HasFatalFailure());
    // Basic, combined, indicator, omission, 10 + 10 pair, remainder and distribution charts.
    EXPECT_EQ(CheckShippedCharts("P5"), 8 + 10 + 11 + 14 + 20 + 5 + 6);
    ASSERT_TRUE(Select(0x201));
    SaveWindowPng(App().mainFrame, "fivechart_shipped_first_position.png");
    ASSERT_TRUE(Select(0x401));
    SaveWindowPng(App().mainFrame, "fivechart_shipped_relations.png");
    ASSERT_TRUE(Select(0x306));
    SaveWindowPng(App().mainFrame, "fivechart_shipped_pair_sum.png");
    ASSERT_TRUE(Select(0x1000004));
    SaveWindowPng(App().mainFrame, "fivechart_shipped_pair_distribution.png");
}

// The suite ships files for two and seven positions, which no shipped lottery uses: a digit
// lottery of each, with made-up daily draws.
TEST_F(ShippedCharts, TwoAndSevenDigitChartsBuildTheirGrids) {
    const struct {
        uint32_t id;
        int count;
        const char* kind;
        int charts;
        const char* screenshot;
    } cases[] = {
        {0x21000920, 2, "S2", 8 + 8 + 7 + 2 * (2 + 2) + 5 + 6, "fivechart_shipped_two_digit_sum.png"},
        {0x21000970, 7, "7X", 8 + 10 + 13 + 18 + 42 + 5 + 6, "fivechart_shipped_seven_digit_omission.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        app = nullptr;
        descriptionFile = folder.Path() + "/Lottery.ini";
        char id[16];
        std::snprintf(id, sizeof id, "%08X", unsigned(c.id));
        std::ofstream(descriptionFile)
            << "[LOTTERIES]\nCount=1\nId1=" << id << "\n\n[" << id << "]\nName=数字" << c.count
            << "\nOptions=00\nDrawDays=FE\nDrawTimes=2030\nDrawsPerDay=0\n"
               "MinutesBetween=0\nIssueDigits=7\nIssueForm=0\nGroups=1\nGroup1=开奖号码,"
            << c.count << ",0,9,0\n";
        const std::vector<ZovDraw> history = DailyDraws([&c](int i) {
            Numbers numbers;
            for (int k = 0; k < c.count; ++k)
                numbers.push_back(int(Scrambled(i * 7 + k) >> 13) % 10);
            return numbers;
        });
        Start(c.id, history, c.kind, true);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(draws->GetNumberCount(0), c.count);
        EXPECT_EQ(CheckShippedCharts(c.kind), c.charts);
        ASSERT_TRUE(Select(c.count == 2 ? 0x211 : 0x517));
        SaveWindowPng(App().mainFrame, c.screenshot);
    }
}

// 七星彩 is charted by its six digits.
TEST_F(ShippedCharts, SixDigitChartsBuildTheirGrids) {
    SUITE_NEEDS_REALDATA("qxc.csv");
    const std::vector<ZovDraw> history = SevenDigitHistory();
    ASSERT_FALSE(history.empty()) << "the published history is shorter than expected";
    Start(LOTTERY_QXC, history, "S6", true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(draws->GetNumberCount(0), 6);
    EXPECT_EQ(CheckShippedCharts("S6"), 8 + 10 + 12 + 16 + 30 + 5 + 6);
    ASSERT_TRUE(Select(0x40A));
    SaveWindowPng(App().mainFrame, "fivechart_shipped_six_digit_counts.png");
}

// The single-number files: every trend chart of 好彩1's tree builds its grids over a year of draws.
TEST_F(ShippedCharts, SingleNumberChartsBuildTheirGrids) {
    Start(kSingle, SingleHistory(), "SZ", true);
    ASSERT_FALSE(HasFatalFailure());
    // Basic, omission and remainder charts.
    EXPECT_EQ(CheckShippedCharts("SZ"), 4 + 2 + 3);
    // The number's layouts narrow to the game's 36 numbers.
    ASSERT_TRUE(Select(0x10101));
    CChartGridSet& grids = App().model.Grids();
    ASSERT_EQ(grids.GridCount(), 7);
    EXPECT_EQ(grids.Grid(0)->GetColumnCount(), 36);
    EXPECT_EQ(grids.Grid(6)->GetColumnCount(), 36);
    SaveWindowPng(App().mainFrame, "digchart_shipped_numbers.png");
}
