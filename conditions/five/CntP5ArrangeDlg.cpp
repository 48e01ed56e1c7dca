/*
 * Describes the settings dialog as one table of six typed rows, used twice: once for the shared
 * template and once for the row data the base class works with. The template is built a single
 * time with 9 as the highest number, while each dialog made reads the current highest number for
 * its rows. ApplyLayout then adapts the finished window to two-position lotteries.
 */
#include "conditions/five/CntP5ArrangeDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "interfaces/IDrawData.h"
#include "toolkit/condition/ConditionModule.h"

namespace {

using Layout = CFiveRowsDlg::Layout;

// The last argument packs the accepted range with its upper bound above the low byte: m = 9 gives
// 0x900, and the sum row gets 18 << 8 = 0x1200.
std::vector<Layout> ArrangeRows(int m) {
    using five::TypedRow;
    return {
        TypedRow(1, 4214, 4215, 4216, 4217, 4218, "最大数", "FIVESIFT_ARRANGE_MAX", m << 8),
        TypedRow(2, 4224, 4225, 4226, 4227, 4228, "中间数", "FIVESIFT_ARRANGE_MID", m << 8),
        TypedRow(3, 4219, 4220, 4221, 4222, 4223, "最小数", "FIVESIFT_ARRANGE_MIN", m << 8),
        TypedRow(4, 4229, 4230, 4231, 4232, 4233, "最大数＋最小数", "FIVESIFT_ARRANGE_MAXADDMIN",
                 (2 * m) << 8),
        TypedRow(5, 4234, 4235, 4236, 4237, 4238, "最大数＋最小数(尾)", "FIVESIFT_ARRANGE_MAXADDMINTAIL",
                 m << 8),
        TypedRow(6, 4239, 4240, 4241, 4242, 4243, "最大数－最小数", "FIVESIFT_ARRANGE_MAXSUBMIN", m << 8)};
}

} // namespace

const DialogTemplate& CCntP5ArrangeDlg::Template() {
    // Rows 20 units (30 pixels) apart, so the two-position layout moves them by whole rows.
    static const DialogTemplate t =
        MakeTemplate(IDD, "顺序排列条件设置", 335, 165, ArrangeRows(9), 5001, 5016, IDC_GROUP_BOX, 20, 84);
    return t;
}

CCntP5ArrangeDlg::CCntP5ArrangeDlg()
    : CFiveRowsDlg(Template(), RowsOf(ArrangeRows(five::MaxNumber())), 5001, 5016, IDC_GROUP_BOX) {}

void CCntP5ArrangeDlg::ApplyLayout() {
    if (five::NumberCount() != 2)
        return;
    // With two digits the smallest and largest are the whole ticket, so the other four rows go.
    for (int item : {2, 4, 5, 6})
        HideRow(item);
    // Row 3 moves up one row of 30 pixels into the place of hidden row 2; the controls below move
    // by four rows, 4 * 30 = 120.
    for (UINT id : {4219u, 4220u, 4221u, 4222u, 4223u})
        MoveBy(id, -30);
    for (UINT id : {5001u, 5016u, UINT(IDOK), UINT(IDCANCEL)})
        MoveBy(id, -120);
    MoveBy(IDC_GROUP_BOX, 0, -120);
    CRect client;
    GetClientRect(&client);
    // SetWindowPos takes the outer size but the figures come from the client area, so height drops
    // by 90 rather than 120 and width grows by 10.
    SetWindowPos(nullptr, 0, 0, client.Width() + 10, client.Height() - 90, SWP_NOMOVE | SWP_NOZORDER);
}
