/*
 * Holds the state shared by the module's commands: host interfaces, dialog runners, replaceable
 * hooks and the objects to release at unload. App builds the single object on first use, its
 * constructor fills the hooks, and its destructor runs the same exit handling that can be called
 * earlier.
 */
#include "components/commands/ZovCmdApp.h"
#include "components/commands/SettingsDialogs.h"
#include "components/commands/drawentry/DrawListDlg.h"
#include "components/commands/settings/SettingsRunners.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/ObjectHandle.h"
#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace zovcmd {

namespace {

// IDCANCEL makes the caller see a dialog that was not confirmed.
int NotYetAvailable(DialogRequest&) {
    ShowNotYetAvailable();
    return IDCANCEL;
}

KeyModifiers SystemModifiers() {
    // GetKeyState sets the high bit for a key held down, which makes the result negative.
    KeyModifiers m;
    m.control = GetKeyState(VK_LCONTROL) < 0 || GetKeyState(VK_RCONTROL) < 0;
    m.shift = GetKeyState(VK_LSHIFT) < 0 || GetKeyState(VK_RSHIFT) < 0;
    return m;
}

bool DesktopOpen(const std::string& osPath) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(osPath)));
}

} // namespace

void ShowNotYetAvailable() {
    HWND owner = App().host ? App().host->GetWindow(HOST_WND_LAUNCHER) : nullptr;
    MessageBox(owner, "该设置窗口尚未提供，暂时不能使用。", "提示信息", MB_OK | MB_ICONINFORMATION);
}

CZovCmdApp::CZovCmdApp() {
    ResetHooks();
}

CZovCmdApp::~CZovCmdApp() {
    ExitInstance();
}

void CZovCmdApp::ResetHooks() {
    // The placeholders go in first so that the installers can overwrite them. Installers must use
    // the object passed in, not App(), which may still be constructing it.
    for (DialogRunner& runner : dialogs)
        runner = NotYetAvailable;
    InstallSettingsDialogs(*this);
    InstallDrawEntryDialogs(*this);
    InstallAnalysisSettingDialogs(*this);
    readModifiers = SystemModifiers;
    openDocument = DesktopOpen;
}

uint32_t CZovCmdApp::AddInstance(void* object, const char* kind) {
    if (!object)
        return 0;
    // A value read back from a setting is checked against the layer's open handles (other
    // modules look the object up by its kind) and never dereferenced.
    LPARAM h = OpenObjectHandle(object, kind ? kind : "ZovCmd.instance");
    // The handle must survive the cut to 32 bits: 0x100000001 would become 1, so it is closed and
    // 0 is kept. The object is still recorded for release.
    uint32_t handle = uint32_t(h);
    if (!h || LPARAM(handle) != h) {
        // A handle that does not fit the stored 32 bits cannot be kept in a setting.
        if (h)
            CloseObjectHandle(h);
        handle = 0;
    }
    instances.push_back({object, handle});
    return handle;
}

void* CZovCmdApp::FindInstance(uint32_t handle) const {
    // Several objects may be recorded with handle 0, so 0 identifies none of them.
    if (handle == 0)
        return nullptr;
    for (const Instance& i : instances)
        if (i.handle == handle)
            return i.object;
    return nullptr;
}

void CZovCmdApp::ExitInstance() {
    // Each entry is copied and removed before its release, so a repeated call finds an empty list.
    // host must still be set here, since objects are released through it.
    while (!instances.empty()) {
        Instance last = instances.back();
        instances.pop_back();
        if (last.handle)
            CloseObjectHandle(LPARAM(last.handle));
        if (host)
            host->ReleaseInstance(&last.object);
    }
    lotteryInfo = nullptr;
}

// Zero parts are left out: 90 gives "1小时30分钟", 120 only "2小时".
CString CZovCmdApp::FormatDuration(int minutes) {
    CString text;
    if (minutes / 60 > 0)
        text.AppendFormat("%d小时", minutes / 60);
    if (minutes % 60 > 0)
        text.AppendFormat("%d分钟", minutes % 60);
    return text;
}

CZovCmdApp& App() {
    static CZovCmdApp app;
    return app;
}

} // namespace zovcmd
