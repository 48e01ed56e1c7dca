// The ball engine object: trees, notes, column helpers, layouts and titles, trend and
// distribution fills against values computed here from the grids' definitions, over small
// fixtures and the published double-colour-ball, big-lotto and seven-ball histories.
#include "engines/ball/BallChartEngine.h"
#include "engines/ball/StatChart.h"
#include "engines/positional/tests/PositionalTestSupport.h"
#include "interfaces/Lottery.h"
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"
#include <algorithm>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <numeric>
#include "testing/RealDraws.h"

using namespace postest;
using ballchart::CBallChartEngine;
using BallRig = Rig<CBallChartEngine>;

namespace {

// The tests pass this lottery family beside FAMILY_BALL. With three numbers it gives a tree
// without a tail root, adds charts 0x100104 and 0x100108, and words the omission titles
// differently.
constexpr uint32_t kFurther = 0x8000000;
using Items = std::vector<std::pair<std::string, uint32_t>>;

// The column of a row's point, -1 when the row has none.
int PointOf(const CTrendGrid& grid, int row) {
    // A missing point reads 0xFFFF from the grid. Turning it into -1 lets the expected columns be
    // plain int formulas that use -1 for a row without a point.
    const int p = grid.Point(row);
    return p == 0xFFFF ? -1 : p;
}

// Takes direct children in sibling order and does not descend, so the tests may check entries by
// index as well as by id.
Items Children(CTreeCtrl& tree, HTREEITEM parent) {
    Items out;
    for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
        out.push_back({std::string(tree.GetItemText(i)), uint32_t(tree.GetItemData(i))});
    return out;
}
// The children of the folder with the given id under root.
Items Folder(CTreeCtrl& tree, HTREEITEM root, uint32_t id, int skip = 0) {
    // The skip count goes down on a matching id alone, because the id test comes first in the
    // condition. Two folders under a root can share an id: skip 0 finds the first 0x100300, skip 1
    // the second. A folder that is not found gives the same empty list as a folder without
    // children.
    for (HTREEITEM i = tree.GetChildItem(root); i; i = tree.GetNextSiblingItem(i))
        if (tree.GetItemData(i) == id && skip-- == 0)
            return Children(tree, i);
    return {};
}
bool Has(const Items& items, uint32_t id) {
    return std::any_of(items.begin(), items.end(), [id](const auto& i) { return i.second == id; });
}

// The parent is declared before the tree, so it is built first and destroyed last. The tree
// control is its child window and needs it for its whole life.
struct Tree {
    CWnd parent;
    CTreeCtrl tree;
    Tree() {
        parent.CreateEx(0, "Static", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 600), nullptr, 0);
        tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &parent, 100);
    }
};

// A rig on a lottery of the engine.
struct Ball {
    BallRig rig;
    // The lottery and the draws go into the host before Reinitialize, because the trend maker
    // keeps the number count and highest number it read when attached. Several tests change the
    // lottery id, the code type or the draws afterwards without a new Reinitialize, and expect the
    // next note or grid to follow.
    Ball(uint32_t family, int n, int hi, const std::vector<Numbers>& draws = {}) {
        rig.host.Lottery(family, n, 1, hi);
        rig.host.data.Use(draws);
        rig.Reinitialize();
    }
    CBallChartEngine& engine() { return rig.engine; }
};

// Runs the layout adjustment on a layout of the given column count and returns the title it
// leaves. The column count matters, since it can choose between a long and a short title. Pass
// keep to look at the adjusted columns and count afterwards; without it the layout ends with the
// call.
std::string Title(CBallChartEngine& e, unsigned id, int cols = 10, Layout* keep = nullptr) {
    Layout local(id, cols);
    Layout& l = keep ? *keep : local;
    l.record.head.id = id;
    e.AdjustGridLayout(&l.pointer, 0);
    return l.record.head.title;
}

} // namespace

TEST(BallModule, ServesItsKeyOnly) {
    const char* suite = std::getenv("SUITE_DIR");
    ASSERT_NE(suite, nullptr);
    void* module = dlopen((std::string(suite) + "/BallChart.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Create = int (*)(const ComponentKey*, void**);
    using Release = int (*)(void**, void*, const char*, const char*);
    auto create = reinterpret_cast<Create>(dlsym(module, "DllCreateInstance"));
    auto release = reinterpret_cast<Release>(dlsym(module, "DllReleaseInstance"));
    ASSERT_TRUE(create && release);
    void* object = nullptr;
    const ComponentKey five = FiveChartKey(), key = BallChartKey();
    // A foreign key must be refused with 0, while the engine's own key gives 1. The host can
    // therefore tell from the result whether this module serves a component.
    EXPECT_EQ(create(&five, &object), 0);
    ASSERT_EQ(create(&key, &object), 1);
    ComponentKey own;
    // The cast from void* is valid because the module hands out the object as an IChartEngine
    // pointer; another base class there would need another cast here.
    static_cast<IChartEngine*>(object)->GetKey(&own);
    EXPECT_TRUE(own == key);
    // Release takes the address of the pointer and clears it. It has to come before dlclose, as
    // the object's code lives in the module.
    EXPECT_NE(release(&object, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(object, nullptr);
    dlclose(module);
}

TEST(BallTree, TwoBallFurtherAndSixBall) {
    {
        Ball b(FAMILY_BALL, 2, 11);
        // The lottery name ends in 号码. The roots are expected to drop that ending and add 图表 for
        // the ball charts and 尾数图表 for the tail charts.
        b.rig.host.data.m_name = "快乐两码号码";
        Tree t;
        ASSERT_EQ(b.engine().FillChartTree(&t.tree, 0), 1);
        HTREEITEM root = t.tree.GetRootItem();
        EXPECT_EQ(std::string(t.tree.GetItemText(root)), "快乐两码图表");
        EXPECT_EQ(t.tree.GetItemData(root), 0u);
        const Items combined = Folder(t.tree, root, 0x100400);
        EXPECT_EQ(combined.front(), (std::pair<std::string, uint32_t>{"形态走势图", 0x100406}));
        const Items indicators = Folder(t.tree, root, 0x100200);
        EXPECT_TRUE(Has(indicators, 0x100211));
        EXPECT_FALSE(Has(indicators, 0x100214) || Has(indicators, 0x100212));
        EXPECT_TRUE(Folder(t.tree, root, 0x100700).empty());
        // Two-number lotteries are split into 3 to 6 zones, which makes four charts. The id is
        // 0x100800 plus the zone count less 2, so 6 zones is 0x100804.
        const Items zones = Folder(t.tree, root, 0x100800);
        ASSERT_EQ(zones.size(), 4u);
        EXPECT_EQ(zones.back(), (std::pair<std::string, uint32_t>{"6分区走势图", 0x100804}));
        const Items basic = Folder(t.tree, root, 0x100100);
        EXPECT_EQ(basic[2], (std::pair<std::string, uint32_t>{"大（中）小走势图", 0x100103}));
        HTREEITEM tails = t.tree.GetNextSiblingItem(root);
        ASSERT_NE(tails, nullptr);
        EXPECT_EQ(std::string(t.tree.GetItemText(tails)), "快乐两码尾数图表");
        // Two charts for each of the two positions and four for the sums make eight.
        EXPECT_EQ(Folder(t.tree, tails, 0x500).size(), 8u);
        // Divisors 4 to 11 have two charts each, in pairs: 0x100600 + 2 * (d - 4) + 1 and + 2.
        // Divisor 4 ends at 0x100602, and divisor 11 at 0x100600 + 14 + 2 = 0x100610.
        const Items remainders = Folder(t.tree, root, 0x100600);
        ASSERT_EQ(remainders.size(), 16u);
        EXPECT_EQ(remainders[1], (std::pair<std::string, uint32_t>{"除4余数走势图2", 0x100602}));
        EXPECT_EQ(remainders[15].second, 0x100610u);
    }
    {
        Ball b(kFurther, 3, 20);
        Tree t;
        b.engine().FillChartTree(&t.tree, 0);
        HTREEITEM root = t.tree.GetRootItem();
        EXPECT_EQ(t.tree.GetNextSiblingItem(root), nullptr) << "no tail root";
        const Items basic = Folder(t.tree, root, 0x100100);
        EXPECT_TRUE(Has(basic, 0x100104) && Has(basic, 0x100108));
        const Items combined = Folder(t.tree, root, 0x100400);
        EXPECT_EQ(combined[0].second, 0x100401u);
        EXPECT_EQ(combined[6], (std::pair<std::string, uint32_t>{"连号走势图", 0x100406}));
        EXPECT_EQ(Folder(t.tree, root, 0x100500).size(), 10u);
        // Sums and differences are two folders with the same id 0x100300, told apart by their
        // order. Three positions give three pairs in each, and the difference ids lie 0x20 above
        // the sum ids: pair 2-3 is 0x100303 and 0x100323.
        const Items sums = Folder(t.tree, root, 0x100300), diffs = Folder(t.tree, root, 0x100300, 1);
        EXPECT_EQ(sums, (Items{{"第一位＋第二位走势图", 0x100301},
                               {"第一位＋第三位走势图", 0x100302},
                               {"第二位＋第三位走势图", 0x100303}}));
        ASSERT_EQ(diffs.size(), 3u);
        EXPECT_EQ(diffs[2], (std::pair<std::string, uint32_t>{"第二位－第三位走势图", 0x100323}));
    }
    {
        Ball b(FAMILY_BALL, 6, 33);
        Tree t;
        b.engine().FillChartTree(&t.tree, 0);
        const Items gaps = Folder(t.tree, t.tree.GetRootItem(), 0x100700);
        // Two charts over the whole set of spacings come first, then one for each of the six
        // neighbour pairs. The last pair wraps round from position 6 to position 1, hence the
        // title 6-1.
        ASSERT_EQ(gaps.size(), 8u);
        EXPECT_EQ(gaps[2], (std::pair<std::string, uint32_t>{"1-2邻位间距走势图", 0x100701}));
        EXPECT_EQ(gaps[7], (std::pair<std::string, uint32_t>{"6-1邻位间距走势图", 0x100706}));
        // With six balls the zone charts run from 3 to 11 zones, nine in number.
        EXPECT_EQ(Folder(t.tree, t.tree.GetRootItem(), 0x100800).size(), 9u);
        EXPECT_EQ(Folder(t.tree, t.tree.GetRootItem(), 0x4100000), (Items{{"整体统计图", 0x4100001}}));
    }
}

TEST(BallNotes, ClassSumZoneAndZoneLines) {
    Ball six(FAMILY_BALL, 6, 33);
    EXPECT_TRUE(six.engine().SetChartDetails(0x100103));
    std::vector<std::string> lines = six.rig.Notes();
    ASSERT_EQ(lines.size(), 5u);
    // rfind with position 0 can match at the very start alone, so this is a test for a prefix. The
    // numbers behind it come from the analyser's own class split and are left open here.
    EXPECT_EQ(lines[0].rfind("D：大数号码（", 0), 0u);
    EXPECT_EQ(lines[1].rfind("X：小数号码（01, 02", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Z：中数号码（", 0), 0u);
    // The full-width bracket takes several bytes, so the length to cut off is measured from the
    // string itself and not taken as 1.
    EXPECT_EQ(lines[1].substr(lines[1].size() - std::string("）").size()), "）");
    EXPECT_TRUE(six.engine().SetChartDetails(0x100102));
    lines = six.rig.Notes();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "J：奇数号码（01, 03, 05, 07, 09, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33）");

    // The highest number 20 is where the layout of the notes changes: two classes then share one
    // line, each followed by four spaces. With 33 each class starts a line of its own.
    Ball twenty(FAMILY_BALL, 2, 20);
    twenty.engine().SetChartDetails(0x100103);
    lines = twenty.rig.Notes();
    ASSERT_EQ(lines.size(), 2u) << "one line per kind when the highest number is 20";
    EXPECT_NE(lines[1].find("Z：中数号码（"), std::string::npos);
    twenty.engine().SetChartDetails(0x100102);
    EXPECT_EQ(twenty.rig.Notes()[0], "J：奇数号码（01, 03, 05, 07, 09, 11, 13, 15, 17, 19）    "
                                     "O：偶数号码（02, 04, 06, 08, 10, 12, 14, 16, 18, 20）    ");

    // Sum zones only for the two named lotteries and seven-number games.
    six.rig.host.data.m_lotteryId = 0x12009999;
    // The chart counts as having details even when the lottery has no sum zones, so the result is
    // true with an empty note list. Callers can't take true to mean that there are lines.
    EXPECT_TRUE(six.engine().SetChartDetails(0x100210));
    EXPECT_TRUE(six.rig.Notes().empty());
    six.rig.host.data.m_lotteryId = 0x12001070;
    EXPECT_TRUE(six.engine().SetChartDetails(0x100210));
    lines = six.rig.Notes();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("和值12分区：　1分区（", 0), 0u);
    EXPECT_EQ(lines[1].rfind("　　　　　　　7分区（", 0), 0u);

    EXPECT_FALSE(six.engine().SetChartDetails(0x100107));
    // The two lines of the sum chart before it must be gone: a chart without details still clears
    // the notes of the chart shown earlier.
    EXPECT_TRUE(six.rig.Notes().empty());
    EXPECT_EQ(six.rig.host.notes.GetValue(100, nullptr, 0), 0);

    EXPECT_TRUE(six.engine().SetChartDetails(0x100807)); // 9 zones
    lines = six.rig.Notes();
    // One heading and two lines of zones. The second zone line starts at zone 5, so zones 1 to 4
    // share the first. Three zones fit on one line, which gives the two notes expected for
    // 0x100801.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "号码9分区是指将所有开奖号码按从小到大大致平均为9个区域来进行分析");
    EXPECT_EQ(lines[1].rfind("第1分区（01-", 0), 0u);
    EXPECT_EQ(lines[2].rfind("第5分区（", 0), 0u);
    EXPECT_TRUE(six.engine().SetChartDetails(0x100801));
    EXPECT_EQ(six.rig.Notes().size(), 2u);

    // The divisor comes back out of the id: 0x10 is 16 = 2 * (11 - 4) + 2, the second chart of
    // divisor 11. The distribution charts count from 0x1100101 for divisor 4.
    EXPECT_TRUE(six.engine().SetChartDetails(0x100610)); // divisor 11
    lines = six.rig.Notes();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("除11余0的号码：11 22 33", 0), 0u);
    EXPECT_TRUE(six.engine().SetChartDetails(0x1100101)); // divisor 4
    EXPECT_EQ(six.rig.Notes()[0].rfind("除4余0的号码：04 08", 0), 0u);
}

TEST(BallTrend, ColumnHelpers) {
    Ball three(kFurther, 3, 20);
    auto& t = three.engine().Trend();
    // The decimal digits of a pattern are read as digits of base 3 or base 2. 201 in base 3 is 2 *
    // 9 + 0 * 3 + 1 = 19, and 110 in base 2 is 4 + 2 = 6.
    EXPECT_EQ(t.GetPatternColumn(201, 1), 19);
    EXPECT_EQ(t.GetPatternColumn(110, 0), 6);
    EXPECT_EQ(t.GetPatternColumn(11, 0), 4) << "011 takes the column of 100";
    // For three numbers the possible counts are listed ascending: 003, 012, 021, 030, 102, 111,
    // 120, 201, 210, 300. 111 stands at index 5, and in reversed order at 9 - 5 = 4. 005 does not
    // add up to three and is not in the list: it gives -1 in plain order and 9 + 1 = 10 in
    // reversed order.
    EXPECT_EQ(t.GetCountPatternColumn(111, 0), 5);
    EXPECT_EQ(t.GetCountPatternColumn(111, 1), 4);
    EXPECT_EQ(t.GetCountPatternColumn(5, 0), -1);
    EXPECT_EQ(t.GetCountPatternColumn(5, 1), 10);
    EXPECT_EQ(t.GetCountShape(300), 0);
    // The shape is the number of classes in use less one: 300 uses one class, 210 two and 111
    // three. The shape grids add 1 to it, because their column 0 stays empty.
    EXPECT_EQ(t.GetCountShape(210), 1);
    EXPECT_EQ(t.GetCountShape(111), 2);
    Ball two(FAMILY_BALL, 2, 11);
    EXPECT_EQ(two.engine().Trend().GetPatternColumn(21, 1), 7);
    // The list for two numbers is 002, 011, 020, 101, 110, 200. 110 has index 4, so reversed it is
    // 5 - 4 = 1, the second caption of the reversed layout (200, 110, ...).
    EXPECT_EQ(two.engine().Trend().GetCountPatternColumn(110, 1), 1);
    Ball six(FAMILY_BALL, 6, 33);
    // Six balls have no pattern columns. The two helpers answer this differently, with 0 for a
    // pattern and -1 for the counts, so a 0 from the first does not prove a real pattern.
    EXPECT_EQ(six.engine().Trend().GetPatternColumn(201, 1), 0);
    EXPECT_EQ(six.engine().Trend().GetCountPatternColumn(111, 0), -1);
    // The count is fixed on purpose: adding or removing a grid family has to change this number
    // too.
    EXPECT_EQ(ballchart::CTrendMaker::KnownGrids().size(), 1136u);
}

TEST(BallLayouts, IdsAndTitles) {
    Ball six(FAMILY_BALL, 6, 33);
    CBallChartEngine& e = six.engine();
    // Many grids share one layout, so the position, divisor or zone is taken out of the id and the
    // variant stays. 50405 is position 4, variant 5, and uses 50105; 53612 belongs to divisor 6
    // and uses 53300, as the remainder values of every tested divisor do.
    const std::pair<unsigned, unsigned> ids[] = {
        {50405, 50105},     {51104, 51104},     {53612, 53300},     {53335, 53330},     {53399, 53399},
        {53325, 53325},     {55402, 55000},     {55499, 55099},     {51846, 51806},     {51916, 51906},
        {53054, 53030},     {53176, 53106},     {52538, 52511},     {52522, 52501},     {52546, 52506},
        {51445, 51440},     {57125, 57005},     {58128, 58008},     {1050105, 1050001}, {1050013, 1050011},
        {1070005, 1070000}, {1080502, 1080000}, {1090004, 1090000}, {1050500, 1050500}};
    for (auto [grid, layout] : ids) {
        // The call takes a pointer to a changeable id, so it gets a copy and the constant table
        // stays as it is.
        unsigned id = grid;
        EXPECT_EQ(e.GetGridLayoutId(&id, 0), layout) << grid;
    }
    const std::pair<unsigned, const char*> titles[] = {{50100, "第一位号码走势图"},
                                                       {50405, "第四位号码"},
                                                       {50306, "第三位号码振幅"},
                                                       {53612, "和值除6余数"},
                                                       {53300, "第一位除3余"},
                                                       {53510, "合值除5余数"},
                                                       {53311, "边距除3余"},
                                                       {53399, "除3未出余数数"},
                                                       {53335, "除3余5个数"},
                                                       {53420, "除4余数和值"},
                                                       {51806, "第一位遗漏值尾距离"},
                                                       {51916, "第二位单遗尾距离"},
                                                       {51880, "号码遗漏合值"},
                                                       {53031, "与前第2期重复个数"},
                                                       {53052, "与前3期重复个数"},
                                                       {53170, "6-1邻位间距走势图"},
                                                       {53101, "1-2邻位间距"},
                                                       {53106, "1-2邻位间距振幅走势图"},
                                                       {52501, "邻码个数"},
                                                       {52504, "组选邻孤传"},
                                                       {52546, "热温冷形态"},
                                                       {52522, "隔码个数"},
                                                       {51451, "所有X数号码的和"},
                                                       {57120, "第一位＋第二位"},
                                                       {57125, "一＋二尾数"},
                                                       {57128, "第一位＋第二位尾数距离"},
                                                       {58125, "一－二绝对值尾"},
                                                       {58127, "第一位－第二位绝对值尾距离"},
                                                       {58128, "第一位－第二位绝对值"},
                                                       {55402, "4分区之第2分区个数"},
                                                       {55499, "4分区断区个数"},
                                                       {1050001, "号码整体分布图"},
                                                       {1050103, "012路分布图"},
                                                       {1050105, "号码除5分布图"},
                                                       {1070003, "012个数"},
                                                       {1070005, "除5余数个数"},
                                                       {1090004, "4分区个数"}};
    for (auto [grid, title] : titles)
        EXPECT_EQ(Title(e, grid, 8), title) << grid;
    // The same grid has the long title 与前第2期重复个数 in a layout of 8 columns and this short one in a
    // layout of 3, where there is little room.
    EXPECT_EQ(Title(e, 53031, 3), "前第2期");
    // This grid keeps the title its layout came with, so for it the text in the layout file is
    // what the user sees.
    EXPECT_EQ(Title(e, 51104, 8), "stored");

    // The adjustment cuts the offered columns to what the grid can mark. Remainders of 6 run from
    // 0 to 5 and need 6 columns. The count of six balls in a zone runs from 0 to 6 and needs 7.
    Layout l(53612, 10);
    Title(e, 53612, 10, &l);
    EXPECT_EQ(l.record.head.columnCount, 6);
    Layout zone(55402, 10);
    Title(e, 55402, 10, &zone);
    EXPECT_EQ(zone.record.head.columnCount, 7);
    Layout sums(51100, 60);
    Title(e, 51100, 60, &sums);
    EXPECT_EQ(sums.record.head.columnCount, 45);

    // 58120: -W ... -A, -9 ... -1, 0 (hidden), 1 ... 32; never past the records the layout carries.
    Layout diff(58120, 70);
    // The column is the difference plus 32: -32 is column 0, -10 column 22, 0 column 32 and 32
    // column 64, 65 columns in all. Letters keep the two-digit negative captions short, with A for
    // 10 up to W for 32.
    Title(e, 58120, 70, &diff);
    ASSERT_EQ(diff.record.head.columnCount, 65);
    EXPECT_STREQ(diff.columns[0].caption, "-W");
    EXPECT_STREQ(diff.columns[22].caption, "-A");
    EXPECT_STREQ(diff.columns[23].caption, "-9");
    EXPECT_STREQ(diff.columns[32].caption, "0");
    // Two balls of one draw never have the same number, so a difference of 0 can't occur. The
    // column is given no width but stays in place, since the columns after it are counted from it.
    EXPECT_EQ(int(diff.columns[32].width), 0);
    EXPECT_EQ(int(diff.columns[33].width), 20);
    EXPECT_STREQ(diff.columns[64].caption, "32");
    EXPECT_STREQ(diff.columns[64].label, "32");
    Layout shortDiff(58120, 40);
    // With fewer records than the 65 wanted columns the count stops at the 40 that are there;
    // going on would write behind the layout.
    Title(e, 58120, 40, &shortDiff);
    EXPECT_EQ(shortDiff.record.head.columnCount, 40);
    Layout abs(58128, 40);
    Title(e, 58128, 40, &abs);
    // Absolute differences run from 1 to 32, and without a column for 0 that makes 32.
    EXPECT_EQ(abs.record.head.columnCount, 32);

    // A twelve-column first-position layout of a ball game moves column 10's width to its edge.
    for (unsigned id : {50100u, 50200u}) {
        Layout twelve(id, 12);
        twelve.columns[10].width = 33;
        Title(e, id, 12, &twelve);
        EXPECT_EQ(int(twelve.columns[0].width), id == 50100 ? 33 : -1) << id;
        EXPECT_EQ(int(twelve.columns[11].width), id == 50100 ? -1 : 33) << id;
    }

    Layout states(52538, 5);
    EXPECT_EQ(Title(e, 52538, 5, &states), "第八位");
    EXPECT_STREQ(states.columns[1].caption, "隔");
    EXPECT_STREQ(states.columns[2].label, "Z");

    Ball two(FAMILY_BALL, 2, 11);
    EXPECT_EQ(Title(two.engine(), 53399), "除3未出数");
    EXPECT_EQ(Title(two.engine(), 55402), "4-2分区个数");
    Layout twoSums(51100, 60);
    Title(two.engine(), 51100, 60, &twoSums);
    // Two of 11 balls add up to 3 at least (1 + 2) and 21 at most (10 + 11), which makes 19
    // columns.
    EXPECT_EQ(twoSums.record.head.columnCount, 19);
    Ball pt(kFurther, 3, 20);
    EXPECT_EQ(Title(pt.engine(), 51800), "第一位组遗尾");
    EXPECT_EQ(Title(pt.engine(), 51880), "组选遗漏合值");
    EXPECT_EQ(Title(e, 51800), "第一位遗漏值尾");
    EXPECT_EQ(Title(pt.engine(), 51900), "第一位单遗尾");
}

namespace {

// Every grid's points over a history, checked against columns computed from the numbers.
void CheckHistory(const std::vector<Numbers>& draws, int n, int h, const char* what) {
    // The draws must not be empty and hold n numbers each in ascending order: the formulas below
    // take the first and last number as the smallest and largest.
    ASSERT_FALSE(draws.empty()) << what;
    Ball b(FAMILY_BALL, n, h, draws);
    const int rows = int(draws.size());
    using Column = std::function<int(int r)>; // -1 no point
    // Counts the numbers of draw r that appear in at least one of the draws before it, as far as
    // back. The break keeps a number found in several of them from counting twice. The caller must
    // make sure that r is not below back, or the index goes under 0.
    const auto common = [&](int r, int back) {
        int c = 0;
        for (int v : draws[size_t(r)])
            for (int b2 = 1; b2 <= back; ++b2)
                if (std::count(draws[size_t(r - b2)].begin(), draws[size_t(r - b2)].end(), v)) {
                    ++c;
                    break;
                }
        return c;
    };
    // Each formula is written from the drawn numbers and does not use the maker, so an error in
    // the maker can't hide in the expected value. The first rows matter: distances to the draw
    // before mark column 0 on row 0, while repeat counts leave their first rows without a point.
    const std::pair<unsigned, Column> grids[] = {
        {50100, [&](int r) { return draws[size_t(r)][0] - 1; }},
        {50000u + 100u * unsigned(n), [&](int r) { return draws[size_t(r)][size_t(n - 1)] - 1; }},
        {50101, [&](int r) { return draws[size_t(r)][0] % 2 ? 1 : 3; }},
        {50104, [&](int r) { return draws[size_t(r)][0] % 3 + 1; }},
        {50106, [&](int r) { return r ? std::abs(draws[size_t(r)][0] - draws[size_t(r - 1)][0]) : 0; }},
        {51000, [&](int r) { return draws[size_t(r)].back() - draws[size_t(r)][0] + 1 - n; }},
        {51300, [&](int r) { return draws[size_t(r)].back() + draws[size_t(r)][0] - n - 1; }},
        {51310, [&](int r) { return (draws[size_t(r)].back() + draws[size_t(r)][0]) % 10; }},
        {51440,
         [&](int r) {
             // The sum of the odd numbers is capped at the last column: 29 + 31 + 33 = 93 is
             // marked in column 50.
             int s = 0;
             for (int v : draws[size_t(r)])
                 s += v % 2 ? v : 0;
             return std::min(s, 50);
         }},
        {53100, [&](int r) { return draws[size_t(r)][1] - draws[size_t(r)][0] - 1; }},
        {53170, [&](int r) { return h + draws[size_t(r)][0] - draws[size_t(r)].back() - 1; }},
        {53180,
         [&](int r) {
             // The smallest spacing is the plain difference, while grid 53100 takes one off. The
             // neighbours 3 and 4 give 1 here and 0 there. 99 is above any possible spacing.
             int m = 99;
             for (int k = 1; k < n; ++k)
                 m = std::min(m, draws[size_t(r)][size_t(k)] - draws[size_t(r)][size_t(k - 1)]);
             return m;
         }},
        {53500, [&](int r) { return draws[size_t(r)][0] % 5; }},
        {53612,
         [&](int r) { return std::accumulate(draws[size_t(r)].begin(), draws[size_t(r)].end(), 0) % 6; }},
        {53335, [](int) { return 0; }},
        {53421,
         [&](int r) {
             // The last digit of the sum of the remainders: 1, 2, 3, 5, 6, 7 leave 1, 2, 3, 1, 2,
             // 3 by 4, together 12, so column 2.
             int s = 0;
             for (int v : draws[size_t(r)])
                 s += v % 4;
             return s % 10;
         }},
        {53430,
         [&](int r) {
             return int(std::count_if(draws[size_t(r)].begin(), draws[size_t(r)].end(),
                                      [](int v) { return v % 4 == 0; }));
         }},
        {57120, [&](int r) { return draws[size_t(r)][0] + draws[size_t(r)][1] - 3; }},
        {57122, [&](int r) { return (draws[size_t(r)][0] + draws[size_t(r)][1]) % 10; }},
        {57128,
         [&](int r) {
             // The distance is taken between the last digits of the two sums, not between the
             // sums: 12 after 19 gives |2 - 9| = 7. Row 0 has no draw before it and marks 0.
             return r ? std::abs((draws[size_t(r)][0] + draws[size_t(r)][1]) % 10 -
                                 (draws[size_t(r - 1)][0] + draws[size_t(r - 1)][1]) % 10)
                      : 0;
         }},
        {58120, [&](int r) { return draws[size_t(r)][0] - draws[size_t(r)][1] + h - 1; }},
        {58121, [&](int r) { return std::abs(draws[size_t(r)][0] - draws[size_t(r)][1]) % 10; }},
        {58128, [&](int r) { return std::abs(draws[size_t(r)][0] - draws[size_t(r)][1]) - 1; }},
        {53030, [&](int r) { return r >= 1 ? common(r, 1) : -1; }},
        {53032,
         [&](int r) {
             // This grid looks at the one draw three rows back and ignores those between, unlike
             // 53054, which accepts a match in any of the five before. Rows 0 to 2 have no such
             // draw.
             return r >= 3 ? int(std::count_if(draws[size_t(r)].begin(), draws[size_t(r)].end(),
                                               [&](int v) {
                                                   return std::count(draws[size_t(r - 3)].begin(),
                                                                     draws[size_t(r - 3)].end(), v) > 0;
                                               }))
                           : -1;
         }},
        {53054, [&](int r) { return r >= 5 ? common(r, 5) : -1; }},
        {53010,
         [&](int r) {
             // For each number the nearest number of the draw before is found, and the largest of
             // these distances is marked. After 1, 7, 9, 14, 22, 33 the draw 2, 7, 16, 18, 30, 31
             // has the distances 1, 0, 2, 4, 3, 2, so column 4. Values above 14 go into the last
             // column.
             if (r == 0)
                 return -1;
             int worst = 0;
             for (int v : draws[size_t(r)]) {
                 int best = 99;
                 for (int u : draws[size_t(r - 1)])
                     best = std::min(best, std::abs(v - u));
                 worst = std::max(worst, best);
             }
             return std::min(worst, 14);
         }},
    };
    for (const auto& [id, column] : grids) {
        // 80 columns are more than any formula here reaches. That matters because a value behind
        // the last column is dropped and would read as a missing point.
        auto grid = b.rig.Trend(id, 80);
        for (int r = 0; r < rows; ++r) {
            const int want = column(r);
            // The assertion leaves the helper at the first wrong row, so one broken family does
            // not report every draw of the history.
            ASSERT_EQ(PointOf(*grid, r), want) << what << " grid " << id << " row " << r;
        }
    }
}

} // namespace

TEST(BallTrend, PublishedDoubleColourBall) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    // The number count given to Published has to agree with the one given to the check, which
    // indexes the last number as n - 1.
    CheckHistory(Published("ssq.csv", 6), 6, 33, "ssq.csv");
}
TEST(BallTrend, PublishedBigLotto) {
    SUITE_NEEDS_REALDATA("dlt.csv");
    CheckHistory(Published("dlt.csv", 5), 5, 35, "dlt.csv");
}
TEST(BallTrend, PublishedSevenBall) {
    SUITE_NEEDS_REALDATA("qlc.csv");
    CheckHistory(Published("qlc.csv", 7), 7, 30, "qlc.csv");
}

TEST(BallTrend, LotteryBranchesAndOmissions) {
    const std::vector<Numbers> draws = {{3, 11}, {1, 2}, {5, 9}};
    Ball dl2(FAMILY_BALL, 2, 11, draws);
    // The draw 3, 11 has the sum 14, and the smallest possible sum is 3, so column 11. Its last
    // ball is marked at 11 - 1 = 10, and its span at 11 - 3 - 1 = 7.
    EXPECT_EQ(dl2.rig.Trend(51100)->Point(0), 11);
    EXPECT_EQ(dl2.rig.Trend(50200)->Point(0), 10);
    EXPECT_EQ(dl2.rig.Trend(51000)->Point(0), 7);
    Ball six(FAMILY_BALL, 6, 33, {{1, 2, 3, 4, 5, 6}});
    EXPECT_EQ(PointOf(*six.rig.Trend(51100), 0), -1) << "no sum grid for six balls";
    // The lowest draw of six consecutive balls must land in column 0 of the span, the
    // first-plus-last and the spacing grids: 6 - 1 - 5, 6 + 1 - 7 and 2 - 1 - 1 are all 0.
    EXPECT_EQ(six.rig.Trend(51000)->Point(0), 0);
    EXPECT_EQ(six.rig.Trend(51300)->Point(0), 0);
    EXPECT_EQ(six.rig.Trend(53100)->Point(0), 0);
    Ball pt(kFurther, 3, 20, {{20, 20, 20}});
    EXPECT_EQ(pt.rig.Trend(51100)->Point(0), 44);

    // Omission sums: the six-ball clamp, the tens and thirds of the sum.
    six.rig.host.data.fixedOmissions = {3, 80, 40, 150, 5, 35};
    // Six equal draws give one row for each of the six fixed omission sums. The numbers themselves
    // do not matter, since the expected columns depend on the fixed sums.
    six.rig.host.data.Use({{1, 2, 3, 4, 5, 6},
                           {1, 2, 3, 4, 5, 6},
                           {1, 2, 3, 4, 5, 6},
                           {1, 2, 3, 4, 5, 6},
                           {1, 2, 3, 4, 5, 6},
                           {1, 2, 3, 4, 5, 6}});
    auto g51890 = six.rig.Trend(51890), g51897 = six.rig.Trend(51897), g51997 = six.rig.Trend(51997),
         g51990 = six.rig.Trend(51990);
    // Sums outside the columns are moved to the edge and not dropped: 3 goes to column 0 and 80 to
    // column 50.
    EXPECT_EQ(g51890->Point(0), 0);
    EXPECT_EQ(g51890->Point(1), 50);
    // 51897 divides by 3 and 51997 by 10, both ending at column 9. 40 / 3 = 13 becomes 9, 150 / 10
    // = 15 becomes 9, and 5 / 10 is 0.
    EXPECT_EQ(g51897->Point(2), 9);
    EXPECT_EQ(g51997->Point(4), 0);
    EXPECT_EQ(g51997->Point(3), 9);
    EXPECT_EQ(g51990->Point(5), 20);
    dl2.rig.host.data.fixedOmissions = {35};
    // The same kind of sum ends at column 21 for two numbers, so 35 is marked there.
    EXPECT_EQ(dl2.rig.Trend(51890)->Point(0), 21);

    // Relation states: -1 leaves the row without a point.
    Ball rel(FAMILY_BALL, 6, 33, std::vector<Numbers>(8, Numbers{1, 2, 3, 4, 5, 6}));
    auto states = rel.rig.Trend(52513);
    for (int r = 0; r < 8; ++r) {
        // The expected state is asked from the same fixture function that stands in for the data,
        // so the test proves that the maker asks for the right position and row and uses the
        // answer as the column.
        const int v = Data::Skip(0x1000001, 0xFFFF0003, r);
        EXPECT_EQ(PointOf(*states, r), v) << r;
    }
}

TEST(BallDistribution, OrdersGroupsAndRuns) {
    const std::vector<Numbers> draws = {{3, 4, 5, 11, 12, 20}, {1, 7, 9, 14, 22, 33}, {2, 7, 16, 18, 30, 31}};
    Ball b(FAMILY_BALL, 6, 33, draws);
    Layout order(1050011, 70);
    b.engine().AdjustGridLayout(&order.pointer, 0);
    // The row holds the 33 balls twice. In each half the 16 even numbers come first and the 17 odd
    // ones after them, so 01 is in column 16 and 33 in columns 32 and 65.
    ASSERT_EQ(order.record.head.columnCount, 66);
    EXPECT_STREQ(order.columns[0].caption, "02");
    EXPECT_STREQ(order.columns[15].caption, "32");
    EXPECT_STREQ(order.columns[16].caption, "01");
    EXPECT_STREQ(order.columns[32].caption, "33");
    EXPECT_STREQ(order.columns[65].caption, "33");
    // The alignment value 2 marks the last column of a block, here the end of the first half.
    EXPECT_EQ(int(order.columns[32].alignment), 2);
    EXPECT_EQ(b.engine().Distribution().OrderColumn(1050011, 33), 32);
    Ball b35(FAMILY_BALL, 5, 35);
    // With 35 balls the large numbers 18 to 35 fill the first 18 columns, and the small ones
    // follow: 17 is in column 18 + 16 = 34.
    EXPECT_EQ(b35.engine().Distribution().OrderColumn(1050014, 17), 34);
    EXPECT_EQ(b35.engine().Distribution().OrderColumn(1050014, 18), 0);

    Layout groups(1050103, 40);
    b.engine().AdjustGridLayout(&groups.pointer, 0);
    EXPECT_STREQ(groups.record.head.title, "012路分布图");
    // Balls are grouped by their remainder of 3, with 11 in each group: 03 to 33, 01 to 31, 02 to
    // 32. The first two groups end at columns 10 and 21, which carry the block mark.
    EXPECT_STREQ(groups.columns[0].caption, "03");
    EXPECT_STREQ(groups.columns[10].caption, "33");
    EXPECT_STREQ(groups.columns[11].caption, "01");
    EXPECT_STREQ(groups.columns[32].caption, "32");
    for (int c = 0; c < 33; ++c)
        EXPECT_EQ(int(groups.columns[size_t(c)].alignment), c == 10 || c == 21 ? 2 : 1) << c;

    auto runs = b.rig.Distribution(1050090, 7);
    // There are three images per column, and the column is the run length less 2. The run 3, 4, 5
    // is column 1, image 3 * 1; the run 11, 12 is column 0. Column 5 counts the runs, and two of
    // them give 3 * 5 + 1 = 16. The second draw has no run and marks column 6, image 18.
    EXPECT_EQ(CellImage(*runs, 0, 1), 3);
    EXPECT_EQ(CellImage(*runs, 0, 0), 0);
    EXPECT_EQ(CellImage(*runs, 0, 5), 16);
    EXPECT_EQ(CellImage(*runs, 1, 6), 18);

    std::vector<std::string> captions;
    for (int v = 1; v <= 33; ++v)
        captions.push_back((v < 10 ? "0" : "") + std::to_string(v));
    auto whole = b.rig.Distribution(1050001, 33, captions);
    EXPECT_EQ(CellImage(*whole, 0, 2), 5 * 2 + 1) << "03 04 05 side by side";
    EXPECT_EQ(CellImage(*whole, 0, 10), 5 * 10) << "11 12 are only two";
    EXPECT_EQ(CellImage(*whole, 1, 0), 0);
    EXPECT_EQ(CellImage(*whole, 2, 6), 5 * 6) << "07 in two rows only is plain";
}

TEST(BallStatistics, HundredDrawsOfSixNumbers) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const std::vector<Numbers> all = Published("ssq.csv", 6);
    // The size is checked before the copy below, because stepping 100 draws into a shorter history
    // would go past its end.
    ASSERT_FALSE(all.size() < 100) << "the published history is shorter than expected";
    Ball b(FAMILY_BALL, 6, 33, std::vector<Numbers>(all.begin(), all.begin() + 100));
    IStatChart* chart = nullptr;
    ASSERT_TRUE(b.engine().CreateStatChart(&chart, 0x4100001));
    auto* ball = dynamic_cast<ballchart::CStatChart*>(chart);
    ASSERT_NE(ball, nullptr);
    RECT rect;
    chart->GetRect(&rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 850);
    int total = 0;
    for (int i = 0; i < 33; ++i)
        total += ball->Bars().Value(i);
    // Each of the 100 draws adds its six numbers to the bars, so the 33 bars together must hold
    // 600.
    EXPECT_EQ(total, 600);
    EXPECT_EQ(ball->Bars().Label(0), "01");
    EXPECT_EQ(ball->Bars().Label(32), "33");
    b.engine().ReleaseStatChart(&chart);
    EXPECT_EQ(chart, nullptr);
    // An id that is not a statistics chart is refused and the pointer stays null, so the caller
    // has nothing to release.
    EXPECT_FALSE(b.engine().CreateStatChart(&chart, 0x4000001));
    EXPECT_EQ(chart, nullptr);
}

TEST(BallDistribution, CountsListsDistancesAndZones) {
    const std::vector<Numbers> draws = {{1, 5, 9, 14, 22, 33}, {1, 5, 9, 14, 22, 33}, {2, 6, 10, 15, 23, 30}};
    Ball b(FAMILY_BALL, 6, 33, draws);

    // Distances: row 0 empty; an equal draw counts all six in column 0 with the fourth glyph.
    auto dist = b.rig.Distribution(1050070, 33);
    for (int c = 0; c < 33; ++c)
        EXPECT_EQ(CellImage(*dist, 0, c), -1);
    EXPECT_EQ(CellImage(*dist, 1, 0), 3);
    EXPECT_EQ(dist->Count(1, 0), 6);
    // Five images per column, and the count picks the image up to the fourth: one number gives
    // image 0, five and six both give image 3. The exact figure is therefore read from Count.
    EXPECT_EQ(CellImage(*dist, 2, 1), 5 + 3) << "five numbers one apart";
    EXPECT_EQ(dist->Count(2, 1), 5);
    EXPECT_EQ(CellImage(*dist, 2, 3), 5 * 3) << "33 to 30";

    // Remainder counts of 4: the count as an integer, zero counts on their own background.
    auto mod4 = b.rig.Distribution(1070004, 4);
    // 1, 5, 9 and 33 leave 1, and 14 and 22 leave 2, so the counts are 0, 4, 2, 0. Columns 0 and 3
    // must show the background for zero.
    int counts[4] = {};
    for (int v : draws[0])
        ++counts[v % 4];
    for (int j = 0; j < 4; ++j) {
        BYTE type = 0;
        EXPECT_EQ(mod4->GetCellInt(0, j, &type), counts[j]) << j;
        EXPECT_EQ(type, 32);
        EXPECT_EQ(mod4->GetCellTextColor(0, j, 0), COLORREF(0xFF0000));
        EXPECT_EQ(mod4->Body().Cell(0, j).back != 0, counts[j] == 0) << j;
    }

    // Class lists hold a row more than the draws without a forecast row.
    auto lists = b.rig.Distribution(1050020, 1);
    for (int r = 0; r <= 3; ++r) {
        std::string expected[3];
        for (int v = 1; v <= 33; ++v) {
            const int g = Data::Skip(0x1000001, unsigned(v - 1), r);
            // A number without a class is left out of the three lists. The class hits below treat
            // the same -1 as class 2, so the two grids do not follow one rule.
            if (g < 0)
                continue;
            char n[16];
            std::snprintf(n, sizeof n, "%02d", v);
            expected[g] += (expected[g].empty() ? "" : ",") + std::string(n);
        }
        BYTE type = 0;
        EXPECT_EQ(std::string(lists->GetCellText(r, 0, &type)),
                  expected[0] + " - " + expected[1] + " - " + expected[2])
            << r;
    }

    // Zone hits: the six-variant images only for the big lotto in its first code type.
    const uint32_t zone = b.rig.host.parse.GetNumberZone(5, 2);
    // The low 16 bits of the packed zone are used as a number inside it, so that the draw built
    // from it hits the second of five zones.
    const int lo = int(zone & 0xFFFF);
    Ball big(FAMILY_BALL, 5, 35, {{1, 2, lo, 30, 35}});
    big.rig.host.data.m_lotteryId = 0x22004070;
    auto six = big.rig.Distribution(1080502, 10);
    EXPECT_EQ(CellImage(*six, 0, 0), 2);
    // Only the code type changes between the two fills, and the engine is not attached again. The
    // image set must therefore be chosen when the grid is filled.
    big.rig.host.data.m_codeType = 1;
    auto plain = big.rig.Distribution(1080502, 10);
    EXPECT_EQ(CellImage(*plain, 0, 0), 0);

    // Class hits: -1 shows as class 2.
    auto hits = b.rig.Distribution(1050002, 33);
    for (int v : draws[0]) {
        int g = Data::Skip(0x1000001, unsigned(v - 1), 0);
        g = g < 0 ? 2 : g;
        EXPECT_EQ(CellImage(*hits, 0, v - 1), 3 * (v - 1) + g) << v;
    }

    Layout biggest(1050014, 80);
    big.engine().AdjustGridLayout(&biggest.pointer, 0);
    EXPECT_STREQ(biggest.columns[0].caption, "18");
    EXPECT_STREQ(biggest.columns[17].caption, "35");
    EXPECT_STREQ(biggest.columns[18].caption, "01");
    EXPECT_STREQ(biggest.columns[34].caption, "17");
    EXPECT_EQ(biggest.record.head.columnCount, 70);
}

TEST(BallTrend, NoDrawsAndOutOfGridPoints) {
    Ball b(FAMILY_BALL, 6, 33);
    EXPECT_EQ(PointOf(*b.rig.Trend(50106), 0), 0) << "a distance family marks row 0";
    EXPECT_EQ(PointOf(*b.rig.Trend(50100), 0), -1);
    // A value beyond the layout's last column is dropped, not written past the grid.
    Ball s(FAMILY_BALL, 6, 33, {{1, 2, 3, 4, 5, 33}});
    // The sixth position belongs to grid 50600, and ball 33 needs column 32. A layout of 20
    // columns has no such column, so the row stays without a point; 33 columns are just enough.
    EXPECT_EQ(PointOf(*s.rig.Trend(50600, 20), 0), -1);
    EXPECT_EQ(PointOf(*s.rig.Trend(50600, 33), 0), 32);
}

TEST(BallTrend, PatternGridsOfAThreeNumberGame) {
    Ball probe(kFurther, 3, 20);
    // Numbers of each zone of three, by the analyser's own split.
    int of[3] = {0, 0, 0};
    // Going down from 20 lets smaller numbers overwrite larger ones, so each entry ends as the
    // smallest number of its zone. The three numbers are equal, and the last digit of the pattern
    // is enough to read the zone.
    for (int v = 20; v >= 1; --v) {
        const uint8_t three[8] = {uint8_t(v), uint8_t(v), uint8_t(v)};
        probe.rig.host.parse.SetNumber(three);
        of[probe.rig.host.parse.GetZone3Pattern(1) % 10] = v;
    }
    // Numbers start at 1, so a 0 left in the table means that the split gave that zone no number
    // and the draws below could not be built.
    ASSERT_TRUE(of[0] && of[1] && of[2]);
    Ball pt(kFurther, 3, 20, {{of[2], of[0], of[1]}, {of[0], of[0] + 1, of[0] + 2}});
    // The first draw has the zones 2, 0, 1 in drawn order, read in base 3 as 2 * 9 + 0 + 1 = 19.
    // Sorting the numbers first would change the pattern.
    auto zones = pt.rig.Trend(52305);
    EXPECT_EQ(PointOf(*zones, 0), 19) << "zones 2, 0, 1";
    auto counts = pt.rig.Trend(52304), shape = pt.rig.Trend(52306);
    EXPECT_EQ(PointOf(*counts, 0), 5) << "one number in each zone";
    // The shape is marked one column to the right. One number in each zone is shape 2 and column
    // 3; three numbers in one zone are shape 0 and column 1.
    EXPECT_EQ(PointOf(*shape, 0), 3);
    EXPECT_EQ(PointOf(*shape, 1), 1) << "all three in the small zone";
}
