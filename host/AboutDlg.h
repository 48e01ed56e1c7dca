#pragma once
#include "platform/Dialog.h"

#include <string>

// "关于 <install name>": the install name and its version.
class CAboutDlg : public CDialog {
public:
    enum : UINT { IDC_NAME = 1201, IDC_VERSION = 1202 };
    CAboutDlg(std::string installName, std::string version, CWnd* parent);
    BOOL OnInitDialog() override;

private:
    std::string name_, version_;
};
