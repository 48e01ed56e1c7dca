#pragma once
#include "apps/charts/ChartModel.h"
#include "interfaces/IVezad.h"

class IConfig;
class IDrawData;
class IInput;
class IZovCmd;
class IZovPubFunc;
class CMainFrame;

namespace vezad {

// Module-wide state of the chart application: the host's services, the chart document and the
// one main frame. Only the chart thread touches it.
struct AppState {
    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IInput* numberPad = nullptr;
    IZovCmd* commands = nullptr;
    CChartModel model;
    CMainFrame* mainFrame = nullptr;
    HWND frameWindow = nullptr;
};
AppState& App();
IZovPubFunc* PubFunc();
// Creates the main frame (hidden) when none exists.
CMainFrame* EnsureMainFrame();

} // namespace vezad

// The chart application's component: drives the one main frame for the host.
class CVezad : public IVezad {
public:
    CVezad();
    ~CVezad() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND launcher, int, int) override;
    void Show(int nCmdShow) override;
    void Close() override;
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int OnDataChanged() override;
    int OnLotteryClosing() override;
    int OnLotteryChanged() override;
    int OnSettingsChanged() override;

private:
    HWND m_launcher = nullptr;
};
