#pragma once
#include "platform/Gdi.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseGroupBox.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CHostCore;

// The launcher: the modal dialog whose loop is the host's main loop. It shows the current
// lottery and its latest draw and starts every command a user runs from the host.
class CLauncherDlg : public CBaseDialog {
public:
    enum : UINT {
        IDC_LOTTERY = 1001,
        IDC_LATEST = 1002,
        IDC_NOTE = 1003,
        IDC_NUMBERS = 1004,
        IDC_PANEL = 1005,
        IDC_GROUP_APPS = 1006,
        IDC_GROUP_LOTTERY = 1007,
        IDC_GROUP_DATA = 1008,
        IDC_GROUP_SETTINGS = 1009,
        IDC_CHART = 1010,
        IDC_PICKING = 1011,
        IDC_DOWNLOAD = 1012,
        IDC_INPUT = 1013,
        IDC_SELECT_LOTTERY = 1014,
        IDC_MESSAGE = 1015,
        IDC_IMPORT_DATA = 1016,
        IDC_EXPORT_DATA = 1017,
        IDC_IMPORT_SETTINGS = 1018,
        IDC_EXPORT_SETTINGS = 1019,
        IDC_HELP = 1020,
        IDC_ABOUT = 1021,
        IDC_PLAY_TYPE = 1022,
        IDC_UPDATE = 1023,
        IDC_EXIT = 1024,
        IDC_GROUP_HELP = 1025,
    };
    // Tray commands reach the launcher as this message: wParam a command id above, or
    // kShowLauncher.
    static constexpr UINT kTrayCommand = WM_USER + 0x100;
    static constexpr UINT kShowLauncher = 1;
    // The upgrade program gave up waiting for the close it asked for (WM_HOST_CLOSE).
    static constexpr UINT kCloseWithdrawn = WM_USER + 0x103;

    CLauncherDlg(CHostCore& core, bool startHidden);

    // Brings the launcher back from the tray or from behind other windows.
    void ShowLauncher();
    // Re-reads the current lottery and its latest draw.
    void Refresh();
    // Runs a command by the id of its button; tests and the tray use it too.
    void RunButton(UINT id);
    // Starts the upgrade assistant of the install folder with these arguments (none, "-autoupdate"
    // or "-netset").
    void StartAssistant(const char* arguments);

    // Whether the close box and Escape only put the launcher away (an application runs).
    std::function<bool()> keepRunning;
    // Whether a tray icon can bring the launcher back: it hides then; without one it minimises.
    std::function<bool()> hasTray;
    // Runs once the window exists.
    std::function<void()> onInit;
    // Runs once the launcher has been painted for the first time (at once when it starts hidden):
    // what its first look does not need waits until it is on screen.
    std::function<void()> afterFirstPaint;
    // How long the loops ended by a close are given to unwind before the close is dropped.
    DWORD closeUnwindMs = 5000;
    // The logical threads of the running applications: their dialogs hold a close the upgrade
    // program asked for while the launcher runs without its own loop.
    std::function<std::vector<DWORD>()> applicationThreads;

    // A close the upgrade program asked for waits while a dialog of the launcher or of an
    // application is open; withdrawn before the host has ended, it is dropped.
    bool CloseRequested() const { return closeRequested_; }
    bool Closing() const { return closing_; }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    void Exit();
    void FinishClose();
    bool DialogOpen();
    void CarryOutCloseRequest();
    void WithdrawClose();
    void RunNamed(const char* name);
    void Transfer(UINT id);
    void QueueAfterFirstPaint();

    CHostCore& core_;
    bool startHidden_;
    bool closing_ = false;
    bool closeRequested_ = false;
    // The close under way is the upgrade program's, not the user's: a withdrawal undoes it.
    bool closingOnRequest_ = false;
    // EndDialog made: the launcher's loop ends, nothing can hold the close any more.
    bool ended_ = false;
    // When the loops a close ended began to unwind (0 before).
    DWORD unwindFrom_ = 0;
    // The close runs the cancels of the loops inside the launcher's (one may ask the user).
    bool cancelling_ = false;
    bool afterFirstPaintQueued_ = false;
    std::array<CBaseButton, IDC_EXIT - IDC_CHART + 1> buttons_;
    std::array<CBaseGroupBox, 6> groups_;
    CFont titleFont_;
    CFont numbersFont_;
};
