/*
 * Asks the user for the two ticket counts in a small modal dialog, and shows two notices about
 * number texts. AskCodeCounts hands the caller's values in as defaults, runs the dialog and copies
 * the results back only after IDOK. The dialog's public counts carry the data both ways, and OnOK
 * changes them only once both fields have passed their checks.
 */
#include "components/codedata/CountsDlg.h"
#include "components/codedata/PartUniverse.h"
#include "platform/MessageBox.h"
#include <cstdlib>

const DialogTemplate& CCountsDlg::Template() {
    static const DialogTemplate tpl = {
        5100,
        "号码个数",
        0,
        0,
        170,
        86,
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {
            {IDC_HINT, "Static", "文本中没有号码个数，请输入每注的个数：", 8, 7, 156, 10},
            {0xFFFF, "Static", "号码个数：", 16, 25, 56, 10},
            {IDC_MAIN, "Edit", "", 74, 23, 40, 13, WS_TABSTOP | ES_AUTOHSCROLL},
            {0xFFFF, "Static", "特别号码个数：", 16, 43, 56, 10},
            {IDC_EXTRA, "Edit", "", 74, 41, 40, 13, WS_TABSTOP | ES_AUTOHSCROLL},
            {IDOK, "Button", "确定", 60, 64, 50, 15, WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 114, 64, 50, 15, WS_TABSTOP},
        }};
    return tpl;
}

CCountsDlg::CCountsDlg(int main, int extra, int maxExtraCount, CWnd* parent)
    : CBaseDialog(Template(), parent), mainCount(main), extraCount(extra), maxExtra(maxExtraCount) {}

BOOL CCountsDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    // The controls are attached first, because the digit filter and the limit of two characters
    // are set through these members.
    m_main.SubclassDlgItem(IDC_MAIN, this);
    m_extra.SubclassDlgItem(IDC_EXTRA, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_main.SetAllowedChars("0123456789");
    m_extra.SetAllowedChars("0123456789");
    m_main.LimitText(2);
    m_extra.LimitText(2);
    SetDlgItemInt(IDC_MAIN, UINT(mainCount));
    SetDlgItemInt(IDC_EXTRA, UINT(extraCount));
    // A lottery without extra numbers has nothing to choose there.
    m_extra.EnableWindow(maxExtra > 0);
    CenterWindow();
    return TRUE;
}

// An empty field counts as 0, so an empty main count is refused while an empty extra count passes.
// With maxExtra 0 the only extra count accepted is 0.
void CCountsDlg::OnOK() {
    CString main, extra;
    GetDlgItemText(IDC_MAIN, main);
    GetDlgItemText(IDC_EXTRA, extra);
    const int m = main.IsEmpty() ? 0 : std::atoi(main.GetString());
    const int e = extra.IsEmpty() ? 0 : std::atoi(extra.GetString());
    CString message;
    if (m < 1 || m > PartUniverse::kMaxValues)
        message.Format("号码个数应在1到%d之间！", PartUniverse::kMaxValues);
    else if (e < 0 || e > maxExtra)
        message.Format("特别号码个数应在0到%d之间！", maxExtra);
    if (!message.IsEmpty()) {
        MessageBox(message, "提示信息", MB_ICONINFORMATION);
        // The main field is tested first here as above, so the focus goes to the field the message
        // names.
        CWnd* wrong = m < 1 || m > PartUniverse::kMaxValues ? static_cast<CWnd*>(&m_main) : &m_extra;
        wrong->SetFocus();
        return;
    }
    mainCount = m;
    extraCount = e;
    // The base class ends the dialog, so the counts are stored before this call.
    CBaseDialog::OnOK();
}

bool AskCodeCounts(int* mainCount, int* extraCount, int maxExtra) {
    // Both pointers are input and output: they supply the defaults, and a cancel leaves their
    // values as they were.
    if (!mainCount || !extraCount)
        return false;
    CCountsDlg dialog(*mainCount, *extraCount, maxExtra, CWnd::GetActiveWindow());
    if (dialog.DoModal() != IDOK)
        return false;
    *mainCount = dialog.mainCount;
    *extraCount = dialog.extraCount;
    return true;
}

void NoticeTooManyTickets(uint64_t tickets) {
    CString message;
    // The cast gives %llu the exact type it needs, since uint64_t can be a different type of the
    // same size.
    message.Format("该号码文本将生成%llu注号码，超出了可用内存，号码没有载入。", (unsigned long long)tickets);
    ::MessageBox(::GetActiveWindow(), message, "提示信息", MB_OK | MB_ICONINFORMATION);
}

void NoticeLinesNotTaken(int lines) {
    CString message;
    message.Format("该号码文本中有%d行不能组成号码，这些行没有载入。", lines);
    ::MessageBox(::GetActiveWindow(), message, "提示信息", MB_OK | MB_ICONINFORMATION);
}
