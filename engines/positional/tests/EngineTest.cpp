// Both engine objects: module entries, chart trees, chart notes, menus, period tables and
// statistics charts.
#include "engines/positional/DigStatChart.h"
#include "engines/positional/StatChart.h"
#include "engines/positional/tests/PositionalTestSupport.h"
#include "interfaces/Lottery.h"
#include "platform/Collections.h"
#include "platform/Menu.h"
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <tuple>

using namespace postest;

namespace {

using Items = std::vector<std::pair<std::string, uint32_t>>;

// Lists one level of the tree, title and item data in display order, without going down into the
// children.
Items Children(CTreeCtrl& tree, HTREEITEM parent) {
    Items out;
    for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
        out.push_back({std::string(tree.GetItemText(i)), uint32_t(tree.GetItemData(i))});
    return out;
}

// A tree control inside a real parent window. The parent is declared first because members are
// destroyed in reverse order, so the tree goes before the window that holds it.
struct Tree {
    CWnd parent;
    CTreeCtrl tree;
    Tree() {
        parent.CreateEx(0, "Static", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 600), nullptr, 0);
        tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &parent, 100);
    }
};

} // namespace

// Loads both modules as a host would and checks the contract of their two entries: create answers
// to the module's own key alone, and release takes back only the module's own engine and clears
// the caller's pointer.
TEST(PositionalModules, EachModuleServesItsOwnKey) {
    const char* suite = std::getenv("SUITE_DIR");
    ASSERT_NE(suite, nullptr);
    const std::pair<const char*, ComponentKey> modules[] = {{"FiveChart.so", FiveChartKey()},
                                                            {"DigChart.so", DigChartKey()}};
    for (const auto& [file, key] : modules) {
        // Both modules export entries of the same names. RTLD_LOCAL keeps them out of the global
        // lookup, and RTLD_NOW makes an unresolved symbol fail here and not at some later call.
        void* module = dlopen((std::string(suite) + "/" + file).c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
        using Create = int (*)(const ComponentKey*, void**);
        using Release = int (*)(void**, void*, const char*, const char*);
        auto create = reinterpret_cast<Create>(dlsym(module, "DllCreateInstance"));
        auto release = reinterpret_cast<Release>(dlsym(module, "DllReleaseInstance"));
        ASSERT_TRUE(create && release);
        void* object = nullptr;
        // Neither module serves this key, so create must return 0 and leave the pointer null.
        const ComponentKey other = TriChartKey();
        EXPECT_EQ(create(&other, &object), 0);
        EXPECT_EQ(object, nullptr);
        ASSERT_EQ(create(&key, &object), 1);
        ComponentKey own;
        static_cast<IChartEngine*>(object)->GetKey(&own);
        EXPECT_TRUE(own == key) << file;
        // The other engine's object is not this module's to delete.
        fivechart::CFiveChartEngine five;
        digchart::CDigChartEngine dig;
        // The cast to IChartEngine comes before the conversion to void*, since the receiver sees a
        // bare address and has to take it for the interface. Both engines live on the stack, so a
        // release that deleted one would break the test.
        void* alien =
            key == FiveChartKey() ? static_cast<IChartEngine*>(&dig) : static_cast<IChartEngine*>(&five);
        EXPECT_EQ(release(&alien, nullptr, nullptr, nullptr), 0);
        EXPECT_NE(alien, nullptr);
        void* none = nullptr;
        EXPECT_EQ(release(&none, nullptr, nullptr, nullptr), 0);
        // The object has to go before dlclose, because its code, the destructor included, lies in
        // the module being unloaded.
        EXPECT_NE(release(&object, nullptr, nullptr, nullptr), 0);
        EXPECT_EQ(object, nullptr);
        dlclose(module);
    }
}

// Two positions is the smallest case and five the usual one. The folder variable below walks from
// sibling to sibling, so the checks depend on the folder order verified first.
TEST(FiveTree, FoldersForTwoAndFivePositions) {
    for (int n : {2, 5}) {
        FiveRig rig;
        rig.host.Lottery(FAMILY_DIGIT, n, 0, 9);
        rig.Reinitialize();
        Tree t;
        EXPECT_EQ(rig.engine.FillChartTree(&t.tree, 0), 1);
        HTREEITEM root = t.tree.GetRootItem();
        EXPECT_EQ(std::string(t.tree.GetItemText(root)), "排列五图表");
        EXPECT_EQ(t.tree.GetItemData(root), 0u);
        const Items folders = Children(t.tree, root);
        std::vector<uint32_t> ids;
        for (const auto& f : folders)
            ids.push_back(f.second);
        // The pair sum and pair difference folders both carry 0x300, so position and not id tells
        // them apart. With two positions both folders are absent.
        if (n == 2)
            EXPECT_EQ(ids, (std::vector<uint32_t>{0x100, 0x400, 0x200, 0x500, 0x600, 0x1000000, 0x4000000}));
        else
            EXPECT_EQ(ids, (std::vector<uint32_t>{0x100, 0x400, 0x200, 0x500, 0x300, 0x300, 0x600, 0x1000000,
                                                  0x4000000}));
        HTREEITEM folder = t.tree.GetChildItem(root);
        EXPECT_EQ(Children(t.tree, folder).size(), 8u);
        folder = t.tree.GetNextSiblingItem(folder);
        const Items combined = Children(t.tree, folder);
        EXPECT_EQ(combined.size(), n == 2 ? 8u : 10u);
        folder = t.tree.GetNextSiblingItem(folder);
        const Items indicators = Children(t.tree, folder);
        // One chart per position plus a fixed rest, which is one larger above two positions: 7
        // charts for two and 11 for five.
        EXPECT_EQ(indicators.size(), size_t(n + (n > 2 ? 6 : 5)));
        EXPECT_EQ(indicators[1], (std::pair<std::string, uint32_t>{"第二位走势图", 0x202}));
        folder = t.tree.GetNextSiblingItem(folder);
        const Items omissions = Children(t.tree, folder);
        // Two charts per position, single and group, plus four others. The single charts start at
        // index 2 and the group charts at 4 + n, which is index 9 of 14 for five positions.
        ASSERT_EQ(omissions.size(), size_t(4 + 2 * n));
        EXPECT_EQ(omissions[2], (std::pair<std::string, uint32_t>{"第一位单选遗漏值走势图", 0x511}));
        EXPECT_EQ(omissions[size_t(4 + n)],
                  (std::pair<std::string, uint32_t>{"第一位组选遗漏值走势图", 0x501}));
        if (n == 5) {
            folder = t.tree.GetNextSiblingItem(folder);
            const Items sums = Children(t.tree, folder);
            ASSERT_EQ(sums.size(), 10u);
            // Five positions make ten pairs, ordered by first and then second position: 1-2 to 1-5
            // take indexes 0 to 3, 2-3 is 4 and 2-4 is 5. Ids follow the index, 0x301 + 5 for the
            // sum and 0x321 + 5 for the difference.
            EXPECT_EQ(sums[5], (std::pair<std::string, uint32_t>{"第二位＋第四位走势图", 0x306}));
            const Items diffs = Children(t.tree, t.tree.GetNextSiblingItem(folder));
            ASSERT_EQ(diffs.size(), 10u);
            EXPECT_EQ(diffs[5], (std::pair<std::string, uint32_t>{"第二位－第四位走势图", 0x326}));
            EXPECT_EQ(diffs[9].second, 0x32Au);
        }
        // Three sibling steps from the first folder lead to the omission folder, whose first chart
        // has the same id for both position counts.
        EXPECT_EQ(Children(t.tree, t.tree.GetNextSiblingItem(t.tree.GetNextSiblingItem(
                                       t.tree.GetNextSiblingItem(t.tree.GetChildItem(root)))))[0]
                      .second,
                  0x519u);
    }
}

TEST(FiveNotes, SumZonesAndDiagonalNeighbours) {
    FiveRig rig;
    rig.host.data.Use({{0, 0, 0, 0, 0}, {1, 5, 9, 9, 5}});
    EXPECT_TRUE(rig.engine.SetChartDetails(0x406));
    // The notes come from the last draw. Left neighbours are one less and right ones one more,
    // sorted and without repeats: 1, 5, 9 give 0, 4, 8 on the left and 2, 6, 0 on the right, as 9
    // wraps round to 0.
    EXPECT_EQ(rig.Notes(), (std::vector<std::string>{"本期左斜连号：0 4 8     右斜连号：0 2 6 "}));
    rig.host.data.Use({{3, 3, 3, 3, 3}});
    rig.engine.SetChartDetails(0x406);
    EXPECT_EQ(rig.Notes(), (std::vector<std::string>{"本期左斜连号：2     右斜连号：4 "}));
    rig.host.data.Use({});
    rig.engine.SetChartDetails(0x406);
    EXPECT_EQ(rig.Notes(), (std::vector<std::string>{"注意：当前没有任何数据，所有不存在相关斜连值信息"}));

    EXPECT_TRUE(rig.engine.SetChartDetails(0x211));
    const std::vector<std::string> zones = rig.Notes();
    // One line for each division of the sums, from three zones up to nine.
    ASSERT_EQ(zones.size(), 7u);
    std::string want = "三分区：";
    for (int j = 1; j <= 3; ++j) {
        // The low 16 bits hold the first sum of a zone and the high 16 the last.
        const uint32_t zone = rig.host.parse.GetSumZone(3, j);
        want += std::to_string(j) + "分区（" + std::to_string(zone & 0xFFFF) + "-" +
                std::to_string(zone >> 16) + "） ";
    }
    EXPECT_EQ(zones[0], want);
    EXPECT_EQ(zones[0].rfind("三分区：1分区（0-", 0), 0u);
    EXPECT_EQ(zones[6].rfind("九分区：1分区（0-", 0), 0u);
    EXPECT_NE(zones[6].find("9分区（"), std::string::npos);
    EXPECT_NE(zones[0].find("-45） "), std::string::npos) << "the last zone ends at the highest sum";
    // A stored line holds its NUL.
    EXPECT_EQ(rig.host.notes.values[101].size(), zones[0].size() + 1);

    // Two digits: all seven lines; a ball lottery of three numbers: none, still handled.
    rig.host.Lottery(FAMILY_DIGIT, 2, 0, 9);
    EXPECT_TRUE(rig.engine.SetChartDetails(0x211));
    EXPECT_EQ(rig.Notes().size(), 7u);
    rig.host.Lottery(FAMILY_BALL, 3, 1, 33);
    // The chart id is still recognised, so the call returns true even though no line is written.
    // An id without notes, such as 0x101 below, returns false.
    EXPECT_TRUE(rig.engine.SetChartDetails(0x211));
    EXPECT_TRUE(rig.Notes().empty());
    EXPECT_FALSE(rig.engine.SetChartDetails(0x101));
    EXPECT_TRUE(rig.Notes().empty());
}

TEST(FiveEngine, MenusPeriodsAndTheAnalyserByFamily) {
    FiveRig rig;
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_TRUE(rig.engine.AppendChartMenu(&menu, 0, 4000));
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
    char text[64] = {};
    menu.GetMenuString(0, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(std::string(text), "周期表设置(&Z)");
    // The period table item belongs to chart id 0; for another chart nothing is appended and the
    // count stays at 1.
    EXPECT_FALSE(rig.engine.AppendChartMenu(&menu, 0x101, 4001));
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
    char command[128] = "stale";
    EXPECT_TRUE(rig.engine.RunChartMenu(0, 0, command, nullptr));
    EXPECT_EQ(command[0], 0);
    // The first call emptied the buffer, so it is filled again to show that a refused call clears
    // it too.
    std::snprintf(command, sizeof command, "stale");
    EXPECT_FALSE(rig.engine.RunChartMenu(0x101, 0, command, nullptr));
    EXPECT_EQ(command[0], 0);

    CPtrArray grids;
    // The entry is just a non-null address and no grid. The call has to empty the array without
    // using or deleting what it holds.
    grids.Add(&rig);
    EXPECT_FALSE(rig.engine.CreatePeriodGrids(&grids, 0x2000001));
    EXPECT_EQ(grids.GetSize(), 0);

    // A ball lottery's charts see every number through its last digit.
    rig.host.Lottery(FAMILY_BALL, 6, 1, 33);
    rig.host.data.Use({{11, 22, 33, 4, 15, 26}});
    rig.Reinitialize();
    EXPECT_EQ(rig.Trend(100)->Point(0), 1);
    EXPECT_EQ(rig.Trend(300)->Point(0), 3);
    // The last digits add up to 21 and the point is three less, 18.
    EXPECT_EQ(rig.Trend(1200)->Point(0), 1 + 2 + 3 + 4 + 5 + 6 - 3);
}

TEST(FiveStatistics, CountsGeometryAndTitles) {
    FiveRig rig;
    rig.host.data.Use({{3, 3, 3, 3, 3}, {1, 2, 3, 4, 5}, {9, 9, 9, 9, 9}});
    IStatChart* chart = nullptr;
    ASSERT_TRUE(rig.engine.CreateStatChart(&chart, 0x4000002));
    RECT r;
    chart->GetRect(&r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 80);
    // The right edge is 25 pixels a bar plus 30: 46 bars give 1180, and the 19 and 64 bars further
    // down give 505 and 1630.
    EXPECT_EQ(r.right, 1180);
    EXPECT_EQ(r.bottom, 500);
    const auto& sums = static_cast<fivechart::CStatChart*>(chart)->Bars();
    ASSERT_EQ(sums.ItemCount(), 46);
    // Bars are indexed by the sum itself, 0 to 45. Five threes and 1 to 5 both make 15.
    EXPECT_EQ(sums.Value(15), 2);
    EXPECT_EQ(sums.Value(45), 1);
    EXPECT_EQ(sums.Title(), "第2020001期 － 2020003期");
    rig.engine.ReleaseStatChart(&chart);
    EXPECT_EQ(chart, nullptr);

    ASSERT_TRUE(rig.engine.CreateStatChart(&chart, 0x4000001));
    const auto& digits = static_cast<fivechart::CStatChart*>(chart)->Bars();
    int total = 0;
    for (int i = 0; i < 10; ++i)
        total += digits.Value(i);
    EXPECT_EQ(total, 15) << "one per position";
    // Five threes in the first draw and one in the second.
    EXPECT_EQ(digits.Value(3), 6);
    rig.engine.ReleaseStatChart(&chart);
    ASSERT_TRUE(rig.engine.CreateStatChart(&chart, 0x4000003));
    EXPECT_EQ(static_cast<fivechart::CStatChart*>(chart)->Bars().Value(5), 3) << "15, 15 and 45";
    rig.engine.ReleaseStatChart(&chart);

    // n digits have sums from 0 to 9n, which makes 9n + 1 bars. The lottery changes while the
    // engine stays the same, so the chart has to follow the position count in force when it is
    // created.
    for (const auto& [n, right, bars] : {std::tuple{2, 505, 19}, std::tuple{7, 1630, 64}}) {
        rig.host.Lottery(FAMILY_DIGIT, n, 0, 9);
        ASSERT_TRUE(rig.engine.CreateStatChart(&chart, 0x4000002));
        chart->GetRect(&r);
        EXPECT_EQ(r.right, right);
        EXPECT_EQ(static_cast<fivechart::CStatChart*>(chart)->Bars().ItemCount(), bars);
        rig.engine.ReleaseStatChart(&chart);
    }
    rig.host.data.Use({});
    ASSERT_TRUE(rig.engine.CreateStatChart(&chart, 0x4000001));
    EXPECT_EQ(static_cast<fivechart::CStatChart*>(chart)->Bars().Title(), "注意：当前没有任何数据");
    rig.engine.ReleaseStatChart(&chart);
    // The rig's address serves as a marker that is compared and never followed. A refused id must
    // leave the caller's pointer as it was.
    IStatChart* none = reinterpret_cast<IStatChart*>(&rig);
    EXPECT_FALSE(rig.engine.CreateStatChart(&none, 0x4000004));
    EXPECT_EQ(none, reinterpret_cast<IStatChart*>(&rig)) << "out not written";
}
