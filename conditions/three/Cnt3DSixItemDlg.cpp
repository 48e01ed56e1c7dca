#include "conditions/three/Cnt3DSixItemDlg.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include <algorithm>
#include <cstring>
#include <vector>

CCnt3DSixItemDlg::CCnt3DSixItemDlg(const Shape& shape) : CBaseConditionDlg(*shape.tpl), m_shape(shape) {}

BOOL CCnt3DSixItemDlg::OnInitDialog() {
    m_group.SubclassDlgItem(m_shape.group, this);
    for (int i = 0; i < 3; ++i)
        if (m_shape.stateBoxes[i])
            m_states[i].SubclassDlgItem(m_shape.stateBoxes[i], this);
    for (int id = 1; id <= 6; ++id) {
        const Row& r = m_shape.rows[id];
        m_on[id].SubclassDlgItem(r.on, this);
        m_keep[id].SubclassDlgItem(r.keep, this);
        m_exclude[id].SubclassDlgItem(r.exclude, this);
        m_tolerance[id].SubclassDlgItem(r.tolerance, this);
        if (r.value)
            m_values[id].SubclassDlgItem(r.value, this);
    }
    for (int i = 0; i < 3; ++i)
        m_shapes[i].SubclassDlgItem(m_shape.shapeBoxes[i], this);
    m_choose[0].SubclassDlgItem(m_shape.choose[0], this);
    m_choose[1].SubclassDlgItem(m_shape.choose[1], this);
    m_levelBox.SubclassDlgItem(m_shape.levelBox, this);
    m_levelEdit.SubclassDlgItem(m_shape.levelEdit, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CCnt3DSixItemDlg::ResetControls() {
    ShowStateDigits();
    for (int id = 1; id <= 6; ++id)
        m_keep[id].SetCheck(1);
    // The pattern edits take lists of any length.
    m_values[5].LimitText(0);
    m_values[6].LimitText(0);
}

void CCnt3DSixItemDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId < 1 || subId > 6)
        return;
    m_on[subId].SetCheck(enabled ? 1 : 0);
    m_keep[subId].SetCheck(keep ? 1 : 0);
    m_exclude[subId].SetCheck(keep ? 0 : 1);
    m_tolerance[subId].SetCheck(inTolerance ? 1 : 0);
    if (subId == 4) {
        for (int i = 0; i < 3; ++i)
            m_shapes[ShapeBox(i)].SetCheck(data && data[i] == 1 ? 1 : 0);
        return;
    }
    m_values[subId].SetWindowText(data ? reinterpret_cast<const char*>(data) : "");
}

int CCnt3DSixItemDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId < 1 || subId > 6)
        return 0;
    *keep = m_keep[subId].GetCheck() ? 1 : 0;
    *inTolerance = m_tolerance[subId].GetCheck() ? 1 : 0;
    return m_on[subId].GetCheck() ? 1 : 0;
}

int CCnt3DSixItemDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    if (subId < 1 || subId > 6)
        return -1;
    if (subId == 4) {
        BYTE map[3];
        bool any = false;
        for (int i = 0; i < 3; ++i)
            any |= (map[i] = m_shapes[ShapeBox(i)].GetCheck() ? 1 : 0) != 0;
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

CWnd* CCnt3DSixItemDlg::GetSubText(int subId) {
    return subId >= 1 && subId <= 6 && subId != 4 ? &m_values[subId] : nullptr;
}

void CCnt3DSixItemDlg::UpdateControls() {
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

void CCnt3DSixItemDlg::OnKeepExclude(UINT id) {
    for (int row = 1; row <= 6; ++row) {
        const Row& r = m_shape.rows[row];
        if (id != r.keep && id != r.exclude)
            continue;
        m_keep[row].SetCheck(id == r.keep ? 1 : 0);
        m_exclude[row].SetCheck(id == r.exclude ? 1 : 0);
    }
}

void CCnt3DSixItemDlg::OnChooseArrangement(UINT id) {
    if (!m_pPubFunc)
        return;
    const int which = id == m_shape.choose[0] ? 0 : 1;
    const Selection& s = m_shape.selections[which];
    CBaseEdit& edit = m_values[5 + which];
    // The buffer holds the current text on entry and the chosen one afterwards.
    std::vector<char> buffer(size_t(s.bufferSize), 0);
    CString text;
    edit.GetWindowText(text);
    std::memcpy(buffer.data(), (const char*)text, size_t(std::min(text.GetLength(), s.bufferSize - 1)));
    m_pPubFunc->InputSelectionDialog(s.key, s.title, buffer.data(), s.bufferSize);
    edit.SetWindowText(buffer.data());
}

LRESULT CCnt3DSixItemDlg::OnInputHelper(WPARAM id, LPARAM) {
    if (!m_pInput || m_pInput->IsWindow())
        return 0;
    int row = 0;
    for (int r = 1; r <= 6; ++r)
        if (m_shape.rows[r].value && m_shape.rows[r].value == UINT(id))
            row = r;
    if (!row)
        return 0;
    const int n = TriNumberCount();
    if (row <= 3) {
        if (m_pInput->Create(GetSafeHwnd(), &m_values[row], m_shape.countKeywords[row - 1], n << 8))
            m_pInput->Show(5);
        return 0;
    }
    const Pad& pad = m_shape.pads[row - 5];
    if (!m_pInput->Create(GetSafeHwnd(), &m_values[row], pad.keyword, 0))
        return 0;
    for (const PadKey& key : pad.keys)
        if (key.caption)
            m_pInput->AddKey(key.caption, key.insert);
    m_pInput->SetAutoSeparator(pad.separator, pad.groupWidth ? pad.groupWidth : n);
    m_pInput->Show(5);
    return 0;
}

BOOL CCnt3DSixItemDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == m_shape.choose[0] || id == m_shape.choose[1]) {
            OnChooseArrangement(id);
            return TRUE;
        }
        for (int row = 1; row <= 6; ++row) {
            const Row& r = m_shape.rows[row];
            if (id == r.keep || id == r.exclude) {
                OnKeepExclude(id);
                return TRUE;
            }
            if (id == r.on) {
                UpdateControls();
                return TRUE;
            }
        }
    }
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    if (id == m_shape.levelBox)
        UpdateControls();
    return handled;
}

LRESULT CCnt3DSixItemDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INPUTHELPER && UINT(wParam) != m_shape.levelEdit)
        return OnInputHelper(wParam, lParam);
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
