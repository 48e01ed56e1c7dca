/*
 * Runs the condition chart and the code table against doubles: a stub condition, a host that makes
 * the real grid components, and made-up draws. GraphFixture describes the stub's items and serves
 * the configuration and the draws through the host, which must be in place before a chart or table
 * is built. The chart tests then read the grids back from the dialog, and the last test builds a
 * code table from packed records. The stub's values follow from the draw index, so expected points
 * can be worked out by hand.
 */
#include "components/grid/painted/ConditionGraph.h"
#include "components/analysis/Parse.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/CodeTable.h"
#include "components/grid/painted/VezadGridCtrl.h"
#include "components/grid/tests/GridTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/Lottery.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "testing/Screenshot.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

namespace {
constexpr WORD kFcid = 0x10F0;
const ComponentKey kStubKey = ComponentKey::Make("Stub.dll", "ICondition");

// A condition whose item 1 has two values (odd, even) and item 2 ten (the digits); draw i has
// value i % 2, or i % 10; item 2 answers 7 for draw 3, a value outside its table.
class StubCondition : public CBaseCondition {
public:
    int Initialize(IZovMain*, int) override { return 1; }
    // The mask drops the condition's number from the high word and leaves the item. The table for
    // item 2 holds 0, 10, 20 up to 90, so a value and its position differ. The array comes from
    // new[] and has to go back through FreeValueTable.
    int GetValueTable(ConditionItemCode code, ValueItem** table) override {
        const int n = (code & 0xFFFF) == 1 ? 2 : 10;
        *table = new ValueItem[size_t(n)]{};
        for (int j = 0; j < n; ++j) {
            (*table)[j].value = n == 2 ? j : j * 10;
            std::snprintf((*table)[j].shortName, sizeof(*table)[j].shortName, "%s",
                          n == 2 ? (j ? "偶" : "奇") : "");
            if (n == 10)
                std::snprintf((*table)[j].shortName, sizeof(*table)[j].shortName, "%d", j);
            (*table)[j].key[0] = char('A' + j);
        }
        return n;
    }
    void FreeValueTable(ValueItem** table) override {
        delete[] * table;
        *table = nullptr;
    }
    // Gives a table value, not a position: for item 2, draw 14 returns 40, which is entry 4. The 7
    // of draw 3 matches no entry, while draws 13 and 23 return an ordinary 30.
    int GetValue(ConditionItemCode code, int period) override {
        if ((code & 0xFFFF) == 1)
            return period % 2;
        return period == 3 ? 7 : (period % 10) * 10;
    }
    ConditionItemDescriptor* FindItemDescriptor(int code) override {
        // One static record serves every call, so a caption is good only until the next call.
        static ConditionItemDescriptor item{};
        std::snprintf(item.caption, sizeof item.caption, "%s", (code & 0xFFFF) == 1 ? "奇偶" : "数字");
        return &item;
    }
};

class GraphHost : public doubles::HostDouble {
public:
    // Each object is cast to its interface before it is stored as a void pointer, and
    // ReleaseInstance reverses exactly that cast. An unknown key leaves null and returns 0.
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        if (*key == VezadGridCtrlKey())
            *out = static_cast<IVezadGridCtrl*>(new CVezadGridCtrl);
        else if (*key == TrendGridKey())
            *out = static_cast<ITrendGrid*>(new CTrendGrid);
        else if (*key == kStubKey)
            *out = static_cast<ICondition*>(new StubCondition);
        else if (*key == CodeTableKey())
            *out = static_cast<ICodeTable*>(new CCodeTable);
        return *out != nullptr;
    }
    // The bare pointer says nothing about its type, so the key is read first to choose the class
    // to delete. Any key not listed is taken for the stub.
    int ReleaseInstance(void** object) override {
        ComponentKey key;
        static_cast<IComponent*>(*object)->GetKey(&key);
        if (key == VezadGridCtrlKey())
            delete static_cast<CVezadGridCtrl*>(static_cast<IVezadGridCtrl*>(*object));
        else if (key == TrendGridKey())
            delete static_cast<CTrendGrid*>(static_cast<ITrendGrid*>(*object));
        else if (key == CodeTableKey())
            delete static_cast<CCodeTable*>(static_cast<ICodeTable*>(*object));
        else
            delete static_cast<StubCondition*>(static_cast<ICondition*>(*object));
        *object = nullptr;
        return 0;
    }
};

// The records point at one another inside the fixture, and the host and the configuration point at
// them too. It therefore has to stay where it was built and outlive the graph, which is why each
// test declares it first.
struct GraphFixture {
    GraphFixture() {
        std::vector<std::array<int, 3>> d;
        // Thirty draws with digits that follow from the index: draw 4 is 4, 2, 8.
        for (int i = 0; i < 30; ++i)
            d.push_back({i % 10, (i * 3) % 10, (i * 7) % 10});
        draws.SetDraws(d);
        // The records are zeroed before they are filled, so flags and fields not set below read as
        // 0.
        std::memset(items, 0, sizeof items);
        items[0].id = 1;
        std::strcpy(items[0].name, "奇偶");
        items[1].id = 2;
        std::strcpy(items[1].name, "百位");
        items[2].id = 3;
        items[2].flags = 0x01; // hidden
        std::strcpy(items[2].name, "隐藏");
        std::memset(&group, 0, sizeof group);
        // The hidden item is counted as well; leaving it out is up to the tree.
        group.itemCount = 3;
        group.items = items;
        std::memset(&descriptor, 0, sizeof descriptor);
        descriptor.fcid = kFcid;
        std::strcpy(descriptor.name, "测试条件");
        descriptor.key = kStubKey;
        descriptor.groupCount = 1;
        descriptor.groups = &group;
        config.m_entries.push_back(&descriptor);
        host.Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
        host.Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&draws));
    }
    GraphHost host;
    doubles::ConfigDouble config;
    doubles::DrawDataDouble draws;
    ConditionItemDescriptor items[3];
    ConditionGroupDescriptor group;
    ConditionDescriptor descriptor;
};

// Packs the condition number above the item number: Code(2) is 0x10F00002, and the stub's mask
// turns it back into 2.
int Code(int item) {
    return int(uint32_t(kFcid) << 16 | uint32_t(item));
}
} // namespace

// Charts the two-value item for marked draws only, then switches to the ten-value item in the open
// dialog.
TEST(ConditionGraph, TwoAndTenValuesAndLeafSelection) {
    GraphFixture f;
    CConditionGraph graph;
    graph.Initialize(&f.host, 0, 0);
    graph.AddCondition(0); // ignored
    graph.AddCondition(Code(1));
    // Clears the marks before setting those of draws 10 to 29, so row 0 of the grid stands for
    // draw 10.
    graph.MarkAllDraws(FALSE);
    for (int i = 10; i < 30; ++i)
        graph.MarkDraw(i);
    graph.SetTitle("当前条件图表");
    graph.CreateWindow();
    CConditionGraphDlg* dlg = graph.Dialog();
    ASSERT_TRUE(dlg && dlg->GetSafeHwnd());
    IVezadGridCtrl* grids = dlg->Grids();
    ASSERT_NE(grids, nullptr);
    ASSERT_EQ(grids->GetGridCount(), 2) << "the code table, then the condition grid";
    IGrid* table = grids->GetGrid(0);
    CString name;
    table->GetClassName(&name);
    EXPECT_STREQ(name, "CCodeTable");
    // Twenty marked draws fill rows 0 to 19, and the forecast row follows as row 20.
    EXPECT_EQ(table->GetRowCount(), 21);
    EXPECT_STREQ(table->GetCellText(20, 2, nullptr), "预测行");
    IGrid* parity = grids->GetGrid(1);
    // The two values sit in columns 1 and 3, with value v in column 2 * v + 1.
    EXPECT_EQ(parity->GetColumnCount(), 5) << "two values: a five-column grid";
    EXPECT_EQ(parity->GetRowCount(), 21) << "20 marked draws and the forecast row";
    EXPECT_EQ(parity->GetForecastRow(), 20);
    EXPECT_STREQ(parity->GetColumnTexts(1, nullptr, nullptr)->caption, "奇");
    EXPECT_STREQ(parity->GetColumnTexts(3, nullptr, nullptr)->caption, "偶");
    EXPECT_STREQ(parity->GetColumnTexts(0, nullptr, nullptr)->caption, "");
    EXPECT_EQ(static_cast<CTrendGrid*>(parity)->Point(0), 1) << "draw 10 is even: value 0 in column 1";
    // Row 1 is draw 11; 11 % 2 = 1, so the point is in the second value's column.
    EXPECT_EQ(static_cast<CTrendGrid*>(parity)->Point(1), 3);
    CString text;
    dlg->GetWindowText(text);
    EXPECT_STREQ(text, "当前条件图表");

    dlg->SelectCode(Code(2));
    ASSERT_EQ(grids->GetGridCount(), 2) << "the new leaf replaces the condition grid; the code table stays";
    EXPECT_EQ(grids->GetGrid(0), table);
    IGrid* digits = grids->GetGrid(1);
    EXPECT_EQ(digits->GetColumnCount(), 10);
    EXPECT_EQ(dlg->codes, std::vector<int>{Code(2)});
    // With ten values the column is the position in the table: row 0 is draw 10 with value 0, and
    // row 5 is draw 15 with value 50, entry 5.
    EXPECT_EQ(static_cast<CTrendGrid*>(digits)->Point(0), 0);
    EXPECT_EQ(static_cast<CTrendGrid*>(digits)->Point(5), 5);
    EXPECT_FALSE(SaveWindowPng(dlg, "grid_condition_graph.png").empty());
    graph.DestroyWindow();
}

// Leaves the marks alone and charts the item with the odd value, to check the full row count and
// the gap at draw 3.
TEST(ConditionGraph, UnmarkedDrawsAllShowAndMissingValuesBreakTheLine) {
    GraphFixture f;
    CConditionGraph graph;
    graph.Initialize(&f.host, 0, 0);
    graph.AddCondition(Code(2));
    graph.CreateWindow();
    CConditionGraphDlg* dlg = graph.Dialog();
    ASSERT_TRUE(dlg->Grids() && dlg->Grids()->GetGridCount() == 2);
    auto* trend = static_cast<CTrendGrid*>(dlg->Grids()->GetGrid(1));
    // Thirty draws and the forecast row.
    EXPECT_EQ(trend->GetRowCount(), 31) << "no marks: every draw";
    // 0xFFFF stands for a row without a point. Draw 4 right after it has value 40 and is back in
    // column 4.
    EXPECT_EQ(trend->Point(3), 0xFFFF) << "a value outside the table leaves the row without point";
    EXPECT_EQ(trend->Point(4), 4);
    HTREEITEM root = dlg->Tree().GetRootItem();
    // The leaves hang directly below the condition, so one step down from the root is enough to
    // reach their parent.
    HTREEITEM condition = dlg->Tree().GetChildItem(root);
    ASSERT_NE(condition, nullptr);
    int leaves = 0;
    for (HTREEITEM leaf = dlg->Tree().GetChildItem(condition); leaf;
         leaf = dlg->Tree().GetNextSiblingItem(leaf))
        ++leaves;
    EXPECT_EQ(leaves, 2) << "the hidden item has no leaf; an unnamed group adds no level";
    graph.DestroyWindow();
}

namespace {
// Adds the chart itself to what the host can make and counts how often that happens; other keys go
// on to GraphHost.
class GraphHostWithChart : public GraphHost {
public:
    int CreateInstance(const ComponentKey* key, void** out) override {
        if (*key == ConditionGraphKey()) {
            *out = static_cast<IConditionGraph*>(new CConditionGraph);
            ++charts;
            return 1;
        }
        return GraphHost::CreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        ComponentKey key;
        static_cast<IComponent*>(*object)->GetKey(&key);
        if (key == ConditionGraphKey()) {
            // A chart is let go through its own Destroy call, unlike the grid components, which
            // the base class deletes.
            static_cast<IConditionGraph*>(*object)->Destroy(1);
            *object = nullptr;
            return 0;
        }
        return GraphHost::ReleaseInstance(object);
    }
    int charts = 0;
};
} // namespace

// Opens the chart the way a condition dialog does, and looks at it from inside the modal call.
TEST(ConditionGraph, ConditionDialogsShowTheChartOfTheirItems) {
    GraphFixture f;
    // This host replaces the one in the fixture, so the configuration and the draws have to be
    // served again.
    GraphHostWithChart host;
    host.Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&f.config));
    host.Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&f.draws));
    static const DialogTemplate tpl = {9300, "条件", 0, 0, 100, 60, WS_POPUP | WS_CAPTION, 0, "宋体", 9, {}};
    CBaseConditionDlg dlg(tpl);
    dlg.m_pDescriptor = &f.descriptor;
    // Takes the bare item number, where SelectCode above takes the full code.
    dlg.AddChartItem(2);
    // Starts at -1, so the check below also fails if the callback never runs.
    int grids = -1;
    CString caption;
    // Has to be set up before ShowConditionChart, which returns only when the modal dialog ends.
    // The callback copies out what the test needs and then closes the dialog itself.
    DialogDriver::OnNextModal([&](CDialog* shown) {
        auto* graph = static_cast<CConditionGraphDlg*>(shown);
        grids = graph->Grids() ? graph->Grids()->GetGridCount() : -1;
        shown->GetWindowText(caption);
        shown->EndDialog(IDOK);
    });
    dlg.ShowConditionChart(&host, nullptr);
    EXPECT_EQ(host.charts, 1);
    EXPECT_EQ(grids, 2) << "the code table and the dialog's chart item";
    EXPECT_STREQ(caption, "当前条件图表");
    EXPECT_EQ(dlg.m_pHelper, nullptr) << "the chart lives for one call";
}

namespace {
// Display item records as the configuration stores them: u32 id, 32-byte caption, state byte.
class ItemsConfig : public doubles::ConfigDouble {
public:
    // Builds one 37-byte record: 4 bytes of id, 32 of caption and 1 of state. Copying at most 31
    // characters into the zeroed buffer keeps the caption terminated.
    void Add(uint32_t id, const char* caption, BYTE state) {
        BYTE r[37] = {};
        std::memcpy(r, &id, 4);
        std::strncpy(reinterpret_cast<char*>(r + 4), caption, 31);
        r[36] = state;
        records.insert(records.end(), r, r + 37);
    }
    // Notes which id was asked for, and copies no more than the caller's buffer holds. The result
    // is the number of bytes copied.
    int GetValue(int id, void* out, int size) override {
        asked = id;
        const int n = std::min(int(records.size()), size);
        std::memcpy(out, records.data(), size_t(n));
        return n;
    }
    std::vector<BYTE> records;
    int asked = 0;
};
} // namespace

// Builds a full table from seven item records and three draws, checks its columns, texts and
// colours, paints it to a picture, then builds a smaller table without the full set of features.
TEST(CodeTable, ColumnsFromDisplayItemsAndShapes) {
    GraphFixture f;
    ItemsConfig config;
    config.Add(0, "", 1);
    config.Add(1, "开奖日期", 1);
    config.Add(2, "", 1); // a lottery drawn once a day shows no time
    config.Add(4, "期号", 1);
    config.Add(10, "", 1);
    config.Add(12, "", 1);
    config.Add(13, "", 0); // not shown
    // Takes the place of the configuration the fixture served, and must do so before Build reads
    // the items.
    f.host.Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    CParse parse;
    ASSERT_EQ(parse.Bind(FAMILY_DIGIT, 3, 0, 9, 0), 1);
    f.host.Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&parse));
    // One draw of each shape: a pair, a run and three different digits.
    f.draws.SetDraws({{1, 1, 2}, {3, 4, 5}, {2, 7, 9}});
    CCodeTable table;
    ASSERT_TRUE(table.Build(&f.host, -1, 4, TRUE));
    EXPECT_EQ(config.asked, CFG_CODE_TABLE_ITEMS);
    // Seven records leave five columns: item 2 drops out although its state is 1, and item 13
    // because its state is 0.
    ASSERT_EQ(table.GetColumnCount(), 5);
    const char* captions[] = {"序号", "开奖日期", "期号", "开奖号", "和"};
    for (int c = 0; c < 5; ++c)
        EXPECT_STREQ(table.GetColumnTexts(c, nullptr, nullptr)->caption, captions[c]) << c;
    // The parser holds one number at a time, so it is set to draw 0 again before its text is
    // compared.
    parse.SetNumber(f.draws.GetDraw(0, 0)->GetNumbers());
    EXPECT_STREQ(table.GetCellText(0, 3, nullptr), parse.GetText()) << "the number text of the draw";
    EXPECT_EQ(table.GetCellInt(1, 4, nullptr), 12) << "the sum of 3 4 5";
    // The first column counts from 1, so row 2 shows 3.
    EXPECT_EQ(table.GetCellInt(2, 0, nullptr), 3);
    EXPECT_EQ(table.GetCellTextColor(0, 3, 0), COLORREF(0xFF0000)) << "a pair (组三): 0xFF0000 on 0xFF80FF";
    // The cell keeps a palette index, not a colour. PaletteColour turns it into a COLORREF, and
    // index 0 means no colour.
    EXPECT_EQ(table.Body().PaletteColour(table.Body().Cell(1, 3).back), COLORREF(0xFF0000))
        << "顺子: on 0xFF0000";
    EXPECT_EQ(table.Body().Cell(2, 3).back, 0) << "杂六: no colour";
    EXPECT_TRUE(table.IsForecastColumn(3));
    // The three draws take rows 0 to 2, so the forecast goes to row 3.
    table.SetForecastRow(3, COLORREF(-1));
    EXPECT_STREQ(table.GetCellText(3, 3, nullptr), "预测行") << "no forecast record";
    RECT whole;
    table.GetRect(&whole, GRID_PART_ALL);
    // The table is drawn without a host window here, so the test sets the visible rectangle that
    // CVezadGridCtrl::Layout would otherwise supply.
    const RECT visible{0, 0, whole.right + 1, whole.bottom + 1};
    table.SetVisibleRect(nullptr, &visible);
    QImage image(whole.right + 1, whole.bottom + 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the device context before the image is saved.
        CDC dc;
        dc.AttachImage(&image);
        table.Draw(&dc);
    }
    const char* suite = std::getenv("SUITE_DIR");
    const std::string folder = std::string(suite ? suite : ".") + "/../screenshots";
    // Saving does not create folders, so the target has to exist first.
    QDir().mkpath(QString::fromStdString(folder));
    EXPECT_TRUE(image.save(QString::fromStdString(folder + "/grid_code_table.png")));

    CCodeTable small;
    ASSERT_TRUE(small.Build(&f.host, -1, 3, FALSE));
    ASSERT_EQ(small.GetColumnCount(), 3);
    EXPECT_STREQ(small.GetColumnTexts(1, nullptr, nullptr)->caption, "开奖期号");
    // Without the fill at build time the cells have type 0 until their row is set.
    EXPECT_EQ(small.GetCellType(0, 0), 0) << "rows wait for SetRow";
    EXPECT_FALSE(small.IsForecastColumn(2)) << "only a full table takes forecasts";
    CString name;
    small.GetClassName(&name);
    EXPECT_STREQ(name, "CCodeTable");
}
