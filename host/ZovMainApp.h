#pragma once
#include "platform/WinThread.h"

#include <memory>
#include <string>

class CAppThreads;
class CHostCore;
class CLauncherDlg;
class CTrayIcon;

// The program: one copy per install name, the core start-up, the launcher as the main loop
// with its tray icon, the host's own commands, and the shut-down after the launcher ends.
class CZovMainApp : public CWinApp {
public:
    explicit CZovMainApp(std::string programFile);
    ~CZovMainApp() override;

    // 0 after a normal end, also when another copy was asked to show its window instead;
    // 1 when start-up failed. hide: "-hide" on the command line.
    int RunHost(bool hide, const std::string& lockFolder = std::string());

    // Key-downs of the launcher thread go to the hot keys first.
    BOOL PreTranslateMessage(MSG* msg) override;

    CHostCore* Core() const { return core_.get(); }
    CLauncherDlg* Launcher() const { return launcher_; }
    CAppThreads* Threads() const { return threads_.get(); }
    CTrayIcon* Tray() const { return tray_.get(); }

private:
    void InstallCommands();

    std::string programFile_;
    std::unique_ptr<CHostCore> core_;
    std::unique_ptr<CAppThreads> threads_;
    std::unique_ptr<CTrayIcon> tray_;
    CLauncherDlg* launcher_ = nullptr;
};
