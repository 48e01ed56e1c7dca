// The single-number engine: tree, class and remainder notes byte for byte, trend grids, layouts
// and titles, distribution grids and statistics charts.
#include "engines/positional/DigStatChart.h"
#include "engines/positional/tests/Expected.h"
#include "interfaces/Lottery.h"
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"
#include <gtest/gtest.h>
#include <map>

using namespace postest;

namespace {

// A single-number game of numbers lowest to highest over the given draws.
struct SingleRig : DigRig {
    // The game is set up as one number per draw, from 1 to highest, and the lottery, its name and
    // the draws are all in place before Reinitialize runs. The default of 16 keeps the note texts
    // short enough to write out in full. An empty draw list is allowed and stands for a game
    // without history.
    explicit SingleRig(const std::vector<Numbers>& draws, int highest = 16) {
        host.Lottery(FAMILY_BALL, 1, 1, highest);
        host.data.m_name = "好彩1";
        host.data.Use(draws);
        Reinitialize();
    }
};

// Tens and Units split a one- or two-digit number for the digit sum and the span: 16 gives 1 and
// 6, so a sum of 7 and a span of 5. For 05 the tens digit is 0, so both are 5.
int Tens(int v) {
    return v / 10;
}
int Units(int v) {
    return v % 10;
}

} // namespace

// The tree is flattened folder by folder, with a folder directly ahead of its charts, so a single
// comparison covers titles, ids, order and nesting.
TEST(DigTree, FoldersAndCharts) {
    SingleRig rig(std::vector<Numbers>{{5}});
    CWnd parent;
    parent.CreateEx(0, "Static", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 600), nullptr, 0);
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &parent, 100);
    rig.engine.FillChartTree(&tree, 0);
    HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(std::string(tree.GetItemText(root)), "好彩1图表");
    std::vector<std::pair<std::string, uint32_t>> all;
    for (HTREEITEM f = tree.GetChildItem(root); f; f = tree.GetNextSiblingItem(f)) {
        all.push_back({std::string(tree.GetItemText(f)), uint32_t(tree.GetItemData(f))});
        for (HTREEITEM c = tree.GetChildItem(f); c; c = tree.GetNextSiblingItem(c))
            all.push_back({std::string(tree.GetItemText(c)), uint32_t(tree.GetItemData(c))});
    }
    // Folder ids end in 00 and their charts count up from 01. The omission folder and its first
    // chart share a title, so their ids 0x10500 and 0x10501 tell them apart.
    const std::vector<std::pair<std::string, uint32_t>> want = {
        {"基本走势图", 0x10100},    {"常规走势图", 0x10101},     {"尾数走势图", 0x10102},
        {"和值走势图", 0x10103},    {"跨度走势图", 0x10104},     {"遗漏值走势图", 0x10500},
        {"遗漏值走势图", 0x10501},  {"遗漏值尾走势图", 0x10502}, {"余数走势图", 0x10600},
        {"除4余数走势图", 0x10601}, {"除5余数走势图", 0x10602},  {"除6余数走势图", 0x10603},
        {"号码统计图", 0x4010000},  {"整体统计图", 0x4010001},   {"尾数统计图", 0x4010002},
        {"和值统计图", 0x4010003},  {"跨度统计图", 0x4010004}};
    EXPECT_EQ(all, want);
    // The buffer starts non-empty so that the check below proves RunChartMenu cleared it.
    char command[128] = "x";
    EXPECT_TRUE(rig.engine.RunChartMenu(0, 0, command, nullptr));
    EXPECT_EQ(command[0], 0);
}

TEST(DigNotes, ClassLinesByteForByte) {
    SingleRig rig(std::vector<Numbers>{});
    EXPECT_TRUE(rig.engine.SetChartDetails(0x10101));
    const std::vector<std::string> lines = rig.Notes();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(
        lines[0],
        "J：奇数号码（01, 03, 05, 07, 09, 11, 13, 15）    O：偶数号码（02, 04, 06, 08, 10, 12, 14, 16）    ");
    // A zone packs its first number in the low 16 bits and its last in the high 16. The high half
    // of zone 1 of 2 is therefore the largest small number, and numbers above it are big.
    const uint32_t half = rig.host.parse.GetNumberZone(2, 1) >> 16;
    std::string small, big;
    for (int v = 1; v <= 16; ++v) {
        char text[8];
        std::snprintf(text, sizeof text, "%02d, ", v);
        (uint32_t(v) <= half ? small : big) += text;
    }
    // The loop ends both lists with a comma and a space, and these two characters are cut before
    // the closing bracket is added.
    small.resize(small.size() - 2), big.resize(big.size() - 2);
    EXPECT_EQ(lines[1], "D：大数号码（" + big + "）    X：小数号码（" + small + "）    ");
    // rfind with position 0 can match at the start alone, so this is a prefix test. The rest of
    // the line is left unchecked.
    EXPECT_EQ(lines[3].rfind("0：0路号码（03, 06, 09, 12, 15）    1：1路号码（01, 04, ", 0), 0u);
    // 01 is listed among the primes here, and the class grids have to agree with these lists.
    EXPECT_EQ(
        lines[4].rfind(
            "Z：质数号码（01, 02, 03, 05, 07, 11, 13）    H：合数号码（04, 06, 08, 09, 10, 12, 14, 15, 16）",
            0),
        0u);
    EXPECT_NE(lines[2].find("    Z：中数号码（"), std::string::npos);
}

// A line holds two remainder lists, four spaces apart, with shorter lists filled up with spaces to
// the length of the longest. Dividing by 4 thus gives two lines and dividing by 5 gives three.
TEST(DigNotes, RemainderListsPaddedToTheLongest) {
    SingleRig rig(std::vector<Numbers>{});
    EXPECT_TRUE(rig.engine.SetChartDetails(0x10601));
    std::vector<std::string> lines = rig.Notes();
    ASSERT_EQ(lines.size(), 2u);
    const std::string list0 = "除4余0的号码：04 08 12 16 ";
    // Lengths are in bytes. Six two-byte characters and two digits make 14, and four numbers of
    // three bytes add 12, which gives 26. The literals must therefore be in a two-byte encoding
    // for the widths in this test to hold.
    ASSERT_EQ(list0.size(), 26u);
    EXPECT_EQ(lines[0], list0 + "    " + "除4余1的号码：01 05 09 13 ");
    EXPECT_EQ(lines[1], "除4余2的号码：02 06 10 14     除4余3的号码：03 07 11 15 ");

    rig.engine.SetChartDetails(0x10602);
    lines = rig.Notes();
    ASSERT_EQ(lines.size(), 3u);
    // Remainder 1 by 5 has four numbers up to 16 and sets the width, while remainder 4 has three
    // and gets three spaces. The fifth list has no partner, so a blank of full width takes the
    // second place.
    const size_t w = std::string("除5余1的号码：01 06 11 16 ").size();
    EXPECT_EQ(lines[2], std::string("除5余4的号码：04 09 14 ")
                                .append(w - std::string("除5余4的号码：04 09 14 ").size(), ' ') +
                            "    " + std::string(w, ' '));
    rig.engine.SetChartDetails(0x10603);
    lines = rig.Notes();
    EXPECT_EQ(lines[0].rfind("除6余0的号码：06 12 ", 0), 0u);

    // A wider game keeps every number: the lists grow past 16 numbers.
    SingleRig wide(std::vector<Numbers>{}, 99);
    wide.engine.SetChartDetails(0x10601);
    lines = wide.Notes();
    ASSERT_EQ(lines.size(), 2u);
    // 99 leaves 3 when divided by 4, so it falls in the second list of the second line. The
    // padding then makes both lines equally long although remainder 0 has one number fewer than
    // the others.
    EXPECT_NE(lines[1].find(" 99 "), std::string::npos);
    EXPECT_EQ(lines[0].size(), lines[1].size());
    // The tail chart has no notes. The call returns false and must also remove the lines that the
    // remainder chart before it left behind.
    EXPECT_FALSE(rig.engine.SetChartDetails(0x10102));
    EXPECT_TRUE(rig.Notes().empty());
}

// The expected point is worked out here a second time from the grid id alone and compared for all
// known grids on all draws. A new grid id needs its rule added here as well.
TEST(DigTrend, KindsClassesAndRemainders) {
    const std::vector<Numbers> draws = {{15}, {3}, {16}, {10}, {1}, {9}, {12}};
    SingleRig rig(draws);
    // t picks the quantity a grid follows: the number, its tail, its digit sum, its span, its
    // omission or the omission's tail. For 15 the first four are 15, 5, 6 and 4. The omissions
    // depend on the row and not on the number.
    const auto value = [](int t, int r, int v) {
        switch (t) {
        case 0:
            return v;
        case 1:
            return v % 10;
        case 2:
            return Tens(v) + Units(v);
        case 3:
            return std::abs(Tens(v) - Units(v));
        case 4:
            return Data::Omission(0x1000010, 1, r);
        default:
            return Data::Omission(0x1000010, 1, r) % 10;
        }
    };
    for (unsigned id : digchart::CTrendMaker::KnownGrids()) {
        auto grid = rig.Trend(id, 40);
        for (int r = 0; r < int(draws.size()); ++r) {
            const int v = draws[size_t(r)][0];
            int want;
            // From 20100 on, the tens digit plus 4 is the divisor and the units digit the
            // quantity: 20113 is the span (3) by 5 (1 + 4). For 15 that is 4 % 5, column 4.
            if (id >= 20100) {
                const int d = int(id - 20100) / 10 + 4, u = int(id % 10);
                want = value(u, r, v) % d;
            } else {
                // Below 20100 the tens digit is the quantity and the units digit the way it is
                // shown: 20036 is the distance (6) of the span (3).
                const int t = int(id - 20000) / 10, u = int(id % 10);
                const int x = value(t, r, v);
                // The number is classed by the game's range, its tail, digit sum and span by the
                // fixed bounds of digits.
                const uint32_t half = rig.host.parse.GetNumberZone(2, 1) >> 16;
                const uint32_t middle = rig.host.parse.GetNumberZone(3, 2);
                // Zones run downwards: 3 is small, 2 middle and 1 big. The digit quantities use up
                // to 2, 3 to 6, and 7 or more.
                const int zone = t == 0 ? (v < int(middle & 0xFFFF) ? 3
                                           : v <= int(middle >> 16) ? 2
                                                                    : 1)
                                        : (x <= 2   ? 3
                                           : x <= 6 ? 2
                                                    : 1);
                switch (u) {
                case 0:
                    // Numbers start at 1 and columns at 0, hence the one less. Omissions below 30
                    // have a column each and longer ones share four: 30 to 34, 35 to 39, 40 to 49,
                    // and 50 or more. An omission of 37 goes to column 31.
                    want = t == 0   ? x - 1
                           : t == 4 ? (x < 30   ? x
                                       : x < 35 ? 30
                                       : x < 40 ? 31
                                       : x < 50 ? 32
                                                : 33)
                                    : x;
                    break;
                case 1:
                    want = x % 2 ? 1 : 3;
                    break;
                case 2:
                    want = (t == 0 ? uint32_t(v) > half : x > 4) ? 1 : 3;
                    break;
                case 3:
                    want = zone;
                    break;
                case 4:
                    want = x % 3 + 1;
                    break;
                case 5:
                    want = PrimeValue(x) ? 1 : 3;
                    break;
                default:
                    // The first row has no draw before it, so its distance is 0. This test also
                    // keeps the index r - 1 from going below zero.
                    want = r == 0 ? 0 : std::abs(x - value(t, r - 1, draws[size_t(r - 1)][0]));
                    break;
                }
            }
            // The grids are made with 40 columns, so a value of 40 or more has no column and its
            // point reads 0xFFFF.
            if (want >= 40)
                want = 0xFFFF;
            ASSERT_EQ(grid->Point(r), want) << "grid " << id << " row " << r;
        }
    }
    auto number = rig.Trend(20000);
    EXPECT_EQ(number->Point(2), 15) << "16 in column 15";
    auto tail = rig.Trend(20010);
    EXPECT_EQ(tail->Point(2), 6);
    EXPECT_EQ(tail->Point(3), 0);
    EXPECT_EQ(rig.Trend(20006)->Point(1), 12) << "03 after 15";
    // These ids have the form of a grid id but name no grid: omissions have no size, zone, prime
    // or distance grid, 7 is no way of showing a value, and remainders stop at quantity 3. Such a
    // grid is left without points and with its statistics off.
    for (unsigned id : {20042u, 20043u, 20045u, 20046u, 20007u, 20104u}) {
        auto grid = rig.Trend(id);
        EXPECT_TRUE(grid->IsStatisticsDisabled()) << id;
        EXPECT_EQ(grid->Point(0), 0xFFFF);
    }
    SingleRig empty(std::vector<Numbers>{});
    auto distance = std::make_unique<CTrendGrid>();
    distance->Create(0, 0, 2, 20, -1);
    empty.engine.FillTrendGrid(static_cast<ITrendGrid*>(distance.get()), 20006, 0);
    EXPECT_EQ(distance->Point(0), 0) << "row 0 even without draws";
}

TEST(DigTrend, OmissionBucketsAndLayouts) {
    SingleRig rig(std::vector<Numbers>(9, Numbers{1}));
    // One omission for each of the nine draws, set on both sides of the bucket limits: 29 still
    // has its own column, 34 shares with 30, and 49 with 40.
    rig.host.data.fixedOmissions = {29, 30, 34, 35, 37, 40, 49, 50, 80};
    auto grid = rig.Trend(20040);
    const int want[] = {29, 30, 30, 31, 31, 32, 32, 33, 33};
    for (int r = 0; r < 9; ++r)
        EXPECT_EQ(grid->Point(r), want[r]) << rig.host.data.fixedOmissions[size_t(r)];

    // 16 numbers: 16 columns with a thick line after the eighth.
    Layout numbers(20000, 40);
    EXPECT_EQ(rig.engine.AdjustGridLayout(&numbers.pointer, 0), 1);
    EXPECT_EQ(numbers.record.head.columnCount, 16);
    EXPECT_EQ(numbers.columns[7].alignment, 2);
    EXPECT_EQ(numbers.columns[6].alignment, 1);
    EXPECT_EQ(numbers.columns[8].alignment, 1);
    EXPECT_EQ(std::string(numbers.record.head.title), "号码走势图");
    // A layout of fewer records is never raised past them.
    Layout narrow(20006, 10);
    // Sixteen numbers would ask for more columns than the ten records present, so the count stays
    // at 10 and nothing past the records is touched. The number's distance grid also keeps its
    // stored title.
    rig.engine.AdjustGridLayout(&narrow.pointer, 0);
    EXPECT_EQ(narrow.record.head.columnCount, 10);
    EXPECT_EQ(std::string(narrow.record.head.title), "stored");

    // A title joins the names of quantity and class taken from the id, so 20023 is digit sum plus
    // zones. Ids without such a name keep the title from the layout.
    const std::map<unsigned, std::string> titles = {
        {20001, "号码奇偶"},    {20016, "尾数距离"},     {20023, "和值大中小"},  {20036, "跨度距离"},
        {20044, "遗漏值012路"}, {20055, "遗漏值尾质合"}, {20040, "stored"},      {20046, "stored"},
        {20007, "stored"},      {20100, "号码除4余数"},  {20113, "跨度除5余数"}, {20121, "尾数除6余数"},
        {20104, "stored"},      {1020001, "stored"}};
    for (const auto& [id, title] : titles) {
        Layout layout(id, 10);
        rig.engine.AdjustGridLayout(&layout.pointer, 0);
        EXPECT_EQ(std::string(layout.record.head.title), title) << id;
    }
    // Grids with the same columns share a layout: classes 1 to 5 use the number's, the plain digit
    // quantities and their distances use 20010, and remainders go by divisor. Other ids come back
    // unchanged.
    const std::map<unsigned, unsigned> layouts = {
        {20011, 20001}, {20051, 20001}, {20052, 20002}, {20013, 20003},    {20044, 20004}, {20035, 20005},
        {20016, 20010}, {20030, 20010}, {20050, 20010}, {20056, 20010},    {20102, 20100}, {20113, 20110},
        {20123, 20120}, {20000, 20000}, {20040, 20040}, {1020001, 1020001}};
    for (const auto& [id, layout] : layouts) {
        unsigned grid = id;
        EXPECT_EQ(rig.engine.GetGridLayoutId(&grid, 0x10101), layout) << id;
    }
}

TEST(DigDistribution, RaisedIdsAndTheWholeNumber) {
    SingleRig rig({{5}, {12}, {7}});
    auto digits = rig.Distribution(1020001, 20);
    EXPECT_EQ(CellImage(*digits, 0, 5), 25);
    EXPECT_EQ(CellImage(*digits, 1, 2), -1) << "12 is no digit";
    EXPECT_EQ(digits->Count(2, 7), 1);
    auto changes = rig.Distribution(1020070, 20);
    // With a single number per draw these two ids must draw the same cells as 1020070.
    for (unsigned id : {1020075u, 1020078u}) {
        auto same = rig.Distribution(id, 20);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(CellImage(*same, r, c), CellImage(*changes, r, c)) << id;
    }
    EXPECT_EQ(CellImage(*changes, 0, 5), 25);
    EXPECT_EQ(CellImage(*changes, 1, 7), 35) << "|12 - 5|";
    EXPECT_EQ(CellImage(*changes, 2, 5), 25) << "|7 - 12|";
    // 1000001 lacks the 20000 that this engine's distribution ids carry, and the others name no
    // known distribution. All of them end as grids with statistics off.
    for (unsigned id : {1000001u, 1020320u, 1020310u, 1020999u}) {
        auto off = rig.Distribution(id, 20);
        EXPECT_TRUE(off->IsStatisticsDisabled()) << id;
    }
}

TEST(DigStatistics, BarsOfTheGame) {
    SingleRig rig({{5}, {16}, {16}});
    IStatChart* chart = nullptr;
    // Each call releases the chart before it, so a returned reference is valid until the next call
    // and must be read before then. The captured chart pointer moves along, which is why GetRect
    // below measures the latest chart.
    const auto bars = [&](int id) -> const chartcore::CStatBarChart& {
        rig.engine.ReleaseStatChart(&chart);
        EXPECT_TRUE(rig.engine.CreateStatChart(&chart, id));
        return static_cast<digchart::CStatChart*>(chart)->Bars();
    };
    const auto& numbers = bars(0x4010001);
    ASSERT_EQ(numbers.ItemCount(), 16);
    EXPECT_EQ(numbers.Value(4), 1);
    EXPECT_EQ(numbers.Value(15), 2);
    RECT r;
    chart->GetRect(&r);
    EXPECT_EQ(r.right, 800);
    const auto& tails = bars(0x4010002);
    EXPECT_EQ(tails.Value(5), 1);
    EXPECT_EQ(tails.Value(6), 2);
    const auto& sums = bars(0x4010003);
    // Up to 16 the digit sums run from 1 to 9, so there are nine bars and a sum sits at its value
    // less one: 16 has sum 7 in bar 6.
    ASSERT_EQ(sums.ItemCount(), 9);
    EXPECT_EQ(sums.Value(4), 1) << "digit sum 5";
    EXPECT_EQ(sums.Value(6), 2) << "digit sum 7";
    chart->GetRect(&r);
    EXPECT_EQ(r.right, 540);
    const auto& spans = bars(0x4010004);
    // Spans count from 0, so bar 5 takes all three draws: 5 - 0 once and 6 - 1 twice.
    EXPECT_EQ(spans.Value(5), 3);
    rig.engine.ReleaseStatChart(&chart);
    // This is a statistics id of the five-digit engine; the ids here have 0x10000 added.
    EXPECT_FALSE(rig.engine.CreateStatChart(&chart, 0x4000001));

    SingleRig wide(std::vector<Numbers>{{30}}, 36);
    chart = nullptr;
    ASSERT_TRUE(wide.engine.CreateStatChart(&chart, 0x4010001));
    EXPECT_EQ(static_cast<digchart::CStatChart*>(chart)->Bars().ItemCount(), 36) << "one bar per number";
    EXPECT_EQ(static_cast<digchart::CStatChart*>(chart)->Bars().Value(29), 1);
    wide.engine.ReleaseStatChart(&chart);
    SingleRig none(std::vector<Numbers>{});
    // Without draws a chart is still created, with a notice as its title.
    ASSERT_TRUE(none.engine.CreateStatChart(&chart, 0x4010001));
    EXPECT_EQ(static_cast<digchart::CStatChart*>(chart)->Bars().Title(), "注意：当前没有任何数据");
    none.engine.ReleaseStatChart(&chart);
}
