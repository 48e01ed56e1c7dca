/*
 * Connects the host to the one chart frame. Initialize stores the host, binds the chart document
 * to it and makes sure the frame exists. The later calls only pass a notification code on as
 * WM_SHELL_NOTIFY.
 */
#include "apps/charts/VezadApp.h"
#include "apps/charts/MainFrame.h"
#include "apps/charts/Resources.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"

namespace vezad {

AppState::AppState() : FrameSlot(RegisterResources, IDR_MAINFRAME) {}

AppState& App() {
    static AppState state;
    return state;
}

IZovPubFunc* PubFunc() {
    return App().PubFunc();
}

} // namespace vezad

using vezad::App;

CVezad::CVezad() = default;
CVezad::~CVezad() = default;

// A null host returns 0 before any state changes; a failed Ensure returns 0 with the host already
// taken and bound.
int CVezad::Initialize(IZovMain* host, HWND launcher, int, int) {
    if (!host)
        return 0;
    m_launcher = launcher;
    App().Take(host);
    App().model.Bind(host);
    if (!App().Ensure())
        return 0;
    ::PostMessage(App().frameWindow, WM_SHELL_NOTIFY, 1000, 0);
    return 1;
}

int CVezad::OnDataChanged() {
    return Notify(WM_SHELL_NOTIFY, HOST_NOTIFY_DATA_CHANGED, 0);
}
int CVezad::OnLotteryClosing() {
    return Notify(WM_SHELL_NOTIFY, HOST_NOTIFY_LOTTERY_CLOSING, 0);
}
int CVezad::OnLotteryChanged() {
    return Notify(WM_SHELL_NOTIFY, HOST_NOTIFY_LOTTERY_CHANGED, 0);
}
int CVezad::OnSettingsChanged() {
    return Notify(WM_SHELL_NOTIFY, HOST_NOTIFY_SETTINGS_CHANGED, 0);
}
