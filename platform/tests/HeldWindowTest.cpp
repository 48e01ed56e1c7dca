// A window held by its box or dialog takes no input at all: no close from outside, no command by
// its accelerators; the keys typed in a dialog of its own are that dialog's.
#include "platform/Accel.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Frame.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/WinThread.h"
#include "platform/tests/TestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kEdit = 1001;
constexpr UINT kInputData = 32780; // Ctrl+I in the frame's table

const DialogTemplate kBoxTemplate = {
    7302,
    "和值条件设置",
    0,
    0,
    200,
    80,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {{kEdit, "Edit", "", 10, 10, 80, 14, WS_TABSTOP | WS_BORDER},
     {IDOK, "Button", "确定", 140, 60, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};
const DialogTemplate kPageTemplate = {7303,
                                      nullptr,
                                      0,
                                      0,
                                      200,
                                      80,
                                      WS_CHILD | WS_VISIBLE,
                                      0,
                                      "宋体",
                                      9,
                                      {{kEdit, "Edit", "", 10, 10, 80, 14, WS_TABSTOP | WS_BORDER}}};

bool Active(QWidget* w) {
    return QApplication::activeWindow() == w;
}

// The window manager's close of a window (WM_DELETE_WINDOW): Qt's close of its native window.
void CloseFromOutside(CWnd* wnd) {
    wnd->GetWidget()->windowHandle()->close();
}

class ClosingFrame : public CWnd {
public:
    void OnClose() override { ++closes; }
    int closes = 0;
};

// The real message box the frame shows, once it is on the screen.
QMessageBox* ShownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

} // namespace

TEST(HeldWindow, ACloseFromOutsideBringsTheBoxUpAndWorksOnceTheBoxIsGone) {
    ClosingFrame frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(50, 50, 650, 450), nullptr, 0));
    CWnd other; // the window the user went on to while the box waits
    ASSERT_TRUE(other.CreateEx(0, "Other", "图表软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(300, 100, 700, 400), nullptr, 0));
    struct Row {
        const char* name;
        // Opens the frame's box and runs inside (given the box's window) from its loop; then ends it.
        std::function<void(const std::function<void(QWidget*)>&)> open;
    } rows[] = {
        {"a modal dialog",
         [&](const std::function<void(QWidget*)>& inside) {
             DialogDriver::OnNextModal([&](CDialog* d) {
                 inside(d->GetWidget());
                 d->EndDialog(IDCANCEL);
             });
             CDialog dlg(kBoxTemplate, &frame);
             dlg.DoModal();
         }},
        {"a message box",
         [&](const std::function<void(QWidget*)>& inside) {
             QTimer::singleShot(0, [&] {
                 RunEventLoopUntil([] { return ShownBox() != nullptr; }, 5000);
                 QMessageBox* box = ShownBox();
                 ASSERT_NE(box, nullptr);
                 inside(box);
                 box->buttons().first()->click();
             });
             MessageBox(frame.m_hWnd, "是否清空所有号码？", "提示信息", MB_YESNO);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool held = false, boxUp = false;
        row.open([&](QWidget* box) {
            other.SetActiveWindow();
            ASSERT_TRUE(RunEventLoopUntil([&] { return Active(other.GetWidget()); }, 5000));
            CloseFromOutside(&frame);
            boxUp = RunEventLoopUntil([&] { return Active(box); }, 5000);
            held = frame.closes == 0 && ::IsWindow(frame.m_hWnd) && frame.IsWindowVisible();
        });
        EXPECT_TRUE(held) << "the frame held by its box takes no close from outside";
        EXPECT_TRUE(boxUp) << "the close brings the box up, the active window";
        ASSERT_TRUE(frame.IsWindowEnabled());
        CloseFromOutside(&frame);
        EXPECT_EQ(frame.closes, 1) << "once the box is gone the same close reaches the frame";
        frame.closes = 0;
    }
}

namespace {

class TestFrame : public CFrameWnd {
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) == kInputData)
            ++commands;
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    int commands = 0;
};

// The application's filter as the host's application threads have it: every message of the thread
// offered to the frame first, then the thread's own chain.
class FrameFirstApp : public CWinApp {
public:
    FrameFirstApp() : CWinApp("HeldWindowTest") {}
    BOOL PreTranslateMessage(MSG* msg) override {
        if (frameFirst && m_pMainWnd && m_pMainWnd->PreTranslateMessage(msg))
            return TRUE;
        return CWinApp::PreTranslateMessage(msg);
    }
    bool frameFirst = false;
};

} // namespace

TEST(HeldWindow, AFramesAcceleratorsTakeOnlyTheKeysOfItsOwnWindowsWhileItIsEnabled) {
    static const AcceleratorResource kKeys = {6038, {{FVIRTKEY | FCONTROL, 'I', kInputData}}};
    RegisterAcceleratorResource(&kKeys);
    UnhandledCommandsAllowed recordedOnly;
    FrameFirstApp app;
    auto* frame = new TestFrame;
    ASSERT_TRUE(frame->LoadFrame(6038));
    frame->MoveWindow(50, 50, 600, 400);
    frame->ShowWindow(SW_SHOW);
    app.m_pMainWnd = frame;
    CEdit own;
    ASSERT_TRUE(own.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), frame, kEdit));
    CDialog page; // a page inside the frame, as the tool pages are
    ASSERT_TRUE(page.Create(kPageTemplate, frame));
    page.MoveWindow(10, 40, 300, 120);
    CWnd bar; // a top-level window of the frame that is no dialog, as a floated bar
    ASSERT_TRUE(bar.CreateEx(0, "Float", "工具栏", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                             CRect(700, 50, 900, 150), frame, 0));
    CEdit onBar;
    ASSERT_TRUE(onBar.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &bar, kEdit));
    CDialog modeless;
    ASSERT_TRUE(modeless.Create(kBoxTemplate, frame));
    modeless.ShowWindow(SW_SHOW);

    // Ctrl+I typed in the window's edit: whether the frame got its command, and the edit the key.
    struct Typed {
        bool command = false, reachedEdit = false;
    };
    const auto typed = [&](CWnd* window) {
        MessageRecorder recorder;
        CWnd* edit = window->GetDlgItem(kEdit);
        recorder.Watch(edit->m_hWnd);
        recorder.Only({WM_KEYDOWN});
        const int before = frame->commands;
        DialogDriver(window).PressKey('I', kEdit, false, true);
        return Typed{frame->commands > before, recorder.Compare({{edit->m_hWnd, WM_KEYDOWN, 'I'}}).empty()};
    };
    const struct Row {
        const char* name;
        std::function<Typed()> type;
        bool command;
    } rows[] = {
        {"the frame's own edit", [&] { return typed(frame); }, true},
        {"an edit of a page inside the frame", [&] { return typed(&page); }, true},
        {"an edit of the frame's floated bar", [&] { return typed(&bar); }, true},
        {"the floated bar's edit while the frame is disabled",
         [&] {
             frame->EnableWindow(FALSE);
             const Typed t = typed(&bar);
             frame->EnableWindow(TRUE);
             return t;
         },
         false},
        {"a modeless dialog of the frame", [&] { return typed(&modeless); }, false},
        {"a modal dialog of the frame",
         [&] {
             Typed t;
             DialogDriver::OnNextModal([&](CDialog* d) {
                 t = typed(d);
                 d->EndDialog(IDOK);
             });
             CDialog dlg(kBoxTemplate, frame);
             dlg.DoModal();
             return t;
         },
         false},
    };
    for (bool frameFirst : {false, true}) {
        app.frameFirst = frameFirst;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.name) + (frameFirst ? ", offered to the frame first" : ""));
            const Typed t = row.type();
            if (row.command) {
                EXPECT_TRUE(t.command) << "the frame's accelerator acts on a key in its own windows";
            } else {
                EXPECT_FALSE(t.command)
                    << "a dialog's key, or a disabled frame's, gives the frame no command";
                EXPECT_TRUE(t.reachedEdit) << "and the key goes on to the edit it was typed in";
            }
        }
    }
    modeless.DestroyWindow();
    bar.DestroyWindow();
    app.m_pMainWnd = nullptr;
    frame->DestroyWindow();
}
