/*
 * Lays out the settings dialog of the consecutive-number condition from one table of nine rows and
 * supplies the key pads for their edits. The same row table feeds the dialog template, the row
 * controls handed to CRowsDlg and the pad lookup, so a row changed there changes in all three.
 * PadFor passes the condition's current ball count to PadOf, which takes it as a parameter and
 * reads no other state.
 */
#include "conditions/ball2/CntSSLinkDlg.h"
#include "conditions/ball2/CntSSLink.h"
#include "platform/Controls.h"
#include <string>

namespace {

using ball2::RowText;

struct LinkRow {
    int id;
    UINT check, edit, keep, exclude, tolerance;
    const char* caption;
    const char* keyword;
};
const LinkRow kRows[9] = {
    {1, 9038, 9102, 9061, 9062, 9101, "连号类型", "BALLSIFT2_LINK_TYPE"},
    {2, 9045, 9103, 9063, 9064, 9104, "连号组合", "BALLSIFT2_LINK_TYPERANK"},
    {3, 9073, 9076, 9039, 9040, 9088, "二连号位置", "BALLSIFT2_LINK_POS2"},
    {4, 9074, 9077, 9041, 9042, 9089, "三连号位置", "BALLSIFT2_LINK_POS3"},
    {5, 9075, 9078, 9043, 9044, 9090, "四连号位置", "BALLSIFT2_LINK_POS4"},
    {6, 9033, 9081, 9079, 9080, 9082, "连号个数", "BALLSIFT2_LINK_NUM"},
    {7, 9083, 9087, 9084, 9085, 9086, "连号组数", "BALLSIFT2_LINK_GROUP"},
    {8, 7593, 7097, 7594, 7096, 7095, "奇连个数", "BALLSIFT2_LINK_ODDNUM"},
    {9, 7595, 7100, 7596, 7099, 7098, "偶连个数", "BALLSIFT2_LINK_EVENNUM"},
};

std::vector<RowText> LinkRows() {
    std::vector<RowText> rows;
    for (const LinkRow& r : kRows)
        rows.push_back({{r.id, ItemRow::TEXT, r.check, {r.edit}, r.keep, r.exclude, r.tolerance},
                        {r.caption, "保留", "排除", "容错"}});
    return rows;
}

} // namespace

const DialogTemplate& CCntSSLinkDlg::Template() {
    static const DialogTemplate tpl = [] {
        DialogTemplate t{
            IDD, "连号条件设置", 0, 0, 300, 223, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,   "宋体",         9, {}};
        t.items.push_back({ball2::IDC_GROUP, "Button", "", 4, 2, 292, 190, BS_GROUPBOX});
        ball2::AddRows(&t.items, LinkRows(), 14, 296, 36, 64, 20);
        ball2::AddDialogFoot(&t.items, 300, 223);
        return t;
    }();
    return tpl;
}

CCntSSLinkDlg::CCntSSLinkDlg() : CRowsDlg(Template(), ball2::RowsOf(LinkRows())) {}

bool CCntSSLinkDlg::PadOf(UINT edit, int n, ball2::PadSpec* spec) {
    const LinkRow* row = nullptr;
    for (const LinkRow& r : kRows)
        if (r.edit == edit)
            row = &r;
    if (!row)
        return false;
    spec->keyword = row->keyword;
    // With comma set, a key carries "," before its number: 3 gives the pair "3" and ",3".
    auto key = [&](int v, bool comma) {
        const std::string number = std::to_string(v);
        spec->keys.push_back({number, comma ? "," + number : number});
    };
    switch (row->id) {
    case 2:
        // A combination needs at least two runs of two or more, so one part is at most n - 2: 2, 3
        // and 4 for six balls.
        for (int v = 2; v <= n - 2; ++v)
            key(v, false);
        spec->keys.push_back({",", ","});
        break;
    case 3:
    case 4:
    case 5:
        // A run of id - 1 numbers can start at n - id + 2 places: for six balls 0x501, 0x401 and
        // 0x301.
        spec->keySet = ((n - (row->id - 2)) << 8) | 1;
        break;
    case 7:
        // Each run takes at least two balls, so seven balls hold at most 3 runs: 0x300.
        spec->keySet = (n / 2) << 8;
        break;
    default:
        // There is no key 1, since a single number makes no run.
        key(0, true);
        for (int v = 2; v <= n; ++v)
            key(v, true);
        if (row->id != 1)
            spec->keys.push_back({"-", "-"});
        break;
    }
    return true;
}

bool CCntSSLinkDlg::PadFor(UINT edit, ball2::PadSpec* spec) {
    return PadOf(edit, CBall2Condition::NumberCount(), spec);
}

int CCntSSLink::Edit() {
    CCntSSLinkDlg dlg;
    return RunDialog(dlg);
}
