/*
 * Runs a settings dialog whose content is a table of item rows. Template lays the rows out and
 * adds the bottom controls, and OnInitDialog binds both to the window. After that the base class
 * exchanges items through ShowSub, GetSubState and GetSubData, which pass the work to m_rows.
 * UpdateControls brings the enabled states back in line after a change.
 */
#include "conditions/three2/RowConditionDlg.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <algorithm>

CRowConditionDlg::CRowConditionDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows, CWnd* parent)
    : CBaseConditionDlg(tpl, parent), m_rows(std::move(rows)) {}

DialogTemplate CRowConditionDlg::Template(UINT id, const char* caption, short cx,
                                          const std::vector<tri2::RowText>& rows, short valueWidth,
                                          short checkWidth) {
    // The rows as a page template, moved into the group box.
    DialogTemplate page = tri2::PageTemplate(0, short(cx - 10), 0, rows, valueWidth, checkWidth);
    // The group box and the bottom row hang on the lowest edge of the row items. With bottom = 200
    // the box spans 2 to 208, the bottom controls 214 to 228, and the dialog is 234 high. The
    // start value 8 covers an empty table.
    short bottom = 8;
    for (const DialogItem& item : page.items)
        bottom = std::max<short>(bottom, short(item.y + item.cy));
    DialogTemplate t{
        id, caption, 0, 0, cx, short(bottom + 34), WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,  "宋体",  9, {}};
    t.items.push_back({IDC_GROUP, "Button", "", 5, 2, short(cx - 10), short(bottom + 6), BS_GROUPBOX});
    // The page was built cx - 10 wide with its own origin, so its items are shifted to the group
    // box's corner at (5, 2).
    for (DialogItem item : page.items) {
        item.x = short(item.x + 5);
        item.y = short(item.y + 2);
        t.items.push_back(item);
    }
    const short y = short(bottom + 14);
    t.items.push_back(
        {IDC_LEVEL_BOX, "Button", "本级容错", 10, short(y + 2), 45, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
    t.items.push_back(
        {IDC_LEVEL_EDIT, "Edit", "", 60, y, 100, 14, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    t.items.push_back(
        {IDOK, "Button", "加入列表", short(cx - 120), y, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.items.push_back({IDCANCEL, "Button", "退出", short(cx - 60), y, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return t;
}

BOOL CRowConditionDlg::OnInitDialog() {
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_rows.Attach(this);
    // The base class reaches the tolerance controls through these pointers, so they are set before
    // its OnInitDialog runs. UpdateControls comes after it, to follow the check marks as they then
    // stand.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CRowConditionDlg::UpdateControls() {
    m_rows.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

void CRowConditionDlg::ResetControls() {
    m_rows.Reset();
}

void CRowConditionDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    DWORD length = 0;
    // The call carries no data length, so it is looked up in the record by item id. Without a
    // record or a match it stays 0; with duplicate ids the last one counts.
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            length = m_pRecord->items[i].dataLength;
    m_rows.Show(subId, enabled, keep, inTolerance, data, length);
    UpdateControls();
}

// A result of 0 means either an unchecked row or an id that has no row.
int CRowConditionDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    if (!m_rows.GetState(subId, &enabled, keep, inTolerance))
        return 0;
    return enabled;
}

int CRowConditionDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    return m_rows.GetData(subId, data);
}

CWnd* CRowConditionDlg::GetSubText(int subId) {
    return m_rows.GetTextControl(subId);
}

BOOL CRowConditionDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && m_rows.IsRowCheck(LOWORD(wParam))) {
        UpdateControls();
        return TRUE;
    }
    // A row's check box was handled above, so this click can be a selection button. If
    // RunSelection does not take it, the base class gets it, which is how the OK and cancel
    // buttons get there.
    if (HIWORD(wParam) == BN_CLICKED && m_rows.RunSelection(LOWORD(wParam)))
        return TRUE;
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CRowConditionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is the id of the edit asking for its pad. The level edit is no row and goes to the
    // base class; for the others OpenOwnPad has the first say and the row's pad is the fallback.
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT) {
        if (!OpenOwnPad(UINT(wParam)))
            m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
