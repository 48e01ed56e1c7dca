/*
 * Runs a settings dialog for six items whose control ids, words and input pads come from a Shape
 * record, so one class can serve several layouts. Rows and edits are indexed by item id 1 to 6,
 * with slot 0 unused; item 4 has three check boxes where the others have an edit. ShowSub puts
 * stored data into the controls, and GetSubState and GetSubData read it back. Clicks arrive
 * through OnCommand and requests for the input pad through WindowProc. UpdateControls enables a
 * row's controls only while its on box is checked.
 */
#include "conditions/three/Cnt3DSixItemDlg.h"
#include "conditions/three/DlgItems.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IInput.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include <algorithm>
#include <cstring>
#include <vector>

// Has to run once the dialog's window exists and before the other methods, which act on the
// attached controls.
void CCnt3DSixItemDlg::RowBoxes::Attach(const Row& row, CWnd* dlg) {
    m_on.SubclassDlgItem(row.on, dlg);
    m_keep.SubclassDlgItem(row.keep, dlg);
    m_exclude.SubclassDlgItem(row.exclude, dlg);
    m_tolerance.SubclassDlgItem(row.tolerance, dlg);
}

void CCnt3DSixItemDlg::RowBoxes::Show(int enabled, int keep, int inTolerance) {
    m_on.SetCheck(enabled ? 1 : 0);
    Keep(keep != 0);
    m_tolerance.SetCheck(inTolerance ? 1 : 0);
}

int CCnt3DSixItemDlg::RowBoxes::State(int* keep, int* inTolerance) {
    *keep = m_keep.GetCheck() ? 1 : 0;
    *inTolerance = m_tolerance.GetCheck() ? 1 : 0;
    return m_on.GetCheck() ? 1 : 0;
}

void CCnt3DSixItemDlg::RowBoxes::EnableChoices(BOOL on) {
    m_keep.EnableWindow(on);
    m_exclude.EnableWindow(on);
    m_tolerance.EnableWindow(on);
}

// Sets both buttons, so exactly one of the pair is checked afterwards.
void CCnt3DSixItemDlg::RowBoxes::Keep(bool keep) {
    m_keep.SetCheck(keep ? 1 : 0);
    m_exclude.SetCheck(keep ? 0 : 1);
}

// Only a reference to shape is kept, so it must outlive the dialog, and its tpl must not be null.
CCnt3DSixItemDlg::CCnt3DSixItemDlg(const Shape& shape) : CBaseConditionDlg(*shape.tpl), m_shape(shape) {}

BOOL CCnt3DSixItemDlg::OnInitDialog() {
    m_group.SubclassDlgItem(m_shape.group, this);
    // A zero id means the layout has no such box; its m_states entry then stays without a window.
    for (int i = 0; i < 3; ++i)
        if (m_shape.stateBoxes[i])
            m_states[i].SubclassDlgItem(m_shape.stateBoxes[i], this);
    for (int id = 1; id <= 6; ++id) {
        const Row& r = m_shape.rows[id];
        m_rows[id].Attach(r, this);
        // Item 4 has a zero value id, so m_values[4] is never attached and must not be used as a
        // control.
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
    // The level controls are handed over, and everything above is attached, before the base
    // OnInitDialog runs. UpdateControls follows it, so that enabling reflects the check boxes as
    // they stand by then.
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    CBaseConditionDlg::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CCnt3DSixItemDlg::ResetControls() {
    ShowStateDigits();
    for (int id = 1; id <= 6; ++id)
        m_rows[id].CheckKeep();
    // The pattern edits take lists of any length.
    m_values[5].LimitText(0);
    m_values[6].LimitText(0);
}

void CCnt3DSixItemDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId < 1 || subId > 6)
        return;
    m_rows[subId].Show(enabled, keep, inTolerance);
    if (subId == 4) {
        // Byte i belongs to box ShapeBox(i): with shapeMapFromC set, byte 0 ticks box 2 (C) and
        // byte 2 ticks box 0 (A). Only the value 1 counts as ticked, and data must hold three
        // bytes.
        for (int i = 0; i < 3; ++i)
            m_shapes[ShapeBox(i)].SetCheck(data && data[i] == 1 ? 1 : 0);
        return;
    }
    // The data is read as a zero-terminated string; null clears the edit.
    m_values[subId].SetWindowText(data ? reinterpret_cast<const char*>(data) : "");
}

// An id out of range returns 0 and leaves *keep and *inTolerance unwritten.
int CCnt3DSixItemDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (subId < 1 || subId > 6)
        return 0;
    return m_rows[subId].State(keep, inTolerance);
}

int CCnt3DSixItemDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    // An unknown item gives -1 and leaves *data unwritten, though *format is already set.
    if (subId < 1 || subId > 6)
        return -1;
    if (subId == 4) {
        // The map runs in data order, whichever box shows each shape.
        CButton* boxes[3] = {&m_shapes[ShapeBox(0)], &m_shapes[ShapeBox(1)], &m_shapes[ShapeBox(2)]};
        return tri::BoxData(boxes, 3, data);
    }
    return tri::TextData(m_values[subId], data);
}

CWnd* CCnt3DSixItemDlg::GetSubText(int subId) {
    // Item 4 has boxes and no edit, so it gives null like an unknown id.
    return subId >= 1 && subId <= 6 && subId != 4 ? &m_values[subId] : nullptr;
}

void CCnt3DSixItemDlg::UpdateControls() {
    for (int id = 1; id <= 6; ++id) {
        BOOL on = m_rows[id].On();
        if (id == 4) {
            for (CBaseCheckBox& box : m_shapes)
                box.EnableWindow(on);
        } else {
            m_values[id].EnableWindow(on);
        }
        m_rows[id].EnableChoices(on);
        // Only items 5 and 6 have a "选" button, at m_choose[0] and m_choose[1].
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
        m_rows[row].Keep(id == r.keep);
    }
}

void CCnt3DSixItemDlg::OnChooseArrangement(UINT id) {
    // Any id but choose[0] counts as item 6, so callers must pass one of the two button ids, as
    // OnCommand does. The text goes to m_values[5] or m_values[6].
    const int which = id == m_shape.choose[0] ? 0 : 1;
    const Selection& s = m_shape.selections[which];
    tri::ChooseInto(m_pPubFunc, m_values[5 + which], s.key, s.title, s.bufferSize);
}

LRESULT CCnt3DSixItemDlg::OnInputHelper(WPARAM id, LPARAM) {
    // One pad serves the whole dialog, so a request is dropped while it is open.
    if (!m_pInput || m_pInput->IsWindow())
        return 0;
    int row = 0;
    // Item 4's zero value id is skipped, so row 4 cannot reach the pads[row - 5] index below,
    // where it would be -1.
    for (int r = 1; r <= 6; ++r)
        if (m_shape.rows[r].value && m_shape.rows[r].value == UINT(id))
            row = r;
    if (!row)
        return 0;
    if (row <= 3)
        OpenCountPad(m_pInput, GetSafeHwnd(), &m_values[row], m_shape.countKeywords[row - 1]);
    else
        OpenArrangementPad(m_pInput, GetSafeHwnd(), &m_values[row], m_shape.pads[row - 5], true);
    return 0;
}

// Both arrays are indexed from 1, so they need count + 1 entries. *onBox is only ever set to true,
// so the caller must clear it first.
bool CCnt3DSixItemDlg::RowClick(RowBoxes* boxes, const Row* rows, int count, UINT id, bool* onBox) {
    for (int row = 1; row <= count; ++row) {
        const Row& r = rows[row];
        if (id == r.keep || id == r.exclude) {
            boxes[row].Keep(id == r.keep);
            return true;
        }
        if (id == r.on) {
            *onBox = true;
            return true;
        }
    }
    return false;
}

void CCnt3DSixItemDlg::OpenCountPad(IInput* input, HWND owner, CWnd* edit, const char* keyword) {
    // The number count is passed above the low byte: 3 becomes 3 << 8 = 0x300.
    if (input->Create(owner, edit, keyword, TriNumberCount() << 8))
        input->Show(5);
}

void CCnt3DSixItemDlg::OpenArrangementPad(IInput* input, HWND owner, CWnd* edit, const Pad& pad,
                                          bool keysFirst) {
    if (!input->Create(owner, edit, pad.keyword, 0))
        return;
    // A pad has six key slots; a null caption marks an unused one.
    auto addKeys = [&] {
        for (const PadKey& key : pad.keys)
            if (key.caption)
                input->AddKey(key.caption, key.insert);
    };
    if (keysFirst)
        addKeys();
    // A group width of 0 falls back to the number count, so a pad without its own width uses 3
    // when a draw has three numbers.
    input->SetAutoSeparator(pad.separator, pad.groupWidth ? pad.groupWidth : TriNumberCount());
    if (!keysFirst)
        addKeys();
    input->Show(5);
}

BOOL CCnt3DSixItemDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        if (id == m_shape.choose[0] || id == m_shape.choose[1]) {
            OnChooseArrangement(id);
            return TRUE;
        }
        bool onBox = false;
        // A click handled here does not reach the base class. Only an on box changes what is
        // enabled, so 保留 and 排除 need no update.
        if (RowClick(m_rows, m_shape.rows, 6, id, &onBox)) {
            if (onBox)
                UpdateControls();
            return TRUE;
        }
    }
    // The base class handles a click on the level box first; the level edit is then enabled or
    // disabled to match the box.
    BOOL handled = CBaseConditionDlg::OnCommand(wParam, lParam);
    if (id == m_shape.levelBox)
        UpdateControls();
    return handled;
}

LRESULT CCnt3DSixItemDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is the id of the edit that asks for the pad. The level edit belongs to none of the
    // six rows, so its request goes on to the base class.
    if (message == WM_INPUTHELPER && UINT(wParam) != m_shape.levelEdit)
        return OnInputHelper(wParam, lParam);
    return CBaseConditionDlg::WindowProc(message, wParam, lParam);
}
