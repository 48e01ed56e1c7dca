/*
 * Lays out and opens the AC value settings dialog. One row list feeds both the template and the
 * base dialog, so the control ids created are the ones read back.
 */
#include "conditions/ball2/CntSSAcDlg.h"
#include "conditions/ball2/CntSSAc.h"
#include "platform/Controls.h"

namespace {

using ball2::RowText;

// The first number of each row is a sub-condition id and must match the table of CCntSSAc: 3 is
// the distance and 4 the value.
std::vector<RowText> AcRows() {
    return {
        {{1, ItemRow::TWO_CLASS, 9103, {9104, 9105}, 0, 0, 9106}, {"奇偶", "奇数", "偶数", "容错"}},
        {{2, ItemRow::THREE_VALUES, 9107, {9108, 9109, 9110}, 9111, 9112, 9113},
         {"012路", "0路", "1路", "2路", "保留", "排除", "容错"}},
        {{3, ItemRow::TEXT, 9128, {CCntSSAcDlg::IDC_DISTANCE_EDIT}, 9130, 9131, 9132},
         {"距离", "保留", "排除", "容错"}},
        {{4, ItemRow::TEXT, 9009, {CCntSSAcDlg::IDC_VALUE_EDIT}, 9010, 9011, 7188},
         {"AC值", "保留", "排除", "容错"}},
    };
}

} // namespace

const DialogTemplate& CCntSSAcDlg::Template() {
    // The template is built on the first call and then shared by reference.
    static const DialogTemplate tpl = [] {
        DialogTemplate t{
            IDD, "AC值条件设置", 0, 0, 300, 123, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,   "宋体",         9, {}};
        t.items.push_back({ball2::IDC_GROUP, "Button", "", 4, 2, 292, 94, BS_GROUPBOX});
        ball2::AddRows(&t.items, AcRows(), 16, 296);
        ball2::AddDialogFoot(&t.items, 300, 123);
        return t;
    }();
    return tpl;
}

CCntSSAcDlg::CCntSSAcDlg() : CRowsDlg(Template(), ball2::RowsOf(AcRows())) {}

bool CCntSSAcDlg::PadFor(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_VALUE_EDIT && edit != IDC_DISTANCE_EDIT)
        return false;
    spec->keyword = edit == IDC_VALUE_EDIT ? "BALLSIFT2_AC_VAL" : "BALLSIFT2_AC_DIS";
    // The largest typed value goes above the low byte: 10 becomes 10 << 8 = 2560.
    spec->keySet = CCntSSAc::MaxAc(1) << 8;
    return true;
}

int CCntSSAc::Edit() {
    CCntSSAcDlg dlg;
    return RunDialog(dlg);
}
