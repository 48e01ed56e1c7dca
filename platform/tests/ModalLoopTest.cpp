#include "platform/ModalLoop.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"
#include "testing/DialogDriver.h"
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const DialogTemplate kTemplate = {7401,
                                  "显示设置",
                                  0,
                                  0,
                                  200,
                                  100,
                                  DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  0,
                                  nullptr,
                                  0,
                                  {{IDOK, "Button", "确定", 80, 80, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                                   {IDCANCEL, "Button", "取消", 140, 80, 50, 14, WS_TABSTOP}}};

enum class Cancel { Ends, Refuses, Asks };

// A dialog whose 取消 ends it, is refused, or asks first (with a box of its own).
class SettingsDlg : public CDialog {
public:
    explicit SettingsDlg(Cancel cancel) : CDialog(kTemplate), m_cancel(cancel) {}
    void OnCancel() override {
        ++cancels;
        if (m_cancel == Cancel::Asks)
            asked = ::MessageBox(m_hWnd, "是否保存当前的设置？", "提示信息", MB_YESNO);
        if (m_cancel != Cancel::Refuses)
            CDialog::OnCancel();
    }
    int cancels = 0;
    int asked = 0;

private:
    Cancel m_cancel;
};

constexpr UINT kOpen = WM_APP + 1;

// An application's logical thread: its message opens a dialog or a box, as a frame's command does.
class AppThread : public CWinThread {
public:
    BOOL InitInstance() override { return TRUE; }
    BOOL OnThreadMessage(MSG* msg) override {
        if (msg->message != kOpen)
            return FALSE;
        if (box) {
            result = ::MessageBox(nullptr, "确定要删除吗？", "提示信息", MB_YESNO);
        } else if (colour) {
            CColorDialog dlg(RGB(255, 0, 0));
            result = int(dlg.DoModal());
        } else {
            SettingsDlg dlg(cancel);
            result = int(dlg.DoModal());
            cancels = dlg.cancels;
            asked = dlg.asked;
        }
        return TRUE;
    }
    bool box = false, colour = false;
    Cancel cancel = Cancel::Ends;
    int result = 0, cancels = 0, asked = 0;
};

template <class Box = QMessageBox> Box* ShownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<Box*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// A loop of an application's thread runs inside the loop of the main thread's dialog; ending the
// thread's loops gets out of it, each as its cancel does, and leaves the outer dialog running.
TEST(ModalLoop, EndingAThreadsLoopsEndsEachAsItsCancelDoesAndLeavesTheOthers) {
    struct Row {
        const char* name;
        bool box, colour;
        Cancel cancel;
        int result, cancels;
    } rows[] = {
        {"a dialog whose cancel ends it", false, false, Cancel::Ends, IDCANCEL, 1},
        {"a dialog that refuses its cancel is ended all the same", false, false, Cancel::Refuses, IDCANCEL,
         1},
        {"a dialog whose cancel asks: the question is the user's", false, false, Cancel::Asks, IDCANCEL, 1},
        {"a message box gives its cancel answer", true, false, Cancel::Ends, IDCANCEL, 0},
        {"a colour dialog gives its cancel answer", false, true, Cancel::Ends, IDCANCEL, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppThread thread;
        thread.m_bAutoDelete = FALSE;
        thread.box = row.box;
        thread.colour = row.colour;
        thread.cancel = row.cancel;
        ASSERT_TRUE(thread.CreateThread());
        const DWORD id = thread.m_nThreadID;
        bool innerWasInnermost = false, outerWasInnermost = true, outerAfter = false, outerStayed = false;
        bool questionLeft = false;
        CDialog outer(kTemplate);
        DialogDriver::OnNextModal([&](CDialog* d) {
            QTimer poll, answer;
            bool ended = false;
            // A timer does not fire again inside its own handler: the cancel's question is
            // answered by one of its own.
            QObject::connect(&answer, &QTimer::timeout, [&] {
                if (QMessageBox* box = ShownBox(); box && ended) {
                    // A further end leaves the question to the user.
                    EndModalLoops(id);
                    questionLeft = ShownBox() == box;
                    box->buttons().first()->click();
                }
            });
            answer.start(10);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (ended || ModalLoopCount(id) != 1 || (row.box && !ShownBox()) ||
                    (row.colour && !ShownBox<QColorDialog>()))
                    return;
                ended = true;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (CWnd* w = CWnd::FromWidget(top); w && w != d && w->IsWindowVisible())
                        innerWasInnermost = ModalLoopIsInnermost(w->m_hWnd) != FALSE;
                outerWasInnermost = ModalLoopIsInnermost(d->m_hWnd) != FALSE;
                EndModalLoops(id);
            });
            poll.start(10);
            ::PostThreadMessage(id, kOpen, 0, 0);
            outerStayed = RunEventLoopUntil([&] { return thread.result != 0; }, 5000) && d->IsWindowVisible();
            outerAfter = ModalLoopIsInnermost(d->m_hWnd) != FALSE;
            d->EndDialog(IDOK);
        });
        EXPECT_EQ(outer.DoModal(), IDOK);
        EXPECT_EQ(thread.result, row.result) << "the loop ended with its cancel answer";
        EXPECT_EQ(thread.cancels, row.cancels) << "a dialog's own cancel handling ran";
        if (!row.box && !row.colour) {
            EXPECT_TRUE(innerWasInnermost) << "the thread's dialog ran innermost";
        }
        EXPECT_FALSE(outerWasInnermost) << "the outer dialog's loop could not end while it ran";
        EXPECT_TRUE(outerAfter) << "and can once it has";
        EXPECT_TRUE(outerStayed) << "the main thread's dialog is not ended";
        EXPECT_EQ(ModalLoopCount(id), 0);
        if (row.cancel == Cancel::Asks) {
            EXPECT_TRUE(questionLeft) << "the cancel's question stays for the user";
            EXPECT_EQ(thread.asked, IDYES) << "and takes the user's answer";
        }
        ::PostThreadMessage(id, WM_QUIT, 0, 0);
        EXPECT_EQ(thread.WaitForEnd(5000), WAIT_OBJECT_0);
    }
}

// What a pump inside a long operation dispatches runs inside the dialog's loop: the loop could not
// end then.
TEST(ModalLoop, ADialogsLoopIsNotTheInnermostWhileAPumpRunsInsideIt) {
    bool inPump = true, outside = false;
    CDialog dlg(kTemplate);
    DialogDriver::OnNextModal([&](CDialog* d) {
        QMetaObject::invokeMethod(
            qApp, [&] { inPump = ModalLoopIsInnermost(d->m_hWnd) != FALSE; }, Qt::QueuedConnection);
        PumpPendingMessages(nullptr);
        outside = ModalLoopIsInnermost(d->m_hWnd) != FALSE;
        d->EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(inPump) << "not while the pump runs";
    EXPECT_TRUE(outside) << "but once it has returned";
}

// A command one logical thread runs for another opens its dialog on the thread that runs it (the
// host's commands for a frame run on the launcher's): ending the loops inside the launcher's ends
// them whichever thread noted them, innermost first, and leaves the launcher's own loop running.
TEST(ModalLoop, EndingTheLoopsInsideADialogEndsThemWhicheverThreadNotedThem) {
    AppThread thread;
    thread.m_bAutoDelete = FALSE;
    thread.box = true;
    ASSERT_TRUE(thread.CreateThread());
    const DWORD id = thread.m_nThreadID;
    int command = 0, inside = 0, after = -1;
    bool outerStayed = false, outerInnermost = false, posted = false;
    CDialog outer(kTemplate);
    DialogDriver::OnNextModal([&](CDialog* d) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!posted && ModalLoopsInside(d->m_hWnd) == 1 && ModalLoopCount(GetCurrentUiThreadId()) == 2)
                posted = ::PostThreadMessage(id, kOpen, 0, 0); // the command's dialog is up: a box inside it
            if (inside == 0 && ModalLoopsInside(d->m_hWnd) == 2 && ShownBox()) {
                inside = 2;
                EndModalLoopsInside(d->m_hWnd);
            }
        });
        poll.start(10);
        // The command, run on this thread from a posted job as the host runs a frame's command.
        QTimer::singleShot(0, [&] {
            SettingsDlg dlg(Cancel::Ends);
            command = int(dlg.DoModal());
        });
        RunEventLoopUntil([&] { return command != 0 && thread.result != 0; }, 5000);
        poll.stop();
        after = ModalLoopsInside(d->m_hWnd);
        outerStayed = d->IsWindowVisible() != FALSE;
        outerInnermost = ModalLoopIsInnermost(d->m_hWnd) != FALSE;
        d->EndDialog(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(inside, 2) << "the command's dialog and the thread's box ran inside the outer dialog";
    EXPECT_EQ(command, IDCANCEL) << "the dialog of this thread ended with its cancel";
    EXPECT_EQ(thread.result, IDCANCEL) << "and the box of the other thread";
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(outerStayed) << "the outer dialog runs on";
    EXPECT_TRUE(outerInnermost) << "its loop innermost again";
    ::PostThreadMessage(id, WM_QUIT, 0, 0);
    EXPECT_EQ(thread.WaitForEnd(5000), WAIT_OBJECT_0);
}

namespace {

// A frame of the program: counts the clicks it takes.
class ClickedFrame : public CWnd {
public:
    int clicks = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        clicks += message == WM_LBUTTONDOWN;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Two frames, each the owner of what it opens.
struct TwoFrames {
    TwoFrames() {
        picking.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200),
                         nullptr, 0);
        chart.CreateEx(0, "Frame", "图表软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(320, 0, 620, 200),
                       nullptr, 0);
        RunEventLoopUntil(
            [&] {
                return picking.GetWidget()->windowHandle()->isExposed() &&
                       chart.GetWidget()->windowHandle()->isExposed();
            },
            5000);
    }
    // A click that goes the way of the user's, through the window system: a window blocked by a
    // modal one never gets it.
    static bool Clicked(ClickedFrame& frame) {
        const int before = frame.clicks;
        QTest::mouseClick(frame.GetWidget()->windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
        return RunEventLoopUntil([&] { return frame.clicks > before; }, 1000);
    }
    ClickedFrame picking, chart;
};

// The Qt dialog of the layer on the screen whose parent is the window (null when none).
QDialog* ShownDialogOf(CWnd& owner) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w);
            d && d->isVisible() && d->parentWidget() == owner.GetWidget())
            return d;
    return nullptr;
}

// Opens a box or a common dialog of the frame's, as its commands do; the answer it gave.
int OpenPrompt(UiPromptKind kind, CWnd& owner) {
    switch (kind) {
    case UiPromptKind::MessageBox:
        return ::MessageBox(owner.m_hWnd, "确定要删除吗？", "提示信息", MB_YESNO);
    case UiPromptKind::OpenFile: {
        CFileDialog dlg(TRUE, "txt", nullptr, OFN_HIDEREADONLY, "文本文件(*.txt)|*.txt||", &owner);
        return int(dlg.DoModal());
    }
    case UiPromptKind::Colour: {
        CColorDialog dlg(RGB(255, 0, 0), 0, &owner);
        return int(dlg.DoModal());
    }
    case UiPromptKind::Folder: {
        CString folder;
        return BrowseForFolder(owner.m_hWnd, "选择文件夹", nullptr, folder) ? IDOK : IDCANCEL;
    }
    default:
        return 0;
    }
}

} // namespace

// A message box or common dialog disables its owner only, as on the original platform: the other
// frame takes the user's clicks beside it, and its owner is back once it has gone.
TEST(ModalLoop, ABoxOrCommonDialogHoldsItsOwnerOnly) {
    const struct {
        const char* name;
        UiPromptKind kind;
    } rows[] = {{"message box", UiPromptKind::MessageBox},
                {"file dialog", UiPromptKind::OpenFile},
                {"colour dialog", UiPromptKind::Colour},
                {"folder dialog", UiPromptKind::Folder}};
    TwoFrames frames;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        bool ownerHeld = false, otherClicked = false, notAppModal = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QDialog* d = ShownDialogOf(frames.picking);
            if (!d)
                return;
            poll.stop();
            ownerHeld = !frames.picking.IsWindowEnabled() && !TwoFrames::Clicked(frames.picking);
            notAppModal = !QApplication::activeModalWidget();
            otherClicked = frames.chart.IsWindowEnabled() && TwoFrames::Clicked(frames.chart);
            d->reject();
        });
        poll.start(10);
        EXPECT_EQ(OpenPrompt(row.kind, frames.picking), IDCANCEL);
        EXPECT_TRUE(ownerHeld) << "the owner takes no input while it is up";
        EXPECT_TRUE(notAppModal) << "it is not modal for the whole program";
        EXPECT_TRUE(otherClicked) << "the other frame takes a click beside it";
        EXPECT_TRUE(frames.picking.IsWindowEnabled()) << "the owner is back once it has gone";
    }
}

// One frame's box, then the other's inside its loop (the loops nest on the one GUI thread), closed
// in either order: each owner works again as soon as its own box has gone, and each caller gets the
// answer its user gave, the outer one once the inner loop has returned. The layer's own dialogs
// behave the same.
TEST(ModalLoop, TwoFramesBoxesClosedInEitherOrderEachGivesItsOwnerBackAtOnce) {
    const struct {
        const char* name;
        bool dialogs;
        bool outerFirst;
    } rows[] = {{"boxes, the outer one closed first", false, true},
                {"boxes, the inner one closed first", false, false},
                {"dialogs, the outer one closed first", true, true},
                {"dialogs, the inner one closed first", true, false}};
    TwoFrames frames;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        int outerAnswer = 0, innerAnswer = 0;
        bool outerGone = false, outerReturnedEarly = true;
        // Opens the frame's box or dialog; answered by close() with IDYES / IDOK.
        auto open = [&](ClickedFrame& frame) {
            if (!row.dialogs)
                return ::MessageBox(frame.m_hWnd, "确定要删除吗？", "提示信息", MB_YESNO);
            CDialog dlg(kTemplate, &frame);
            return int(dlg.DoModal());
        };
        auto shown = [&](ClickedFrame& frame) -> QWidget* {
            if (!row.dialogs)
                return ShownDialogOf(frame);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (CWnd* wnd = CWnd::FromWidget(w); wnd && w->isVisible() &&
                                                     wnd->GetWindow(GW_OWNER) == &frame &&
                                                     dynamic_cast<CDialog*>(wnd))
                    return w;
            return nullptr;
        };
        auto close = [&](ClickedFrame& frame) {
            QWidget* w = shown(frame);
            if (!row.dialogs) {
                for (QAbstractButton* b : static_cast<QMessageBox*>(w)->buttons())
                    if (b->text() == GbkToQString("是(&Y)"))
                        b->click();
            } else {
                static_cast<CDialog*>(CWnd::FromWidget(w))->EndDialog(IDOK);
            }
        };
        int stage = 0;
        ClickedFrame& first = row.outerFirst ? frames.picking : frames.chart;
        ClickedFrame& second = row.outerFirst ? frames.chart : frames.picking;
        bool firstBack = false;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (stage == 0 && shown(frames.picking)) {
                stage = 1;
                // The chart frame's, opened while the picking frame's is up: its loop runs inside.
                QTimer::singleShot(0, [&] { innerAnswer = open(frames.chart); });
            } else if (stage == 1 && shown(frames.chart)) {
                stage = 2;
                close(first);
            } else if (stage == 2) {
                // The next turn of whichever loop runs now.
                stage = 3;
                firstBack = first.IsWindowEnabled() && !shown(first) && TwoFrames::Clicked(first);
                outerReturnedEarly = outerAnswer != 0;
                outerGone = !shown(frames.picking);
                close(second);
                driver.stop();
            }
        });
        driver.start(10);
        outerAnswer = open(frames.picking);
        driver.stop();
        RunEventLoopUntil([&] { return innerAnswer != 0; }, 5000);
        const int yes = row.dialogs ? IDOK : IDYES;
        EXPECT_EQ(stage, 3) << "both were up at once";
        EXPECT_FALSE(outerReturnedEarly) << "the outer caller waits for the inner loop";
        EXPECT_EQ(outerGone, row.outerFirst) << "the outer one goes when it is closed, not before";
        EXPECT_TRUE(firstBack) << "the frame whose own was closed first works again at once";
        EXPECT_EQ(outerAnswer, yes) << "the picking frame's caller gets its user's answer";
        EXPECT_EQ(innerAnswer, yes) << "and the chart frame's";
        EXPECT_TRUE(frames.picking.IsWindowEnabled() && frames.chart.IsWindowEnabled());
    }
}

namespace {

Qt::CursorShape OverrideShape() {
    const QCursor* c = QApplication::overrideCursor();
    return c ? c->shape() : Qt::BlankCursor; // blank for none: the layer never sets it as a wait
}

// Cancels the frame's box or layer dialog on the screen; false while none is up.
bool CancelShown(ClickedFrame& frame) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (auto* d = qobject_cast<QDialog*>(w); d && w->parentWidget() == frame.GetWidget()) {
            d->reject();
            return true;
        }
        CWnd* wnd = CWnd::FromWidget(w);
        if (auto* dlg = dynamic_cast<CDialog*>(wnd); dlg && wnd->GetWindow(GW_OWNER) == &frame) {
            dlg->EndDialog(IDCANCEL);
            return true;
        }
    }
    return false;
}

} // namespace

// A box or dialog raised during a frame's wait takes the user's input: the busy cursor is off while
// its loop runs (also in another frame's loop inside it), a wait begun inside shows as usual, and
// the cursor is back as it was once each loop has returned, with the waits' counts balanced.
TEST(ModalLoop, TheWaitCursorIsOffWhileABoxOrDialogWaitsForTheUser) {
    TwoFrames frames;
    for (const bool dialogs : {false, true}) {
        SCOPED_TRACE(dialogs ? "dialogs" : "boxes");
        auto open = [&](ClickedFrame& frame) {
            if (!dialogs)
                return ::MessageBox(frame.m_hWnd, "确定要删除吗？", "提示信息", MB_YESNO);
            CDialog dlg(kTemplate, &frame);
            return int(dlg.DoModal());
        };
        // Runs once from the loop that runs now: the next turn of the box's or dialog's own.
        auto inLoop = [](std::function<void()> f) { QTimer::singleShot(0, std::move(f)); };
        Qt::CursorShape outerDuring = {}, waitInside = {}, innerDuring = {}, afterInnerWait = {},
                        afterInner = {}, afterOuter = {};
        int outerAnswer = 0, innerAnswer = 0;
        {
            const CWaitCursor busy;
            BeginWaitCursor(); // nested waits
            inLoop([&] {
                outerDuring = OverrideShape();
                {
                    const CWaitCursor chartBusy; // the chart frame's own work, before its box
                    waitInside = OverrideShape();
                    bool innerSeen = false;
                    inLoop([&] { innerDuring = OverrideShape(), innerSeen = true; });
                    QTimer closer;
                    QObject::connect(&closer, &QTimer::timeout, [&] {
                        if (innerSeen && CancelShown(frames.chart))
                            closer.stop();
                    });
                    closer.start(10);
                    innerAnswer = open(frames.chart);
                    afterInnerWait = OverrideShape();
                }
                afterInner = OverrideShape();
                RunEventLoopUntil([&] { return CancelShown(frames.picking); }, 5000);
            });
            outerAnswer = open(frames.picking);
            afterOuter = OverrideShape();
            EndWaitCursor();
        }
        EXPECT_EQ(outerAnswer, IDCANCEL);
        EXPECT_EQ(innerAnswer, IDCANCEL);
        EXPECT_EQ(outerDuring, Qt::BlankCursor) << "no busy cursor while the box waits";
        EXPECT_EQ(waitInside, Qt::WaitCursor) << "a wait begun inside its loop shows";
        EXPECT_EQ(innerDuring, Qt::BlankCursor) << "and is off again while the other frame's box waits";
        EXPECT_EQ(afterInnerWait, Qt::WaitCursor) << "back once that box has gone";
        EXPECT_EQ(afterInner, Qt::BlankCursor) << "and off once its wait has ended, inside the outer loop";
        EXPECT_EQ(afterOuter, Qt::WaitCursor) << "the frame's wait is back when its box has gone";
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and ends with the waits: nothing left";
    }
}

namespace {

// The program's exit: a click on it ends the loops inside the dialog, as the launcher's 退出 does.
class ExitWindow : public ClickedFrame {
public:
    HWND dialog = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN && dialog)
            EndModalLoopsInside(dialog);
        return ClickedFrame::WindowProc(message, wParam, lParam);
    }
};

// A click through the window system, delivered at once to whatever loop or pump runs now.
void ClickNow(CWnd& w) {
    QTest::mouseClick(w.GetWidget()->windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
}

} // namespace

// A long task inside a dialog's loop pumps with its box's input only: a click on another frame is
// thrown away, one on the window kept for every pump (the exit) is taken, and ending the loops
// ends the task by its confirmed cancel; the dialog's own loop runs on.
TEST(ModalLoop, TheExitsClickDuringALongTaskEndsTheTaskWhileOtherInputIsDropped) {
    TwoFrames frames;
    ExitWindow exit;
    ASSERT_TRUE(exit.CreateEx(0, "Frame", "退出", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 240, 200, 340),
                              nullptr, 0));
    KeepInputDuringPumps(exit.m_hWnd);
    CWnd box;
    ASSERT_TRUE(box.CreateEx(0, "Frame", "进度显示框", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                             CRect(320, 240, 520, 300), nullptr, 0));
    RunEventLoopUntil([&] { return exit.GetWidget()->windowHandle()->isExposed(); }, 5000);
    int ends = 0, inside = 0;
    bool heldInTask = false, dialogRanOn = false;
    CDialog outer(kTemplate);
    DialogDriver::OnNextModal([&](CDialog* d) {
        exit.dialog = d->m_hWnd;
        {
            const TaskNote task(box.m_hWnd, [&] { ++ends; });
            inside = ModalLoopsInside(d->m_hWnd);
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    ClickNow(frames.chart);
                    heldInTask = PumpHoldsInput() != FALSE;
                    ClickNow(exit);
                },
                Qt::QueuedConnection);
            QElapsedTimer bound;
            bound.start();
            while (ends == 0 && bound.elapsed() < 5000)
                PumpPendingMessages(box.m_hWnd);
        }
        dialogRanOn = d->IsWindowVisible() && ModalLoopsInside(d->m_hWnd) == 0;
        d->EndDialog(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(inside, 1) << "the task counts as a loop inside the dialog's";
    EXPECT_TRUE(heldInTask) << "the pump holds input";
    EXPECT_FALSE(PumpHoldsInput()) << "and nothing holds it once the pump has returned";
    EXPECT_EQ(frames.chart.clicks, 0) << "a click on another frame is thrown away";
    EXPECT_EQ(exit.clicks, 1) << "the exit takes its click";
    EXPECT_EQ(ends, 1) << "ending the loops ended the task";
    EXPECT_TRUE(dialogRanOn) << "the dialog's own loop runs on";
}

// While the cancel of an ended loop asks its question, every window that was there before takes no
// click; the question takes the user's answer, and the windows work again after it.
TEST(ModalLoop, WhileAnEndedLoopsCancelAsksEveryOtherWindowIsHeld) {
    TwoFrames frames;
    int asked = 0, command = 0;
    bool questionShown = false, heldDuringQuestion = false;
    CDialog outer(kTemplate);
    DialogDriver::OnNextModal([&](CDialog* d) {
        QTimer poll, answer;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (ModalLoopsInside(d->m_hWnd) == 1 && !questionShown) {
                poll.stop();
                EndModalLoopsInside(d->m_hWnd);
            }
        });
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QMessageBox* box = ShownBox();
            if (!box || questionShown)
                return;
            questionShown = true;
            const int before = frames.chart.clicks + frames.picking.clicks;
            ClickNow(frames.chart);
            ClickNow(frames.picking);
            heldDuringQuestion = frames.chart.clicks + frames.picking.clicks == before && ShownBox() == box;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == GbkToQString("否(&N)"))
                    b->click();
        });
        poll.start(10);
        answer.start(10);
        QTimer::singleShot(0, [&] {
            SettingsDlg dlg(Cancel::Asks);
            command = int(dlg.DoModal());
            asked = dlg.asked;
        });
        RunEventLoopUntil([&] { return command != 0; }, 5000);
        d->EndDialog(IDOK);
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_TRUE(questionShown) << "the cancel asked its question";
    EXPECT_TRUE(heldDuringQuestion) << "the frames take no click while it waits";
    EXPECT_EQ(asked, IDNO) << "the question takes the user's answer";
    EXPECT_EQ(command, IDCANCEL);
    EXPECT_TRUE(TwoFrames::Clicked(frames.chart)) << "and the frames work again after it";
}
