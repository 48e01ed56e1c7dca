/*
 * Lets the user retype the name of a condition or of a raw record, and stores it when OK is
 * pressed. CurrentName is where the old name is read: it fills the box at the start and is what
 * OnOK compares the typed text with. The caller sets m_condition or m_record before the dialog
 * opens; the condition wins when both are set.
 */
#include "components/filter/ConditionNameDlg.h"
#include "interfaces/ConditionCatalogue.h"
#include "toolkit/condition/GbkText.h"

namespace {

const DialogTemplate& NameTemplate() {
    static const DialogTemplate tpl{
        CConditionNameDlg::IDD,
        "条件名修改",
        0,
        0,
        196,
        64,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        0,
        "宋体",
        9,
        {
            {0xFFFF, "Static", "请输入条件名：", 7, 9, 60, 10, 0},
            {CConditionNameDlg::IDC_NAME, "Edit", "", 68, 7, 121, 14,
             ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
            {IDOK, "Button", "确定", 22, 40, 50, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 78, 40, 50, 16, BS_PUSHBUTTON | WS_TABSTOP},
            {CConditionNameDlg::IDC_DEFAULT, "Button", "默认", 134, 40, 50, 16, BS_PUSHBUTTON | WS_TABSTOP},
        }};
    return tpl;
}

} // namespace

CConditionNameDlg::CConditionNameDlg(CWnd* parent) : CBaseDialog(NameTemplate(), parent) {}

CString CConditionNameDlg::CurrentName() const {
    if (m_condition)
        return CString(m_condition->GetName(COND_WHOLE));
    // The name field holds 32 bytes with its terminator, so at most 31 are read even if no
    // terminator is found.
    if (m_record)
        return CString(reinterpret_cast<const char*>(m_record + 2),
                       int(gbk::FitLength(reinterpret_cast<const char*>(m_record + 2), 31)));
    return CString();
}

BOOL CConditionNameDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_NAME, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    // This limits typing only; text put in by SetWindowText is not cut by it.
    m_edit.LimitText(kMaxName);
    m_edit.SetWindowText(CurrentName());
    m_ok.EnableWindow(m_edit.GetWindowTextLength() > 0);
    return TRUE;
}

BOOL CConditionNameDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_DEFAULT && HIWORD(wParam) == BN_CLICKED) {
        // A record, or a condition without a descriptor, has no default name, so its present name
        // comes back. Nothing is stored before OK.
        ConditionDescriptor* d = m_condition ? m_condition->GetDescriptor() : nullptr;
        m_edit.SetWindowText(d ? CString(d->name) : CurrentName());
        m_ok.EnableWindow(TRUE);
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_NAME && HIWORD(wParam) == EN_CHANGE) {
        m_ok.EnableWindow(m_edit.GetWindowTextLength() > 0);
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CConditionNameDlg::OnOK() {
    CString text;
    m_edit.GetWindowText(text);
    if (text.IsEmpty())
        return;
    // An unchanged name closes as a cancel, so a caller testing for IDOK does no needless update.
    if (text == CurrentName()) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_condition)
        m_condition->SetName(text, COND_WHOLE);
    else if (m_record)
        gbk::CopyField(reinterpret_cast<char*>(m_record + 2), 32, text);
    EndDialog(IDOK);
}
