// Condition columns of the ticket grids: one condition object per run of columns of one type,
// cell texts from the ticket set into the analysers, and sorting by a column.
#include "apps/filterwnd/FilterApp.h"
#include "apps/filterwnd/FilterWnd.h"
#include "apps/filterwnd/GridCtrlWnd.h"
#include "apps/filterwnd/tests/FilterHost.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IGridCtrlWnd.h"
#include "interfaces/IZovGridCtrl.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "testing/RealDraws.h"

namespace {
using filtertest::FilterHost;

// The order the condition-order window would hand out.
class Order : public IConditionOrder {
public:
    explicit Order(std::vector<ConditionItemCode> items) : m_items(std::move(items)) {}
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConditionOrderComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    int DoModal() override { return 0; }
    int GetCount() override { return int(m_items.size()); }
    DWORD GetItem(int index) override { return m_items[size_t(index)]; }
    void Destroy(int) override {}

private:
    std::vector<ConditionItemCode> m_items;
};

TEST(FilterGridColumns, ShowConditionValuesOfEachTicketAndSortByThem) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    FilterHost host(0x11000130);
    ASSERT_NE(host.Draws(), 0) << "the published history did not import";
    ASSERT_TRUE(host.Ready());
    ICodeData* set = host.Result();
    set->Create(0, 0, 0, nullptr);
    for (const char* t : {"\x09\x09\x08", "\x01\x02\x03", "\x00\x00\x05"})
        set->AddRecord(reinterpret_cast<const uint8_t*>(t), 1);
    Order order({MakeConditionItemCode(0x1007, 10)});
    IGridCtrlWnd* grid = host.ResultGrid();
    grid->SetConditionOrder(&order);
    grid->Refresh(1);
    IZovGridCtrl* control = static_cast<CGridCtrlWnd*>(grid)->Window()->Grid();
    ASSERT_EQ(control->GetColumnCount(), 3) << "number, ticket and the sum column";
    BYTE type = 0;
    EXPECT_EQ(std::string(control->GetCellText(0, 1, &type)), "998");
    EXPECT_EQ(std::string(control->GetCellText(0, 2, &type)), "26");
    EXPECT_EQ(std::string(control->GetCellText(1, 2, &type)), "6");

    // Sorting by the sum column: ascending, then descending on the second click.
    CGridCtrlDlg* window = static_cast<CGridCtrlWnd*>(grid)->Window();
    window->SortByColumn(2);
    EXPECT_EQ(std::string(control->GetCellText(0, 1, &type)), "005");
    window->SortByColumn(2);
    EXPECT_EQ(std::string(control->GetCellText(0, 1, &type)), "998");
    for (IGridCtrlWnd* g : {grid, static_cast<IGridCtrlWnd*>(host.Wnd()->GetPane(5))})
        g->SetConditionOrder(nullptr); // the order leaves with this test
}

} // namespace
