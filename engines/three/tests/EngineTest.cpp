// The engine object: module entry, chart tree, explanation lines, period tables, statistics charts
// and menus.
#include "engines/three/StatChart.h"
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/Lottery.h"
#include "platform/Menu.h"
#include "platform/TreeCtrl.h"
#include "platform/Wnd.h"
#include "testing/Doubles/ConfigDouble.h"
#include <QImage>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

using namespace tritest;

namespace {

// The explanation lines the engine stored.
struct StoringConfig : charttest::StoringConfig {
    // Line k is kept under id 101 + k. Going through c_str() cuts the value at its first zero
    // byte, so a stored terminator does not disturb the comparisons.
    std::string Line(int k) const {
        auto it = values.find(101 + k);
        return it == values.end() ? "" : std::string(it->second.c_str());
    }
    int LineCount() { return GetValue(100, nullptr, 0); }
};

// Serves a config the test can read back, so the lines the engine writes through the service end
// up in config.
struct Rig : EngineRig {
    StoringConfig config;
    Rig() {
        host.Serve(HOST_SVC_CONFIG, &config);
        engine.Initialize(&host);
    }
};

// Direct children only, in display order, each as its text and item data; a null parent item is
// not handled specially here.
std::vector<std::pair<std::string, uint32_t>> Children(CTreeCtrl& tree, HTREEITEM parent) {
    std::vector<std::pair<std::string, uint32_t>> out;
    for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
        out.push_back({std::string(tree.GetItemText(i)), uint32_t(tree.GetItemData(i))});
    return out;
}

} // namespace

TEST(TriChartModule, TheModuleServesItsKeyOnly) {
    // The module is loaded from the directory in SUITE_DIR. The check must come before the path is
    // built, since a std::string cannot be made from a null pointer.
    const char* suite = std::getenv("SUITE_DIR");
    ASSERT_NE(suite, nullptr);
    // RTLD_NOW resolves every function symbol at load, so an unresolved one fails here and not in
    // a later call. RTLD_LOCAL keeps the module's symbols from serving libraries loaded
    // afterwards.
    void* module = dlopen((std::string(suite) + "/TriChart.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    using Create = int (*)(const ComponentKey*, void**);
    using Release = int (*)(void**, void*, const char*, const char*);
    auto create = reinterpret_cast<Create>(dlsym(module, "DllCreateInstance"));
    auto release = reinterpret_cast<Release>(dlsym(module, "DllReleaseInstance"));
    ASSERT_TRUE(create && release);
    void* object = nullptr;
    // A foreign key yields 0 and leaves the pointer null, so a caller can tell a refusal from
    // either.
    const ComponentKey other = FiveChartKey();
    EXPECT_EQ(create(&other, &object), 0);
    EXPECT_EQ(object, nullptr);
    const ComponentKey key = TriChartKey();
    ASSERT_EQ(create(&key, &object), 1);
    auto* engine = static_cast<IChartEngine*>(object);
    ComponentKey got;
    engine->GetKey(&got);
    EXPECT_TRUE(got == key);
    // Release takes the address of the pointer and clears it, which is why a second call with the
    // same variable is refused and does not release twice.
    EXPECT_NE(release(&object, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(release(&object, nullptr, nullptr, nullptr), 0) << "a null object is refused";
    // The object's code lives in the module, so it has to be released before the module is
    // unloaded.
    dlclose(module);
}

TEST(TriChartTree, FoldersChartsAndTheTestNumberFolder) {
    CWnd parent;
    parent.CreateEx(0, "Static", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 600), nullptr, 0);
    for (bool trial : {true, false}) {
        Rig rig;
        // The lottery's option decides whether the test number folder is offered; it is set before
        // the tree is filled.
        rig.host.fixture.m_info.options = trial ? LOTTERY_OPT_TEST : 0;
        CTreeCtrl tree;
        tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &parent, 100);
        EXPECT_EQ(rig.engine.FillChartTree(&tree, 0), 1);
        HTREEITEM root = tree.GetRootItem();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(std::string(tree.GetItemText(root)), "福彩3D图表");
        EXPECT_EQ(tree.GetItemData(root), 0u);
        const auto folders = Children(tree, root);
        std::vector<uint32_t> ids;
        for (const auto& f : folders)
            ids.push_back(f.second);
        // The order is that of the display, not of the ids: 0x400 comes before 0x200.
        std::vector<uint32_t> expected = {0x100, 0x400,     0x200,      0x500,     0x300,     0x600,    0x700,
                                          0x800, 0x1000000, 0x10000000, 0x2000000, 0x4000000, 0x8000000};
        // Index 9 is 0x10000000, the one folder that is absent without the test option.
        if (!trial)
            expected.erase(expected.begin() + 9);
        EXPECT_EQ(ids, expected);
        size_t charts = 0;
        for (HTREEITEM f = tree.GetChildItem(root); f; f = tree.GetNextSiblingItem(f)) {
            const auto items = Children(tree, f);
            charts += items.size();
            // A folder id has a zero low byte and a chart id does not: 0x108 is a chart in folder
            // 0x100.
            for (const auto& item : items)
                EXPECT_NE(item.second & 0xFF, 0u) << item.first << " is a chart, not a folder";
        }
        // The two totals differ by 8 charts, as the test number folder goes.
        EXPECT_EQ(charts, trial ? 126u : 118u);
        const auto basic = Children(tree, tree.GetChildItem(root));
        ASSERT_EQ(basic.size(), 8u);
        EXPECT_EQ(basic[5], (std::pair<std::string, uint32_t>{"升平降走势图", 0x108}));
        tree.DestroyWindow();
    }
}

TEST(TriChartTree, CardFamilyHasOnlyTheCustomPeriodTable) {
    CWnd parent;
    parent.CreateEx(0, "Static", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 600), nullptr, 0);
    // Only view 1 reports the other family; other views keep the fixture's answer. Declared before
    // the rig, the object outlives the engine that reads from it.
    struct CardData : FixtureData {
        int GetFamily(int view) override { return view == 1 ? 0x4000000 : FixtureData::GetFamily(view); }
    } cards;
    Rig rig;
    rig.host.Serve(HOST_SVC_DRAWDATA, &cards);
    // Rig has already initialized the engine with the usual draws, so it is initialized again
    // after the service is replaced.
    rig.engine.Initialize(&rig.host);
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &parent, 100);
    rig.engine.FillChartTree(&tree, 0);
    for (HTREEITEM f = tree.GetChildItem(tree.GetRootItem()); f; f = tree.GetNextSiblingItem(f))
        if (tree.GetItemData(f) == 0x2000000) {
            EXPECT_EQ(Children(tree, f),
                      (std::vector<std::pair<std::string, uint32_t>>{{"自定义周期表", 0x2000010}}));
        }
}

TEST(TriChartDetails, LinesOfEachKind) {
    Rig rig;
    // No lines: value 100 = 0, result 0.
    EXPECT_FALSE(rig.engine.SetChartDetails(0x101));
    EXPECT_EQ(rig.config.LineCount(), 0);

    // The last draw 7 1 3 marks 1, 3, 7.
    EXPECT_TRUE(rig.engine.SetChartDetails(0x40B));
    EXPECT_EQ(rig.config.LineCount(), 1);
    // The left neighbours are each digit less one, the right ones each digit plus one, both
    // sorted: 1, 3, 7 give 0 2 6 and 2 4 8.
    EXPECT_EQ(rig.config.Line(0), "本期左斜连号：0 2 6     右斜连号：2 4 8 ");
    rig.host.fixture.Use({Draw{{3, 5, 0}, {0xFF, 0xFF, 0xFF}}});
    rig.engine.SetChartDetails(0x40B);
    // The digits wrap round: 0 has 9 on its left, so 0, 3, 5 give 2 4 9 and 1 4 6.
    EXPECT_EQ(rig.config.Line(0), "本期左斜连号：2 4 9     右斜连号：1 4 6 ");
    rig.host.fixture.Use({});
    rig.engine.SetChartDetails(0x40B);
    // Without draws the chart still gets one line, a notice in place of the neighbours.
    EXPECT_EQ(rig.config.Line(0), "注意：当前没有任何数据，所有不存在相关斜连值信息");

    // Sum zones: six lines, from the analyser's split.
    EXPECT_TRUE(rig.engine.SetChartDetails(0x204));
    // One line for each split from three zones to eight, which makes six.
    EXPECT_EQ(rig.config.LineCount(), 6);
    EXPECT_EQ(rig.config.Line(0), "和值三分区中：1分区（0-8）  2分区（9-18）  3分区（19-27）  ");
    // rfind from position 0 tests only the start of the line, leaving the exact zone limits open.
    EXPECT_EQ(rig.config.Line(5).rfind("和值八分区中：1分区（0-", 0), 0u);

    // The first four bytes hold the limit 50 as a little-endian int; the rest are replacement
    // digits, where 10 means not set. The 3 shows up as 0 set to 3 for 0x208, the 2 as 1 set to 2
    // for 0x352.
    const uint8_t product[12] = {50, 0, 0, 0, 3, 10, 10, 10, 10, 2, 10, 10};
    rig.config.values[CFG_PRODUCT_SETTING] = std::string(reinterpret_cast<const char*>(product), 12);
    rig.engine.SetChartDetails(0x208);
    EXPECT_EQ(rig.config.Line(0),
              "当前设定的大积数为大于等于 50 的数。当前自定义设置：将号码中的 0 设为 3  ");
    rig.engine.SetChartDetails(0x352);
    EXPECT_EQ(rig.config.Line(0), "当前自定义设置：将号码中的 1 设为 2  ");
    rig.engine.SetChartDetails(0x20F);
    // This chart finds only tens among its replacements, so the line says that nothing is set.
    EXPECT_EQ(rig.config.Line(0), "当前自定义设置：（未设置）");

    rig.config.values[CFG_DIGIT_ARRANGEMENT] = std::string("0246813579", 11);
    rig.engine.SetChartDetails(0x801);
    EXPECT_EQ(rig.config.Line(0), "当前设定的0-9排列为：0246813579");
    // 84 bytes are four blocks of 21. The text for the three-zone chart 0x803 starts at byte 22,
    // one byte into the second block, with commas between the zones.
    std::string divisions(84, '\0');
    divisions.replace(1 + 21, 12, "012,3456,789");
    rig.config.values[CFG_CUSTOM_PARTITIONS] = divisions;
    rig.engine.SetChartDetails(0x803);
    EXPECT_EQ(rig.config.Line(0), "当前设定的 0-9 三分区为：A 区：012    B 区：3456    C 区：789    ");

    // Rows, columns, blank cells and direction: the 1 is worded as filling downwards first.
    const uint8_t layout[4] = {5, 6, 2, 1};
    rig.config.values[CFG_PERIOD_TABLE] = std::string(reinterpret_cast<const char*>(layout), 4);
    rig.engine.SetChartDetails(0x2000010);
    EXPECT_EQ(rig.config.Line(0), "当前自定义周期表设置信息：　　行数：5，列数：6，显示起始位置空 2 "
                                  "个位置，数据排列方式：竖排（先上后下）");
}

TEST(TriChartDetails, CustomCombinationLines) {
    Rig rig;
    struct Case {
        // The combinations are the product of the class sizes, and lines counts the heading as
        // well. {0, 1, 2} has 2 x 2 x 3 = 12 in two lines of 6; {2, 2, 3} has 3 x 3 x 3 = 27 in
        // three lines of 9.
        uint8_t classes[3];
        int lines;
        size_t perLine;
    } cases[] = {{{0, 0, 0}, 2, 8}, {{0, 1, 2}, 3, 6}, {{2, 3, 0}, 3, 9}, {{2, 2, 3}, 4, 9}};
    for (const Case& c : cases) {
        rig.config.values[CFG_CUSTOM_COMBINATION] = std::string(reinterpret_cast<const char*>(c.classes), 3);
        EXPECT_TRUE(rig.engine.SetChartDetails(0x810));
        ASSERT_EQ(rig.config.LineCount(), c.lines);
        EXPECT_EQ(rig.config.Line(0), "单选自定义组合走势图中：");
        for (int k = 1; k < c.lines; ++k) {
            const std::string line = rig.config.Line(k);
            EXPECT_EQ(line.rfind("　　　　", 0), 0u);
            size_t combos = 0;
            // Each combination has one full-width colon after its letter, so the colons give the
            // number of combinations on the line.
            for (size_t at = line.find("："); at != std::string::npos; at = line.find("：", at + 1))
                ++combos;
            EXPECT_EQ(combos, c.perLine) << k;
        }
    }
    // Still the lines of the last case, {2, 2, 3}. The third position changes fastest, then the
    // second.
    EXPECT_EQ(rig.config.Line(1), "　　　　A：X X 零　B：X X 一　C：X X 二　D：X Z 零　E：X Z 一　F：X Z "
                                  "二　G：X D零　H：X D一　I：X D二　");
    // The letters A to Z name 26 combinations, so the last one needs another sign.
    EXPECT_NE(rig.config.Line(3).find("#：DD二　"), std::string::npos) << "the 27th combination";
    // The length is given because the value is three zero bytes, which a plain literal would turn
    // into an empty string.
    rig.config.values[CFG_CUSTOM_COMBINATION] = std::string("\0\0\0", 3);
    rig.engine.SetChartDetails(0x810);
    EXPECT_EQ(
        rig.config.Line(1),
        "　　　　A：偶偶偶　B：偶偶奇　C：偶奇偶　D：偶奇奇　E：奇偶偶　F：奇偶奇　G：奇奇偶　H：奇奇奇　");
}

TEST(TriChartPeriods, CustomTablesTakeTheDrawsInTurn) {
    Rig rig;
    std::vector<Draw> draws;
    for (int i = 0; i < 60; ++i)
        draws.push_back(Draw{{uint8_t(i % 10), uint8_t(i / 10), 1}, {0xFF, 0xFF, 0xFF}});
    rig.host.fixture.Use(draws);
    // Tables of 5 x 5 without blanks take 25 draws each, so 60 draws fill two and leave 10 for the
    // third.
    const uint8_t layout[4] = {5, 5, 0, 0};
    rig.config.values[CFG_PERIOD_TABLE] = std::string(reinterpret_cast<const char*>(layout), 4);
    CPtrArray grids;
    ASSERT_TRUE(rig.engine.CreatePeriodGrids(&grids, 0x2000010));
    ASSERT_EQ(grids.GetSize(), 3);
    int lastRight = -1;
    for (int i = 0; i < 3; ++i) {
        IGrid* grid = static_cast<IPeriodGrid*>(grids[i])->GetGrid();
        EXPECT_EQ(std::string(grid->GetTitle()), "第" + std::to_string(i + 1) + "周期表");
        CRect r;
        grid->GetRect(&r, GRID_PART_ALL);
        EXPECT_EQ(r.top, 80) << "side by side";
        // Each table starts 20 to the right of the one before, so its place depends on that
        // table's width.
        EXPECT_EQ(r.left, i == 0 ? 0 : lastRight + 20);
        lastRight = r.right;
    }
    IGrid* third = static_cast<IPeriodGrid*>(grids[2])->GetGrid();
    int filled = 0;
    // Counts from column 1, leaving out column 0, so that only the cells that can hold draws are
    // added up.
    for (int row = 0; row < 5; ++row)
        for (int col = 1; col <= 5; ++col)
            filled += third->GetCellType(row, col) != GRID_CELL_EMPTY;
    EXPECT_EQ(filled, 10);
    rig.engine.ReleasePeriodGrids(&grids);
    EXPECT_EQ(grids.GetSize(), 0);
    // Releasing must do more than empty the array: the host's count of period grids has to return
    // to zero as well.
    EXPECT_EQ(rig.host.periodGrids, 0);

    // A stored layout of no rows or columns still ends.
    const uint8_t empty[4] = {0, 0, 0, 0};
    // A table without cells would never use up the draws, so one draw per table is the least that
    // lets the loop end: 60 draws, 60 tables.
    rig.config.values[CFG_PERIOD_TABLE] = std::string(reinterpret_cast<const char*>(empty), 4);
    EXPECT_TRUE(rig.engine.CreatePeriodGrids(&grids, 0x2000010));
    EXPECT_EQ(grids.GetSize(), 60) << "one draw a table";
    rig.engine.ReleasePeriodGrids(&grids);
    rig.host.fixture.Use({});
    // With no draws both the custom and the yearly kind report failure.
    EXPECT_FALSE(rig.engine.CreatePeriodGrids(&grids, 0x2000010));
    EXPECT_FALSE(rig.engine.CreatePeriodGrids(&grids, 0x2000003));
}

TEST(TriChartPeriods, YearTablesCoverEveryYear) {
    Rig rig;
    rig.host.fixture.Use({Draw{{1, 2, 3}, {}}, Draw{{4, 5, 6}, {}}, Draw{{7, 8, 9}, {}}});
    // The first and last records are of 2010 and 2009, so a range taken from them alone would miss
    // 2008. Each year has one draw, which makes three tables.
    const int dates[3] = {20100305, 20080101, 20091231}; // not in date order
    for (int i = 0; i < 3; ++i)
        rig.host.fixture.m_records[size_t(i)].m_date = dates[i];
    for (int kind : {0x2000003, 0x2000001}) {
        CPtrArray grids;
        ASSERT_TRUE(rig.engine.CreatePeriodGrids(&grids, kind));
        ASSERT_EQ(grids.GetSize(), 3);
        CRect first, second;
        static_cast<IPeriodGrid*>(grids[0])->GetGrid()->GetRect(&first, GRID_PART_ALL);
        static_cast<IPeriodGrid*>(grids[1])->GetGrid()->GetRect(&second, GRID_PART_ALL);
        EXPECT_EQ(first.TopLeft(), CPoint(0, 80));
        if (kind == 0x2000003)
            EXPECT_EQ(second.TopLeft(), CPoint(0, first.bottom + 20)) << "months stack downwards";
        else
            EXPECT_EQ(second.TopLeft(), CPoint(first.right + 20, 80)) << "weeks go to the right";
        // Released within the loop, because the array is local to one pass and the next kind
        // builds its own grids.
        rig.engine.ReleasePeriodGrids(&grids);
    }
}

TEST(TriChartStatistics, CountsAndGeometry) {
    Rig rig;
    IStatChart* chart = nullptr;
    // An id past the three known charts fails and leaves the caller's pointer null.
    EXPECT_FALSE(rig.engine.CreateStatChart(&chart, 0x4000004));
    EXPECT_EQ(chart, nullptr);
    for (int id : {0x4000001, 0x4000002, 0x4000003}) {
        ASSERT_TRUE(rig.engine.CreateStatChart(&chart, id));
        auto* stat = static_cast<trichart::CStatChart*>(chart);
        const auto& bars = stat->Bars();
        // Sums of three digits run from 0 to 27, hence 28 bars; the digit and the sum tail charts
        // need ten.
        const int items = id == 0x4000002 ? 28 : 10;
        ASSERT_EQ(bars.ItemCount(), items);
        std::vector<int> counts(size_t(items), 0);
        // The expected counts are worked out from the draws, apart from the engine. The digit
        // chart counts three hits per draw, the two sum charts one.
        for (const Draw& d : FixtureDraws()) {
            const int sum = d.digits[0] + d.digits[1] + d.digits[2];
            if (id == 0x4000001)
                for (uint8_t digit : d.digits)
                    ++counts[digit];
            else
                ++counts[size_t(id == 0x4000002 ? sum : sum % 10)];
        }
        for (int i = 0; i < items; ++i)
            EXPECT_EQ(bars.Value(i), counts[size_t(i)]) << id << " item " << i;
        EXPECT_EQ(bars.Title(), "第2020001期 － 2020030期");
        CRect r;
        chart->GetRect(&r);
        // The sum chart is wider, 770 against 590, to make room for its 28 bars.
        EXPECT_EQ(r, id == 0x4000002 ? CRect(10, 80, 780, 500) : CRect(10, 80, 600, 500));
        if (id == 0x4000002) {
            EXPECT_EQ(bars.BarWidth(), 17) << "(768 - 29 x 10) / 28";
        }
        const int largest = *std::max_element(counts.begin(), counts.end());
        const CRect area = bars.BarArea();
        // The scale is in pixels per count, so the largest count times the scale is the height of
        // the bar area.
        EXPECT_EQ(int(largest * bars.Scale()), area.bottom - area.top) << "the largest bar fills the area";
        rig.engine.ReleaseStatChart(&chart);
        EXPECT_EQ(chart, nullptr);
    }
    rig.host.fixture.Use({});
    // A chart without draws is still created, with a notice as its title and all bars at zero, so
    // callers get an object to show and release.
    ASSERT_TRUE(rig.engine.CreateStatChart(&chart, 0x4000002))
        << "every statistics chart of the tree is made";
    const auto& bars = static_cast<trichart::CStatChart*>(chart)->Bars();
    EXPECT_EQ(bars.Title(), "注意：当前没有任何数据");
    for (int i = 0; i < bars.ItemCount(); ++i)
        EXPECT_EQ(bars.Value(i), 0);
    rig.engine.ReleaseStatChart(&chart);
}

TEST(TriChartStatistics, BarChartRules) {
    chartcore::CStatBarChart bars;
    const RECT empty{0, 0, 0, 10};
    // A rectangle without width is refused before any bar is laid out.
    EXPECT_FALSE(bars.Create(&empty, 3));
    const RECT rect{0, 0, 402, 300};
    ASSERT_TRUE(bars.Create(&rect, 2));
    // Two items have the indexes 0 and 1, so 2 is refused.
    EXPECT_FALSE(bars.SetItem(2, 5, 0, "x"));
    bars.SetItem(0, 4, 9, "a");
    bars.SetItem(1, 2, 1, "b");
    // The width 402 less 2 leaves 400; two bars have three gaps of 5, so each gets 385 / 2 = 192
    // in whole pixels.
    EXPECT_EQ(bars.BarWidth(), (400 - 3 * 5) / 2);
    bars.SetPaired(TRUE);
    // Pairing puts two bars in each place, so the width halves to 96.
    EXPECT_EQ(bars.BarWidth(), (400 - 3 * 5) / 2 / 2);
    // The largest first value is 4 and the largest second value 9, so 9 sets the scale: 198 / 9 =
    // 22.
    EXPECT_DOUBLE_EQ(bars.Scale(), double(258 - 60) / 9) << "paired: the larger of both largest values";
    // The image has the chart's size and is declared before the device context, so it is still
    // there when the context is destroyed.
    QImage image(402, 300, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    bars.Draw(&dc);
    // The mask leaves only the three colour bytes, which are in the order blue, green, red.
    EXPECT_EQ(dc.GetPixel(3, 3) & 0xFFFFFF, 0xCA6400u) << "the default background";
}

TEST(TriChartMenus, ItemsAndCommands) {
    Rig rig;
    // A null text marks a chart that adds no menu item; its command must then come back empty.
    struct Case {
        int chart;
        const char* text;
        const char* command;
    } cases[] = {
        {0x208, "积数设置(&P)", "SetProduct"},          {0x20E, "积数设置(&P)", "SetProduct"},
        {0x353, "积数设置(&P)", "SetProduct"},          {0x802, "自定义二分区设置(&D)", "Set0To9Div2"},
        {0x805, "自定义五分区设置(&D)", "Set0To9Div5"}, {0x101, nullptr, ""}};
    for (const Case& c : cases) {
        CMenu menu;
        menu.CreatePopupMenu();
        EXPECT_EQ(rig.engine.AppendChartMenu(&menu, c.chart, 32813) != 0, c.text != nullptr);
        if (c.text) {
            CString text;
            menu.GetMenuString(32813, text, MF_BYCOMMAND);
            EXPECT_EQ(std::string(text), c.text);
        }
        char command[128];
        // Filled with x so that a buffer the engine left alone cannot pass: even the chart without
        // a command has to write an empty string.
        std::memset(command, 'x', sizeof command);
        int param = 0;
        // Here the result is FALSE even when a command is named: the engine leaves the work to the
        // caller, who reads the name from the buffer.
        EXPECT_FALSE(rig.engine.RunChartMenu(c.chart, 0, command, &param));
        EXPECT_STREQ(command, c.command);
    }
}
