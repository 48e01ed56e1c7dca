#pragma once
#include "apps/frame/AppShell.h"
#include "interfaces/IZaruze.h"

class CMainFrame;
namespace appframe {
struct CommandIds;
}

namespace zaruze {

// Module-wide state of the picking application: the host's services and the one main frame.
struct AppState : appframe::HostServices, appframe::FrameSlot<CMainFrame> {
    AppState();
};
AppState& App();
IZovPubFunc* PubFunc();

// Registers the module's menu, accelerator, tool bar and dialog resources (once).
void RegisterResources();
// The string-table text of a command: status prompt, a line break, the tool tip; null for none.
const char* CommandPrompt(UINT id);
// The picking frame's ids of the commands it shares with the chart frame.
const appframe::CommandIds& Commands();

} // namespace zaruze

// The picking application's component: drives the one main frame for the host.
class CZaruze : public appframe::FrameComponent<IZaruze, zaruze::AppState, zaruze::App, ZaruzeKey> {
public:
    // Out of line: the operations are made where the frame is known.
    CZaruze();
    ~CZaruze() override;
    int Initialize(IZovMain* host, HWND launcher) override;
    int OnDataChanged() override;
    int OnLotteryClosing() override;
    int OnLotteryChanged() override;
    int OnSettingsChanged() override;
    IFilterWnd* GetFilterWnd() override;

private:
    HWND m_launcher = nullptr;
};
