/*
 * Builds the toy condition's dialog in code and moves item settings between its controls and the
 * data passed in and out. Ctl(n, part) names the controls of item n: parts 1 to 3 are the enable,
 * keep and tolerance boxes, 4 and 5 the value. ShowSub fills them, GetSubState and GetSubData read
 * them back. An entry in m_instances makes an item answer with made-up instances instead of its
 * controls. Edit, at the end, runs the dialog on a condition's record.
 */
#include "toolkit/tests/condition/ToyConditionDlg.h"
#include <cstring>
#include "toolkit/tests/condition/ToyCondition.h"

namespace {

std::vector<DialogItem> ToyItems() {
    std::vector<DialogItem> items;
    const char* names[4] = {"", "奇偶", "号码", "大小"};
    const char* maps[4][2] = {{}, {"奇", "偶"}, {}, {"大", "小"}};
    // Index 0 of the arrays is unused, so n is the item id; rows lie 22 units apart, at 10, 32 and
    // 54.
    for (int n = 1; n <= 3; ++n) {
        short y = short(10 + 22 * (n - 1));
        items.push_back({UINT(CToyConditionDlg::Ctl(n, 1)), "Button", names[n], 8, y, 44, 12, BS_CHECKBOX | WS_TABSTOP});
        items.push_back({UINT(CToyConditionDlg::Ctl(n, 2)), "Button", "保留", 56, y, 34, 12, BS_CHECKBOX});
        items.push_back({UINT(CToyConditionDlg::Ctl(n, 3)), "Button", "容错", 92, y, 34, 12, BS_CHECKBOX});
        if (n == 2) {
            items.push_back({UINT(CToyConditionDlg::Ctl(n, 4)), "Edit", "", 130, y, 80, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
        } else {
            items.push_back({UINT(CToyConditionDlg::Ctl(n, 4)), "Button", maps[n][0], 130, y, 30, 12, BS_CHECKBOX});
            items.push_back({UINT(CToyConditionDlg::Ctl(n, 5)), "Button", maps[n][1], 164, y, 30, 12, BS_CHECKBOX});
        }
    }
    items.push_back({CToyConditionDlg::IDC_LEVEL_BOX, "Button", "本级容错", 8, 78, 44, 12, BS_CHECKBOX});
    items.push_back({CToyConditionDlg::IDC_LEVEL_EDIT, "Edit", "", 56, 77, 80, 13, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP});
    items.push_back({IDOK, "Button", "加入列表", 110, 100, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP});
    items.push_back({IDCANCEL, "Button", "退出", 166, 100, 50, 16, BS_PUSHBUTTON | WS_TABSTOP});
    return items;
}

const DialogTemplate& ToyTemplate() {
    static const DialogTemplate tpl{7999, "玩具条件设置", 0, 0, 224, 124,
                                    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, "宋体", 9, ToyItems()};
    return tpl;
}

}  // namespace

CToyConditionDlg::CToyConditionDlg(CWnd* parent) : CBaseConditionDlg(ToyTemplate(), parent) {}

// The wrappers are attached and the level pointers set before the base class's OnInitDialog, so
// that it finds working controls.
BOOL CToyConditionDlg::OnInitDialog() {
    for (int n = 1; n <= 3; ++n)
        for (int part = 1; part <= 5; ++part) {
            // Item 2 has an edit at part 4 and nothing at part 5, so these two boxes stay without
            // a window; ResetControls tests the handle for that reason.
            if (n == 2 && part >= 4)
                continue;
            m_box[n][part].SubclassDlgItem(UINT(Ctl(n, part)), this);
        }
    m_typed.SubclassDlgItem(UINT(Ctl(2, 4)), this);
    m_levelBox.SubclassDlgItem(IDC_LEVEL_BOX, this);
    m_levelEdit.SubclassDlgItem(IDC_LEVEL_EDIT, this);
    m_pLevelToleranceBox = &m_levelBox;
    m_pLevelToleranceEdit = &m_levelEdit;
    return CBaseConditionDlg::OnInitDialog();
}

int CToyConditionDlg::GetSubInstanceCount(int subId, int* count) {
    auto it = m_instances.find(subId);
    if (it == m_instances.end())
        return CBaseConditionDlg::GetSubInstanceCount(subId, count);
    *count = it->second;
    // Restarts the counter that GetSubData uses to choose the byte it sets.
    m_nCurInstance = 0;
    return 1;
}

void CToyConditionDlg::ResetControls() {
    for (int n = 1; n <= 3; ++n)
        for (int part = 1; part <= 5; ++part)
            if (m_box[n][part].GetSafeHwnd())
                m_box[n][part].SetCheck(0);
    m_typed.SetWindowText("");
}

void CToyConditionDlg::ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE) {
    if (subId < 1 || subId > 3)
        return;
    m_box[subId][1].SetCheck(enabled);
    m_box[subId][2].SetCheck(keep);
    m_box[subId][3].SetCheck(inTolerance);
    // Typed text is taken as zero-terminated; the other items bring two flag bytes, in the order
    // of the boxes.
    if (subId == 2) {
        m_typed.SetWindowText(data ? reinterpret_cast<const char*>(data) : "");
    } else if (data) {
        m_box[subId][4].SetCheck(data[0]);
        m_box[subId][5].SetCheck(data[1]);
    }
}

// Items in m_instances report all three states as set, whatever the boxes show. For an unknown id
// the outputs stay untouched.
int CToyConditionDlg::GetSubState(int subId, int* keep, int* inTolerance) {
    if (m_instances.count(subId)) {
        *keep = 1;
        *inTolerance = 1;
        return 1;
    }
    if (subId < 1 || subId > 3)
        return 0;
    *keep = m_box[subId][2].GetCheck() ? 1 : 0;
    *inTolerance = m_box[subId][3].GetCheck() ? 1 : 0;
    return m_box[subId][1].GetCheck() ? 1 : 0;
}

int CToyConditionDlg::GetSubData(int subId, BYTE** data, BYTE* format) {
    *format = 1;
    // Instances alternate: 0 sets byte 0, 1 sets byte 1, 2 sets byte 0 again. The other byte is
    // not written, nor is the terminator of the text below, so both count on zeroed memory from
    // ZovAlloc.
    if (m_instances.count(subId)) {
        *data = static_cast<BYTE*>(ZovAlloc(2));
        (*data)[m_nCurInstance % 2] = 1;
        return 2;
    }
    if (subId == 2) {
        CString text;
        m_typed.GetWindowText(text);
        if (text.IsEmpty())
            return 0;
        *data = static_cast<BYTE*>(ZovAlloc(size_t(text.GetLength()) + 1));
        std::memcpy(*data, (const char*)text, size_t(text.GetLength()));
        return text.GetLength() + 1;
    }
    if (subId != 1 && subId != 3)
        return 0;
    BYTE a = m_box[subId][4].GetCheck() ? 1 : 0, b = m_box[subId][5].GetCheck() ? 1 : 0;
    // With neither box set there is no data: 0 is returned and nothing allocated.
    if (!a && !b)
        return 0;
    *data = static_cast<BYTE*>(ZovAlloc(2));
    (*data)[0] = a;
    (*data)[1] = b;
    return 2;
}

CWnd* CToyConditionDlg::GetSubText(int subId) {
    return subId == 2 ? &m_typed : nullptr;
}

int CToyCondition::Edit() {
    CToyConditionDlg dlg;
    // Set before DoModal, which runs OnInitDialog. The dialog gets the address of the record, not
    // a copy.
    dlg.m_pRecord = &m_record;
    dlg.m_pDescriptor = m_descriptor;
    dlg.m_pAnalyser = m_analyser;
    dlg.m_pCondition = this;
    return int(dlg.DoModal());
}
