#pragma once
#include "platform/Dialog.h"
#include "upgrade/programs/UpgradeControls.h"
#include <string>

// The network settings dialog of the upgrade programs: how the suite reaches its server.
class CNetSettingsDlg : public CUpgradeDialog {
public:
    enum : UINT {
        IDC_SYSTEM = 1006,
        IDC_DIRECT = 1007,
        IDC_PROXY = 1008,
        IDC_VERIFY = 1009,
        IDC_ADDRESS = 1010,
        IDC_PORT = 1011,
        IDC_USER = 1012,
        IDC_PASSWORD = 1013,
        IDC_PASSWORD_LABEL = 1014,
        IDC_USER_LABEL = 1015,
        IDC_PORT_LABEL = 1016,
        IDC_ADDRESS_LABEL = 1017,
        IDC_GROUP = 1018,
        IDC_PASSWORD_NOTE = 1019 // where the password is kept
    };
    // The note under the password: no Secret Service runs, or one does.
    static const char kPasswordInFile[];
    static const char kPasswordInService[];
    explicit CNetSettingsDlg(CWnd* parent = nullptr);

    int m_nConnectType = -1;
    CString m_strAddress;
    UINT m_nPort = 0;
    int m_nNeedVerify = 0;
    CString m_strUser;
    CString m_strPassword; // held only while the dialog runs

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void UpdateControls();

    // Reads [NETSETTINGS2007] of userIni (the password from the Secret Service or RXSecret.ini in
    // folder), runs the dialog and stores the choice on OK. IDOK or IDCANCEL.
    static int Edit(const std::string& userIni, const std::string& folder, CWnd* parent);

private:
    CUpgradeEdit m_edits[4];
    CUpgradeButton m_buttons[2];
};
