#pragma once
#include "apps/charts/ChartModel.h"
#include "apps/frame/AppShell.h"
#include "interfaces/IVezad.h"

class CMainFrame;

namespace vezad {

// Module-wide state of the chart application: the host's services, the chart document and the
// one main frame. Only the chart thread touches it.
struct AppState : appframe::HostServices, appframe::FrameSlot<CMainFrame> {
    AppState();
    CChartModel model;
};
AppState& App();
IZovPubFunc* PubFunc();

} // namespace vezad

// The chart application's component: drives the one main frame for the host.
class CVezad : public appframe::FrameComponent<IVezad, vezad::AppState, vezad::App, VezadKey> {
public:
    // Out of line: the operations are made where the frame is known.
    CVezad();
    ~CVezad() override;
    int Initialize(IZovMain* host, HWND launcher, int, int) override;
    int OnDataChanged() override;
    int OnLotteryClosing() override;
    int OnLotteryChanged() override;
    int OnSettingsChanged() override;

private:
    HWND m_launcher = nullptr;
};
