#include "tools/three/BigBaseNameFormatDlg.h"
#include "platform/MessageBox.h"

const DialogTemplate& CBigBaseNameFormatDlg::Template() {
    static const DialogTemplate tpl = {
        IDD,
        "大底名称格式设置",
        0,
        0,
        159,
        57,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
        0,
        "宋体",
        9,
        {
            {0xFFFF, "Static", "名称", 12, 12, 20, 10},
            {IDC_SEPARATOR1, "Edit", "", 36, 10, 16, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {0xFFFF, "Static", "期号", 58, 12, 20, 10},
            {IDC_SEPARATOR2, "Edit", "", 82, 10, 16, 13, ES_AUTOHSCROLL | WS_TABSTOP},
            {0xFFFF, "Static", "注数", 104, 12, 20, 10},
            {IDC_DEFAULT, "Button", "默认", 8, 36, 44, 15, WS_TABSTOP},
            {IDOK, "Button", "确定", 57, 36, 44, 15, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 106, 36, 44, 15, WS_TABSTOP},
        }};
    return tpl;
}

CBigBaseNameFormatDlg::CBigBaseNameFormatDlg(CWnd* parent) : CBaseDialog(Template(), parent) {}

BOOL CBigBaseNameFormatDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_first.SubclassDlgItem(IDC_SEPARATOR1, this);
    m_second.SubclassDlgItem(IDC_SEPARATOR2, this);
    m_default.SubclassDlgItem(IDC_DEFAULT, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    m_first.LimitText(1);
    m_second.LimitText(1);
    const char first[2] = {m_separator1, 0}, second[2] = {m_separator2, 0};
    m_first.SetWindowText(first);
    m_second.SetWindowText(second);
    UpdateOk();
    return TRUE;
}

void CBigBaseNameFormatDlg::UpdateOk() {
    CString a, b;
    m_first.GetWindowText(a);
    m_second.GetWindowText(b);
    m_ok.EnableWindow(!a.IsEmpty() && !b.IsEmpty());
}

BOOL CBigBaseNameFormatDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam), code = HIWORD(wParam);
    if (code == EN_CHANGE && (id == IDC_SEPARATOR1 || id == IDC_SEPARATOR2)) {
        UpdateOk();
        return TRUE;
    }
    if (id == IDC_DEFAULT && code == BN_CLICKED) {
        m_first.SetWindowText("-");
        m_second.SetWindowText("-");
        UpdateOk();
        return TRUE;
    }
    return CBaseDialog::OnCommand(wParam, lParam);
}

void CBigBaseNameFormatDlg::OnOK() {
    CString a, b;
    m_first.GetWindowText(a);
    m_second.GetWindowText(b);
    if (a.GetLength() != 1 || b.GetLength() != 1) {
        ::MessageBox(GetSafeHwnd(), "格式设置不正确，每个位置必须为1个字符", "提示信息",
                     MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_separator1 = a[0];
    m_separator2 = b[0];
    CBaseDialog::OnOK();
}
