/*
 * Shows a dialog for choosing among system settings, a direct connection and a proxy, and stores
 * the confirmed choice in an ini file. The static entry method fills the dialog's members from the
 * file, runs it modally and copies the members into a settings object to be saved. While the
 * dialog is open, the data exchange carries most values between members and controls, and a click
 * on a radio button or the check box re-reads them to decide which fields are enabled. The proxy
 * address stays outside that exchange and is moved by hand.
 */
#include "upgrade/programs/NetSettingsDlg.h"
#include "components/services/download/NetSettings.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace {

// Proxy fields start disabled; UpdateControls enables them once the loaded kind and check box are
// known.
constexpr DWORD kEdit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | WS_DISABLED;
constexpr DWORD kLabel = WS_DISABLED;
constexpr UINT kMaxPort = 999999999;
constexpr int kMaxText = 120;

// The radio group begins at the WS_GROUP of the first button and ends at the WS_GROUP of the
// address label, so DDX_Radio counts exactly three buttons. The note under the password is empty
// here because its text depends on where the password is kept.
const DialogTemplate kNetTemplate = {
    129,
    "网络设置",
    0,
    0,
    246,
    198,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {
        {CNetSettingsDlg::IDC_GROUP, "Button", "请选择连接Internet网的方式", 7, 7, 232, 162, BS_GROUPBOX},
        {CNetSettingsDlg::IDC_SYSTEM, "Button", "使用当前的IE设置（推荐使用）", 17, 21, 210, 10,
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {CNetSettingsDlg::IDC_DIRECT, "Button", "通过局域网或专用线路直接连接Internet网", 17, 35, 210, 10,
         BS_AUTORADIOBUTTON},
        {CNetSettingsDlg::IDC_PROXY, "Button", "使用代理服务器连接Internet网", 17, 49, 210, 10,
         BS_AUTORADIOBUTTON},
        {CNetSettingsDlg::IDC_ADDRESS_LABEL, "Static", "代理服务器IP地址：", 29, 66, 76, 8,
         kLabel | WS_GROUP},
        {CNetSettingsDlg::IDC_ADDRESS, "Edit", "", 107, 64, 100, 12, kEdit},
        {CNetSettingsDlg::IDC_PORT_LABEL, "Static", "代理服务器端口号：", 29, 82, 76, 8, kLabel},
        {CNetSettingsDlg::IDC_PORT, "Edit", "", 107, 80, 50, 12, kEdit | ES_NUMBER},
        {CNetSettingsDlg::IDC_VERIFY, "Button", "需要身份验证", 29, 97, 100, 10,
         BS_AUTOCHECKBOX | WS_TABSTOP | WS_DISABLED},
        {CNetSettingsDlg::IDC_USER_LABEL, "Static", "用户名：", 41, 113, 60, 8, kLabel},
        {CNetSettingsDlg::IDC_USER, "Edit", "", 107, 111, 100, 12, kEdit},
        {CNetSettingsDlg::IDC_PASSWORD_LABEL, "Static", "密码：", 41, 129, 60, 8, kLabel},
        {CNetSettingsDlg::IDC_PASSWORD, "Edit", "", 107, 127, 100, 12, kEdit | ES_PASSWORD},
        {CNetSettingsDlg::IDC_PASSWORD_NOTE, "Static", "", 41, 143, 190, 22, kLabel},
        {IDOK, "Button", "确定", 135, 177, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "取消", 189, 177, 50, 14, WS_TABSTOP},
    },
};

} // namespace

const char CNetSettingsDlg::kPasswordInFile[] =
    "未找到系统的密码保管服务：密码将以明文保存在只有您能读取的 RXSecret.ini 文件中。";
const char CNetSettingsDlg::kPasswordInService[] = "密码保存在系统的密码保管服务中。";

namespace {

// Returns at most 127 bytes, as the buffer also holds the terminator; a longer value in the file
// is cut.
std::string Text(const char* key, const char* def, const std::string& file) {
    char buffer[128] = {};
    GetPrivateProfileString("NETSETTINGS2007", key, def, buffer, sizeof buffer, file.c_str());
    return buffer;
}

} // namespace

CNetSettingsDlg::CNetSettingsDlg(CWnd* parent) : CUpgradeDialog(kNetTemplate, parent) {}

BOOL CNetSettingsDlg::OnInitDialog() {
    CUpgradeDialog::OnInitDialog();
    const UINT edits[] = {IDC_ADDRESS, IDC_PORT, IDC_USER, IDC_PASSWORD};
    for (int i = 0; i < 4; ++i)
        m_edits[i].SubclassDlgItem(edits[i], this);
    m_buttons[0].SubclassDlgItem(IDOK, this);
    m_buttons[1].SubclassDlgItem(IDCANCEL, this);
    SetDlgItemText(IDC_ADDRESS, m_strAddress);
    SetDlgItemText(IDC_PASSWORD_NOTE,
                   NetSettings::PasswordKeptInFile() ? kPasswordInFile : kPasswordInService);
    CenterWindow();
    // The template disables all proxy fields, so a stored proxy choice needs this call to make
    // them usable. It reads the controls back and therefore comes after they are filled.
    UpdateControls();
    return TRUE;
}

// Runs in both directions; the limits below apply only when values travel from the controls to the
// members.
void CNetSettingsDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, IDC_SYSTEM, m_nConnectType);
    DDX_Check(dx, IDC_VERIFY, m_nNeedVerify);
    DDX_Text(dx, IDC_PORT, m_nPort);
    DDX_Text(dx, IDC_USER, m_strUser);
    DDX_Text(dx, IDC_PASSWORD, m_strPassword);
    if (!dx->m_bSaveAndValidate)
        return;
    // The standard validation: the first value out of its limits keeps the dialog open.
    if (m_nPort > kMaxPort) {
        MessageBox("请输入一个介于 0 和 999999999 之间的整数。", nullptr, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
        // Leaving here gives one message per pass, even when a text is too long as well.
        return;
    }
    if (m_strUser.GetLength() > kMaxText || m_strPassword.GetLength() > kMaxText) {
        MessageBox("请输入不超过 120 个字符。", nullptr, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

void CNetSettingsDlg::UpdateControls() {
    UpdateData(TRUE);
    // Any kind other than 0 and 1 counts as proxy, including -1 for no selected button.
    const bool proxy = m_nConnectType != 0 && m_nConnectType != 1;
    const bool verify = proxy && m_nNeedVerify;
    for (UINT id : {IDC_ADDRESS_LABEL, IDC_PORT_LABEL, IDC_ADDRESS, IDC_PORT, IDC_VERIFY})
        GetDlgItem(id)->EnableWindow(proxy);
    for (UINT id : {IDC_USER_LABEL, IDC_PASSWORD_LABEL, IDC_USER, IDC_PASSWORD, IDC_PASSWORD_NOTE})
        GetDlgItem(id)->EnableWindow(verify);
}

BOOL CNetSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        // The radio ids are consecutive, so the distance from the first is the stored kind: 1008 -
        // 1006 = 2 for the proxy.
        if (id >= IDC_SYSTEM && id <= IDC_PROXY) {
            // The values taken at the last update go back into the fields.
            m_nConnectType = static_cast<int>(id - IDC_SYSTEM);
            UpdateData(FALSE);
            UpdateControls();
            return TRUE;
        }
        if (id == IDC_VERIFY) {
            UpdateControls();
            return TRUE;
        }
    }
    return CUpgradeDialog::OnCommand(wParam, lParam);
}

void CNetSettingsDlg::OnOK() {
    // DoDataExchange does not carry the address, so it is fetched here. A value out of its limits
    // makes UpdateData fail, and the dialog stays open.
    GetDlgItemText(IDC_ADDRESS, m_strAddress);
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

int CNetSettingsDlg::Edit(const std::string& userIni, const std::string& folder, CWnd* parent) {
    // Supplies the password only; the other values come straight from the ini file.
    const NetSettings stored = NetSettings::Load(userIni, folder);
    CNetSettingsDlg dlg(parent);
    dlg.m_nConnectType =
        static_cast<int>(GetPrivateProfileInt("NETSETTINGS2007", "ConnectType", 0, userIni.c_str()));
    dlg.m_strAddress = Text("IP", "0.0.0.0", userIni).c_str();
    dlg.m_nPort = GetPrivateProfileInt("NETSETTINGS2007", "Port", 0, userIni.c_str());
    dlg.m_nNeedVerify = GetPrivateProfileInt("NETSETTINGS2007", "NeedVerify", 0, userIni.c_str()) ? 1 : 0;
    dlg.m_strUser = Text("Username", "", userIni).c_str();
    // The stored password is read for kind 2 with verification only (that is when it is kept).
    dlg.m_strPassword = stored.connectType == 2 ? stored.password.c_str() : "";
    if (dlg.DoModal() != IDOK)
        return IDCANCEL;
    NetSettings chosen;
    chosen.connectType = dlg.m_nConnectType;
    chosen.ip = dlg.m_strAddress.GetString();
    // OK requires the limit check to pass, so the port is at most 999999999 and fits an int.
    chosen.port = static_cast<int>(dlg.m_nPort);
    chosen.needVerify = dlg.m_nNeedVerify != 0;
    chosen.user = dlg.m_strUser.GetString();
    chosen.password = dlg.m_strPassword.GetString();
    // A failed save is reported, yet the result is still IDOK: it tells that the user confirmed,
    // not that the file was written.
    if (!chosen.Save(userIni, folder))
        ::MessageBox(parent ? parent->GetSafeHwnd() : nullptr, "保存网络设置失败，请检查权限！", "网络设置",
                     MB_OK | MB_ICONERROR);
    return IDOK;
}
