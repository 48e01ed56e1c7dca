/*
 * Builds the dialog that edits the dispersion and deviation conditions, one text row each.
 * SdpdRows is the single source for both the template's controls and the row objects, so the two
 * cannot drift apart.
 */
#include "conditions/ball2/CntSSSdpdDlg.h"
#include "conditions/ball2/CntSSSdpd.h"
#include "platform/Controls.h"

namespace {

using ball2::RowText;

// The leading 1 and 2 are the sub-condition ids that CCntSSSdpd tests, so they must change
// together.
std::vector<RowText> SdpdRows() {
    return {
        {{1, ItemRow::TEXT, 7161, {CCntSSSdpdDlg::IDC_SD_EDIT}, 7331, 7332, 7178},
         {"散度", "保留", "排除", "容错"}},
        {{2, ItemRow::TEXT, 9020, {CCntSSSdpdDlg::IDC_PD_EDIT}, 9021, 9022, 9023},
         {"偏度", "保留", "排除", "容错"}},
    };
}

} // namespace

const DialogTemplate& CCntSSSdpdDlg::Template() {
    static const DialogTemplate tpl = [] {
        DialogTemplate t{IDD,
                         "散度偏度距条件设置",
                         0,
                         0,
                         300,
                         83,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         0,
                         "宋体",
                         9,
                         {}};
        t.items.push_back({ball2::IDC_GROUP, "Button", "", 4, 2, 292, 54, BS_GROUPBOX});
        ball2::AddRows(&t.items, SdpdRows(), 16, 296);
        ball2::AddDialogFoot(&t.items, 300, 83);
        return t;
    }();
    return tpl;
}

CCntSSSdpdDlg::CCntSSSdpdDlg() : CRowsDlg(Template(), ball2::RowsOf(SdpdRows())) {}

// Returns false for edits without a pad. The largest value goes into the high part of keySet: with
// 33 balls and six drawn, 27 << 8 = 6912.
bool CCntSSSdpdDlg::PadFor(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_SD_EDIT && edit != IDC_PD_EDIT)
        return false;
    spec->keyword = edit == IDC_SD_EDIT ? "BALLSIFT2_SDPD_SD" : "BALLSIFT2_SDPD_PD";
    const int top = CBall2Condition::MaxNumber(1) - CBall2Condition::NumberCount(1);
    spec->keySet = top << 8;
    return true;
}

int CCntSSSdpd::Edit() {
    CCntSSSdpdDlg dlg;
    return RunDialog(dlg);
}
