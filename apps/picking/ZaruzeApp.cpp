/*
 * Connects the host to the single picking frame: Initialize takes the host and ensures the frame,
 * and later host events become window messages to it. All of this goes through one shared state
 * object, created on first use.
 */
#include "apps/picking/ZaruzeApp.h"
#include "apps/picking/MainFrame.h"
#include "apps/picking/Resources.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Messages.h"

namespace zaruze {

AppState::AppState() : FrameSlot(RegisterResources, IDR_MAINFRAME) {}

AppState& App() {
    static AppState state;
    return state;
}

IZovPubFunc* PubFunc() {
    return App().PubFunc();
}

} // namespace zaruze

using zaruze::App;

CZaruze::CZaruze() = default;
CZaruze::~CZaruze() = default;

int CZaruze::Initialize(IZovMain* host, HWND launcher) {
    // Refused before the shared state is touched.
    if (!host)
        return 0;
    App().Take(host);
    m_launcher = launcher;
    if (!App().Ensure())
        return 0;
    appframe::PostToFrame(App().frameWindow, WM_SHELL_NOTIFY, 0, 0);
    return 1;
}

int CZaruze::OnDataChanged() {
    return Notify(WM_PICKING_DATA_CHANGED, 0, 0);
}
int CZaruze::OnLotteryClosing() {
    return Notify(WM_PICKING_LOTTERY, 0, 0);
}
int CZaruze::OnLotteryChanged() {
    return Notify(WM_PICKING_LOTTERY, 0, 1);
}
int CZaruze::OnSettingsChanged() {
    return Notify(WM_PICKING_SETTINGS_CHANGED, 0, 0);
}

IFilterWnd* CZaruze::GetFilterWnd() {
    // The frame pointer is followed only while the frame is alive; otherwise the caller gets null.
    return App().Alive() ? App().mainFrame->GetFilterWnd() : nullptr;
}
