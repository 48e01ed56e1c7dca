#include "apps/picking/ZaruzeApp.h"
#include "apps/picking/MainFrame.h"
#include "apps/picking/Resources.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovCmd.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "interfaces/Messages.h"
#include "toolkit/ComponentFactory.h"
#include "toolkit/ModuleState.h"

namespace zaruze {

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
        // A frame whose window was made and then failed has deleted itself; one without a window
        // is left as it is rather than risk deleting it twice.
        app.mainFrame = nullptr;
        app.frameWindow = nullptr;
        return nullptr;
    }
    return frame;
}

} // namespace zaruze

using zaruze::App;

CZaruze::CZaruze() {
    zaruze::EnsureMainFrame();
}

CZaruze::~CZaruze() {}

int CZaruze::QueryInterface(void** out) {
    if (out)
        *out = static_cast<IZaruze*>(this);
    return 1;
}

void CZaruze::GetKey(ComponentKey* out) {
    if (out)
        *out = ZaruzeKey();
}

int CZaruze::Initialize(IZovMain* host, HWND launcher) {
    if (!host)
        return 0;
    App().host = host;
    toolkit::SetModuleHost(host);
    m_launcher = launcher;
    App().config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    App().drawData = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    App().commands = static_cast<IZovCmd*>(host->GetInterface(HOST_SVC_COMMAND));
    if (!zaruze::EnsureMainFrame())
        return 0;
    if (::IsWindow(App().frameWindow))
        ::PostMessage(App().frameWindow, WM_SHELL_NOTIFY, 0, 0);
    return 1;
}

void CZaruze::Show(int nCmdShow) {
    if (!m_launcher || !::IsWindow(App().frameWindow))
        return;
    const bool maximised = ::GetWindowLong(App().frameWindow, GWL_STYLE) & WS_MAXIMIZE;
    ::ShowWindow(App().frameWindow, nCmdShow == SW_SHOW && maximised ? SW_SHOWMAXIMIZED : nCmdShow);
    if (nCmdShow)
        ::SetForegroundWindow(App().frameWindow);
}

void CZaruze::Close() {
    if (::IsWindow(App().frameWindow))
        ::PostMessage(App().frameWindow, WM_CLOSE, 0, 0);
}

HWND CZaruze::GetHwnd() {
    return App().mainFrame && ::IsWindow(App().frameWindow) ? App().frameWindow : nullptr;
}

BOOL CZaruze::PreTranslateMessage(MSG* msg) {
    return App().mainFrame && ::IsWindow(App().frameWindow) ? App().mainFrame->PreTranslateMessage(msg)
                                                            : FALSE;
}

namespace {
int SendToFrame(UINT message, LPARAM lParam = 0) {
    if (!::IsWindow(App().frameWindow))
        return 0;
    ::SendMessage(App().frameWindow, message, 0, lParam);
    return 1;
}
} // namespace

int CZaruze::OnDataChanged() {
    return SendToFrame(WM_PICKING_DATA_CHANGED);
}
int CZaruze::OnLotteryClosing() {
    return SendToFrame(WM_PICKING_LOTTERY, 0);
}
int CZaruze::OnLotteryChanged() {
    return SendToFrame(WM_PICKING_LOTTERY, 1);
}
int CZaruze::OnSettingsChanged() {
    return SendToFrame(WM_PICKING_SETTINGS_CHANGED);
}

IFilterWnd* CZaruze::GetFilterWnd() {
    return App().mainFrame && ::IsWindow(App().frameWindow) ? App().mainFrame->GetFilterWnd() : nullptr;
}
