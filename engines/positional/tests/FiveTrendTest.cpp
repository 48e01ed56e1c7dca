// The positional trend grids against columns computed from their definitions, their layouts and
// titles, over a fixture and the published five-digit and seven-position histories.
#include "engines/positional/tests/Expected.h"
#include "interfaces/Lottery.h"
#include <gtest/gtest.h>
#include <map>
#include "testing/RealDraws.h"

using namespace postest;

namespace {

// Every grid of the table, row by row, against the computed column; a column outside the
// grid's 80 columns shows no point.
void CheckAll(FiveRig& rig, const std::vector<Numbers>& draws, const std::vector<unsigned>& ids) {
    // The rig must already serve the same draws as the argument, because the grid is filled from
    // the rig and the expected column from draws. A failed ASSERT leaves this helper at once, so
    // the first mismatch ends the check of the remaining ids.
    for (unsigned id : ids) {
        auto grid = rig.Trend(id);
        for (int r = 0; r < int(draws.size()); ++r) {
            int want = Expected(id, draws, r);
            // Has to come before the range test, which would otherwise turn INT_MIN into a demand
            // for no point. The statistics check after the loop still runs for such a grid.
            if (want == INT_MIN)
                break;
            if (want < 0 || want >= 80)
                want = kNoPoint;
            ASSERT_EQ(grid->Point(r), want) << "grid " << id << " row " << r;
        }
        EXPECT_FALSE(grid->IsStatisticsDisabled()) << id;
    }
}

// Filters the engine's known ids down to those Expected can handle for this number of positions.
// Without the position tests Expected would index past the end of a draw; the ids named outright
// are ones for which it returns INT_MIN.
std::vector<unsigned> Computed(int positions) {
    std::vector<unsigned> ids;
    for (unsigned id : fivechart::CTrendMaker::KnownGrids()) {
        const bool pair = id > 3000 && id < 5000;
        // The hundreds digit is the position, so with five positions 600 to 899 are left out.
        const bool position = id < 900 && id / 100 > unsigned(positions);
        // Both position digits must fit: with five positions 3125 stays, while 3678 is dropped.
        const bool pairOutside =
            pair && (id / 100 % 10 > unsigned(positions) || id / 10 % 10 > unsigned(positions));
        if (id == 2010 || (id >= 1213 && id <= 1219) || position || pairOutside)
            continue;
        ids.push_back(id);
    }
    return ids;
}

} // namespace

TEST(FiveTrend, EveryGridOverTheFixture) {
    FiveRig rig;
    // No Use call comes first, so this relies on a new FiveRig already serving the FiveDigitDraws
    // rows.
    CheckAll(rig, FiveDigitDraws(), Computed(5));
}

TEST(FiveTrend, PublishedFiveDigitAndSevenPositionHistories) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const std::vector<Numbers> pl5 = Published("pl5.csv", 5);
    ASSERT_FALSE(pl5.empty()) << "the published history is shorter than expected";
    FiveRig rig;
    // The latest 400 draws of the five-digit history over every computed grid.
    const std::vector<Numbers> recent(pl5.end() - 400, pl5.end());
    // The same shortened list goes to the host and to the check. Its first row therefore has no
    // earlier draw on either side, and distances start at 0 there.
    rig.host.data.Use(recent);
    CheckAll(rig, recent, Computed(5));
    // The whole history over a sample.
    rig.host.data.Use(pl5);
    // The sample takes ids from many branches of Expected, such as 1733 for a residue count, 3458
    // for a distance of pair-sum tails and 5564 for the tail and span combination.
    CheckAll(rig, pl5,
             {100, 503, 1006, 1106, 1200, 1206, 1301, 1449, 1500, 1516, 1733, 2702, 2806, 3458, 4237, 5564});

    std::vector<Numbers> qxc;
    for (const Numbers& d : Published("qxc.csv", 7))
        if (*std::max_element(d.begin(), d.end()) <= 9)
            qxc.push_back(d);
    ASSERT_GT(qxc.size(), 1000u);
    rig.host.Lottery(FAMILY_DIGIT, 7, 0, 9);
    rig.host.data.Use(qxc);
    rig.Reinitialize();
    // Mostly ids that need the extra positions: 700 and 706 read position 7, 3670 adds positions 6
    // and 7, and 4170 subtracts position 7 from position 1.
    CheckAll(rig, qxc, {700, 706, 1200, 1206, 1300, 1306, 1757, 2801, 3670, 3678, 4677, 4170, 5575});
}

TEST(FiveTrend, EdgesOfTheFamilies) {
    FiveRig rig;
    // A six-ball lottery's sum grid starts at 3; empty edge columns are hidden.
    rig.host.Lottery(FAMILY_BALL, 6, 1, 33);
    rig.host.data.Use({{1, 2, 3, 4, 5, 6}});
    rig.Reinitialize();
    auto sum = rig.Trend(1200);
    // The numbers add up to 21, and 21 - 3 = 18.
    EXPECT_EQ(sum->Point(0), 18);
    EXPECT_EQ(sum->GetColumnWidth(0, nullptr), 0) << "empty edge columns hidden";

    rig.host.Lottery(FAMILY_DIGIT, 5, 0, 9);
    rig.host.data.Use({{0, 0, 0, 1, 9}, {9, 9, 9, 9, 9}, {9, 0, 0, 0, 0}});
    rig.Reinitialize();
    EXPECT_EQ(rig.Trend(1200)->Point(0), 10) << "a digit lottery marks the sum itself";
    EXPECT_EQ(rig.Trend(1206)->Point(1), 27) << "sums 10 and 45: distance clamped";
    // Both grids read the sum 10 of row 0, but their numbering differs: the three-zone grid starts
    // at column 1 and the four-zone grid at column 0.
    EXPECT_EQ(rig.Trend(1213)->Point(0), 1) << "zone 1 of 3";
    EXPECT_EQ(rig.Trend(1214)->Point(0), 0) << "zone 1 of 4, less one";
    auto pairs = rig.Trend(4120);
    // Equal digits sit in the middle: 0 - 0 + 9 = 9. Row 2 reaches the right edge with 9 - 0 + 9 =
    // 18.
    EXPECT_EQ(pairs->Point(0), 9);
    EXPECT_EQ(pairs->Point(2), 18);
    // A sum past the layout's last column is dropped rather than written outside the grid.
    EXPECT_EQ(rig.Trend(1200, 40)->Point(1), kNoPoint);
    // Forty-six columns are just enough for the sum 45, the last index; with 40 the same row has
    // no point.
    EXPECT_EQ(rig.Trend(1200, 46)->Point(1), 45);
    rig.host.data.Use({{0, 9, 1, 1, 1}});
    // The left edge of the difference grid: 0 - 9 + 9 = 0.
    EXPECT_EQ(rig.Trend(4120)->Point(0), 0);

    // Two numbers both divisible by 4 on a two-position lottery: count 2, plus 1.
    rig.host.Lottery(FAMILY_DIGIT, 2, 0, 9);
    rig.host.data.Use({{4, 8}});
    rig.Reinitialize();
    EXPECT_EQ(rig.Trend(1733)->Point(0), 3);

    // Ids in no family: statistics off, no point, result 1.
    for (unsigned id : {900u, 1201u, 1505u, 20000u}) {
        // The grid is created by hand and passed to FillTrendGrid directly, so that the return
        // value can be checked along with the grid's state.
        auto grid = std::make_unique<CTrendGrid>();
        grid->Create(0, 0, 3, 20, -1);
        EXPECT_EQ(rig.engine.FillTrendGrid(static_cast<ITrendGrid*>(grid.get()), id, 0), 1);
        EXPECT_TRUE(grid->IsStatisticsDisabled()) << id;
        EXPECT_EQ(grid->Point(0), kNoPoint);
    }
    // No draws: distance grids still have their row-0 mark only where a row exists.
    rig.host.data.Use({});
    auto empty = rig.Trend(2700);
    EXPECT_EQ(empty->Point(0), 0);
}

// Feeds fixed figures to the engine, since the clamps need values that a small fixture may not
// reach. Each case holds a grid id, the figure and the column: 1897 divides by 3, so 26 gives 8
// and 40 gives 13, cut to 9.
TEST(FiveTrend, OmissionSumClamps) {
    struct Case {
        unsigned id;
        int figure, column;
    } cases[] = {{1897, 40, 9}, {1897, 26, 8},  {1997, 5, 0},  {1997, 150, 9},
                 {1997, 47, 3}, {1990, 35, 20}, {1890, 35, 21}};
    for (const Case& c : cases) {
        // Replaces the attribute lookup alone: parameter 9 returns the figure for any row and
        // other parameters return 0, so the result cannot depend on the draws.
        struct FixedData : Data {
            int figure = 0;
            int GetDrawAttribute(unsigned, int param, int, const uint8_t*) override {
                return param == 9 ? figure : 0;
            }
        };
        FiveRig rig;
        FixedData data;
        data.figure = c.figure;
        // The replacement is put in place before Reinitialize and before the grid is built, and a
        // new rig per case keeps the figures apart.
        rig.host.Serve(HOST_SVC_DRAWDATA, &data);
        rig.Reinitialize();
        EXPECT_EQ(rig.Trend(c.id)->Point(0), c.column) << c.id << " " << c.figure;
    }
}

TEST(FiveTrendLayouts, LayoutIdsOfEveryRange) {
    FiveRig rig;
    // Many grids share one layout. Pair grids lose their positions and keep the measure, so 3125
    // uses 3005; the residue counts 1733, 1736 and 1756 all use 1733, although their divisors
    // differ.
    const std::map<unsigned, unsigned> cases = {
        {100, 100},   {200, 100},   {506, 106},   {1006, 106},  {1106, 106},  {1304, 1304},      {1200, 1200},
        {3125, 3005}, {3678, 3008}, {4120, 4000}, {4677, 4007}, {1445, 1440}, {1708, 1700},      {1730, 1720},
        {1750, 1740}, {1733, 1733}, {1736, 1733}, {1756, 1733}, {1712, 1712}, {1732, 1712},      {1752, 1712},
        {1711, 1711}, {1731, 1731}, {1816, 1806}, {1886, 1806}, {1890, 1890}, {1923, 1903},      {1997, 1997},
        {5573, 5570}, {2538, 2511}, {2522, 2501}, {2503, 2501}, {2700, 2700}, {1000001, 1000001}};
    for (const auto& [grid, layout] : cases) {
        // The id is passed by pointer, so a copy is handed over and then compared to show that the
        // call leaves it unchanged.
        unsigned id = grid;
        EXPECT_EQ(rig.engine.GetGridLayoutId(&id, 0x101), layout) << grid;
        EXPECT_EQ(id, grid);
    }
}

TEST(FiveTrendLayouts, TitlesAndStateCaptions) {
    FiveRig rig;
    // The expected text "stored" stands for ids whose title the call must leave as it was; the
    // call returns 1 for them as well.
    const std::map<unsigned, std::string> titles = {{101, "第一位奇偶"},
                                                    {200, "第二位数字"},
                                                    {1006, "合值距离"},
                                                    {1100, "跨度数字"},
                                                    {3120, "第一位＋第二位"},
                                                    {3125, "一＋二尾数"},
                                                    {3122, "第一位＋第二位尾数"},
                                                    {3128, "第一位＋第二位尾数距离"},
                                                    {4120, "第一位－第二位"},
                                                    {4121, "第一位－第二位绝对值"},
                                                    {4125, "一－二绝对值"},
                                                    {4577, "第五位－第七位绝对值距离"},
                                                    {1440, "所有奇数号码的和"},
                                                    {1451, "所有X数号码的和"},
                                                    {1708, "合值除3余"},
                                                    {1722, "第三位除4余"},
                                                    {1750, "和值除5余数"},
                                                    {1733, "除4余0个数"},
                                                    {1757, "除5余4个数"},
                                                    {1712, "除3余数合"},
                                                    {1752, "除5余数合"},
                                                    {1800, "第一位组遗尾"},
                                                    {1806, "第一位组遗尾距离"},
                                                    {1880, "组选遗漏合值"},
                                                    {1916, "第二位单遗尾距离"},
                                                    {1986, "单选遗漏合值距离"},
                                                    {2501, "邻码个数"},
                                                    {2543, "冷码个数"},
                                                    {2522, "隔码个数"},
                                                    {2538, "第八位"},
                                                    {2513, "第三位"},
                                                    {1200, "stored"},
                                                    {1304, "stored"},
                                                    {1890, "stored"},
                                                    {2700, "stored"},
                                                    {1000001, "stored"}};
    for (const auto& [id, title] : titles) {
        Layout layout(id, 10);
        EXPECT_EQ(rig.engine.AdjustGridLayout(&layout.pointer, 0), 1);
        EXPECT_EQ(std::string(layout.record.head.title), title) << id;
    }
    // Title bytes as the layout file holds them.
    Layout sum(1440, 10);
    rig.engine.AdjustGridLayout(&sum.pointer, 0);
    // Written as escaped bytes, this check does not depend on how the compiler encodes the
    // source's string literals, unlike the titles in the map.
    EXPECT_EQ(std::string(sum.record.head.title),
              std::string("\xCB\xF9\xD3\xD0\xC6\xE6\xCA\xFD\xBA\xC5\xC2\xEB\xB5\xC4\xBA\xCD"));

    Layout states(2513, 10);
    rig.engine.AdjustGridLayout(&states.pointer, 0);
    const char* captions[] = {"邻", "孤", "传"};
    const char* labels[] = {"L", "G", "C"};
    // Just the first three columns are renamed; the fourth must keep its "x".
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(std::string(states.columns[size_t(k)].caption), captions[k]);
        EXPECT_EQ(std::string(states.columns[size_t(k)].label), labels[k]);
    }
    EXPECT_EQ(std::string(states.columns[3].caption), "x");
    // A different tens digit brings other state names, while the title still follows the last
    // digit: 2595 gives the fifth position, as 2538 gives the eighth.
    Layout rise(2595, 10);
    rig.engine.AdjustGridLayout(&rise.pointer, 0);
    EXPECT_EQ(std::string(rise.columns[0].label), "↑");
    EXPECT_EQ(std::string(rise.columns[2].caption), "降");
    EXPECT_EQ(std::string(rise.record.head.title), "第五位");

    // Digit occurrences by the layout's width; ball lotteries name the omission figures otherwise.
    Layout narrow(5573, 3), wide(5573, 10);
    rig.engine.AdjustGridLayout(&narrow.pointer, 0);
    rig.engine.AdjustGridLayout(&wide.pointer, 0);
    EXPECT_EQ(std::string(narrow.record.head.title), "3个数");
    EXPECT_EQ(std::string(wide.record.head.title), "数字3个数");
    // No Reinitialize follows here, so the titles must follow the lottery family as soon as the
    // host changes it.
    rig.host.Lottery(FAMILY_BALL, 6, 1, 33);
    const std::map<unsigned, std::string> ball = {{1800, "第一位整遗尾"},
                                                  {1806, "第一位整遗尾距离"},
                                                  {1880, "整体遗漏合值"},
                                                  {1900, "第一位分遗尾"},
                                                  {1980, "分位遗漏合值"}};
    for (const auto& [id, title] : ball) {
        // A new layout for each id, because the call writes the title into the record and an
        // earlier one could otherwise pass for the new result.
        Layout layout(id, 10);
        rig.engine.AdjustGridLayout(&layout.pointer, 0);
        EXPECT_EQ(std::string(layout.record.head.title), title) << id;
    }
}
