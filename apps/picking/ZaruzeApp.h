#pragma once
#include "interfaces/IZaruze.h"
#include "platform/Types.h"

class IZovMain;
class IConfig;
class IDrawData;
class IZovCmd;
class IZovPubFunc;
class CMainFrame;

namespace zaruze {

// Module-wide state of the picking application: the host's services and the one main frame.
struct AppState {
    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IZovCmd* commands = nullptr;
    CMainFrame* mainFrame = nullptr;
    HWND frameWindow = nullptr;
};
AppState& App();
IZovPubFunc* PubFunc();

// Registers the module's menu, accelerator, tool bar and dialog resources (once).
void RegisterResources();
// The string-table text of a command: status prompt, a line break, the tool tip; null for none.
const char* CommandPrompt(UINT id);
// Creates the main frame (hidden) when none exists.
CMainFrame* EnsureMainFrame();

} // namespace zaruze

// The picking application's component: drives the one main frame for the host.
class CZaruze : public IZaruze {
public:
    CZaruze();
    ~CZaruze() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND launcher) override;
    void Show(int nCmdShow) override;
    void Close() override;
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int OnDataChanged() override;
    int OnLotteryClosing() override;
    int OnLotteryChanged() override;
    int OnSettingsChanged() override;
    IFilterWnd* GetFilterWnd() override;

private:
    HWND m_launcher = nullptr;
};
