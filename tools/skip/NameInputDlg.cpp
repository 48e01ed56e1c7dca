/*
 * Asks for one line of text and hands it back only when it is accepted. The constructor stores the
 * caption and starting text, OnInitDialog moves them into the controls, and OnOK copies the edit
 * back to m_name, so a cancel leaves the starting name.
 */
#include "tools/skip/NameInputDlg.h"
#include "tools/skip/SkipApp.h"

const DialogTemplate& CNameInputDlg::Template() {
    static const DialogTemplate tpl{
        IDD,
        "",
        0,
        0,
        180,
        62,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
        0,
        "宋体",
        9,
        {
            {0xFFFF, "Static", "请输入名字", 8, 8, 100, 10, 0},
            {IDC_NAME, "Edit", "", 8, 20, 164, 14, ES_AUTOHSCROLL | WS_TABSTOP},
            {IDOK, "Button", "确定", 70, 42, 48, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {IDCANCEL, "Button", "取消", 124, 42, 48, 14, WS_TABSTOP},
        }};
    return tpl;
}

CNameInputDlg::CNameInputDlg(CWnd* parent, const char* caption, const char* name)
    : CBaseDialog(Template(), parent), m_caption(caption ? caption : ""), m_name(name ? name : "") {}

BOOL CNameInputDlg::OnInitDialog() {
    CBaseDialog::OnInitDialog();
    m_edit.SubclassDlgItem(IDC_NAME, this);
    m_ok.SubclassDlgItem(IDOK, this);
    m_cancel.SubclassDlgItem(IDCANCEL, this);
    SetTitle(m_caption);
    m_edit.SetWindowText(m_name);
    m_edit.SetSel(0, -1);
    m_edit.SetFocus();
    // FALSE keeps the focus just given to the edit; TRUE would let the dialog manager choose the
    // control.
    return FALSE;
}

void CNameInputDlg::OnOK() {
    CString text;
    m_edit.GetWindowText(text);
    // A length of 32 passes and 33 does not; returning early keeps the dialog open.
    if (text.GetLength() > int(kMaxNameBytes)) {
        skip::Inform(this, "您输入的名字太长，请重新输入");
        return;
    }
    m_name = text;
    CBaseDialog::OnOK();
}
