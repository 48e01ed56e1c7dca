/*
 * Lets the user edit a list of repeat rules, each row being a CRepeatItemData. Build reads the
 * input controls into a new rule, and ShowItem does the reverse for an existing row. Texts and
 * Flags give the list its column texts and direct access to a row's switches. The offsets are
 * limited by the number of draws available, which is looked up afresh whenever it is needed.
 */
#include "conditions/ball2/CntSSRepeatDlg.h"
#include "conditions/ball2/BallSift2App.h"
#include "conditions/ball2/CntSSRepeat.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Controls.h"
#include <string>

namespace {

using D = CCntSSRepeatDlg;

const DialogTemplate& Template() {
    static const DialogTemplate t = [] {
        DialogTemplate tpl{
            D::IDD, "重复号条件设置", 0, 0, 300, 207, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,      "宋体",           9, {}};
        auto& items = tpl.items;
        // BS_RADIOBUTTON leaves switching the check to code. WS_GROUP on the first button of each
        // pair, and on the tolerance box after them, separates the mode choice from the keep or
        // exclude choice.
        const DWORD radio = BS_RADIOBUTTON | WS_TABSTOP;
        items.push_back({D::IDC_EACH, "Button", "与前第N期重复个数", 6, 6, 90, 12, radio | WS_GROUP});
        items.push_back({D::IDC_TOGETHER, "Button", "与前N期重复个数", 100, 6, 84, 12, radio});
        items.push_back({D::IDC_KEEP, "Button", "保留", 198, 6, 30, 12, radio | WS_GROUP});
        items.push_back({D::IDC_EXCLUDE, "Button", "排除", 230, 6, 30, 12, radio});
        items.push_back(
            {D::IDC_TOLERANCE, "Button", "容错", 264, 6, 30, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP});
        items.push_back({0xFFFF, "Static", "设置期数范围", 6, 26, 52, 10, 0});
        items.push_back(
            {D::IDC_OFFSETS, "Edit", "", 60, 24, 150, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        items.push_back({D::IDC_RANGE, "Static", "", 214, 26, 80, 10, 0});
        items.push_back({0xFFFF, "Static", "重复号个数", 6, 44, 52, 10, 0});
        items.push_back(
            {D::IDC_COUNTS, "Edit", "", 60, 42, 150, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        ball2::AddDialogFoot(&items, 300, 207);
        return tpl;
    }();
    return t;
}

// The unchecked cast holds because NewRow and Build create only CRepeatItemData.
CRepeatItemData& RuleOf(CBaseSubData* item) {
    return *static_cast<CRepeatItemData*>(item);
}

// Gives 0 when there is no draw data. The result is both the upper end of the shown range and the
// limit for offsets in Build.
int DrawCount() {
    IDrawData* data = BallSift2App().m_drawData;
    return data ? data->GetDrawCount(0) : 0;
}

CString Ranges(const CRepeatItemData& rule) {
    char ranges[260] = {};
    FormatValueRanges(&rule.m_offsets, ranges, sizeof ranges);
    return ranges;
}

// Writes the index of each set flag, so flags 0,1,1 read "12".
CString Counts(const CRepeatItemData& rule) {
    CString text;
    for (int k = 0; k < rule.m_flags.GetSize(); ++k)
        if (rule.m_flags.GetAt(k))
            text.AppendFormat("%d", k);
    return text;
}

} // namespace

CCntSSRepeatDlg::CCntSSRepeatDlg()
    : CListDlg(Template(), "重复号", {{"期数", 120}, {"重复号个数", 105}}, CPoint(5, 90), 45) {}

// The range label is rewritten on each reset so that it follows the current number of draws.
void CCntSSRepeatDlg::ResetControls() {
    CString range;
    range.Format("(%d-%d)", 1, DrawCount());
    SetDlgItemText(IDC_RANGE, range);
    CListDlg::ResetControls();
}

void CCntSSRepeatDlg::SkinControls() {
    for (UINT id : {IDC_EACH, IDC_TOGETHER, IDC_KEEP, IDC_EXCLUDE})
        Skin<CBaseRadioButton>(id);
    Skin<CBaseCheckBox>(IDC_TOLERANCE);
    Skin<CBaseEdit>(IDC_OFFSETS);
    Skin<CBaseEdit>(IDC_COUNTS);
}

// These are the seven controls that ShowItem and ResetInput fill, so an added input belongs in all
// three places. IDC_RANGE is only a display and is left out.
bool CCntSSRepeatDlg::IsInput(UINT id) const {
    return id == IDC_TOLERANCE || id == IDC_EXCLUDE || id == IDC_KEEP || id == IDC_EACH ||
           id == IDC_TOGETHER || id == IDC_COUNTS || id == IDC_OFFSETS;
}

bool CCntSSRepeatDlg::PadFor(UINT edit, ball2::PadSpec* spec) {
    if (edit == IDC_COUNTS) {
        spec->keyword = "BALLSIFT2_REPEAT_NUM";
        // Nobody can repeat more balls than are drawn: with six numbers the keys run from 0 to 6,
        // followed by the dash for ranges.
        for (int k = 0; k <= CBall2Condition::NumberCount(); ++k)
            spec->keys.push_back({std::to_string(k), std::to_string(k)});
        spec->keys.push_back({"-", "-"});
        return true;
    }
    if (edit == IDC_OFFSETS) {
        // The keyword follows the mode selected at the time of the call, so the two modes use
        // separate pads.
        spec->keyword = IsChecked(IDC_EACH) ? "BALLSIFT2_REPEAT_ISSUE" : "BALLSIFT2_REPEAT_ISSUE2";
        spec->keySet = 0x3200;
        return true;
    }
    return false;
}

CBaseSubData* CCntSSRepeatDlg::NewRow() const {
    return new CRepeatItemData;
}

// Hands out pointers into the row itself. Writing through them changes the rule at once, and they
// are valid only while the row exists.
void CCntSSRepeatDlg::Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const {
    CRepeatItemData& r = RuleOf(item);
    *enabled = &r.m_enabled;
    *keep = &r.m_keep;
    *tolerance = &r.m_tolerance;
}

std::vector<CString> CCntSSRepeatDlg::Texts(CBaseSubData* item) const {
    const CRepeatItemData& r = RuleOf(item);
    CString period;
    // Format takes variable arguments, so the CString must be passed as a plain pointer. The
    // temporary lives until the statement ends.
    period.Format(r.m_mode == 1 ? "前第N期：%s" : "前N期：%s", static_cast<const char*>(Ranges(r)));
    // The order must match the columns given to the constructor, period first and counts second.
    return {period, Counts(r)};
}

// On success the new rule is added to items and 1 is returned. On failure the rule is destroyed
// and items stays untouched.
int CCntSSRepeatDlg::Build(CPtrArray* items, bool) {
    IZovPubFunc* pub = ball2::PubFuncOf(this);
    if (!pub)
        return 0;
    auto* rule = new CRepeatItemData;
    rule->m_enabled = 1;
    rule->m_mode = IsChecked(IDC_EACH) ? 1 : 0;
    rule->m_keep = IsChecked(IDC_KEEP) ? 1 : 0;
    rule->m_tolerance = IsChecked(IDC_TOLERANCE) ? 1 : 0;
    CString text = EditText(IDC_OFFSETS), error;
    bool ok = pub->ParseNumberList(&text, &rule->m_offsets, 1, UINT(DrawCount()), &error) != FALSE;
    if (ok && rule->m_mode == 0 && rule->m_offsets.GetSize() == 1) {
        // One value v in the together mode means the draws 1 to v.
        CString range = "1-" + EditText(IDC_OFFSETS);
        // Emptied before the second parse so that nothing from the first can remain. An input of 5
        // is parsed again as "1-5" and shows as that range when the row is next displayed.
        rule->m_offsets.RemoveAll();
        ok = pub->ParseNumberList(&range, &rule->m_offsets, 1, UINT(DrawCount()), &error) != FALSE;
    }
    CString counts = EditText(IDC_COUNTS);
    // Skipped once the offsets have failed, so both kinds of failure meet in the single cleanup
    // below.
    if (ok)
        ok =
            pub->ParseDigitFlags(&counts, &rule->m_flags, 0, CBall2Condition::NumberCount(), &error) != FALSE;
    if (!ok) {
        rule->Destroy(TRUE);
        return 0;
    }
    // A fixed length gives the rules built here the same number of flag words whatever the number
    // count, and IsEqual compares that length.
    rule->m_flags.SetSize(10);
    items->Add(rule);
    return 1;
}

void CCntSSRepeatDlg::ShowItem(CBaseSubData* item) {
    // Without a row only the two edits are cleared; the mode, keep and tolerance choices stay as
    // they are.
    if (!item) {
        SetDlgItemText(IDC_OFFSETS, "");
        SetDlgItemText(IDC_COUNTS, "");
        return;
    }
    const CRepeatItemData& r = RuleOf(item);
    SetChecked(IDC_EACH, r.m_mode == 1);
    // Any mode other than 1 shows as together, the same split that Hit makes.
    SetChecked(IDC_TOGETHER, r.m_mode != 1);
    SetChecked(IDC_KEEP, r.m_keep != 0);
    SetChecked(IDC_EXCLUDE, r.m_keep == 0);
    SetChecked(IDC_TOLERANCE, r.m_tolerance != 0);
    SetDlgItemText(IDC_OFFSETS, Ranges(r));
    SetDlgItemText(IDC_COUNTS, Counts(r));
}

// The mode and keep choices match the defaults of a new CRepeatItemData, but the tolerance box
// starts checked although m_tolerance starts at 0.
void CCntSSRepeatDlg::ResetInput() {
    SetChecked(IDC_TOGETHER, false);
    SetChecked(IDC_EACH, true);
    SetChecked(IDC_EXCLUDE, false);
    SetChecked(IDC_KEEP, true);
    SetChecked(IDC_TOLERANCE, true);
    SetDlgItemText(IDC_OFFSETS, "");
    SetDlgItemText(IDC_COUNTS, "");
}

int CCntSSRepeat::Edit() {
    CCntSSRepeatDlg dlg;
    return RunDialog(dlg);
}
