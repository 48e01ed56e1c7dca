#include "platform/ModalLoop.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"
#include "testing/DialogDriver.h"
#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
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
        {"a dialog that refuses its cancel is ended all the same", false, false, Cancel::Refuses, IDCANCEL, 1},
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
