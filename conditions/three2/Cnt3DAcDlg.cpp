/*
 * Builds and runs a dialog with a single item row, leaving the row's state and data to CItemRows.
 * AcRow describes that row both for the template and for the running dialog, so the control ids
 * agree. The level tolerance controls exist so that the base class has something to point at, but
 * ResetControls hides them. ApplyEnabling has to follow whatever may change the row's state.
 */
#include "conditions/three2/Cnt3DAcDlg.h"
#include "platform/Controls.h"

namespace {

// Fields not set below stay zero. The value boxes stand in the order -1, 0, 1, the same as map
// bytes 0 to 2 in the condition.
ItemRow AcRow() {
    ItemRow r{};
    r.item = 1;
    r.kind = ItemRow::THREE_VALUES;
    r.check = CCnt3DAcDlg::IDC_AC;
    r.values[0] = CCnt3DAcDlg::IDC_MINUS1;
    r.values[1] = CCnt3DAcDlg::IDC_ZERO;
    r.values[2] = CCnt3DAcDlg::IDC_ONE;
    r.keep = CCnt3DAcDlg::IDC_KEEP;
    r.exclude = CCnt3DAcDlg::IDC_EXCLUDE;
    r.tolerance = CCnt3DAcDlg::IDC_TOLERANCE;
    return r;
}

std::vector<DialogItem> Items() {
    using Dlg = CCnt3DAcDlg;
    std::vector<DialogItem> items;
    items.push_back({Dlg::IDC_GROUP, "Button", "", 5, 5, 245, 36, BS_GROUPBOX});
    CItemRows::AddTemplateRow(&items, AcRow(), 20, {"AC值", "-1", "0", "1", "保留", "排除", "容错"}, 250, 30);
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 8, 52, 45, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
    items.push_back(
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 55, 50, 60, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    items.push_back({IDOK, "Button", "加入列表", 143, 50, 50, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 198, 50, 50, 15, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

} // namespace

// Sizes are in dialog units; the template is built on the first call and reused by later dialogs.
const DialogTemplate& CCnt3DAcDlg::Template() {
    static const DialogTemplate tpl{
        IDD, "AC值条件设置", 0, 0,      255, 71, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,   "宋体",         9, Items()};
    return tpl;
}

CCnt3DAcDlg::CCnt3DAcDlg(CWnd* parent) : CBaseConditionDlg(Template(), parent), m_rows({AcRow()}) {}

// The controls are attached and the two level pointers set before the base class initialises, so
// it already finds them there. Enabling comes last, when the state is in place.
BOOL CCnt3DAcDlg::OnInitDialog() {
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_rows.Attach(this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    ApplyEnabling();
    return TRUE;
}

void CCnt3DAcDlg::ResetControls() {
    m_levelBox.ShowWindow(SW_HIDE);
    m_levelEdit.ShowWindow(SW_HIDE);
    m_rows.Reset();
    ApplyEnabling();
}

// Update must run first: it sets the row's enabling, and the tolerance box is then disabled
// whatever Update decided.
void CCnt3DAcDlg::ApplyEnabling() {
    m_rows.Update();
    // The tolerance box only shows the stored state: the dialog has no level tolerance.
    if (CWnd* box = GetDlgItem(IDC_TOLERANCE))
        box->EnableWindow(FALSE);
}

// The data arrives without its length, so the length is looked up in the record by id. It stays 0
// when there is no record or no such item.
void CCnt3DAcDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    DWORD length = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            length = m_pRecord->items[i].dataLength;
    if (subId == 1)
        m_rows.Show(1, enabled, keep, inTolerance, data, length);
    ApplyEnabling();
}

// For an id other than 1 the result is 0 and neither output is written.
int CCnt3DAcDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    if (subId != 1 || !m_rows.GetState(1, &enabled, keep, inTolerance))
        return 0;
    return enabled;
}

int CCnt3DAcDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    // -1 marks an id this dialog does not have; *data is then null.
    return subId == 1 ? m_rows.GetData(1, data) : -1;
}

BOOL CCnt3DAcDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Ticking or clearing the item's check box changes which of its controls may be used, so the
    // enabling is worked out again.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_AC) {
        ApplyEnabling();
        return TRUE;
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}
