#include "components/grid/painted/ConditionGraph.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/VezadGridCtrl.h"
#include "components/grid/tests/GridTestSupport.h"
#include "interfaces/HostServices.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "testing/Screenshot.h"
#include "toolkit/condition/BaseCondition.h"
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
    int GetValue(ConditionItemCode code, int period) override {
        if ((code & 0xFFFF) == 1)
            return period % 2;
        return period == 3 ? 7 : (period % 10) * 10;
    }
    ConditionItemDescriptor* FindItemDescriptor(int code) override {
        static ConditionItemDescriptor item{};
        std::snprintf(item.caption, sizeof item.caption, "%s", (code & 0xFFFF) == 1 ? "奇偶" : "数字");
        return &item;
    }
};

class GraphHost : public doubles::HostDouble {
public:
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        if (*key == VezadGridCtrlKey())
            *out = static_cast<IVezadGridCtrl*>(new CVezadGridCtrl);
        else if (*key == TrendGridKey())
            *out = static_cast<ITrendGrid*>(new CTrendGrid);
        else if (*key == kStubKey)
            *out = static_cast<ICondition*>(new StubCondition);
        return *out != nullptr;
    }
    int ReleaseInstance(void** object) override {
        ComponentKey key;
        static_cast<IComponent*>(*object)->GetKey(&key);
        if (key == VezadGridCtrlKey())
            delete static_cast<CVezadGridCtrl*>(static_cast<IVezadGridCtrl*>(*object));
        else if (key == TrendGridKey())
            delete static_cast<CTrendGrid*>(static_cast<ITrendGrid*>(*object));
        else
            delete static_cast<StubCondition*>(static_cast<ICondition*>(*object));
        *object = nullptr;
        return 0;
    }
};

struct GraphFixture {
    GraphFixture() {
        std::vector<std::array<int, 3>> d;
        for (int i = 0; i < 30; ++i)
            d.push_back({i % 10, (i * 3) % 10, (i * 7) % 10});
        draws.SetDraws(d);
        std::memset(items, 0, sizeof items);
        items[0].id = 1;
        std::strcpy(items[0].name, "奇偶");
        items[1].id = 2;
        std::strcpy(items[1].name, "百位");
        items[2].id = 3;
        items[2].flags = 0x01; // hidden
        std::strcpy(items[2].name, "隐藏");
        std::memset(&group, 0, sizeof group);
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

int Code(int item) {
    return int(uint32_t(kFcid) << 16 | uint32_t(item));
}
} // namespace

TEST(ConditionGraph, TwoAndTenValuesAndLeafSelection) {
    GraphFixture f;
    CConditionGraph graph;
    graph.Initialize(&f.host, 0, 0);
    graph.AddCondition(0); // ignored
    graph.AddCondition(Code(1));
    graph.MarkAllDraws(FALSE);
    for (int i = 10; i < 30; ++i)
        graph.MarkDraw(i);
    graph.SetTitle("当前条件图表");
    graph.CreateWindow();
    CConditionGraphDlg* dlg = graph.Dialog();
    ASSERT_TRUE(dlg && dlg->GetSafeHwnd());
    IVezadGridCtrl* grids = dlg->Grids();
    ASSERT_NE(grids, nullptr);
    ASSERT_EQ(grids->GetGridCount(), 1);
    IGrid* parity = grids->GetGrid(0);
    EXPECT_EQ(parity->GetColumnCount(), 5) << "two values: a five-column grid";
    EXPECT_EQ(parity->GetRowCount(), 21) << "20 marked draws and the forecast row";
    EXPECT_EQ(parity->GetForecastRow(), 20);
    EXPECT_STREQ(parity->GetColumnTexts(1, nullptr, nullptr)->caption, "奇");
    EXPECT_STREQ(parity->GetColumnTexts(3, nullptr, nullptr)->caption, "偶");
    EXPECT_STREQ(parity->GetColumnTexts(0, nullptr, nullptr)->caption, "");
    EXPECT_EQ(static_cast<CTrendGrid*>(parity)->Point(0), 1) << "draw 10 is even: value 0 in column 1";
    EXPECT_EQ(static_cast<CTrendGrid*>(parity)->Point(1), 3);
    CString text;
    dlg->GetWindowText(text);
    EXPECT_STREQ(text, "当前条件图表");

    dlg->SelectCode(Code(2));
    ASSERT_EQ(grids->GetGridCount(), 1) << "the new leaf replaces the condition grid";
    IGrid* digits = grids->GetGrid(0);
    EXPECT_EQ(digits->GetColumnCount(), 10);
    EXPECT_EQ(dlg->codes, std::vector<int>{Code(2)});
    EXPECT_EQ(static_cast<CTrendGrid*>(digits)->Point(0), 0);
    EXPECT_EQ(static_cast<CTrendGrid*>(digits)->Point(5), 5);
    EXPECT_FALSE(SaveWindowPng(dlg, "grid_condition_graph.png").empty());
    graph.DestroyWindow();
}

TEST(ConditionGraph, UnmarkedDrawsAllShowAndMissingValuesBreakTheLine) {
    GraphFixture f;
    CConditionGraph graph;
    graph.Initialize(&f.host, 0, 0);
    graph.AddCondition(Code(2));
    graph.CreateWindow();
    CConditionGraphDlg* dlg = graph.Dialog();
    ASSERT_TRUE(dlg->Grids() && dlg->Grids()->GetGridCount() == 1);
    auto* trend = static_cast<CTrendGrid*>(dlg->Grids()->GetGrid(0));
    EXPECT_EQ(trend->GetRowCount(), 31) << "no marks: every draw";
    EXPECT_EQ(trend->Point(3), 0xFFFF) << "a value outside the table leaves the row without point";
    EXPECT_EQ(trend->Point(4), 4);
    HTREEITEM root = dlg->Tree().GetRootItem();
    HTREEITEM condition = dlg->Tree().GetChildItem(root);
    ASSERT_NE(condition, nullptr);
    int leaves = 0;
    for (HTREEITEM leaf = dlg->Tree().GetChildItem(condition); leaf;
         leaf = dlg->Tree().GetNextSiblingItem(leaf))
        ++leaves;
    EXPECT_EQ(leaves, 2) << "the hidden item has no leaf; an unnamed group adds no level";
    graph.DestroyWindow();
}
