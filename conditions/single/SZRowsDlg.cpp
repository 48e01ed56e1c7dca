/*
 * Lays out and runs a settings dialog from a list of item rows. MakeTemplate places the controls,
 * and m_rows then reads, fills and enables them by id, so template and constructor need the same
 * rows. ShowSub, GetSubState, GetSubData and GetSubText pass the base dialog's requests on to
 * m_rows. OnCommand keeps radio pairs exclusive and refreshes the enabling after a check box
 * click, while WindowProc directs requests for an input pad.
 */
#include "conditions/single/SZRowsDlg.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include <algorithm>

DialogTemplate CSZRowsDlg::MakeTemplate(UINT id, const char* caption, short cx, short cy,
                                        const std::vector<ItemRow>& rows,
                                        const std::vector<std::vector<const char*>>& texts, int lineAfter) {
    DialogTemplate t{id, caption, 0, 0, cx, cy, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                     0,  "宋体",  9, {}};
    // Leaves the bottom strip free for the level tolerance and the buttons: with cy 191 the frame
    // ends at 160 and the strip starts at 169.
    const short groupHeight = short(cy - 36);
    // The frame goes around the rows, whose check boxes start at x 6.
    t.items.push_back({IDC_GROUP, "Button", "", 3, 5, short(cx - 11), groupHeight, BS_GROUPBOX});
    // The three value boxes share what the row leaves left of its keep and exclude pair, so a
    // narrow dialog's third box does not run into "保留".
    constexpr short kCheckWidth = 66;
    const short keepLeft = short(cx - 12 - 6 - 100), valuesLeft = short(kCheckWidth + 8);
    // A width of 305 gives keepLeft 187 and (187 - 4 - 74 + 4) / 3 - 4 = 33 per box; 325 gives
    // exactly the maximum of 40.
    const short valueWidth = short(std::min(40, (keepLeft - 4 - valuesLeft + 4) / 3 - 4));
    short y = 16;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The line sits above the row with index lineAfter, and that row and those below it move
        // down by 4.
        if (lineAfter && int(i) == lineAfter) {
            t.items.push_back({0xFFFF, "Static", "", 12, short(y - 4), short(cx - 24), 1, SS_ETCHEDHORZ});
            y = short(y + 4);
        }
        CItemRows::AddTemplateRow(&t.items, rows[i], y,
                                  i < texts.size() ? texts[i] : std::vector<const char*>{}, short(cx - 12),
                                  valueWidth, kCheckWidth);
        y = short(y + 18);
    }
    const short bottom = short(cy - 22);
    t.items.push_back(
        {IDC_LEVEL_BOX, "Button", "本级容错", 12, short(bottom + 2), 45, 10, BS_AUTOCHECKBOX | WS_TABSTOP});
    t.items.push_back(
        {IDC_LEVEL_EDIT, "Edit", "", 60, bottom, 80, 13, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE});
    t.items.push_back(
        {IDOK, "Button", "确定", short(cx - 116), bottom, 50, 15, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.items.push_back(
        {IDCANCEL, "Button", "取消", short(cx - 60), bottom, 50, 15, BS_PUSHBUTTON | WS_TABSTOP});
    return t;
}

// The base is built from the parameter, because m_tpl is not yet constructed at that point.
CSZRowsDlg::CSZRowsDlg(const DialogTemplate& tpl, std::vector<ItemRow> rows)
    : CBaseConditionDlg(tpl), m_tpl(tpl), m_rows(std::move(rows)) {}

// The controls are attached and the level tolerance pointers set before the base's OnInitDialog
// runs, so it can already use them. UpdateControls comes last, to match the enabling to the check
// states left by then.
BOOL CSZRowsDlg::OnInitDialog() {
    m_group.SubclassDlgItem(IDC_GROUP, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_rows.Attach(this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CSZRowsDlg::ResetControls() {
    m_rows.Reset();
}

void CSZRowsDlg::UpdateControls() {
    m_rows.Update();
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

void CSZRowsDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    // The call brings no data length, so it is looked up in the record by id; without a matching
    // item it stays 0.
    DWORD length = 0;
    for (int i = 0; m_pRecord && m_pRecord->items && i < m_pRecord->header.subCount; ++i)
        if (m_pRecord->items[i].id == subId)
            length = m_pRecord->items[i].dataLength;
    m_rows.Show(subId, enabled, keep, inTolerance, data, length);
}

int CSZRowsDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    int enabled = 0;
    return m_rows.GetState(subId, &enabled, keep, inTolerance) ? enabled : 0;
}

// An item without a row gives -1 and null data. The format is 1, the same as CSZCondition sets for
// its record.
int CSZRowsDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    *data = nullptr;
    return m_rows.Find(subId) ? m_rows.GetData(subId, data) : -1;
}

CWnd* CSZRowsDlg::GetSubText(int subId) {
    return m_rows.GetTextControl(subId);
}

BOOL CSZRowsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (m_rows.IsRowCheck(id) || id == IDC_LEVEL_BOX) {
            // The base also has to see a click on the level box; a row's check box is handled here
            // alone.
            if (id == IDC_LEVEL_BOX)
                CBaseConditionDlg::OnCommand(wParam, lParam);
            UpdateControls();
            return TRUE;
        }
        // The radio pairs: the clicked one checked, its partner cleared, nothing else.
        for (const ItemRow& r : m_rows.All()) {
            // a stays 0 when the row does not own the clicked id. Testing r.keep first keeps rows
            // without a keep and exclude pair out of that comparison. A click on 2013 in a row
            // with values 2012 and 2013 checks 2013 and clears 2012.
            UINT a = 0, b = 0;
            if (r.keep && (id == r.keep || id == r.exclude)) {
                a = r.keep;
                b = r.exclude;
            } else if (r.kind == ItemRow::TWO_CLASS && (id == r.values[0] || id == r.values[1])) {
                a = r.values[0];
                b = r.values[1];
            }
            if (a) {
                CheckDlgButton(int(a), id == a ? 1 : 0);
                CheckDlgButton(int(b), id == b ? 1 : 0);
                return TRUE;
            }
        }
    }
    return CBaseConditionDlg::OnCommand(wParam, lParam);
}

LRESULT CSZRowsDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is the id of the edit asking for a pad. The level edit is left to the base; for
    // others the derived dialog is asked first, and the row's own pad opens only if it declines.
    if (message == WM_INPUTHELPER && wParam != IDC_LEVEL_EDIT) {
        if (!OpenOwnPad(UINT(wParam)))
            m_rows.OpenInputPad(UINT(wParam));
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
