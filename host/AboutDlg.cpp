/*
 * Shows a centred box with the install name and version, filling the empty template texts when the
 * dialog opens.
 */
#include "host/AboutDlg.h"

#include "platform/Controls.h"

#include <cstdio>

namespace {

const DialogTemplate kAboutTemplate = {
    101,
    "",
    0,
    0,
    180,
    74,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    nullptr,
    0,
    {
        {CAboutDlg::IDC_NAME, "Static", "", 10, 10, 160, 12, SS_CENTER},
        {CAboutDlg::IDC_VERSION, "Static", "", 10, 26, 160, 12, SS_CENTER},
        {IDOK, "Button", "确定", 65, 50, 50, 16, WS_TABSTOP | BS_DEFPUSHBUTTON},
    },
};

} // namespace

CAboutDlg::CAboutDlg(std::string installName, std::string version, CWnd* parent)
    : CDialog(kAboutTemplate, parent), name_(std::move(installName)), version_(std::move(version)) {}

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    char text[256];
    // A long name is cut to fit the 256-byte buffer in the caption only; the name control gets the
    // whole string.
    std::snprintf(text, sizeof text, "关于 %s", name_.c_str());
    SetWindowText(text);
    SetDlgItemText(IDC_NAME, name_.c_str());
    std::snprintf(text, sizeof text, "版本 %s", version_.c_str());
    SetDlgItemText(IDC_VERSION, text);
    // TRUE leaves setting the initial focus to the dialog.
    return TRUE;
}
