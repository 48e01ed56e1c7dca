/*
 * Presents amplitude rules for editing and moves them between the controls and AmplitudeItem
 * records. Build reads the controls into a new record, ShowItem writes a record back into them,
 * and Texts turns one into the two list columns. The base ball2::CListDlg gets at all of this
 * through the overrides. CCntSSAmplitude::Edit is defined here too, so the condition's header
 * needs no knowledge of the dialog.
 */
#include "conditions/ball2/CntSSAmplitudeDlg.h"
#include "conditions/ball2/CntSSAmplitude.h"
#include "platform/Controls.h"

namespace {

using D = CCntSSAmplitudeDlg;

const DialogTemplate& Template() {
    // Built on the first call and kept until the program ends, so the reference given to the base
    // class stays valid for each later dialog.
    static const DialogTemplate t = [] {
        DialogTemplate tpl{
            D::IDD, "振幅条件设置", 0, 0, 300, 198, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
            0,      "宋体",         9, {}};
        auto& items = tpl.items;
        items.push_back(
            {D::IDC_POSITION, "ComboBox", "", 4, 8, 60, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP});
        items.push_back({0xFFFF, "Static", "振幅", 70, 10, 20, 10, 0});
        items.push_back(
            {D::IDC_AMPLITUDE, "Edit", "", 92, 8, 100, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
        // BS_RADIOBUTTON, unlike the auto style, does not switch itself on a click, so code has to
        // set both buttons. WS_GROUP here and on the tolerance box bounds the pair.
        items.push_back(
            {D::IDC_KEEP, "Button", "保留", 198, 9, 30, 12, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        items.push_back({D::IDC_EXCLUDE, "Button", "排除", 230, 9, 30, 12, BS_RADIOBUTTON | WS_TABSTOP});
        items.push_back(
            {D::IDC_TOLERANCE, "Button", "容错", 264, 9, 30, 12, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP});
        ball2::AddDialogFoot(&items, 300, 198);
        return tpl;
    }();
    return t;
}

// The cast is unchecked: a row must be a CAmplitudeItemData, which is what NewRow and Build
// create.
AmplitudeItem& RecordOf(CBaseSubData* item) {
    return static_cast<CAmplitudeItemData*>(item)->m_item;
}

} // namespace

CCntSSAmplitudeDlg::CCntSSAmplitudeDlg()
    : CListDlg(Template(), "振幅", {{"位置", 70}, {"振幅", 150}}, CPoint(5, 45), 45) {}

void CCntSSAmplitudeDlg::SkinControls() {
    // Names go in by ascending position, so the selection index is the 0-based position that Build
    // stores and ShowItem selects.
    if (auto* combo = Skin<CBaseComboBox>(IDC_POSITION))
        for (int p = 0; p < CBall2Condition::NumberCount(); ++p)
            combo->AddString(CCntSSAmplitude::PositionName(p));
    Skin<CBaseEdit>(IDC_AMPLITUDE);
    Skin<CBaseRadioButton>(IDC_KEEP);
    Skin<CBaseRadioButton>(IDC_EXCLUDE);
    Skin<CBaseCheckBox>(IDC_TOLERANCE);
}

bool CCntSSAmplitudeDlg::IsInput(UINT id) const {
    return id == IDC_TOLERANCE || id == IDC_EXCLUDE || id == IDC_KEEP || id == IDC_AMPLITUDE ||
           id == IDC_POSITION;
}

bool CCntSSAmplitudeDlg::PadFor(UINT edit, ball2::PadSpec* spec) {
    if (edit != IDC_AMPLITUDE)
        return false;
    // With a highest number of 33, keySet becomes 32 << 8 = 0x2000 and layoutRows 36 / 10 = 3.
    const int m = CBall2Condition::MaxNumber();
    spec->keyword = "BALLSIFT2_DIS_RED";
    spec->keySet = (m - 1) << 8;
    spec->layoutRows = (m + 3) / 10;
    return true;
}

CBaseSubData* CCntSSAmplitudeDlg::NewRow() const {
    return new CAmplitudeItemData;
}

// Hands out pointers into the record itself, so a write through them changes the row; they are
// valid only while the item lives.
void CCntSSAmplitudeDlg::Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const {
    AmplitudeItem& r = RecordOf(item);
    *enabled = &r.enabled;
    *keep = &r.keep;
    *tolerance = &r.tolerance;
}

std::vector<CString> CCntSSAmplitudeDlg::Texts(CBaseSubData* item) const {
    const AmplitudeItem& r = RecordOf(item);
    CString values = ball2::FlagList(r.allowed, 64, " ");
    return {CCntSSAmplitude::PositionName(BYTE(r.position)), values};
}

int CCntSSAmplitudeDlg::Build(CPtrArray* items, bool) {
    auto* item = new CAmplitudeItemData;
    AmplitudeItem& r = item->m_item;
    r.enabled = 1;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION));
    // GetCurSel gives -1 when nothing is selected; that case and a missing combo both store
    // position 0.
    r.position = combo && combo->GetCurSel() > 0 ? combo->GetCurSel() : 0;
    r.keep = IsChecked(IDC_KEEP) ? 1 : 0;
    r.tolerance = IsChecked(IDC_TOLERANCE) ? 1 : 0;
    // If the text does not parse, the new object still belongs to this method and is destroyed,
    // and 0 tells the caller that nothing was added.
    if (!ball2::ParseInto(ball2::PubFuncOf(this), true, EditText(IDC_AMPLITUDE), 0,
                          CBall2Condition::MaxNumber(), r.allowed, 100)) {
        item->Destroy(TRUE);
        return 0;
    }
    items->Add(item);
    return 1;
}

void CCntSSAmplitudeDlg::ShowItem(CBaseSubData* item) {
    // Without a row only the text is cleared; position, keep and tolerance stay as the user left
    // them.
    if (!item) {
        SetDlgItemText(IDC_AMPLITUDE, "");
        return;
    }
    const AmplitudeItem& r = RecordOf(item);
    SetChecked(IDC_KEEP, r.keep != 0);
    SetChecked(IDC_EXCLUDE, r.keep == 0);
    SetChecked(IDC_TOLERANCE, r.tolerance != 0);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION)))
        combo->SetCurSel(BYTE(r.position));
    SetDlgItemText(IDC_AMPLITUDE, ball2::FlagList(r.allowed, 100, ","));
}

void CCntSSAmplitudeDlg::ResetInput() {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION)))
        combo->SetCurSel(0);
    SetDlgItemText(IDC_AMPLITUDE, "");
    SetChecked(IDC_EXCLUDE, false);
    SetChecked(IDC_KEEP, true);
    SetChecked(IDC_TOLERANCE, true);
}

int CCntSSAmplitude::Edit() {
    CCntSSAmplitudeDlg dlg;
    return RunDialog(dlg);
}
