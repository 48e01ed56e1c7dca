#include "apps/charts/VezadApp.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"
#include "toolkit/ModuleState.h"

namespace vezad {

AppState& App() {
    static AppState state;
    return state;
}

IZovPubFunc* PubFunc() {
    return App().host ? static_cast<IZovPubFunc*>(App().host->GetInterface(HOST_SVC_PUBFUNC)) : nullptr;
}

CMainFrame* EnsureMainFrame() {
    AppState& app = App();
    if (app.mainFrame && ::IsWindow(app.frameWindow))
        return app.mainFrame;
    RegisterResources();
    auto* frame = new CMainFrame;
    app.mainFrame = frame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
        // A frame whose window failed has deleted itself.
        app.mainFrame = nullptr;
        app.frameWindow = nullptr;
        return nullptr;
    }
    return frame;
}

} // namespace vezad

using vezad::App;

CVezad::CVezad() {
    vezad::EnsureMainFrame();
}

CVezad::~CVezad() {}

int CVezad::QueryInterface(void** out) {
    if (out)
        *out = static_cast<IVezad*>(this);
    return 1;
}

void CVezad::GetKey(ComponentKey* out) {
    if (out)
        *out = VezadKey();
}

int CVezad::Initialize(IZovMain* host, HWND launcher, int, int) {
    if (!host)
        return 0;
    m_launcher = launcher;
    App().host = host;
    toolkit::SetModuleHost(host);
    App().config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    App().drawData = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    App().numberPad = static_cast<IInput*>(host->GetInterface(HOST_SVC_INPUT));
    App().commands = static_cast<IZovCmd*>(host->GetInterface(HOST_SVC_COMMAND));
    App().model.Bind(host);
    if (!vezad::EnsureMainFrame())
        return 0;
    ::PostMessage(App().frameWindow, WM_SHELL_NOTIFY, 1000, 0);
    return 1;
}

void CVezad::Show(int nCmdShow) {
    if (!App().host || !::IsWindow(App().frameWindow))
        return;
    const bool maximised = ::GetWindowLong(App().frameWindow, GWL_STYLE) & WS_MAXIMIZE;
    ::ShowWindow(App().frameWindow, nCmdShow == SW_SHOW && maximised ? SW_SHOWMAXIMIZED : nCmdShow);
    if (nCmdShow)
        ::SetForegroundWindow(App().frameWindow);
}

void CVezad::Close() {
    if (::IsWindow(App().frameWindow))
        ::PostMessage(App().frameWindow, WM_CLOSE, 0, 0);
}

HWND CVezad::GetHwnd() {
    return App().mainFrame && ::IsWindow(App().frameWindow) ? App().frameWindow : nullptr;
}

BOOL CVezad::PreTranslateMessage(MSG* msg) {
    return App().mainFrame && ::IsWindow(App().frameWindow) ? App().mainFrame->PreTranslateMessage(msg)
                                                            : FALSE;
}

namespace {
int Notify(WPARAM which) {
    if (!::IsWindow(App().frameWindow))
        return 0;
    ::SendMessage(App().frameWindow, WM_SHELL_NOTIFY, which, 0);
    return 1;
}
} // namespace

int CVezad::OnDataChanged() {
    return Notify(HOST_NOTIFY_DATA_CHANGED);
}
int CVezad::OnLotteryClosing() {
    return Notify(HOST_NOTIFY_LOTTERY_CLOSING);
}
int CVezad::OnLotteryChanged() {
    return Notify(HOST_NOTIFY_LOTTERY_CHANGED);
}
int CVezad::OnSettingsChanged() {
    return Notify(HOST_NOTIFY_SETTINGS_CHANGED);
}
