// The end of the whole suite while a frame's dialog is open: 退出 ends it when it is pressed, the
// dialog with it; a close the upgrade program asks for waits for the dialog, and one it withdraws
// leaves every window and its work as it was.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/ConfigRecords.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/Messages.h"
#include "platform/Frame.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using wholesuite::Suite;
using wholesuite::T;

constexpr UINT kDisplaySettings = 32853; // 显示设置, in both frames' tool bars
constexpr UINT kLauncherCommand = 32856; // 主控面板, in both frames' tool bars
constexpr int kMake = 1241;              // 组号缩水's "生成"
constexpr int kResultCount = 5020;       // "缩水结果：%d注", in the result grid's window
constexpr int kReduce = 1242;            // 组号缩水's "缩水"
constexpr int kOpenNumbers = 5008;       // the result grid's "打开"
constexpr UINT kInputData = 32780;       // 录入数据, in both frames' tool bars
// Once 退出 is pressed the suite has ended within this long, its frames' threads' ends with it.
constexpr qint64 kGoneWithinMs = 8000;

struct FrameKind {
    const char* name;
    int button; // the launcher's
    int window; // HOST_WND_...
    const char* dialog;
};
const FrameKind kPicking{"picking", CLauncherDlg::IDC_PICKING, HOST_WND_PICKING, "显示设置"};
const FrameKind kChart{"chart", CLauncherDlg::IDC_CHART, HOST_WND_CHART, "走势图和分布图显示设置"};

// A dialog still open 15 s after 退出 was clicked is cancelled, so it cannot hold the test for good;
// *stayed says it had to be.
void CancelIfItStays(QTimer& bound, CDialog* dlg, bool* stayed) {
    QObject::connect(&bound, &QTimer::timeout, [dlg, stayed, hwnd = dlg->m_hWnd] {
        if (!::IsWindow(hwnd))
            return;
        *stayed = true;
        wholesuite::Cancel(dlg);
    });
    bound.start(15000);
}

CLauncherDlg* Launcher(Suite& suite) {
    return static_cast<CLauncherDlg*>(suite.Launcher());
}

int ResultCount(CWnd* results) {
    const std::string s = wholesuite::TextOf(results->GetDlgItem(kResultCount));
    const size_t digit = s.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(s.c_str() + digit);
}

// 组号缩水 in the picking frame's tree and its 生成: the result grid's window once it holds the
// tickets made, which nobody has saved.
CWnd* MakeTickets(Suite& suite, CWnd* frame) {
    auto* tree = static_cast<CTreeCtrl*>(FindById(frame, wholesuite::kFunctionTree));
    if (!tree || !suite.ClickTreeItem(*tree, T("组号缩水")))
        return nullptr;
    CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    CWnd* make = nullptr;
    CWnd* results = nullptr;
    RunEventLoopUntil(
        [&] {
            make = FindById(view, kMake);
            CWnd* count = FindBelow(view, [](CWnd* c) {
                return c->GetDlgCtrlID() == kResultCount && c->GetParent()->IsWindowVisible();
            });
            results = count ? count->GetParent() : nullptr;
            return make && make->IsWindowVisible() && results;
        },
        20000);
    if (!make || !results)
        return nullptr;
    suite.Settle();
    suite.Click(make);
    return RunEventLoopUntil([&] { return ResultCount(results) > 1; }, 20000) ? results : nullptr;
}

// The frame's 显示设置 clicked on its tool bar; inDialog runs from the dialog's own loop once it is
// on screen. What the dialog showed as its caption, once it has gone (empty when it never came).
std::string WithDisplaySettings(Suite& suite, CWnd* frame, const std::function<void(CDialog*)>& inDialog) {
    std::string caption;
    HWND dialog = nullptr;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        dialog = dlg->m_hWnd;
        caption = wholesuite::TextOf(dlg);
        RunEventLoopUntil([&] { return Exposed(dlg); }, 5000);
        suite.Settle();
        inDialog(dlg);
    });
    EXPECT_TRUE(suite.ClickToolButton(frame, kDisplaySettings)) << "the tool bar has 显示设置";
    RunEventLoopUntil([&] { return dialog && !::IsWindow(dialog); }, 20000);
    return caption;
}

// Both frames open, tickets made in the picking frame's result grid, the picking frame in front.
struct BothFrames {
    CWnd* picking = nullptr;
    CWnd* chart = nullptr;
    CWnd* results = nullptr;
};
BothFrames OpenBothFrames(Suite& suite) {
    BothFrames f;
    CWnd* picking = suite.OpenFrame(kPicking.button, kPicking.window);
    CWnd* results = picking ? MakeTickets(suite, picking) : nullptr;
    EXPECT_NE(results, nullptr) << "生成 fills the result grid";
    if (!results || !suite.ClickToolButton(picking, kLauncherCommand) ||
        !RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == suite.Launcher(); }, 10000))
        return f;
    suite.Settle();
    CWnd* chart = suite.OpenFrame(kChart.button, kChart.window);
    if (!chart)
        return f;
    suite.Desktop().Activate(wholesuite::XId(picking));
    if (!RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == picking; }, 5000))
        return f;
    suite.Settle();
    return {picking, chart, results};
}

// The launcher brought up as from the task bar, in front and painted.
bool BringLauncherUp(Suite& suite) {
    CLauncherDlg* launcher = Launcher(suite);
    if (!launcher->IsWindowVisible() || launcher->IsIconic())
        launcher->ShowWindow(launcher->IsIconic() ? SW_RESTORE : SW_SHOW);
    suite.Desktop().Activate(wholesuite::XId(launcher));
    const bool up = RunEventLoopUntil(
        [&] { return launcher->IsWindowVisible() && !launcher->IsIconic() && Exposed(launcher); }, 10000);
    suite.Settle();
    return up;
}

// The real boxes and common dialogs for a while, in place of the suite's answerer.
class RealPrompts {
public:
    RealPrompts() : m_saved(SetUiPromptHook(nullptr)) {}
    ~RealPrompts() { SetUiPromptHook(std::move(m_saved)); }

private:
    UiPromptHook m_saved;
};

// The real file dialog, colour dialog or message box on the screen whose owner is the window.
QDialog* FramesPrompt(CWnd* frame) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d &&
            (qobject_cast<QFileDialog*>(d) || qobject_cast<QMessageBox*>(d) ||
             qobject_cast<QColorDialog*>(d)) &&
            d->isVisible() && d->parentWidget() && d->parentWidget()->window() == frame->GetWidget())
            return d;
    }
    return nullptr;
}

// Runs inside from the loop of the frame's real prompt once it is on the screen.
class WhenPromptShown {
public:
    WhenPromptShown(CWnd* frame, std::function<void(QDialog*)> inside) {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this, frame, inside = std::move(inside)] {
            QDialog* d = FramesPrompt(frame);
            if (!d || !d->windowHandle() || !d->windowHandle()->isExposed())
                return;
            m_poll.stop();
            shown = true;
            inside(d);
        });
        m_poll.start();
    }
    bool shown = false;

private:
    QTimer m_poll;
};

} // namespace

// 退出 while a dialog the host opened for a frame is open (录入数据 on the frame's tool bar, 选择彩票
// by Ctrl+L: the host runs them on the launcher's thread), the launcher brought up beside it: the
// dialog ends with it and the suite is gone within a few seconds, every frame with it.
TEST(HostCloseDesktop, ExitWhileAHostCommandsDialogForAFrameIsOpenEndsTheSuiteAtOnce) {
    const struct {
        const char* name;
        bool keys;
    } ways[] = {{"录入数据", false}, {"选择彩票", true}};
    for (const FrameKind* kind : {&kPicking, &kChart})
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(kind->name) + " " + T(way.name));
            std::vector<HWND> frames;
            bool launcherUp = false, dialogStayed = false, ended = false;
            std::string caption;
            QElapsedTimer sinceExit;
            wholesuite::Run([&](Suite& suite) {
                CWnd* frame = suite.OpenFrame(kind->button, kind->window);
                ASSERT_TRUE(frame) << "the launcher's button opens the frame";
                frames = {frame->m_hWnd};
                QTimer bound; // without which a dialog that stays would hold the test for good
                bound.setSingleShot(true);
                HWND dialog = nullptr;
                DialogDriver::OnNextModal([&](CDialog* dlg) {
                    dialog = dlg->m_hWnd;
                    caption = wholesuite::TextOf(dlg);
                    RunEventLoopUntil([&] { return Exposed(dlg); }, 5000);
                    suite.Settle();
                    launcherUp = BringLauncherUp(suite);
                    SaveScreen(std::string("host_exit_command_") + kind->name +
                               (way.keys ? "_keys" : "_tool") + ".png");
                    CancelIfItStays(bound, dlg, &dialogStayed);
                    sinceExit.start();
                    suite.Click(Launcher(suite)->GetDlgItem(CLauncherDlg::IDC_EXIT));
                });
                if (way.keys) {
                    suite.Desktop().Activate(wholesuite::XId(frame));
                    RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 5000);
                    suite.Chord({"Control_L", "l"});
                } else {
                    EXPECT_TRUE(suite.ClickToolButton(frame, kInputData)) << "the tool bar has 录入数据";
                }
                RunEventLoopUntil([&] { return dialog && !::IsWindow(dialog); }, 30000);
                ended = Launcher(suite)->Closing();
            });
            const qint64 gone = sinceExit.isValid() ? sinceExit.elapsed() : -1;
            EXPECT_FALSE(caption.empty()) << "the command opened its dialog";
            EXPECT_TRUE(launcherUp) << "the launcher comes up beside the dialog";
            EXPECT_FALSE(dialogStayed) << "the dialog ends with 退出";
            EXPECT_TRUE(ended) << "退出 ends the suite";
            EXPECT_TRUE(gone >= 0 && gone < kGoneWithinMs)
                << "the suite is gone " << gone << " ms after 退出";
            for (HWND frame : frames)
                EXPECT_FALSE(::IsWindow(frame)) << "and the frame with it";
            std::printf("[ %s %s: %s ]\n", kind->name, T(way.name).c_str(), caption.c_str());
        }
}

// A file dialog or message box of the picking frame holds that frame only: beside it the launcher's
// 关于 opens, the chart frame runs its 显示设置, and 退出 ends the box and the suite.
TEST(HostCloseDesktop, BesideAFramesBoxTheLauncherAndTheOtherFrameWorkAndExitEndsIt) {
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "message box" : "file dialog");
        std::vector<HWND> frames;
        bool shown = false, ownerHeld = false, launcherUp = false, ended = false, promptGone = false;
        std::string about, chartDialog;
        QElapsedTimer sinceExit;
        wholesuite::Run([&](Suite& suite) {
            const BothFrames both = OpenBothFrames(suite);
            ASSERT_TRUE(both.picking) << "both frames open";
            CWnd *picking = both.picking, *chart = both.chart, *results = both.results;
            frames = {picking->m_hWnd, chart->m_hWnd};
            const std::string prefix = std::string("host_beside_") + (box ? "box" : "file_dialog");
            RealPrompts real;
            WhenPromptShown watch(picking, [&](QDialog*) {
                suite.Settle();
                SaveScreen(prefix + ".png");
                ownerHeld = !picking->IsWindowEnabled();
                launcherUp = BringLauncherUp(suite);
                DialogDriver::OnNextModal([&](CDialog* dlg) {
                    RunEventLoopUntil([&] { return Exposed(dlg); }, 5000);
                    suite.Settle();
                    about = wholesuite::TextOf(dlg);
                    SaveScreen(prefix + "_about.png");
                    wholesuite::Cancel(dlg);
                });
                suite.Click(Launcher(suite)->GetDlgItem(CLauncherDlg::IDC_ABOUT));
                RunEventLoopUntil([&] { return !about.empty(); }, 10000);
                suite.Idle(Launcher(suite));

                suite.Desktop().Activate(wholesuite::XId(chart));
                RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == chart; }, 5000);
                suite.Settle();
                chartDialog = WithDisplaySettings(suite, chart, [&](CDialog* dlg) {
                    SaveScreen(prefix + "_chart.png");
                    wholesuite::Cancel(dlg);
                });
                BringLauncherUp(suite);
                sinceExit.start();
                suite.Click(Launcher(suite)->GetDlgItem(CLauncherDlg::IDC_EXIT));
            });
            if (box)
                suite.Click(FindById(picking->GetDlgItem(AFX_IDW_PANE_FIRST), kReduce));
            else
                suite.Click(FindById(results, kOpenNumbers));
            promptGone = RunEventLoopUntil([&] { return watch.shown && !FramesPrompt(picking); }, 60000);
            shown = watch.shown;
            ended = Launcher(suite)->Closing();
        });
        const qint64 gone = sinceExit.isValid() ? sinceExit.elapsed() : -1;
        EXPECT_TRUE(shown) << "the picking frame showed its prompt";
        EXPECT_TRUE(ownerHeld) << "the prompt holds the picking frame";
        EXPECT_TRUE(launcherUp) << "the launcher comes up beside it";
        EXPECT_EQ(about.rfind(T("关于"), 0), 0u) << "the launcher's 关于 opens beside it: " << about;
        EXPECT_EQ(chartDialog, T(kChart.dialog)) << "the chart frame takes its tool bar's click";
        EXPECT_TRUE(promptGone) << "退出 ends the prompt";
        EXPECT_TRUE(ended) << "and the suite";
        EXPECT_TRUE(gone >= 0 && gone < kGoneWithinMs) << "the suite is gone " << gone << " ms after 退出";
        for (HWND frame : frames)
            EXPECT_FALSE(::IsWindow(frame)) << "every frame with it";
    }
}

constexpr int kSelectionBox = 3055; // 走势图和分布图显示设置's check box of the selection colour
constexpr int kSelectionColour = 3076; // and its colour field, which opens the colour dialog

// The picking frame's real file dialog or message box and, opened beside it, the chart frame's
// colour dialog (from its 走势图和分布图显示设置; its loop runs inside the picking frame's), closed in
// either order: each frame takes its tool bar's click again as soon as its own is closed, while the
// other's is still up and holds its frame, and each caller gets its cancel. No busy cursor shows
// while they wait.
TEST(HostCloseDesktop, EachFramesBoxClosedInEitherOrderGivesItsFrameBackAtOnce) {
    for (const bool box : {false, true})
        for (const bool pickingFirst : {true, false}) {
            SCOPED_TRACE(
                std::string(box ? "message box" : "file dialog") +
                (pickingFirst ? ", the picking frame's closed first" : ", the chart's closed first"));
            bool pickingShown = false, colourShown = false, noBusyCursor = false, otherHeld = false,
                 pickingGone = false;
            std::string firstDialog, secondDialog, chartCaption;
            int made = 0, after = 0;
            wholesuite::Run([&](Suite& suite) {
                const BothFrames both = OpenBothFrames(suite);
                ASSERT_TRUE(both.picking) << "both frames open";
                CWnd *picking = both.picking, *chart = both.chart, *results = both.results;
                made = ResultCount(results);
                const std::string prefix = std::string("host_two_boxes_") + (box ? "box" : "file_dialog") +
                                           (pickingFirst ? "_picking_first" : "_chart_first");
                CWnd* second = pickingFirst ? chart : picking;
                // The frame takes a click on its tool bar: its 显示设置 opens (and is cancelled).
                auto works = [&](CWnd* frame) {
                    suite.Desktop().Activate(wholesuite::XId(frame));
                    RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 5000);
                    suite.Settle();
                    return WithDisplaySettings(suite, frame, [&](CDialog* dlg) { wholesuite::Cancel(dlg); });
                };
                RealPrompts real;
                WhenPromptShown watch(picking, [&](QDialog* pickingPrompt) {
                    pickingShown = true;
                    suite.Settle();
                    noBusyCursor = !QApplication::overrideCursor();
                    suite.Desktop().Activate(wholesuite::XId(chart));
                    RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == chart; }, 5000);
                    suite.Settle();
                    chartCaption = WithDisplaySettings(suite, chart, [&](CDialog* settings) {
                        WhenPromptShown colour(settings, [&](QDialog* colourPrompt) {
                            colourShown = true;
                            suite.Settle();
                            SaveScreen(prefix + ".png");
                            noBusyCursor = noBusyCursor && !QApplication::overrideCursor();
                            // The first one closed, as its 取消 does.
                            (pickingFirst ? pickingPrompt : colourPrompt)->reject();
                            if (pickingFirst) {
                                // The picking frame's loop is ended but cannot return while the
                                // colour dialog's runs inside it: the frame is free all the same.
                                pickingGone = RunEventLoopUntil(
                                    [&] { return !FramesPrompt(picking) && picking->IsWindowEnabled(); },
                                    5000);
                                firstDialog = works(picking);
                                otherHeld = FramesPrompt(settings) && !chart->IsWindowEnabled();
                                SaveScreen(prefix + "_first_closed.png");
                                colourPrompt->reject();
                            }
                        });
                        if (!settings->IsDlgButtonChecked(kSelectionBox))
                            suite.Click(settings->GetDlgItem(kSelectionBox));
                        RunEventLoopUntil([&] { return settings->IsDlgButtonChecked(kSelectionBox) != 0; },
                                          5000);
                        suite.Click(settings->GetDlgItem(kSelectionColour));
                        RunEventLoopUntil([&] { return colour.shown && !FramesPrompt(settings); }, 30000);
                        wholesuite::Cancel(settings);
                    });
                    if (!pickingFirst) {
                        // The chart frame is back while the picking frame's prompt still waits.
                        firstDialog = works(chart);
                        otherHeld = FramesPrompt(picking) && !picking->IsWindowEnabled();
                        SaveScreen(prefix + "_first_closed.png");
                        pickingPrompt->reject();
                    }
                });
                if (box)
                    suite.Click(FindById(picking->GetDlgItem(AFX_IDW_PANE_FIRST), kReduce));
                else
                    suite.Click(FindById(results, kOpenNumbers));
                RunEventLoopUntil([&] { return watch.shown && !FramesPrompt(picking); }, 90000);
                suite.Idle(second);
                secondDialog = works(second);
                SaveScreen(prefix + "_both_closed.png");
                after = ResultCount(results);
            });
            EXPECT_TRUE(pickingShown) << "the picking frame showed its prompt";
            EXPECT_TRUE(colourShown) << "the chart's settings showed the colour dialog beside it";
            EXPECT_EQ(chartCaption, T(kChart.dialog));
            EXPECT_TRUE(noBusyCursor) << "no busy cursor while they wait for the user";
            if (pickingFirst) {
                EXPECT_TRUE(pickingGone) << "the picking frame's prompt goes when it is closed";
            }
            const FrameKind& firstKind = pickingFirst ? kPicking : kChart;
            const FrameKind& secondKind = pickingFirst ? kChart : kPicking;
            EXPECT_EQ(firstDialog, T(firstKind.dialog))
                << "the frame whose own was closed first works at once";
            EXPECT_TRUE(otherHeld) << "while the other's is still up and holds its frame";
            EXPECT_EQ(secondDialog, T(secondKind.dialog)) << "and that frame works once its own is closed";
            EXPECT_EQ(after, made) << "a cancelled prompt changed no tickets";
        }
}

// 退出 pressed on the launcher while a frame's modal dialog is open (the launcher brought up from
// the task bar beside it; the frame's Ctrl+M is not the dialog's): the dialog ends with it and the
// suite ends at once, every frame with it.
TEST(HostCloseDesktop, ExitWhileAFramesDialogIsOpenEndsTheSuiteAtOnce) {
    for (const FrameKind* kind : {&kPicking, &kChart}) {
        SCOPED_TRACE(kind->name);
        std::vector<HWND> frames;
        bool launcherUp = false, dialogStayed = false, ended = false;
        std::string caption;
        wholesuite::Run([&](Suite& suite) {
            CWnd* frame = suite.OpenFrame(kind->button, kind->window);
            ASSERT_TRUE(frame) << "the launcher's button opens the frame";
            frames = {frame->m_hWnd};
            QTimer bound; // without which a dialog that stays would hold the test for good
            bound.setSingleShot(true);
            caption = WithDisplaySettings(suite, frame, [&](CDialog* dlg) {
                const std::string prefix = std::string("host_exit_") + kind->name;
                SaveScreen(prefix + "_dialog.png");
                CLauncherDlg* launcher = Launcher(suite);
                launcherUp = BringLauncherUp(suite);
                SaveScreen(prefix + "_launcher.png");
                CancelIfItStays(bound, dlg, &dialogStayed);
                // Clicked here, taken by the dialog's own loop once this returns.
                suite.Click(launcher->GetDlgItem(CLauncherDlg::IDC_EXIT));
            });
            ended = Launcher(suite)->Closing();
        });
        EXPECT_EQ(caption, T(kind->dialog)) << "the tool bar's 显示设置 opened its dialog";
        EXPECT_TRUE(launcherUp) << "the launcher comes up beside the dialog";
        EXPECT_FALSE(dialogStayed) << "the dialog ends with 退出";
        EXPECT_TRUE(ended) << "退出 ends the suite";
        for (HWND frame : frames)
            EXPECT_FALSE(::IsWindow(frame)) << "and the frame with it";
    }
}

namespace {

constexpr UINT kChartPlayType = 32866; // the chart frame's 系统 → 玩法设置
constexpr int kPlayTypeList = 6000, kPlayTypeDelete = 6002;
constexpr unsigned kSevenStar = 0x21000770; // 七星彩

// The top-level window of that caption while it shows, else null.
CWnd* ShownWindow(const char* caption) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (CWnd* wnd = w->isVisible() ? CWnd::FromWidget(w) : nullptr;
            wnd && wholesuite::TextOf(wnd) == T(caption))
            return wnd;
    return nullptr;
}

// The real message box of that text while it shows and is exposed, else null.
QMessageBox* ShownQuestion(const char* text) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->windowHandle() &&
                                                       box->windowHandle()->isExposed() &&
                                                       box->text() == QString::fromStdString(T(text)))
            return box;
    return nullptr;
}

} // namespace

// 退出 while 偏态搜索 runs (七星彩 over its published draws, the progress box up): the launcher,
// brought up by the window manager, takes the click although the task holds every other window's
// input; the search ends as its confirmed 取消 ends it and the suite is gone within 10 s.
TEST(HostCloseDesktop, ExitDuringALongTaskEndsTheTaskAndTheSuite) {
    SUITE_NEEDS_REALDATA("qxc.csv");
    bool boxShown = false, boxGone = false, ended = false;
    QElapsedTimer sinceExit;
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("七星彩"), realdata::ZovText("qxc.csv", kSevenStar)));
        CWnd* frame = suite.OpenFrame(kPicking.button, kPicking.window);
        ASSERT_TRUE(frame) << "the launcher's button opens the frame";
        CWnd* page = suite.OpenFunction(frame, {T("数据分析"), T("偏态搜索")});
        ASSERT_NE(page, nullptr) << "偏态搜索 shows";
        CWnd* search = FindBelow(
            page, [](CWnd* c) { return c->IsWindowVisible() && wholesuite::TextOf(c) == T("搜索"); });
        ASSERT_NE(search, nullptr);
        CLauncherDlg* launcher = Launcher(suite);
        // Run from the task's pump: only what the window system delivers there, no loop of the
        // test's own, which would let every input through.
        int stage = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            CWnd* box = ShownWindow("偏态搜索数据处理进度框");
            if (stage == 0 && box && Exposed(box)) {
                stage = 1;
                boxShown = true;
                if (!launcher->IsWindowVisible() || launcher->IsIconic())
                    launcher->ShowWindow(launcher->IsIconic() ? SW_RESTORE : SW_SHOW);
                suite.Desktop().Activate(wholesuite::XId(launcher));
            } else if (stage == 1 && Exposed(launcher) &&
                       suite.Desktop().IsAbove(wholesuite::XId(launcher), wholesuite::XId(frame))) {
                stage = 2; // looked at on the next turn, once painted
            } else if (stage == 2) {
                stage = 3;
                SaveScreen("host_exit_during_task.png");
                const CPoint at =
                    wholesuite::WindowRect(launcher->GetDlgItem(CLauncherDlg::IDC_EXIT)).CenterPoint();
                sinceExit.start();
                suite.Desktop().Click(at.x, at.y);
            }
        });
        poll.start(20);
        suite.Click(search);
        boxGone =
            RunEventLoopUntil([&] { return stage == 3 && !ShownWindow("偏态搜索数据处理进度框"); }, 60000);
        if (stage < 3)
            SaveScreen("host_exit_during_task_no_launcher.png");
        poll.stop();
        suite.Idle(page);
        ended = launcher->Closing();
    });
    const qint64 gone = sinceExit.isValid() ? sinceExit.elapsed() : -1;
    EXPECT_TRUE(boxShown) << "搜索 shows its progress box";
    EXPECT_TRUE(boxGone) << "the box goes";
    EXPECT_TRUE(ended) << "退出 was carried out during the task";
    EXPECT_TRUE(gone >= 0 && gone < 10000) << "the suite is gone " << gone << " ms after 退出";
}

// 退出 while 玩法设置 (the chart frame's) holds a deleted play type: its 取消 asks
// "是否保存当前的玩法设置？", and while the question waits the picking frame takes no click on its tool
// bar; 否 keeps the stored table and ends the suite.
TEST(HostCloseDesktop, ExitWithAModifiedPlayTypeTableWaitsForItsQuestionAloneAndNoEndsTheSuite) {
    bool asked = false, otherOpened = false, ended = false, dialogShown = false;
    int storedBefore = -1, storedAfter = -1, shownBefore = -1;
    std::vector<HWND> frames;
    wholesuite::Run([&](Suite& suite) {
        const BothFrames both = OpenBothFrames(suite);
        ASSERT_TRUE(both.chart) << "both frames open";
        frames = {both.picking->m_hWnd, both.chart->m_hWnd};
        auto info = std::make_unique<LotteryInfo>();
        ASSERT_TRUE(suite.Config()->GetLotteryInfo(info.get(), -1, 0));
        storedBefore = info->playTypeCount;
        std::optional<RealPrompts> real;
        // The question, then a click on the other frame's tool bar, then 否 on the question.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QMessageBox* box = ShownQuestion("是否保存当前的玩法设置？");
            if (!box || asked)
                return;
            asked = true;
            suite.Settle();
            SaveScreen("host_exit_play_type_question.png");
            DialogDriver::OnNextModal([&](CDialog* dlg) {
                otherOpened = true;
                wholesuite::Cancel(dlg);
            });
            suite.ClickToolButton(both.picking, kDisplaySettings);
            suite.Idle(both.picking);
            SaveScreen("host_exit_play_type_other_clicked.png");
            DialogDriver::OnNextModal(nullptr);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromStdString(T("否(&N)"))) {
                    const QPoint at = b->mapToGlobal(b->rect().center());
                    suite.Click(CPoint(at.x(), at.y()));
                }
        });
        watch.start(20);
        HWND dialog = nullptr;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            dialog = dlg->m_hWnd;
            dialogShown = true;
            RunEventLoopUntil([&] { return Exposed(dlg); }, 5000);
            suite.Settle();
            auto* list = static_cast<CListCtrl*>(dlg->GetDlgItem(kPlayTypeList));
            shownBefore = list->GetItemCount();
            list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            suite.Prompts().Queue(UiAnswer{IDYES, {}, 0}); // 确实要删除当前选择项么？
            suite.Click(dlg->GetDlgItem(kPlayTypeDelete));
            RunEventLoopUntil([&] { return list->GetItemCount() == shownBefore - 1; }, 5000);
            real.emplace();
            ASSERT_TRUE(BringLauncherUp(suite));
            suite.Click(Launcher(suite)->GetDlgItem(CLauncherDlg::IDC_EXIT));
        });
        ::PostMessage(both.chart->m_hWnd, WM_COMMAND, kChartPlayType, 0);
        RunEventLoopUntil([&] { return dialog && !::IsWindow(dialog); }, 60000);
        watch.stop();
        real.reset();
        ended = Launcher(suite)->Closing();
        ASSERT_TRUE(suite.Config()->GetLotteryInfo(info.get(), -1, 0));
        storedAfter = info->playTypeCount;
    });
    EXPECT_TRUE(dialogShown) << "玩法设置 opened";
    EXPECT_GT(shownBefore, 1) << "with play types to delete";
    EXPECT_TRUE(asked) << "退出 ran its 取消, which asked";
    EXPECT_FALSE(otherOpened) << "the other frame took no click while the question waited";
    EXPECT_EQ(storedAfter, storedBefore) << "否 kept the stored table";
    EXPECT_TRUE(ended) << "and ended the suite";
    for (HWND frame : frames)
        EXPECT_FALSE(::IsWindow(frame)) << "every frame with it";
}

// The upgrade program asks the host to close while the picking frame's 显示设置 is open, both
// frames open and tickets made but not saved: the close waits for the dialog. Withdrawn (the
// upgrade keeps the old release and the user answers 否), the suite runs on once the dialog is
// closed, with both frames and the tickets; still standing, it is carried out then.
TEST(HostCloseDesktop, AnUpgradesCloseWaitsForAFramesDialogAndOneWithdrawnLeavesTheSuiteAsItWas) {
    for (const bool withdrawn : {true, false}) {
        SCOPED_TRACE(withdrawn ? "withdrawn" : "still standing");
        std::vector<HWND> frames;
        wholesuite::Run([&](Suite& suite) {
            CWnd* picking = suite.OpenFrame(kPicking.button, kPicking.window);
            ASSERT_TRUE(picking);
            CWnd* results = MakeTickets(suite, picking);
            ASSERT_NE(results, nullptr) << "生成 fills the result grid";
            const int made = ResultCount(results);
            // The launcher back in front of the frame, by the frame's 主控面板.
            ASSERT_TRUE(suite.ClickToolButton(picking, kLauncherCommand));
            ASSERT_TRUE(
                RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == suite.Launcher(); }, 10000));
            suite.Settle();
            CWnd* chart = suite.OpenFrame(kChart.button, kChart.window);
            ASSERT_TRUE(chart);
            frames = {picking->m_hWnd, chart->m_hWnd};
            suite.Desktop().Activate(wholesuite::XId(picking));
            ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == picking; }, 5000));
            CLauncherDlg* launcher = Launcher(suite);
            bool taken = false, held = false, dropped = false;
            const std::string caption = WithDisplaySettings(suite, picking, [&](CDialog* dlg) {
                // As the upgrade program's request arrives: posted to the window of the suite's title.
                CString title;
                launcher->GetWindowText(title);
                CWnd* host = CWnd::FindWindow(nullptr, title);
                ASSERT_EQ(host, launcher) << "the upgrade program finds the launcher by its title";
                ::PostMessage(host->m_hWnd, WM_HOST_CLOSE, 0, 0);
                taken = RunEventLoopUntil([&] { return launcher->CloseRequested() || launcher->Closing(); },
                                          5000);
                suite.Idle(launcher);
                held = !launcher->Closing() && dlg->IsWindowVisible();
                SaveScreen(std::string("host_upgrade_close_") + (withdrawn ? "withdrawn" : "standing") +
                           ".png");
                if (withdrawn) {
                    ::PostMessage(host->m_hWnd, CLauncherDlg::kCloseWithdrawn, 0, 0);
                    dropped = RunEventLoopUntil([&] { return !launcher->CloseRequested(); }, 5000);
                }
                // The user closes the dialog with its 取消.
                suite.Click(dlg->GetDlgItem(IDCANCEL));
            });
            EXPECT_EQ(caption, T(kPicking.dialog));
            EXPECT_TRUE(taken) << "the host took the close request";
            EXPECT_TRUE(held) << "the close waits while the frame's dialog is open";
            if (!withdrawn) {
                EXPECT_TRUE(RunEventLoopUntil([&] { return launcher->Closing(); }, 5000))
                    << "the close is carried out once the dialog is closed";
                return;
            }
            EXPECT_TRUE(dropped) << "the withdrawal was taken";
            suite.Idle(launcher);
            suite.Idle(picking);
            SaveScreen("host_upgrade_close_withdrawn_after.png");
            EXPECT_FALSE(launcher->Closing()) << "a withdrawn close is not carried out after the dialog";
            for (CWnd* frame : {picking, chart})
                EXPECT_TRUE(::IsWindow(frame->m_hWnd) && frame->IsWindowVisible()) << "both frames stay";
            EXPECT_EQ(ResultCount(results), made) << "with the tickets made";
        });
        for (HWND frame : frames)
            EXPECT_FALSE(::IsWindow(frame)) << "the suite ends with its frames in the end";
    }
}
