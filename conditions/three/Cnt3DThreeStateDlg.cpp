#include "conditions/three/Cnt3DThreeStateDlg.h"
#include "conditions/three/Cnt3DThreeState.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include <cstring>
#include <map>
#include <memory>

const CCnt3DThreeStateDlg::Row CCnt3DThreeStateDlg::kRows[7] = {
    {0, 0, 0, 0, 0},
    {1109, 1110, 1111, 1112, 1113},
    {9089, 1029, 9095, 9096, 9097},
    {9098, 1030, 9104, 9105, 9106},
    {1114, 0, 1118, 1119, 1120},
    {1121, 1122, 1123, 1124, 1125},
    {1126, 1127, 1128, 1129, 1130},
};

namespace {

const char* const kGroupKey = "ID_3D_3STATE_GROARRANGE";
const DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
const DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
const DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kMultiLine = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_TABSTOP;

std::vector<DialogItem> Items(const CCnt3DThreeStateDlg::Member& m) {
    using Dlg = CCnt3DThreeStateDlg;
    const bool states = m.layout != Dlg::LAYOUT_NO_STATES;
    // Item rows sit 25 units higher without the state boxes.
    const short up = states ? 0 : 25;
    std::vector<DialogItem> items;
    const short frameHeight = m.layout == Dlg::LAYOUT_TALL ? 223 : states ? 215 : 190;
    items.push_back({Dlg::IDC_GROUP, "Button", "", 5, 5, 280, frameHeight, BS_GROUPBOX});
    if (states) {
        const UINT boxes[3] = {Dlg::IDC_STATE0, Dlg::IDC_STATE1, Dlg::IDC_STATE2};
        const short x[3] = {15, 112, 209};
        for (int i = 0; i < 3; ++i) {
            items.push_back({0xFFFF, "Static", m.stateLabels[i], x[i], 21, 20, 8, SS_LEFT});
            items.push_back({boxes[i], "Edit", "", short(x[i] + (i == 2 ? 21 : 20)), 18, 50, 14,
                             ES_READONLY | ES_AUTOHSCROLL | WS_BORDER});
        }
    }
    for (int id = 1; id <= 6; ++id) {
        const Dlg::Row& r = Dlg::kRows[id];
        static const short rowY[7] = {0, 41, 61, 81, 101, 121, 171};
        const short y = short(rowY[id] - up);
        static const char* const fixed[7] = {"", "", "", "", "组选形态", "单选排列", "组选排列"};
        items.push_back({r.on, "Button", id <= 3 ? m.itemLabels[id - 1] : fixed[id], 15, y, 45, 8, kCheck});
        if (id <= 3) {
            items.push_back({r.value, "Edit", "", 65, short(y - 3), 110, 14, kEdit});
        } else if (id == 4) {
            items.push_back({Dlg::IDC_SHAPE_A, "Button", "A", 65, y, 20, 8, kCheck});
            items.push_back({Dlg::IDC_SHAPE_B, "Button", "B", 110, y, 20, 8, kCheck});
            items.push_back({Dlg::IDC_SHAPE_C, "Button", "C", 155, y, 20, 8, kCheck});
        } else {
            items.push_back({id == 5 ? Dlg::IDC_CHOOSE_SINGLE : Dlg::IDC_CHOOSE_GROUP, "Button", "选", 65,
                             short(y - 3), 15, 14, BS_PUSHBUTTON | WS_TABSTOP});
            items.push_back({r.value, "Edit", "", 15, short(y + 14), 265, 27, kMultiLine});
        }
        // Each 保留 starts a group that holds its 排除 partner only.
        items.push_back({r.keep, "Button", "保留", 180, short(y - 1), 30, 10, kRadio | WS_GROUP});
        items.push_back({r.exclude, "Button", "排除", 215, short(y - 1), 30, 10, kRadio});
        items.push_back({r.tolerance, "Button", "容错", 250, y, 30, 8, kCheck | WS_GROUP});
    }
    short x = m.layout == Dlg::LAYOUT_SHIFTED || m.layout == Dlg::LAYOUT_TALL ? 3 : 0;
    short y = m.layout == Dlg::LAYOUT_TALL ? 238 : states ? 231 : 206;
    items.push_back({Dlg::IDC_LEVEL_BOX, "Button", "本级容错", short(10 + x), y, 45, 8, kCheck});
    items.push_back({Dlg::IDC_LEVEL_EDIT, "Edit", "", short(60 + x), short(y - 3), 100, 14, kEdit});
    items.push_back(
        {IDOK, "Button", "加入列表", short(170 + x), short(y - 3), 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back(
        {IDCANCEL, "Button", "退出", short(230 + x), short(y - 3), 50, 14, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

} // namespace

const DialogTemplate& CCnt3DThreeStateDlg::TemplateOf(const Member& m) {
    static std::map<UINT, std::unique_ptr<DialogTemplate>> made;
    std::unique_ptr<DialogTemplate>& tpl = made[m.templateId];
    if (!tpl)
        tpl.reset(new DialogTemplate{m.templateId, m.caption, 0, 0, 290, m.height,
                                     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, "宋体", 9,
                                     Items(m)});
    return *tpl;
}

CCnt3DThreeStateDlg::CCnt3DThreeStateDlg(const Member& member, CCnt3DThreeState* condition)
    : CBaseConditionDlg(TemplateOf(member)), m_member(member), m_threeState(condition) {}

CWnd* CCnt3DThreeStateDlg::Control(UINT id) {
    return id ? GetDlgItem(int(id)) : nullptr;
}

BOOL CCnt3DThreeStateDlg::OnInitDialog() {
    m_group.SubclassDlgItem(IDC_GROUP, this);
    if (m_member.layout != LAYOUT_NO_STATES) {
        m_states[0].SubclassDlgItem(IDC_STATE0, this);
        m_states[1].SubclassDlgItem(IDC_STATE1, this);
        m_states[2].SubclassDlgItem(IDC_STATE2, this);
    }
    for (int id = 1; id <= 6; ++id) {
        const Row& r = kRows[id];
        m_on[id].SubclassDlgItem(r.on, this);
        m_keep[id].SubclassDlgItem(r.keep, this);
        m_exclude[id].SubclassDlgItem(r.exclude, this);
        m_tolerance[id].SubclassDlgItem(r.tolerance, this);
        if (r.value)
            m_values[id].SubclassDlgItem(r.value, this);
    }
    m_shapes[0].SubclassDlgItem(IDC_SHAPE_A, this);
    m_shapes[1].SubclassDlgItem(IDC_SHAPE_B, this);
    m_shapes[2].SubclassDlgItem(IDC_SHAPE_C, this);
    m_choose[0].SubclassDlgItem(IDC_CHOOSE_SINGLE, this);
    m_choose[1].SubclassDlgItem(IDC_CHOOSE_GROUP, this);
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

void CCnt3DThreeStateDlg::ShowStateDigits() {
    if (m_member.layout == LAYOUT_NO_STATES || !m_threeState)
        return;
    CString texts[3];
    for (int d = 0; d <= 9; ++d) {
        int state = m_threeState->DigitState(d);
        if (state >= 0 && state <= 2)
            texts[state] += char('0' + d);
    }
    for (int i = 0; i < 3; ++i)
        m_states[i].SetWindowText(texts[i]);
}

void CCnt3DThreeStateDlg::ResetControls() {
    ShowStateDigits();
    for (int id = 1; id <= 6; ++id)
        m_keep[id].SetCheck(1);
    // The pattern edits take lists of any length.
    m_values[5].LimitText(0);
    m_values[6].LimitText(0);
}

void CCnt3DThreeStateDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId < 1 || subId > 6)
        return;
    m_on[subId].SetCheck(enabled ? 1 : 0);
    m_keep[subId].SetCheck(keep ? 1 : 0);
    m_exclude[subId].SetCheck(keep ? 0 : 1);
    m_tolerance[subId].SetCheck(inTolerance ? 1 : 0);
    if (subId == 4) {
        for (int i = 0; i < 3; ++i)
            m_shapes[i].SetCheck(data && data[i] == 1 ? 1 : 0);
        return;
    }
    m_values[subId].SetWindowText(data ? reinterpret_cast<const char*>(data) : "");
}

int CCnt3DThreeStateDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId < 1 || subId > 6)
        return 0;
    *keep = m_keep[subId].GetCheck() ? 1 : 0;
    *inTolerance = m_tolerance[subId].GetCheck() ? 1 : 0;
    return m_on[subId].GetCheck() ? 1 : 0;
}

int CCnt3DThreeStateDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    if (subId < 1 || subId > 6)
        return -1;
    if (subId == 4) {
        BYTE map[3];
        bool any = false;
        for (int i = 0; i < 3; ++i)
            any |= (map[i] = m_shapes[i].GetCheck() ? 1 : 0) != 0;
        if (!any)
            return -1;
        *data = static_cast<BYTE*>(ZovAlloc(3));
        std::memcpy(*data, map, 3);
        return 3;
    }
    CString text;
    m_values[subId].GetWindowText(text);
    if (text.IsEmpty())
        return -1;
    *data = static_cast<BYTE*>(ZovAlloc(size_t(text.GetLength()) + 1));
    std::memcpy(*data, (const char*)text, size_t(text.GetLength()));
    return text.GetLength() + 1;
}

CWnd* CCnt3DThreeStateDlg::GetSubText(int subId) {
    return subId >= 1 && subId <= 6 && subId != 4 ? &m_values[subId] : nullptr;
}

void CCnt3DThreeStateDlg::UpdateControls() {
    for (int id = 1; id <= 6; ++id) {
        BOOL on = m_on[id].GetCheck() ? TRUE : FALSE;
        if (id == 4) {
            for (CBaseCheckBox& box : m_shapes)
                box.EnableWindow(on);
        } else {
            m_values[id].EnableWindow(on);
        }
        m_keep[id].EnableWindow(on);
        m_exclude[id].EnableWindow(on);
        m_tolerance[id].EnableWindow(on);
        if (id >= 5)
            m_choose[id - 5].EnableWindow(on);
    }
    m_levelEdit.EnableWindow(m_levelBox.GetCheck() ? TRUE : FALSE);
}

void CCnt3DThreeStateDlg::OnKeepExclude(UINT id) {
    for (int row = 1; row <= 6; ++row) {
        if (id != kRows[row].keep && id != kRows[row].exclude)
            continue;
        m_keep[row].SetCheck(id == kRows[row].keep ? 1 : 0);
        m_exclude[row].SetCheck(id == kRows[row].exclude ? 1 : 0);
    }
}

void CCnt3DThreeStateDlg::OnChooseArrangement(UINT id) {
    if (!m_pPubFunc)
        return;
    const bool single = id == IDC_CHOOSE_SINGLE;
    CBaseEdit& edit = m_values[single ? 5 : 6];
    const int size = single ? 256 : 128;
    std::vector<char> buffer(size_t(size), 0);
    CString text;
    edit.GetWindowText(text);
    std::memcpy(buffer.data(), (const char*)text, size_t(std::min(text.GetLength(), size - 1)));
    m_pPubFunc->InputSelectionDialog(single ? m_member.singleKey : kGroupKey,
                                     single ? m_member.singleTitle : m_member.groupTitle, buffer.data(),
                                     size);
    edit.SetWindowText(buffer.data());
}

LRESULT CCnt3DThreeStateDlg::OnInputHelper(WPARAM id, LPARAM) {
    if (!m_pInput || m_pInput->IsWindow())
        return 0;
    int row = 0;
    for (int r = 1; r <= 6; ++r)
        if (kRows[r].value && kRows[r].value == UINT(id))
            row = r;
    if (!row)
        return 0;
    const char* keyword = m_member.keywords[row <= 3 ? row - 1 : row - 2];
    if (!m_pInput->Create(GetSafeHwnd(), &m_values[row], keyword, row <= 3 ? 0x300 : 0))
        return 0;
    if (row == 5) {
        static const char* const digits[3] = {"0", "1", "2"};
        for (int i = 0; i < 3; ++i)
            m_pInput->AddKey(m_member.padKeys[i], digits[i]);
        m_pInput->AddKey("*", "*");
        m_pInput->SetAutoSeparator(nullptr, 3);
    } else if (row == 6) {
        for (const char* key : {"0", "1", "2", "3", "*"})
            m_pInput->AddKey(key, key);
        m_pInput->SetAutoSeparator(nullptr, 3);
    }
    m_pInput->Show(5);
    return 0;
}

BOOL CCnt3DThreeStateDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == IDC_CHOOSE_SINGLE || id == IDC_CHOOSE_GROUP) {
            OnChooseArrangement(id);
            return TRUE;
        }
        for (int row = 1; row <= 6; ++row) {
            if (id == kRows[row].keep || id == kRows[row].exclude) {
                OnKeepExclude(id);
                return TRUE;
            }
            if (id == kRows[row].on) {
                UpdateControls();
                return TRUE;
            }
        }
    }
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    if (id == IDC_LEVEL_BOX)
        UpdateControls();
    return handled;
}

LRESULT CCnt3DThreeStateDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) != IDC_LEVEL_EDIT)
        return OnInputHelper(wParam, lParam);
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
