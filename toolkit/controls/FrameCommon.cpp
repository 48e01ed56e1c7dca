/*
 * Builds and fills the parts that main windows have in common: status panes, caption, icon, system
 * menu, and the programs started from them. Nothing is kept here between calls; the icon handle
 * stays with the caller. A null config or command component is allowed and leads to an empty
 * value, a skipped step or a message. CreateStatusPanes has to succeed before ShowDrawInfo has
 * panes to fill.
 */
#include "toolkit/controls/FrameCommon.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/Dc.h"
#include "platform/Icon.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/BaseStatusBar.h"
#include "toolkit/controls/BaseToolBar.h"
#include "toolkit/controls/Skin.h"

namespace frame {
namespace {
int IsEnabled(IZovCmd* commands, int capability) {
    return commands ? commands->IsEnabled(capability) : 0;
}
} // namespace

BOOL CreateStatusPanes(CBaseStatusBar& bar, CWnd* frame, const char* siteText) {
    if (!bar.Create(frame))
        return FALSE;
    const UINT panes[3] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
    bar.SetIndicators(panes, 3);
    bar.ResetPaneColors();
    // The width of 200 is only a start: ShowDrawInfo fits pane 0 to its text later.
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NORMAL, 200);
    bar.SetPaneInfo(1, ID_SEPARATOR, SBPS_STRETCH, 0);
    bar.SetPaneTextColor(0, RGB(0, 0, 255));
    bar.SetPaneTextColor(1, RGB(255, 0, 0));
    bar.SetPaneInfo(2, ID_SEPARATOR, SBPS_POPOUT, bar.PaneWidthFor(siteText, true));
    bar.SetPaneText(2, siteText);
    return TRUE;
}

void ShowDrawInfo(CBaseStatusBar& bar, IZovPubFunc* pub) {
    if (!pub || !bar.GetSafeHwnd())
        return;
    char text0[DRAWINFO_TEXT_SIZE] = {}, text1[DRAWINFO_NEXT_SIZE] = {};
    pub->FormatDrawInfo(text0, text1);
    bar.SetPaneText(0, text0);
    bar.SetPaneText(1, text1);
    bar.SetPaneInfo(0, ID_SEPARATOR, SBPS_POPOUT, bar.PaneWidthFor(text0, false));
}

// The file name is appended directly, so the install folder must end in its separator. The buffer
// holds at most 511 bytes of the value.
CString SystemSetting(IConfig* config, const char* key) {
    const char* folder = config ? config->GetPath(CFG_PATH_INSTALL) : nullptr;
    if (!folder)
        return "";
    char buffer[512] = {};
    GetPrivateProfileString("MAIN", key, "", buffer, sizeof buffer, CString(folder) + "RXSystem.ini");
    CString value = buffer;
    value.Trim();
    return value;
}

// Positions are deleted from the higher to the lower so that those still to come stay valid. With
// neither mode nor play type, entry 3 goes, then entry 2, and the separator that stood at 4 has
// moved to 2 for the third call. Without a command component all five entries go. Call it once per
// menu, since a second run would delete whatever has moved up.
void PruneSystemMenu(CMenu* system, IZovCmd* commands) {
    if (!system)
        return;
    const bool mode = IsEnabled(commands, CMD_CAP_ANALYSIS_MODE),
               play = IsEnabled(commands, CMD_CAP_PLAY_TYPE);
    if (!mode)
        system->DeleteMenu(3, MF_BYPOSITION);
    if (!play)
        system->DeleteMenu(2, MF_BYPOSITION);
    if (!mode && !play)
        system->DeleteMenu(2, MF_BYPOSITION);
    if (!IsEnabled(commands, CMD_CAP_LOTTERY)) {
        system->DeleteMenu(0, MF_BYPOSITION);
        system->DeleteMenu(0, MF_BYPOSITION);
    }
}

void ShowIdentity(CBaseFrameWnd& frame, IConfig* config, HICON* icon, const char* appName) {
    const char* images = config ? config->GetPath(CFG_PATH_IMAGE) : nullptr;
    // A missing icon file leaves the desktop's icon.
    if (!*icon && (*icon = LoadIconFile(CString(images ? images : "") + "ZovMain.ico"))) {
        SetWindowIcon(frame.m_hWnd, *icon, TRUE);
        SetWindowIcon(frame.m_hWnd, *icon, FALSE);
    }
    if (config) {
        char name[128] = {}, version[32] = {};
        config->GetInstallName(name);
        config->GetVersion(version, nullptr);
        CString caption;
        caption.Format("%s V%s", name, version);
        if (appName)
            caption += CString(" - ") + appName;
        frame.SetCaption(caption);
    }
}

// ShellExecute reports success by a value above 32. A null or empty folder skips the start and
// goes straight to the message.
BOOL StartUpdateAssistant(HWND owner, const char* installFolder, const char* arguments) {
    // "Update" beside it is the upgrade folder; the program is "Update.exe". The layer starts a
    // program only by its absolute path and with no shell in between.
    if (installFolder && *installFolder &&
        intptr_t(ShellExecute(owner, "open", CString(installFolder) + "Update.exe", arguments, installFolder,
                              SW_SHOWNORMAL)) > 32)
        return TRUE;
    ::MessageBox(owner, "无法启动在线升级程序。", "提示信息", MB_OK | MB_ICONINFORMATION);
    return FALSE;
}

void OpenUpdateProgram(CWnd* frame, IConfig* config) {
    StartUpdateAssistant(frame->m_hWnd, config ? config->GetPath(CFG_PATH_INSTALL) : nullptr, nullptr);
}

void OpenSupportMail(CWnd* frame, IConfig* config) {
    // Find gives -1 without an @ and 0 for "@b", and both are refused; "a@b" gives 1 and passes.
    // In a mail link ? and & would begin further fields such as a subject.
    const CString mail = SystemSetting(config, "SupportMail");
    // Only an address: the mail link cannot carry anything the shell would run.
    if (mail.IsEmpty() || mail.FindOneOf(" \t\"'<>?&") >= 0 || mail.Find('@') <= 0) {
        ::MessageBox(frame->m_hWnd, "没有设置联系邮箱（RXSystem.ini 的 SupportMail），无法发送邮件。", "提示信息",
                     MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (intptr_t(ShellExecute(frame->m_hWnd, "open", "mailto:" + mail, nullptr, nullptr, SW_SHOWNORMAL)) <= 32)
        ::MessageBox(frame->m_hWnd, "无法打开邮件程序，请直接发邮件到 " + mail + "。", "提示信息",
                     MB_OK | MB_ICONINFORMATION);
}

} // namespace frame
