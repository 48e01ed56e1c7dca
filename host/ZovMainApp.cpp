/*
 * Runs the host process from start to end: RunHost builds the core, claims the single running
 * copy, starts up, then stays in the launcher's modal loop and takes everything down in a fixed
 * order afterwards. The lambdas given to the instance claim, the commands and the application
 * threads read launcher_, tray_ and threads_ when they run, so these members must be null whenever
 * their object is gone. Key-downs of this thread pass the hot keys and the number pad before the
 * normal handling.
 */
#include "host/ZovMainApp.h"

#include "host/AboutDlg.h"
#include "host/AppThread.h"
#include "host/DataDownload.h"
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/MessageDlg.h"
#include "host/TrayIcon.h"
#include "interfaces/IConfig.h"
#include "interfaces/IInput.h"
#include "interfaces/Messages.h"
#include "platform/Gbk.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"

#include <exception>

namespace {

// The dispatch error hook is a plain function without an object, so it reaches the log through
// this pointer. It is set before the hook is installed.
CHostLog* g_log = nullptr;

void LogDispatchError(const char* where, const char* what) {
    if (g_log)
        g_log->Format("exception in %s: %s", where ? where : "?", what ? what : "?");
}

} // namespace

CZovMainApp::CZovMainApp(std::string programFile)
    : CWinApp("ZovMain"), programFile_(std::move(programFile)) {}

// Takes the hook away only when the registered log is this object's own, so another application
// object's log stays in place. The body runs before core_ is destroyed, so the hook is gone before
// its log.
CZovMainApp::~CZovMainApp() {
    if (g_log == (core_ ? &core_->Log() : nullptr)) {
        SetDispatchErrorHook(nullptr);
        g_log = nullptr;
    }
}

BOOL CZovMainApp::PreTranslateMessage(MSG* msg) {
    if (core_ && core_->Host().OfferKey(msg->message, msg->wParam, msg->lParam))
        return TRUE;
    // The number pad closes itself when the mouse leaves it and its edit.
    if (IInput* input = core_ ? core_->Host().Input() : nullptr)
        if (input->PreTranslateMessage(msg))
            return TRUE;
    return CWinApp::PreTranslateMessage(msg);
}

// Needs core_, and threads_ must exist before a start command runs. The launcher and tray may come
// later, because the handlers look them up on each run.
void CZovMainApp::InstallCommands() {
    CZovHost& host = core_->Host();
    auto start = [this](CAppThread::Kind kind) -> intptr_t {
        // The launcher hides only after a successful start and with a tray icon showing; otherwise
        // the user would have no way back to it.
        const int ok = threads_->Run(kind);
        // Out of the way of the application, to the tray when there is one.
        if (ok && launcher_ && tray_ && tray_->IsShown())
            launcher_->ShowWindow(SW_HIDE);
        return ok;
    };
    host.SetCommandHandler("Zaruze", [start](intptr_t) { return start(CAppThread::Kind::Picking); });
    host.SetCommandHandler("Vezad", [start](intptr_t) { return start(CAppThread::Kind::Chart); });
    // The host's own windows go over the window the command was run from (the layer picks the
    // one the user works in): a frame's menu or tool bar, or the launcher.
    host.SetCommandHandler("DownloadData",
                           [this](intptr_t) -> intptr_t { return RunDataDownload(*core_, nullptr); });
    host.SetCommandHandler("Message", [this](intptr_t) -> intptr_t {
        CMessageDlg dlg(core_->Settings().folder + "Message\\", nullptr);
        dlg.onDownload = [this, &dlg] { return RunMessageDownload(*core_, &dlg); };
        dlg.DoModal();
        return 1;
    });
    host.SetCommandHandler("About", [this](intptr_t) -> intptr_t {
        // The settings' version is the fallback: the configuration's text replaces it only when
        // the call succeeds and the text is not empty.
        std::string version = core_->Settings().version;
        if (IConfig* config = core_->Host().Config()) {
            char text[64] = {0}, details[256] = {0};
            if (config->GetVersion(text, details) && text[0])
                version = text;
        }
        CAboutDlg dlg(core_->Settings().installName, version, nullptr);
        dlg.DoModal();
        return 1;
    });
}

int CZovMainApp::RunHost(bool hide, const std::string& lockFolder) {
    core_ = std::make_unique<CHostCore>(programFile_);
    g_log = &core_->Log();
    SetDispatchErrorHook(&LogDispatchError);
    CHostCore& core = *core_;
    // The callbacks only post to the launcher window, and do nothing while there is no launcher.
    // Any result but Primary leaves with 0 before the start-up is reached.
    if (core.ClaimInstance(
            [this] {
                if (launcher_)
                    PostMessage(launcher_->m_hWnd, CLauncherDlg::kTrayCommand, CLauncherDlg::kShowLauncher,
                                0);
            },
            lockFolder,
            [this] {
                if (launcher_)
                    PostMessage(launcher_->m_hWnd, WM_HOST_CLOSE, 0, 0);
            },
            // Posted too, so it comes after the close it withdraws.
            [this] {
                if (launcher_)
                    PostMessage(launcher_->m_hWnd, CLauncherDlg::kCloseWithdrawn, 0, 0);
            }) != CHostCore::Instance::Primary)
        return 0;
    try {
        if (!core.Start()) {
            MessageBox(nullptr, core.FailureText().c_str(), CHostCore::kStartupFailedCaption,
                       MB_OK | MB_ICONERROR);
            return 1;
        }
        CZovHost& host = core.Host();
        host.SetThreadIdSource([] { return GetCurrentUiThreadId(); });
        threads_ = std::make_unique<CAppThreads>(host);
        threads_->onFailure = [this](CAppThread::Kind, const char* text) {
            MessageBox(launcher_ ? launcher_->m_hWnd : nullptr, text, "提示信息", MB_OK | MB_ICONWARNING);
        };
        threads_->onEnded = [this](CAppThread::Kind kind) {
            // The launcher comes back only when neither application is left: if the chart ends
            // while picking still runs, it stays as it is.
            const CAppThread::Kind other =
                kind == CAppThread::Kind::Chart ? CAppThread::Kind::Picking : CAppThread::Kind::Chart;
            if (launcher_ && !threads_->IsRunning(other))
                PostMessage(launcher_->m_hWnd, CLauncherDlg::kTrayCommand, CLauncherDlg::kShowLauncher, 0);
        };
        InstallCommands();

        CLauncherDlg launcher(core, hide);
        launcher.keepRunning = [this] {
            return threads_->IsRunning(CAppThread::Kind::Chart) ||
                   threads_->IsRunning(CAppThread::Kind::Picking);
        };
        launcher.hasTray = [this] { return tray_ && tray_->IsShown(); };
        launcher.applicationThreads = [this] { return threads_->ThreadIds(); };
        // Published only at initialisation, when the launcher has a window for the others to post
        // to.
        launcher.onInit = [this, &launcher] {
            launcher_ = &launcher;
            m_pMainWnd = &launcher;
        };
        // The tray icon's picture needs a font of its own: made once the launcher is on screen.
        launcher.afterFirstPaint = [this, &launcher] {
            tray_ = std::make_unique<CTrayIcon>(launcher.m_hWnd, core_->Settings().installName);
        };
        launcher.DoModal();
        core.Log().Write("launcher closed");
    } catch (const std::exception& e) {
        core.Log().Format("exception: %s", Utf8ToGbk(e.what()).c_str());
    } catch (...) {
        core.Log().Write("exception");
    }
    // The launcher is gone first, so whoever waits for its window sees the host ending.
    launcher_ = nullptr;
    // The launcher was local to the try block, so it is gone here on every path, an exception
    // included, and no pointer to it may remain. With launcher_ null, an application that ends
    // during StopAll posts nothing.
    m_pMainWnd = nullptr;
    core.Host().SetLauncherWindow(nullptr);
    tray_.reset();
    if (threads_)
        threads_->StopAll();
    // The application threads work with the host inside the core, so they go before the core shuts
    // down. threads_ is still null if an exception came before it was made.
    threads_.reset();
    core.Shutdown();
    return 0;
}
