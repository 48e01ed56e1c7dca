/*
 * Shows and reads the settings of the two-class conditions, with every control id and caption
 * taken from a Member. ItemsOf lays out the template, OnInitDialog attaches control objects to the
 * same ids, and ShowSub and the GetSub methods move item data between the controls and their
 * caller. Items() decides between two and three rows and bounds each loop and id check, so the run
 * boxes are left alone when the member has none. UpdateControls must follow every change of a
 * check box that enables other controls.
 */
#include "conditions/three/Cnt3DTwoStateDlg.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

// Plain check boxes do not toggle themselves on a click, so the state change has to be made in
// code.
const DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP;

// Rows are placed by item id, and the bottom line is placed from the member's height.
std::vector<DialogItem> ItemsOf(const CCnt3DTwoStateDlg::Member& m) {
    std::vector<DialogItem> items;
    // A first run box id of 0 means there is no third row. The frame is then 70 units high instead
    // of 86.
    const bool run = m.runBoxes[0] != 0;
    items.push_back({m.group, "Button", "", 5, 5, 345, short(run ? 86 : 70), BS_GROUPBOX});
    // Indexed by item id. Row 3 stays clear of the pattern edit, which covers 33 to 63 (36 - 3,
    // then 30 high).
    static const short rowY[4] = {0, 16, 36, 74};
    static const char* const runNames[3] = {"（N）非奇偶连", "（O）偶连", "（J）奇连"};
    for (int id = 1; id <= (run ? 3 : 2); ++id) {
        const CCnt3DTwoStateDlg::Row& r = m.rows[id];
        const short y = rowY[id];
        items.push_back({r.on, "Button", m.labels[id - 1], 12, y, 48, 8, kCheck});
        if (id == 1) {
            items.push_back({r.value, "Edit", "", 65, short(y - 3), 160, 14, kEdit});
        } else if (id == 2) {
            items.push_back({r.value, "Edit", "", 65, short(y - 3), 160, 30, kMultiLine});
            items.push_back(
                {m.choose, "Button", "选", 228, short(y - 3), 15, 14, BS_PUSHBUTTON | WS_TABSTOP});
        } else {
            // The first box is wider for its longer caption. The boxes end at 135, 187 and 239,
            // short of the 保留 button at 250.
            static const short x[3] = {65, 137, 189}, cx[3] = {70, 50, 50};
            for (int i = 0; i < 3; ++i)
                items.push_back({m.runBoxes[i], "Button", runNames[i], x[i], y, cx[i], 8, kCheck});
        }
        // Each 保留 starts a group that holds its 排除 partner only.
        items.push_back(
            {r.keep, "Button", "保留", 250, short(y - 1), 30, 10, BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP});
        items.push_back(
            {r.exclude, "Button", "排除", 282, short(y - 1), 30, 10, BS_RADIOBUTTON | WS_TABSTOP});
        items.push_back({r.tolerance, "Button", "容错", 314, y, 30, 8, kCheck | WS_GROUP});
    }
    // Measured from the bottom edge: a height of 120 would give y = 101, with the check box at
    // 104.
    const short y = short(m.height - 19);
    items.push_back({m.levelBox, "Button", "本级容错", 10, short(y + 3), 48, 8, kCheck});
    items.push_back({m.levelEdit, "Edit", "", 62, y, 100, 14, kEdit});
    items.push_back({IDOK, "Button", "加入列表", 235, y, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 295, y, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

} // namespace

// Built at the first request and cached by templateId, so each member needs an id of its own.
const DialogTemplate& CCnt3DTwoStateDlg::TemplateOf(const Member& m) {
    static std::map<UINT, std::unique_ptr<DialogTemplate>> made;
    std::unique_ptr<DialogTemplate>& tpl = made[m.templateId];
    if (!tpl)
        tpl.reset(new DialogTemplate{m.templateId, m.caption, 0, 0, 355, m.height,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, "宋体", 9,
                                     ItemsOf(m)});
    return *tpl;
}

// The base gets its template from the parameter, as m_member is not yet set at that point. The
// member is held by reference and must outlive the dialog.
CCnt3DTwoStateDlg::CCnt3DTwoStateDlg(const Member& member)
    : CBaseConditionDlg(TemplateOf(member)), m_member(member) {}

BOOL CCnt3DTwoStateDlg::OnInitDialog() {
    m_group.SubclassDlgItem(m_member.group, this);
    for (int id = 1; id <= Items(); ++id) {
        const Row& r = m_member.rows[id];
        m_rows[id].Attach(r, this);
        // Item 3 has no edit, and m_values ends at index 2.
        if (id <= 2)
            m_values[id].SubclassDlgItem(r.value, this);
    }
    if (Items() == 3)
        for (int i = 0; i < 3; ++i)
            m_run[i].SubclassDlgItem(m_member.runBoxes[i], this);
    m_choose.SubclassDlgItem(m_member.choose, this);
    m_levelBox.SubclassDlgItem(m_member.levelBox, this);
    m_levelEdit.SubclassDlgItem(m_member.levelEdit, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    // These pointers are set before the base's OnInitDialog so that they are valid for whatever it
    // does. UpdateControls comes after it, to match the enabled state to the check marks it
    // leaves.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CCnt3DTwoStateDlg::ResetControls() {
    for (int id = 1; id <= Items(); ++id)
        m_rows[id].CheckKeep();
    // A limit of 0 lifts the edit's default text limit to the maximum, so long pattern lists can
    // be entered.
    m_values[2].LimitText(0);
}

// Item 3's data is three bytes in the order of the run boxes (N, O, J); the other items' data is
// zero-terminated text. Null data clears the controls, and an id without a row is ignored.
void CCnt3DTwoStateDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId < 1 || subId > Items())
        return;
    m_rows[subId].Show(enabled, keep, inTolerance);
    if (subId == 3) {
        for (int i = 0; i < 3; ++i)
            m_run[i].SetCheck(data && data[i] == 1 ? 1 : 0);
        return;
    }
    m_values[subId].SetWindowText(data ? reinterpret_cast<const char*>(data) : "");
}

int CCnt3DTwoStateDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId < 1 || subId > Items())
        return 0;
    return m_rows[subId].State(keep, inTolerance);
}

// Returns -1 for an id without a row. Item 3 is collected from its boxes in the same order in
// which ShowSub sets them; the other items are taken from their edits.
int CCnt3DTwoStateDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    if (subId < 1 || subId > Items())
        return -1;
    if (subId == 3) {
        CButton* boxes[3] = {&m_run[0], &m_run[1], &m_run[2]};
        return tri::BoxData(boxes, 3, data);
    }
    return tri::TextData(m_values[subId], data);
}

// Item 3 gets nullptr because boxes, not text, hold its setting.
CWnd* CCnt3DTwoStateDlg::GetSubText(int subId) {
    return subId == 1 || subId == 2 ? &m_values[subId] : nullptr;
}

// A row's value controls and choices are enabled only while its on box is checked; the level edit
// follows the level box in the same way.
void CCnt3DTwoStateDlg::UpdateControls() {
    for (int id = 1; id <= Items(); ++id) {
        BOOL on = m_rows[id].On();
        if (id == 3) {
            for (CBaseCheckBox& box : m_run)
                box.EnableWindow(on);
        } else {
            m_values[id].EnableWindow(on);
        }
        if (id == 2)
            m_choose.EnableWindow(on);
        m_rows[id].EnableChoices(on);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

void CCnt3DTwoStateDlg::OnChoose() {
    tri::ChooseInto(m_pPubFunc, m_values[2], m_member.selectionKey, m_member.selectionTitle, 128);
}

LRESULT CCnt3DTwoStateDlg::OnInputHelper(WPARAM id) {
    // Does nothing when there is no input pad or when its window already exists, so a second pad
    // is not opened over the first.
    if (!m_pInput || m_pInput->IsWindow())
        return 0;
    if (UINT(id) == m_member.rows[1].value)
        CCnt3DSixItemDlg::OpenCountPad(m_pInput, GetSafeHwnd(), &m_values[1], m_member.countKeyword);
    else if (UINT(id) == m_member.rows[2].value)
        CCnt3DSixItemDlg::OpenArrangementPad(m_pInput, GetSafeHwnd(), &m_values[2], m_member.pad, false);
    return 0;
}

BOOL CCnt3DTwoStateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        // The 选 button and the rows are tried before the base class, which sees the message only
        // if neither takes it.
        if (id == m_member.choose) {
            OnChoose();
            return TRUE;
        }
        bool onBox = false;
        if (CCnt3DSixItemDlg::RowClick(m_rows, m_member.rows, Items(), id, &onBox)) {
            // The enabled state depends on the rows' on boxes, so a click on another row control
            // needs no refresh.
            if (onBox)
                UpdateControls();
            return TRUE;
        }
    }
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    // Tested after the base has handled the message, so UpdateControls reads the level box as the
    // base left it.
    if (id == m_member.levelBox)
        UpdateControls();
    return handled;
}

LRESULT CCnt3DTwoStateDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The level edit's request goes to the base class; a request from any other control is
    // answered here.
    if (message == WM_INPUTHELPER && UINT(wParam) != m_member.levelEdit)
        return OnInputHelper(wParam);
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
