/*
 * Lays out and runs the settings dialog of the span condition, whose six items are described by
 * kRows. The same table drives creating the controls, attaching them and handling their clicks, so
 * an id is changed in one place. ShowSub fills the controls of an item, while GetSubState and
 * GetSubData read them back in the same byte order. UpdateControls enables a row according to its
 * check box.
 */
#include "conditions/three/Cnt3DSpanDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include <algorithm>
#include <cstring>

// Indexed by item id, with row 0 unused. Each row holds the item's check box, up to three class
// controls, the keep and exclude pair, and the tolerance box; a keep id of 0 means there is no
// pair. The class order is also the byte order of the stored data, which is why row 5 lists 7064
// before 7063.
const CCnt3DSpanDlg::Row CCnt3DSpanDlg::kRows[7] = {
    {},
    {7044, {7045, 7046, 0}, 0, 0, 7047},
    {7048, {7049, 7050, 0}, 0, 0, 7051},
    {7052, {7053, 7054, 0}, 0, 0, 7055},
    {7041, {7057, 7058, 7059}, 7574, 7575, 7060},
    {7061, {7062, 7064, 7063}, 7576, 7577, 7065},
    {7160, {0, 0, 0}, 7329, 7330, 7177},
};

namespace {

const DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
// Windows does not move the mark of a plain BS_RADIOBUTTON on a click; OnCommand sets both buttons
// of a pair itself.
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;

std::vector<DialogItem> Items() {
    using Dlg = CCnt3DSpanDlg;
    static const char* const labels[7] = {"", "奇偶", "大小", "质合", "012路", "大中小", "跨度"};
    static const char* const classNames[7][3] = {{},
                                                 {"奇数", "偶数"},
                                                 {"大数", "小数"},
                                                 {"质数", "合数"},
                                                 {"0路", "1路", "2路"},
                                                 {"大数", "中数", "小数"},
                                                 {}};
    // Vertical position by item id. The larger step from 48 to 70 leaves room for the etched line
    // at 62 that separates the two-class rows from the others.
    static const short rowY[7] = {0, 16, 32, 48, 70, 86, 102};
    std::vector<DialogItem> items;
    items.push_back({Dlg::IDC_GROUP, "Button", "", 5, 5, 290, 117, BS_GROUPBOX});
    items.push_back({0xFFFF, "Static", "", 10, 62, 280, 1, SS_ETCHEDHORZ});
    for (int id = 1; id <= 6; ++id) {
        const Dlg::Row& r = Dlg::kRows[id];
        // The positions below are cast back to short because y - 1 is computed as int, and brace
        // initialisation does not allow narrowing.
        const short y = rowY[id];
        items.push_back({r.on, "Button", labels[id], 12, y, 45, 8, kCheck});
        if (id <= 3) {
            // A pair of its own: the first radio starts the group.
            items.push_back(
                {r.classes[0], "Button", classNames[id][0], 65, short(y - 1), 40, 10, kRadio | WS_GROUP});
            items.push_back({r.classes[1], "Button", classNames[id][1], 110, short(y - 1), 40, 10, kRadio});
        } else if (id <= 5) {
            // Unlike the pairs above, these are check boxes, so several classes can be chosen
            // together. WS_GROUP on the first one starts a new group for the arrow keys.
            for (int i = 0; i < 3; ++i)
                items.push_back({r.classes[i], "Button", classNames[id][i], short(65 + 45 * i), y, 40, 8,
                                 kCheck | (i == 0 ? WS_GROUP : 0)});
        } else {
            items.push_back({Dlg::IDC_SPAN_EDIT, "Edit", "", 65, short(y - 3), 110, 14,
                             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP});
            items.push_back(
                {Dlg::IDC_CHOOSE, "Button", "选", 178, short(y - 3), 15, 14, BS_PUSHBUTTON | WS_TABSTOP});
        }
        if (r.keep) {
            items.push_back({r.keep, "Button", "保留", 200, short(y - 1), 30, 10, kRadio | WS_GROUP});
            items.push_back({r.exclude, "Button", "排除", 232, short(y - 1), 30, 10, kRadio});
        }
        // WS_GROUP here also ends the group of the radio buttons before it, which keeps arrow keys
        // from leaving the pair.
        items.push_back({r.tolerance, "Button", "容错", 264, y, 30, 8, kCheck | WS_GROUP});
    }
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", 10, 137, 45, 8, kCheck});
    items.push_back(
        {Dlg::IDC_LEVEL_EDIT, "Edit", "", 60, 134, 100, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
    items.push_back({IDOK, "Button", "加入列表", 185, 134, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 245, 134, 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

} // namespace

const DialogTemplate& CCnt3DSpanDlg::Template() {
    // Created once on first use, since the function returns a reference that has to outlive the
    // dialog.
    static const DialogTemplate tpl{
        7142, "跨度条件设置", 0, 0,      300, 175, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,    "宋体",         9, Items()};
    return tpl;
}

CCnt3DSpanDlg::CCnt3DSpanDlg() : CBaseConditionDlg(Template()) {}

// The controls are attached and the level tolerance pointers set before the base initialisation
// runs. UpdateControls comes last, so that enabling follows the check marks then in place.
BOOL CCnt3DSpanDlg::OnInitDialog() {
    m_group.SubclassDlgItem(IDC_GROUP, this);
    for (int id = 1; id <= 6; ++id) {
        const Row& r = kRows[id];
        m_on[id].SubclassDlgItem(r.on, this);
        m_tolerance[id].SubclassDlgItem(r.tolerance, this);
        // Items 1 to 3 have no keep and exclude buttons, and attaching to id 0 must be avoided.
        if (r.keep) {
            m_keep[id].SubclassDlgItem(r.keep, this);
            m_exclude[id].SubclassDlgItem(r.exclude, this);
        }
        for (int i = 0; i < ClassCount(id); ++i)
            ClassControl(id, i)->SubclassDlgItem(r.classes[i], this);
    }
    m_span.SubclassDlgItem(IDC_SPAN_EDIT, this);
    m_choose.SubclassDlgItem(IDC_CHOOSE, this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

// The defaults are the first class of each pair in items 1 to 3 and keep for items 4 to 6.
void CCnt3DSpanDlg::ResetControls() {
    for (int id = 1; id <= 3; ++id)
        m_radios[id][0].SetCheck(1);
    for (int id = 4; id <= 6; ++id)
        m_keep[id].SetCheck(1);
}

// Puts a stored item into its row. Null data is accepted: it clears the text of item 6 and
// unchecks the classes of the others. Ids outside 1-6 are ignored.
void CCnt3DSpanDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId < 1 || subId > 6)
        return;
    m_on[subId].SetCheck(enabled ? 1 : 0);
    m_tolerance[subId].SetCheck(inTolerance ? 1 : 0);
    // Items 1-3 are always kept: they have no pair to show it.
    if (subId >= 4) {
        m_keep[subId].SetCheck(keep ? 1 : 0);
        m_exclude[subId].SetCheck(keep ? 0 : 1);
    }
    // Item 6 stores its typed text, so data is read as a zero-terminated string and not as class
    // bytes.
    if (subId == 6) {
        m_span.SetWindowText(data ? reinterpret_cast<const char*>(data) : "");
        return;
    }
    for (int i = 0; i < ClassCount(subId); ++i)
        ClassControl(subId, i)->SetCheck(data && data[i] == 1 ? 1 : 0);
}

// Returns whether the item is switched on. Items 1 to 3 report keep as 1 without looking at a
// control. For an id outside 1-6 neither output is written.
int CCnt3DSpanDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId < 1 || subId > 6)
        return 0;
    *keep = subId <= 3 || m_keep[subId].GetCheck() ? 1 : 0;
    *inTolerance = m_tolerance[subId].GetCheck() ? 1 : 0;
    return m_on[subId].GetCheck() ? 1 : 0;
}

// Returns the byte count, or -1 when there is nothing to store, in which case data is not set. On
// success the block comes from ZovAlloc and its pointer is handed to the caller.
int CCnt3DSpanDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    if (subId < 1 || subId > 6)
        return -1;
    if (subId == 6) {
        CString text;
        m_span.GetWindowText(text);
        if (text.IsEmpty())
            return -1;
        *data = static_cast<BYTE*>(ZovAlloc(size_t(text.GetLength()) + 1));
        std::memcpy(*data, (const char*)text, size_t(text.GetLength()));
        // The length includes one byte for the terminator, so the text 3,5 is stored with length
        // 4.
        return text.GetLength() + 1;
    }
    const int n = ClassCount(subId);
    BYTE map[3] = {};
    bool any = false;
    // Each pass stores the byte and notes whether a class is chosen. With the first and third of
    // item 5 checked, the map is 1, 0, 1 and the length 3; with none checked the item counts as
    // empty.
    for (int i = 0; i < n; ++i)
        any |= (map[i] = ClassControl(subId, i)->GetCheck() ? 1 : 0) != 0;
    if (!any)
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(size_t(n)));
    std::memcpy(*data, map, size_t(n));
    return n;
}

// Item 6 is the one item entered as text.
CWnd* CCnt3DSpanDlg::GetSubText(int subId) {
    return subId == 6 ? &m_span : nullptr;
}

// Works purely from the current check marks, so it can be called at any time. The level tolerance
// edit follows its own box, independent of the six rows.
void CCnt3DSpanDlg::UpdateControls() {
    for (int id = 1; id <= 6; ++id) {
        BOOL on = m_on[id].GetCheck() ? TRUE : FALSE;
        for (int i = 0; i < ClassCount(id); ++i)
            ClassControl(id, i)->EnableWindow(on);
        if (kRows[id].keep) {
            m_keep[id].EnableWindow(on);
            m_exclude[id].EnableWindow(on);
        }
        m_tolerance[id].EnableWindow(on);
    }
    m_span.EnableWindow(m_on[6].GetCheck() ? TRUE : FALSE);
    m_choose.EnableWindow(m_on[6].GetCheck() ? TRUE : FALSE);
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

void CCnt3DSpanDlg::OnChoose() {
    if (!m_pPubFunc)
        return;
    // The buffer holds the current text on entry and the chosen one afterwards.
    char buffer[128] = {};
    CString text;
    m_span.GetWindowText(text);
    // At most 127 characters are copied, so the last byte of the zeroed buffer remains the
    // terminator; longer text is cut.
    std::memcpy(buffer, (const char*)text, size_t(std::min(text.GetLength(), 127)));
    m_pPubFunc->InputSelectionDialog("ID_3D_0-9", "跨度条件跨度数字输入选择", buffer, sizeof buffer);
    m_span.SetWindowText(buffer);
}

BOOL CCnt3DSpanDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    // Clicks that match none of the rows, such as the OK and cancel buttons, fall through to the
    // base class.
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == IDC_CHOOSE) {
            OnChoose();
            return TRUE;
        }
        for (int row = 1; row <= 6; ++row) {
            const Row& r = kRows[row];
            // The radio pairs: the clicked one is checked, its partner cleared.
            UINT a = row <= 3 ? r.classes[0] : r.keep, b = row <= 3 ? r.classes[1] : r.exclude;
            CButton* first = row <= 3 ? static_cast<CButton*>(&m_radios[row][0]) : &m_keep[row];
            CButton* second = row <= 3 ? static_cast<CButton*>(&m_radios[row][1]) : &m_exclude[row];
            // Clicking 7575 in row 4 gives a = 7574 and b = 7575, so keep is cleared and exclude
            // checked. Setting both sides means the pair cannot end up with two marks.
            if (a && (id == a || id == b)) {
                first->SetCheck(id == a ? 1 : 0);
                second->SetCheck(id == b ? 1 : 0);
                return TRUE;
            }
            if (id == r.on) {
                UpdateControls();
                return TRUE;
            }
        }
    }
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    // Done after the base handler, so the edit is enabled by the mark as that handler leaves it.
    if (id == IDC_LEVEL_BOX)
        UpdateControls();
    return handled;
}

LRESULT CCnt3DSpanDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) == IDC_SPAN_EDIT) {
        IDrawData* data = TriSiftApp().m_drawData;
        // Without draw data the highest digit is taken as 9. It is passed in the second byte, so 9
        // becomes 0x900.
        int top = data ? data->GetMaxNumber(DRAW_VIEW_ANALYSIS) : 9;
        // A helper window that is already open is not created a second time. The message counts as
        // handled even when nothing is opened.
        if (m_pInput && !m_pInput->IsWindow() &&
            m_pInput->Create(GetSafeHwnd(), &m_span, "TRISIFT_SPAN_NUM", top << 8))
            m_pInput->Show(5);
        return 0;
    }
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
