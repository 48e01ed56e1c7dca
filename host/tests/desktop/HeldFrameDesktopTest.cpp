// A frame held by its box or dialog takes no input in the whole suite under a window manager: the
// manager's close (a task bar's, Alt+F4) brings the box up instead and works once the box is gone,
// and the frame's accelerators do nothing from inside its dialogs.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "platform/Frame.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/SuiteDesktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using wholesuite::Suite;
using wholesuite::T;
using wholesuite::XId;

constexpr UINT kDisplaySettings = 32853; // 显示设置, in both frames' tool bars
constexpr int kResultCount = 5020;       // 组号缩水's result grid: "缩水结果：%d注"
constexpr int kOpenNumbers = 5008;       // and its "打开" (打开TXT文件)
constexpr int kReduce = 1242;            // 组号缩水's "缩水": a message box while nothing is made
constexpr int kCheckPrize = 1243;        // 组号缩水's "对奖"
constexpr int kFixedList = 2001;         // 组号缩水's fixed conditions, beside their buttons
constexpr int kSelectionBox = 3055;    // 走势图和分布图显示设置: the selection colour's check box
constexpr int kSelectionColour = 3076; // and its colour field, which opens the colour dialog

struct FrameKind {
    const char* name;
    int button; // the launcher's
    int window; // HOST_WND_...
};
const FrameKind kPicking{"picking", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING};
const FrameKind kChart{"chart", CLauncherDlg::IDC_CHART, HOST_WND_CHART};

// A few draws of 福彩3D in the data manager's import form, for 对奖.
std::string Fc3dDraws() {
    std::string zov = "ZOVDATA 1\r\n[11000130]\r\n";
    for (int i = 1; i <= 20; ++i) {
        char line[64];
        std::snprintf(line, sizeof line, "2024%03d,202401%02d,2030,%02d %02d %02d,\r\n", i, i, i % 10,
                      (i * 3) % 10, (i * 7) % 10);
        zov += line;
    }
    return zov;
}

// The frame of that kind from the launcher, brought up first as from the task bar.
CWnd* OpenFrame(Suite& suite, const FrameKind& kind) {
    CWnd* launcher = suite.Launcher();
    if (!launcher->IsWindowVisible() || launcher->IsIconic())
        launcher->ShowWindow(launcher->IsIconic() ? SW_RESTORE : SW_SHOW);
    suite.Desktop().Activate(XId(launcher));
    RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == launcher && Exposed(launcher); }, 10000);
    suite.Settle();
    return suite.OpenFrame(kind.button, kind.window);
}

// 组号缩水 in the picking frame's tree: its page once it shows.
CWnd* FilterPage(Suite& suite, CWnd* frame) {
    return suite.OpenFunction(frame, {T("组号缩水")});
}

// The control of that id the page shows (pages behind tabs hold their own).
CWnd* ShownById(CWnd* page, int id) {
    return FindBelow(page, [id](CWnd* c) { return c->GetDlgCtrlID() == id && c->GetWidget()->isVisible(); });
}

// The shown condition button of that caption beside 组号缩水's fixed conditions.
CWnd* ConditionButton(CWnd* page, const char* caption) {
    CWnd* list = FindById(page, kFixedList);
    const std::string text = T(caption);
    return list ? FindBelow(list->GetParent(),
                            [&](CWnd* c) { return c->IsWindowVisible() && wholesuite::TextOf(c) == text; })
                : nullptr;
}

// Runs inside from the loop of the modal dialog trigger opens, once it is on the screen; the dialog
// is cancelled afterwards. Returns once it has gone; false when none came.
bool InDialog(Suite& suite, const std::function<void()>& trigger,
              const std::function<void(CDialog*)>& inside) {
    HWND dialog = nullptr;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dialog = dlg->m_hWnd;
        RunEventLoopUntil([&] { return Exposed(dlg); }, 5000);
        suite.Settle();
        inside(dlg);
        wholesuite::Cancel(dlg);
    });
    trigger();
    return RunEventLoopUntil([&] { return dialog && !::IsWindow(dialog); }, 30000);
}

// The same for the real file dialog, colour dialog or message box of the owner's window that
// trigger shows; it is closed as its 取消 does afterwards.
bool InPrompt(Suite& suite, CWnd* owner, const std::function<void()>& trigger,
              const std::function<void(QWidget*)>& inside) {
    const UiPromptHook answerer = SetUiPromptHook(nullptr);
    const auto shown = [owner]() -> QDialog* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w);
                d && d->isVisible() && d->windowHandle() && d->windowHandle()->isExposed() &&
                (qobject_cast<QFileDialog*>(d) || qobject_cast<QMessageBox*>(d) ||
                 qobject_cast<QColorDialog*>(d)) &&
                d->parentWidget() && d->parentWidget()->window() == owner->GetWidget())
                return d;
        return nullptr;
    };
    bool ran = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QDialog* d = shown();
        if (!d || ran)
            return;
        ran = true;
        poll.stop();
        suite.Settle();
        inside(d);
        d->reject();
    });
    poll.start(20);
    trigger();
    RunEventLoopUntil([&] { return ran && !shown(); }, 30000);
    SetUiPromptHook(answerer);
    return ran;
}

} // namespace

// The window manager's close of a frame (as a task bar, a pager or "wmctrl -ic" asks it) while one
// of its boxes is up: the suite runs on, the frame and its box stay and the box comes up on top,
// the window the user works in; once the box is closed the same request closes the frame.
TEST(HeldFrameDesktop, AFramesCloseFromOutsideWaitsForItsBoxAndWorksOnceTheBoxIsGone) {
    using Inside = std::function<void(QWidget*)>;
    struct Case {
        const char* name;
        const FrameKind* kind;
        // Opens the frame's box, runs inside from its loop and closes the box; false when none came.
        std::function<bool(Suite&, CWnd*, const Inside&)> open;
    };
    // The result grid's 打开, or a button of the page's.
    const auto pickingPrompt = [](int id) {
        return [id](Suite& suite, CWnd* frame, const Inside& inside) {
            CWnd* page = FilterPage(suite, frame);
            CWnd* in = page && id == kOpenNumbers ? ShownById(page, kResultCount) : nullptr;
            CWnd* button = in ? FindById(in->GetParent(), id) : page ? ShownById(page, id) : nullptr;
            return button && InPrompt(
                                 suite, frame, [&] { suite.Click(button); }, inside);
        };
    };
    const auto pickingDialog = [](const std::function<CWnd*(CWnd*)>& find) {
        return [find](Suite& suite, CWnd* frame, const Inside& inside) {
            CWnd* page = FilterPage(suite, frame);
            CWnd* button = page ? find(page) : nullptr;
            return button &&
                   InDialog(
                       suite, [&] { suite.Click(button); }, [&](CDialog* dlg) { inside(dlg->GetWidget()); });
        };
    };
    const Case cases[] = {
        {"打开TXT文件", &kPicking, pickingPrompt(kOpenNumbers)},
        {"缩水's message box", &kPicking, pickingPrompt(kReduce)},
        {"对奖", &kPicking, pickingDialog([](CWnd* page) { return ShownById(page, kCheckPrize); })},
        {"和值条件设置", &kPicking, pickingDialog([](CWnd* page) { return ConditionButton(page, "和值"); })},
        {"显示设置", &kChart,
         [](Suite& suite, CWnd* frame, const Inside& inside) {
             return InDialog(
                 suite, [&] { suite.ClickToolButton(frame, kDisplaySettings); },
                 [&](CDialog* dlg) { inside(dlg->GetWidget()); });
         }},
        {"显示设置's colour dialog", &kChart,
         [](Suite& suite, CWnd* frame, const Inside& inside) {
             bool ran = false;
             InDialog(
                 suite, [&] { suite.ClickToolButton(frame, kDisplaySettings); },
                 [&](CDialog* settings) {
                     if (!settings->IsDlgButtonChecked(kSelectionBox))
                         suite.Click(settings->GetDlgItem(kSelectionBox));
                     RunEventLoopUntil([&] { return settings->IsDlgButtonChecked(kSelectionBox) != 0; },
                                       5000);
                     ran = InPrompt(
                         suite, settings, [&] { suite.Click(settings->GetDlgItem(kSelectionColour)); },
                         inside);
                 });
             return ran;
         }},
    };
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("福彩3D"), Fc3dDraws()));
        for (const Case& c : cases) {
            SCOPED_TRACE(T(c.name));
            CWnd* frame = OpenFrame(suite, *c.kind);
            ASSERT_NE(frame, nullptr) << "the launcher opens the frame";
            const HWND frameWindow = frame->m_hWnd;
            const std::string shot =
                std::string("held_frame_close_") + c.kind->name + "_" + std::to_string(&c - cases);
            bool boxUp = false, stays = false, onTop = false;
            const bool opened = c.open(suite, frame, [&](QWidget* box) {
                // The user went on in the launcher; then the close comes from the task bar.
                suite.Desktop().Activate(XId(suite.Launcher()));
                RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == suite.Launcher(); }, 5000);
                suite.Settle();
                suite.Desktop().Close(XId(frame));
                boxUp = RunEventLoopUntil([&] { return QApplication::activeWindow() == box; }, 10000);
                suite.Idle(suite.Launcher());
                SaveScreen(shot + ".png");
                stays = ::IsWindow(frameWindow) && frame->IsWindowVisible() && box->isVisible() &&
                        suite.Window(c.kind->window) == frameWindow;
                onTop = suite.Desktop().IsAbove((unsigned long)box->winId(), XId(frame));
            });
            ASSERT_TRUE(opened) << "the frame shows its box";
            EXPECT_TRUE(boxUp) << "the close brings the box up, the active window";
            EXPECT_TRUE(stays) << "the frame and its box stay";
            EXPECT_TRUE(onTop) << "the box above its frame";
            EXPECT_FALSE(static_cast<CLauncherDlg*>(suite.Launcher())->Closing()) << "the suite runs on";
            ASSERT_TRUE(RunEventLoopUntil([&] { return frame->IsWindowEnabled(); }, 5000));
            suite.Settle();
            suite.Desktop().Close(XId(frame));
            EXPECT_TRUE(RunEventLoopUntil([&] { return !::IsWindow(frameWindow); }, 10000))
                << "once the box is gone the same request closes the frame";
            suite.Settle();
        }
    });
}

// Ctrl+I, Ctrl+D and Ctrl+L typed in a frame's own dialog are the dialog's: no 开奖号码列表, no
// download, no lottery chooser opens and the lottery stays. Once the dialog is closed Ctrl+I on the
// frame opens 开奖号码列表 again.
TEST(HeldFrameDesktop, TheFramesAcceleratorsDoNothingInsideItsDialogsAndActOnceTheyAreClosed) {
    struct Case {
        const char* name;
        const FrameKind* kind;
        // The button that opens the dialog (the tool bar's when null).
        std::function<CWnd*(Suite&, CWnd*)> button;
    } cases[] = {
        {"显示设置", &kPicking, nullptr},
        {"和值条件设置", &kPicking,
         [](Suite& suite, CWnd* frame) {
             CWnd* page = FilterPage(suite, frame);
             return page ? ConditionButton(page, "和值") : nullptr;
         }},
        {"显示设置", &kChart, nullptr},
    };
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("福彩3D")));
        const int lottery = suite.Config()->GetCurrentLottery();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.kind->name) + " " + T(c.name));
            CWnd* frame = OpenFrame(suite, *c.kind);
            ASSERT_NE(frame, nullptr) << "the launcher opens the frame";
            CWnd* button = c.button ? c.button(suite, frame) : nullptr;
            ASSERT_TRUE(!c.button || button) << "the page has the dialog's button";
            // What the keys open, each closed again at once.
            std::vector<std::string> opened;
            const auto watch = [&] {
                SetDialogShownHook([&](CDialog* dlg) {
                    opened.push_back(wholesuite::TextOf(dlg));
                    wholesuite::Cancel(dlg);
                });
            };
            const auto type = [&](const char* key, CWnd* in) {
                CWnd* focus = CWnd::GetFocus();
                suite.Chord({"Control_L", key}, focus ? focus : in);
                suite.Idle(frame);
            };
            const size_t boxes = suite.Prompts().Shown().size();
            std::string caption;
            const bool shown = InDialog(
                suite,
                [&] { button ? suite.Click(button) : (void)suite.ClickToolButton(frame, kDisplaySettings); },
                [&](CDialog* dlg) {
                    caption = wholesuite::TextOf(dlg);
                    watch();
                    for (const char* key : {"i", "d", "l"})
                        type(key, dlg);
                    SaveScreen(std::string("held_frame_keys_") + c.kind->name + "_" +
                               std::to_string(&c - cases) + ".png");
                    SetDialogShownHook(nullptr);
                });
            ASSERT_TRUE(shown) << "the dialog opens";
            EXPECT_NE(caption.find(T(c.name)), std::string::npos) << caption;
            EXPECT_TRUE(opened.empty())
                << "nothing opens from the dialog; first: " << (opened.empty() ? "" : opened[0]);
            EXPECT_EQ(suite.Prompts().Shown().size(), boxes) << "no box shows";
            EXPECT_EQ(suite.Config()->GetCurrentLottery(), lottery) << "the lottery stays";

            ASSERT_TRUE(RunEventLoopUntil(
                [&] { return frame->IsWindowEnabled() && CWnd::GetActiveWindow() == frame; }, 5000));
            suite.Settle();
            watch();
            type("i", frame);
            RunEventLoopUntil([&] { return !opened.empty(); }, 10000);
            SetDialogShownHook(nullptr);
            EXPECT_EQ(opened, std::vector<std::string>{T("开奖号码列表")}) << "Ctrl+I on the frame opens it";
            ::SendMessage(frame->m_hWnd, WM_CLOSE, 0, 0);
            RunEventLoopUntil([&] { return suite.Window(c.kind->window) == nullptr; }, 10000);
        }
    });
}
