/*
 * Drives the launcher through whole runs of the host: its buttons, the hidden start, the tray
 * icon, closing and the start of the chart and picking applications. The usual path is to prepare
 * a suite folder, construct CZovMainApp on it, register a callback for the next modal dialog and
 * call RunHost, which returns only when the launcher has ended. The callback runs inside the
 * launcher's modal loop, so it has to end the launcher itself or cause its close. Results that
 * outlast the run, such as the log and the stored settings, are checked after RunHost.
 */
#include "host/AppThread.h"
#include "host/HostCore.h"
#include "host/LauncherDlg.h"
#include "host/MessageDlg.h"
#include "host/TrayIcon.h"
#include "host/ZovMainApp.h"
#include "host/tests/SuiteFolder.h"
#include "host/tests/modules/TestCommand.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/Messages.h"
#include "platform/CommonDialogs.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/ModalLoop.h"
#include "platform/Path.h"
#include "platform/SingleInstance.h"
#include "platform/TreeCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using hosttest::SuiteFolder;

std::string WindowText(CWnd* wnd) {
    CString text;
    wnd->GetWindowText(text);
    return text.GetString();
}

// Looks through the prompts of the whole run, not just the latest, so a text must be one that no
// earlier step can have shown.
bool Shown(const PromptAnswerer& prompts, const char* text) {
    for (const UiPrompt& p : prompts.Shown())
        if (std::string(p.text.GetString()).find(text) != std::string::npos)
            return true;
    return false;
}

// Runs the host with its launcher; the script drives the launcher, which is then closed by its
// exit button, and the host must end well.
void RunLauncher(CZovMainApp& app, const std::function<void(CDialog*, DialogDriver&)>& script) {
    // The lock folder is new for each run, so a host running elsewhere on the machine does not
    // count as a first instance.
    QTemporaryDir locks;
    bool ran = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        ran = true;
        DialogDriver launcher(dlg);
        // A failed ASSERT in the script returns from the script only. The exit click below still
        // follows, so RunHost comes back instead of waiting for ever.
        script(dlg, launcher);
        launcher.Click(CLauncherDlg::IDC_EXIT);
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(ran);
}

TEST(Launcher, RunsTheHostsCommandsAndEnds) {
    SuiteFolder suite;
    suite.Write("Message/welcome.htm", "<html><body><p>欢迎使用本软件。</p></body></html>");
    // Two files with one draw each: the first goes in through the launcher's import button, the
    // second later through the core, past the launcher.
    suite.Write("in.zov", "ZOVDATA 1\r\n[11000130]\r\n2024001,20240101,2115,00 04 05,1 2 345\r\n");
    suite.Write("more.zov", "ZOVDATA 1\r\n[11000130]\r\n2024002,20240102,2115,00 04 05,9 8 765\r\n");
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    RunLauncher(app, [&](CDialog* dlg, DialogDriver& launcher) {
        EXPECT_EQ(WindowText(dlg), "彩票分析软件") << "the title is the install name";
        // Position 0 means that the text begins with this label; -1 below means not found.
        EXPECT_EQ(launcher.Text(CLauncherDlg::IDC_LOTTERY).Find("当前彩票："), 0);
        EXPECT_NE(launcher.Text(CLauncherDlg::IDC_LATEST).Find("尚无开奖数据"), -1)
            << "a fresh install has no draws";
        EXPECT_NE(launcher.Text(CLauncherDlg::IDC_NOTE).Find("IZovCmd"), -1)
            << "missing components are named";
        EXPECT_FALSE(SaveWindowPng(dlg, "launcher-fresh.png").empty());
        // The icon is made some time after the callback has begun, so it is waited for and not
        // just looked up.
        EXPECT_TRUE(launcher.RunUntil([&] { return app.Tray() != nullptr; }))
            << "the launcher has its tray icon once it is on screen";

        // A button that opens a modal dialog does not return before the dialog ends. The hook is
        // therefore set before the click and must end the dialog itself.
        DialogDriver::OnNextModal([&](CDialog* about) {
            DialogDriver d(about);
            EXPECT_EQ(WindowText(about), "关于 彩票分析软件");
            EXPECT_EQ(std::string(d.Text(1202).GetString()), "版本 1.0");
            about->EndDialog(IDOK);
        });
        launcher.Click(CLauncherDlg::IDC_ABOUT);

        DialogDriver::OnNextModal([&](CDialog* messages) {
            auto* m = static_cast<CMessageDlg*>(messages);
            EXPECT_NE(m->Page().GetPlainText().find("欢迎使用本软件"), std::string::npos);
            messages->EndDialog(IDOK);
        });
        launcher.Click(CLauncherDlg::IDC_MESSAGE);

        // No command component was put into this suite, so the click leads to a message, which the
        // fallback answers with OK.
        launcher.Click(CLauncherDlg::IDC_SELECT_LOTTERY);
        EXPECT_TRUE(Shown(prompts, "命令组件尚未安装")) << "a command of the missing component says so";
        launcher.Click(CLauncherDlg::IDC_DOWNLOAD);
        EXPECT_TRUE(Shown(prompts, "没有设置开奖数据服务器")) << "without a data server the download says so";
        launcher.Click(CLauncherDlg::IDC_PICKING);
        // The failure is not reported within the click, so the prompt is awaited.
        EXPECT_TRUE(launcher.RunUntil([&] { return Shown(prompts, "选号软件无法启动"); }))
            << "the picking module is not installed: the user is told";

        // The queued answer carries the button and the chosen file, and is used up by the file
        // dialog that the import opens. The path is converted first from the form the operating
        // system uses.
        UiAnswer file{IDOK, {CString(FromOsPath(suite.Path("in.zov")).GetString())}, 0};
        prompts.Queue(file);
        launcher.Click(CLauncherDlg::IDC_IMPORT_DATA);
        // Either count passes: what matters here is that the user sees a result at all.
        EXPECT_TRUE(Shown(prompts, "新增 0 期") || Shown(prompts, "新增 1 期"))
            << "the import result is shown";
        SaveWindowPng(dlg, "launcher.png");
        EXPECT_TRUE(Shown(prompts, "福彩3D")) << "the import report names the lottery";

        prompts.Queue(UiAnswer{IDOK, {CString(FromOsPath(suite.Path("out.zov")).GetString())}, 0});
        launcher.Click(CLauncherDlg::IDC_EXPORT_DATA);
        // Stays false if no save dialog was shown, so the check proves both that the dialog came
        // up and that it had the overwrite flag.
        bool asksFirst = false;
        for (const UiPrompt& p : prompts.Shown())
            if (p.kind == UiPromptKind::SaveFile)
                asksFirst = (p.type & OFN_OVERWRITEPROMPT) != 0;
        EXPECT_TRUE(asksFirst) << "the export's save dialog asks before it replaces a file";

        // Draws that arrive elsewhere (an application, the tray) reach the panel by the
        // host's data-changed notification.
        ASSERT_TRUE(app.Core()->ImportDraws(suite.Path("more.zov").c_str()).ok);
        EXPECT_TRUE(launcher.RunUntil([&] {
            return launcher.Text(CLauncherDlg::IDC_LATEST).Find("2024002") != -1;
        })) << "the panel shows the newest draw after a data change";
    });
    // Read after RunHost has returned, since the release of the components is logged during
    // shutdown.
    const std::string log = suite.LogText();
    EXPECT_NE(log.find("launcher closed"), std::string::npos) << log;
    EXPECT_NE(log.find("Released ZovCfg.dll/IConfig"), std::string::npos) << "shut down after the launcher";
}

TEST(Launcher, StartsHiddenAndEndsOnTheUpgradersClose) {
    SuiteFolder suite;
    QTemporaryDir locks;
    PromptAnswerer prompts;
    CZovMainApp app(suite.Program());
    bool hidden = false, tray = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver launcher(dlg);
        // Hiding may come after the callback starts, so the state is awaited. The results go into
        // flags that are checked once the run is over.
        hidden = launcher.RunUntil([&] { return !dlg->IsWindowVisible(); });
        tray = launcher.RunUntil([&] { return app.Tray() != nullptr; });
        // Posted, not sent: the call returns at once and the message is handled by the launcher's
        // loop. No exit button is clicked, so this message alone has to end the run.
        PostMessage(dlg->m_hWnd, WM_HOST_CLOSE, 0, 0);
    });
    EXPECT_EQ(app.RunHost(true, locks.path().toStdString()), 0);
    EXPECT_TRUE(hidden) << "\"-hide\" starts without the launcher on screen";
    EXPECT_TRUE(tray) << "a hidden launcher has its tray icon to come back by";
    // Any prompt at all would mean that a hidden start had disturbed the user.
    EXPECT_TRUE(prompts.Shown().empty());
}

// The upgrade program asks the host to close while 关于 is open: the close waits for the dialog.
// When the upgrade gives up waiting (its question to restart the suite is answered 否), it
// withdraws the request and the suite runs on once the dialog is closed.
TEST(Launcher, ACloseRequestWaitsForTheOpenDialogAndOneWithdrawnIsDropped) {
    // Each case gets its own suite, lock folder and application, so a request from the first
    // cannot affect the second.
    for (const bool withdrawn : {true, false}) {
        SCOPED_TRACE(withdrawn ? "withdrawn" : "still standing");
        SuiteFolder suite;
        QTemporaryDir locks;
        PromptAnswerer prompts;
        CZovMainApp app(suite.Program());
        // The flags begin with the value that fails the withdrawn case, closingAfter therefore
        // with true. A callback that never runs cannot pass unnoticed.
        bool taken = false, waited = false, dropped = false, closingAfter = true, ranOn = false;
        // As the upgrade program asks: from another thread, answered on the host's event loop.
        auto ask = [&](DialogDriver& driver, bool (SingleInstance::*request)(int),
                       const std::function<bool()>& handled) {
            // Built from the same install name and lock folder as the running host, which is how
            // the request finds it.
            SingleInstance upgrade(app.Core()->Settings().installName.c_str(), locks.path().toStdString());
            // -1 means no answer yet, 0 refused and 1 taken. It is atomic because the asking
            // thread writes it while this thread polls it.
            std::atomic<int> answer{-1};
            // The request blocks until the host answers, and the host answers on this thread's
            // event loop. Asked from here directly, it would wait for itself until its 10 seconds
            // were over.
            std::thread asker([&] { answer = (upgrade.*request)(10000) ? 1 : 0; });
            // Waits for the answer and for its effect on the launcher. The 15 seconds exceed the
            // request's own 10, so a request that gets no answer has ended before the wait gives
            // up.
            const bool done = driver.RunUntil([&] { return answer >= 0 && handled(); }, 15000);
            // Must come before the return: the thread uses the local variables of this call.
            asker.join();
            return done && answer == 1;
        };
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            auto* launcher = static_cast<CLauncherDlg*>(dlg);
            DialogDriver::OnNextModal([&](CDialog* about) {
                DialogDriver driver(about);
                taken = ask(driver, &SingleInstance::RequestClose,
                            [&] { return launcher->CloseRequested() || launcher->Closing(); });
                // The request has been taken at this point, yet the launcher is not closing and
                // the dialog is still on screen.
                waited = !launcher->Closing() && about->IsWindowVisible();
                if (withdrawn)
                    dropped = ask(driver, &SingleInstance::WithdrawClose,
                                  [&] { return !launcher->CloseRequested(); });
                about->EndDialog(IDOK);
            });
            // Returns once the dialog has closed, so the next line sees what the launcher made of
            // a request that was waiting.
            launcher->RunButton(CLauncherDlg::IDC_ABOUT);
            closingAfter = launcher->Closing();
            // With the request still standing the launcher is already closing, so there is nothing
            // left to do.
            if (!withdrawn)
                return;
            DialogDriver driver(dlg);
            // Gives a close that is still in the message queue the chance to act before the
            // launcher is declared to be running on.
            driver.Pump();
            ranOn = launcher->IsWindowVisible() && !launcher->Closing();
            // After a withdrawal nothing else would end the launcher, and RunHost would not
            // return.
            launcher->RunButton(CLauncherDlg::IDC_EXIT);
        });
        EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
        EXPECT_TRUE(taken) << "the running host took the close request";
        EXPECT_TRUE(waited) << "the close waits while 关于 is open";
        if (withdrawn) {
            EXPECT_TRUE(dropped) << "the withdrawal was taken";
            EXPECT_FALSE(closingAfter) << "a withdrawn close is not carried out";
            EXPECT_TRUE(ranOn) << "the suite runs on with the old release";
        } else {
            EXPECT_TRUE(closingAfter) << "the close is carried out once 关于 is closed";
        }
        EXPECT_TRUE(prompts.Shown().empty());
    }
}

TEST(Launcher, FailedStartUpShowsTheFatalMessage) {
    SuiteFolder suite;
    // Start-up cannot succeed without this module. No launcher callback is registered, as the
    // launcher is not expected to open.
    suite.Remove("ZovOdbc.so");
    QTemporaryDir locks;
    PromptAnswerer prompts;
    CZovMainApp app(suite.Program());
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 1);
    // Stops the test here if the count is wrong, because the next lines read the first prompt.
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string(prompts.Shown()[0].caption.GetString()), "致命错误");
    // rfind with start 0 compares at the beginning only: the message has to start with the fixed
    // text and may go on with details.
    EXPECT_EQ(std::string(prompts.Shown()[0].text.GetString()).rfind(CHostCore::kStartupFailedText, 0), 0u);
}

TEST(Launcher, WithTheCommandComponentSwitchesLotteryAndReopensIt) {
    SuiteFolder suite;
    // The test module takes the file name under which the host looks for its command component,
    // and must be there before the host starts.
    ASSERT_TRUE(std::filesystem::copy_file(HOST_TEST_COMMAND_MODULE, suite.Path("ZovCmd.so")));
    QTemporaryDir locks;
    PromptAnswerer prompts;
    // Lives outside both blocks, since the second run compares its lottery with the one chosen in
    // the first.
    std::string switchedTo;
    {
        // The block destroys the first application before the second is made, so the second can
        // know the choice only from what was stored.
        CZovMainApp app(suite.Program());
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            DialogDriver launcher(dlg);
            // The cast to the test interface is valid because the module installed above
            // implements it; Calls gives access to the calls it has noted.
            auto* command = static_cast<ITestCommand*>(app.Core()->Host().GetInterface(HOST_SVC_COMMAND));
            ASSERT_NE(command, nullptr);
            // Kept as a string of its own: a snapshot of what happened during start-up, before the
            // clicks below add more calls.
            const std::string calls = command->Calls();
            EXPECT_EQ(calls.rfind("Initialize ", 0), 0u) << calls;
            EXPECT_EQ(calls.find("services missing"), std::string::npos) << "created after the core services";
            EXPECT_NE(calls.find("ApplyAnalysisSettings"), std::string::npos)
                << "the first open ends a change";
            EXPECT_EQ(launcher.Text(CLauncherDlg::IDC_NOTE).Find("IZovCmd"), -1);

            const std::string before = launcher.Text(CLauncherDlg::IDC_LOTTERY).GetString();
            launcher.Click(CLauncherDlg::IDC_SELECT_LOTTERY);
            switchedTo = launcher.Text(CLauncherDlg::IDC_LOTTERY).GetString();
            EXPECT_NE(switchedTo, before) << "the launcher shows the new lottery";

            // This command component answers 0 for "Help", as one does without a help file.
            launcher.Click(CLauncherDlg::IDC_HELP);
            EXPECT_TRUE(Shown(prompts, "没有配置帮助文件")) << "the launcher says that no help file is set";

            // The key goes to a button inside the launcher and not to the launcher itself, so it
            // must pass through the launcher's message handling to become a hot key. VK_F2 is
            // 0x71, that is 113.
            launcher.PressKey(VK_F2, CLauncherDlg::IDC_CHART);
            launcher.Pump();
            EXPECT_NE(std::string(command->Calls()).find("HotKey 113"), std::string::npos)
                << "the launcher's key-downs reach the hot keys";
            launcher.Click(CLauncherDlg::IDC_EXIT);
        });
        EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    }
    const std::string log = suite.LogText();
    // Entries are appended in order of time, so the smaller position in the log is the earlier
    // release.
    EXPECT_LT(log.find("Released ZovCmd.dll/IZovCmd"), log.find("Released ZovCfg.dll/IConfig"))
        << "the command component goes before the configuration";
    {
        CZovMainApp app(suite.Program());
        std::string reopened;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            DialogDriver launcher(dlg);
            reopened = launcher.Text(CLauncherDlg::IDC_LOTTERY).GetString();
            launcher.Click(CLauncherDlg::IDC_EXIT);
        });
        EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
        EXPECT_EQ(reopened, switchedTo) << "the next start opens the lottery chosen last";
    }
}

// A lottery chosen on the launcher is in the stored settings at once: a session that ends without
// a clean exit (killed) still opens it next time.
TEST(Launcher, ALotteryChosenIsStoredAtOnce) {
    SuiteFolder suite;
    ASSERT_TRUE(std::filesystem::copy_file(HOST_TEST_COMMAND_MODULE, suite.Path("ZovCmd.so")));
    CZovMainApp app(suite.Program());
    // The two start with different values, so a script that stops early cannot make them equal by
    // chance.
    int chosen = -1, stored = -2;
    RunLauncher(app, [&](CDialog*, DialogDriver& launcher) {
        CZovHost& host = app.Core()->Host();
        launcher.Click(CLauncherDlg::IDC_SELECT_LOTTERY);
        chosen = host.Config()->GetCurrentLottery();
        // What the next start reads: the store on disk, through a configuration of its own.
        void* object = nullptr;
        // Creates a second configuration object beside the host's own. It shares nothing with the
        // host's object but the files in the program's folder, so what it returns has been written
        // to disk.
        const ComponentKey key = ConfigComponentKey();
        ASSERT_EQ(host.CreateInstance(&key, &object), 1);
        auto* fresh = static_cast<IConfig*>(object);
        ASSERT_EQ(fresh->Initialize(nullptr, PathFolder(suite.Program().c_str()).GetString()), 1);
        stored = fresh->GetCurrentLottery();
        // The object was created by the host and is given back to it while the host still runs.
        host.ReleaseInstance(&object);
    });
    // Guards the comparison below: had the lottery stayed at the first one, index 0, an equal
    // stored value would prove nothing.
    EXPECT_NE(chosen, 0) << "another lottery was chosen";
    EXPECT_EQ(stored, chosen) << "the choice is stored when it is made";
}

TEST(Launcher, TrayIconClicksAndMenuPostCommandsToTheLauncher) {
    struct Launcher : CWnd {
        // Notes the command ids that arrive and still passes every message on, so the window
        // otherwise behaves normally.
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == CLauncherDlg::kTrayCommand)
                commands.push_back(UINT(wParam));
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::vector<UINT> commands;
    } launcher;
    // The window must exist before the icon, which is given its handle and posts the commands to
    // it.
    ASSERT_TRUE(
        launcher.CreateEx(0, "Launcher", "主控", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 50), nullptr, 0));
    CTrayIcon tray(launcher.m_hWnd, "彩票分析软件");
    ASSERT_TRUE(tray.IsWindow());
    std::vector<std::string> offered;
    UINT choose = 0;
    // Takes the place of the real popup menu, which would wait for a user. It notes the item texts
    // and returns the id to be chosen, where 0 means that the menu was left without a choice.
    MenuTrackHook previous = SetMenuTrackHook([&](CMenu* menu, CWnd*, POINT) {
        // Keeps only the latest menu, so opening it in two rows does not double the list.
        offered.clear();
        for (const CMenu::Item& item : menu->Items())
            offered.push_back(item.text.GetString());
        return choose;
    });
    struct Row {
        const char* name;
        LPARAM mouse;
        UINT choose;
        std::vector<UINT> expected;
    } rows[] = {
        {"a click shows the launcher", WM_LBUTTONUP, 0, {CLauncherDlg::kShowLauncher}},
        {"a double click too", WM_LBUTTONDBLCLK, 0, {CLauncherDlg::kShowLauncher}},
        {"the menu's choice goes to the launcher",
         WM_RBUTTONUP,
         CLauncherDlg::IDC_EXIT,
         {CLauncherDlg::IDC_EXIT}},
        {"a menu left without a choice sends nothing", WM_RBUTTONUP, 0, {}},
    };
    DialogDriver drive(&launcher);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared for each row, since the window outlives the rows and would carry earlier
        // commands along.
        launcher.commands.clear();
        choose = row.choose;
        // The icon's callback message carries the mouse message in lParam, so a click can be
        // imitated without a mouse.
        tray.SendMessage(CTrayIcon::kCallback, 1, row.mouse);
        // The icon posts its command, so it reaches the window only when messages are pumped.
        drive.Pump();
        EXPECT_EQ(launcher.commands, row.expected);
    }
    // The hook refers to local variables of this test and must not remain set after it.
    SetMenuTrackHook(previous);
    ASSERT_EQ(offered.size(), CTrayIcon::Items().size());
    EXPECT_EQ(offered.front(), "显示主控面板");
    EXPECT_EQ(offered.back(), "退出");
    launcher.DestroyWindow();
}

namespace {

// Holds a single button with the id IDCANCEL, so the way out of this dialog leads through OnCancel
// and its question.
const DialogTemplate kAskingTemplate = {7402,
                                        "结果",
                                        0,
                                        0,
                                        160,
                                        60,
                                        DS_MODALFRAME | WS_POPUP | WS_CAPTION,
                                        0,
                                        nullptr,
                                        0,
                                        {{IDCANCEL, "Button", "取消", 100, 40, 50, 14, WS_TABSTOP}}};

// A dialog whose 取消 asks before it ends.
class AskingDlg : public CDialog {
public:
    AskingDlg() : CDialog(kAskingTemplate) {}
    // Notes the answer and then ends the dialog whatever it was. During the question the dialog is
    // still open, so a close of the suite has to wait for both.
    void OnCancel() override {
        asked = ::MessageBox(m_hWnd, "是否保存当前的设置？", "提示信息", MB_YESNO | MB_ICONQUESTION);
        CDialog::OnCancel();
    }
    // 0 means never asked; the message box gives IDYES or IDNO.
    int asked = 0;
};

} // namespace

// The tray's 退出 during a long task, whose pump holds every other window's input and the tray's
// other commands with it, ends the task as its confirmed 取消 does, and then the suite.
TEST(Launcher, TheTraysExitDuringALongTaskEndsItWhileItsOtherCommandsAreHeld) {
    SuiteFolder suite;
    QTemporaryDir locks;
    PromptAnswerer prompts;
    CZovMainApp app(suite.Program());
    bool taskEnded = false, aboutOpened = false, closing = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        auto* launcher = static_cast<CLauncherDlg*>(dlg);
        // Delayed until the launcher's own loop runs, so the task starts on top of a working
        // launcher as it would from a button. The launcher pointer is captured by value because it
        // is local to the outer callback, which has returned by then.
        QTimer::singleShot(0, [&, launcher] {
            CWnd box;
            box.CreateEx(0, "Frame", "进度显示框", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 60), nullptr, 0);
            bool cancelled = false;
            // Names the box as the running task's window and gives the action that cancels the
            // task. Declared after the box and the flag, it is destroyed before them, so its
            // callback cannot refer to something gone.
            const TaskNote task(box.m_hWnd, [&] { cancelled = true; });
            // Notes an 关于 dialog that opens against expectation and closes it at once, so the
            // failure shows in the flag and not as a hanging test. Its command is posted ahead of
            // the exit: if it were not held, it would come first.
            DialogDriver::OnNextModal([&](CDialog* about) {
                aboutOpened = true;
                about->EndDialog(IDOK);
            });
            ::PostMessage(launcher->m_hWnd, CLauncherDlg::kTrayCommand, CLauncherDlg::IDC_ABOUT, 0);
            ::PostMessage(launcher->m_hWnd, CLauncherDlg::kTrayCommand, CLauncherDlg::IDC_EXIT, 0);
            // Limits the loop to 5 seconds, so a tray exit that does not reach the task fails the
            // test and does not block it.
            QElapsedTimer bound;
            bound.start();
            while (!cancelled && bound.elapsed() < 5000)
                PumpPendingMessages(box.m_hWnd);
            // The hook should not have been used; left in place, it would fire on some later
            // dialog.
            DialogDriver::OnNextModal(nullptr);
            taskEnded = cancelled;
            closing = launcher->Closing();
            // Ends the launcher in the failing case too, so that RunHost returns and the checks
            // can report.
            if (!closing)
                launcher->RunButton(CLauncherDlg::IDC_EXIT);
        });
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    EXPECT_TRUE(taskEnded) << "the tray's 退出 ended the task";
    EXPECT_TRUE(closing) << "and the suite";
    EXPECT_FALSE(aboutOpened) << "the tray's other commands are held during the task";
}

// 退出 while a dialog whose 取消 asks is open: while the user takes longer to answer than a close
// is given to unwind, and uses the tray's 退出 once more meanwhile, the close stands; the answer is
// taken and the suite ends.
TEST(Launcher, TheQuestionOfAnExitsCancelHoldsTheCloseUntilItIsAnswered) {
    SuiteFolder suite;
    QTemporaryDir locks;
    CZovMainApp app(suite.Program());
    // The user takes 2 * 1000 ms to answer, twice what a close is given here to unwind. A close
    // that counted this time would be given up.
    constexpr DWORD kUnwindMs = 1000;
    bool closingAfterAnswer = false;
    int asked = 0;
    std::vector<std::string> questions;
    // Declared outside the callbacks because three of them use it, the prompt hook included. It is
    // set when the launcher opens, before any prompt can come.
    CLauncherDlg* launcher = nullptr;
    // A hook instead of a ready answer, because the test needs something to happen while the
    // question is open.
    UiPromptHook previous = SetUiPromptHook([&](const UiPrompt& p) {
        questions.push_back(p.text.GetString());
        ::PostMessage(launcher->m_hWnd, CLauncherDlg::kTrayCommand, CLauncherDlg::IDC_EXIT, 0);
        QElapsedTimer thinking;
        thinking.start();
        // Keeps the event loop running while the user thinks, so the posted second exit and the
        // close's own timing can act. The 3000 ms are an upper bound for the 2000 ms wait.
        RunEventLoopUntil([&] { return thinking.elapsed() > 2 * kUnwindMs; }, 3 * kUnwindMs);
        return UiAnswer{IDNO, {}, 0};
    });
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        launcher = static_cast<CLauncherDlg*>(dlg);
        launcher->closeUnwindMs = kUnwindMs;
        QTimer::singleShot(0, [&] {
            // Runs as soon as the asking dialog is open and presses the launcher's exit there;
            // this is the close that has to cancel the dialog.
            DialogDriver::OnNextModal([&](CDialog*) { launcher->RunButton(CLauncherDlg::IDC_EXIT); });
            AskingDlg dialog;
            // Returns after the question has been answered and the dialog has ended, so the state
            // read next is the one after the answer.
            dialog.DoModal();
            asked = dialog.asked;
            closingAfterAnswer = launcher->Closing();
            // Without this a close that was given up would leave the launcher open and RunHost
            // waiting.
            if (!closingAfterAnswer)
                launcher->RunButton(CLauncherDlg::IDC_EXIT);
        });
    });
    EXPECT_EQ(app.RunHost(false, locks.path().toStdString()), 0);
    // Restored before the checks, because the hook refers to local variables of this test.
    SetUiPromptHook(std::move(previous));
    // Comparing the whole list shows that the second exit did not cancel the dialog again and ask
    // twice.
    EXPECT_EQ(questions, std::vector<std::string>{"是否保存当前的设置？"}) << "the dialog's 取消 asked once";
    EXPECT_EQ(asked, IDNO) << "and took the user's answer";
    EXPECT_TRUE(closingAfterAnswer) << "the close stands while the user answers";
    EXPECT_EQ(suite.LogText().find("did not get out"), std::string::npos) << suite.LogText();
}

TEST(Launcher, PickingButtonOpensThePickingFrame) {
    SuiteFolder suite;
    // The picking module must be in the folder before the host starts; without it the button would
    // lead to a message.
    ASSERT_TRUE(suite.Copy("Zaruze.so"));
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    RunLauncher(app, [&](CDialog*, DialogDriver& launcher) {
        launcher.Click(CLauncherDlg::IDC_PICKING);
        HWND frame = nullptr;
        // The frame is created and shown some time after the click. Until then the host has no
        // window to give, so the condition asks again on each turn and keeps the latest handle.
        EXPECT_TRUE(launcher.RunUntil([&] {
            frame = app.Core()->Host().GetWindow(HOST_WND_PICKING);
            return frame && ::IsWindowVisible(frame);
        }));
        // Ends the script here if there is no frame; RunLauncher still closes the launcher.
        ASSERT_TRUE(frame);
        // The title follows the first show, which may still be under way on a slow machine.
        char title[128] = {};
        // The result of the wait is not checked, because the comparison that follows prints the
        // title that was really there.
        launcher.RunUntil([&] {
            ::GetWindowText(frame, title, sizeof title);
            return std::string(title) == "彩票分析软件 V1.0";
        });
        EXPECT_EQ(std::string(title), "彩票分析软件 V1.0") << "install name and version after the first show";
        // The function tree of the open lottery is there once the first show is done.
        HWND navigator = nullptr;
        EXPECT_TRUE(launcher.RunUntil([&] { return (navigator = ::GetDlgItem(frame, 6037)) != nullptr; }));
        // The tree is a child of the navigator pane and not of the frame, so it is looked up in
        // two steps, and a missing pane gives a null tree.
        auto* tree =
            navigator ? static_cast<CTreeCtrl*>(CWnd::FromHandle(::GetDlgItem(navigator, 6001))) : nullptr;
        ASSERT_TRUE(tree);
        // The control exists before its items do, so the root is awaited before its text is read.
        EXPECT_TRUE(launcher.RunUntil([&] { return tree->GetRootItem() != nullptr; }));
        EXPECT_EQ(std::string(tree->GetItemText(tree->GetRootItem()).GetString()), "选号软件功能列表");
        ::PostMessage(frame, WM_CLOSE, 0, 0);
        // Waits until the host no longer lists the window, so the application has closed by itself
        // before the launcher's exit is clicked.
        EXPECT_TRUE(launcher.RunUntil([&] { return !app.Core()->Host().GetWindow(HOST_WND_PICKING); }));
    });
}
} // namespace

namespace {
TEST(Launcher, ChartButtonOpensTheChartFrame) {
    SuiteFolder suite;
    // Only the chart module is added to this suite; the picking test does the same with its own
    // module.
    ASSERT_TRUE(suite.Copy("Vezad.so"));
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    CZovMainApp app(suite.Program());
    RunLauncher(app, [&](CDialog*, DialogDriver& launcher) {
        launcher.Click(CLauncherDlg::IDC_CHART);
        HWND frame = nullptr;
        // Existing is not enough: the frame must also be visible, since it is created before it is
        // shown.
        EXPECT_TRUE(launcher.RunUntil([&] {
            frame = app.Core()->Host().GetWindow(HOST_WND_CHART);
            return frame && ::IsWindowVisible(frame);
        }));
        ASSERT_TRUE(frame);
        char title[128] = {};
        // The chart frame adds its own name to the install name and version. The buffer is read
        // anew on each turn, and its last content is printed if the title never matches.
        EXPECT_TRUE(launcher.RunUntil([&] {
            ::GetWindowText(frame, title, sizeof title);
            return std::string(title) == "彩票分析软件 V1.0 - 图表软件";
        })) << title;
        // The chart tree pane is there once the first show is done.
        EXPECT_TRUE(launcher.RunUntil([&] { return ::GetDlgItem(frame, 3078) != nullptr; }));
        ::PostMessage(frame, WM_CLOSE, 0, 0);
        // The host gives up the handle when the frame has closed, which has to happen before the
        // script returns to the launcher's exit.
        EXPECT_TRUE(launcher.RunUntil([&] { return !app.Core()->Host().GetWindow(HOST_WND_CHART); }));
    });
}
} // namespace
