#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Frame.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "platform/MessageBox.h"
#include "platform/ToolBar.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

const DialogTemplate kSettingsTemplate = {
    7302,
    "和值条件设置",
    0,
    0,
    300,
    200,
    DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {{IDOK, "Button", "确定", 240, 180, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};

unsigned long XId(QWidget* w) {
    return (unsigned long)w->winId();
}

// Makes wnd an overlapped window at place and waits until the window manager has shown it.
bool CreateShown(DesktopSession& desktop, CWnd& wnd, const char* className, const char* title,
                 const CRect& place) {
    return wnd.CreateEx(0, className, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, place, nullptr, 0) &&
           RunEventLoopUntil([&] { return wnd.GetWidget()->windowHandle()->isExposed(); }, 5000,
                             "the window shown") &&
           desktop.Settle();
}

void SaveScreen(const std::string& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_FALSE(SaveImagePng(screen->grabWindow(0).toImage(), name).empty());
}

// What the window manager makes of a dialog over the frame, and of a click on the frame beside it.
struct Seen {
    unsigned long transientFor = 0;
    std::string type;
    bool aboveBefore = false, aboveAfterClick = false;
};

void LookAt(QWidget* dialog, CWnd* frame, Seen& seen, const std::string& shot) {
    DesktopSession& desktop = DesktopSession::Start();
    const unsigned long id = XId(dialog);
    ASSERT_TRUE(RunEventLoopUntil(
        [&] {
            const std::vector<unsigned long> s = desktop.Stacking();
            return std::find(s.begin(), s.end(), id) != s.end();
        },
        5000))
        << "the window manager took the dialog";
    ASSERT_TRUE(desktop.Settle());
    seen.transientFor = desktop.TransientFor(id);
    const std::vector<std::string> types = desktop.WindowTypes(id);
    seen.type = types.empty() ? "" : types[0];
    seen.aboveBefore = desktop.IsAbove(id, XId(frame->GetWidget()));
    // The frame's client area at its lower left corner, which the dialog does not cover.
    CRect f;
    frame->GetWindowRect(&f);
    desktop.Click(f.left + 20, f.bottom - 20);
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents(); // whatever the application does about the click, too
    ASSERT_TRUE(desktop.Settle());
    seen.aboveAfterClick = desktop.IsAbove(id, XId(frame->GetWidget()));
    SaveScreen(shot);
}

} // namespace

TEST(WindowManager, DialogsAndMessageBoxesStayAboveTheirOwnerWhenTheOwnerIsClicked) {
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(60, 60, 1060, 760), nullptr, 0));
    struct Row {
        const char* name;
        std::function<void(Seen&)> open;
    } rows[] = {
        {"a modal dialog without a parent",
         [&](Seen& seen) {
             DialogDriver::OnNextModal([&](CDialog* d) {
                 LookAt(d->GetWidget(), &frame, seen, "desktop_modal_dialog_after_owner_click.png");
                 d->EndDialog(IDOK);
             });
             CDialog dlg(kSettingsTemplate);
             dlg.DoModal();
         }},
        {"a message box without an owner",
         [&](Seen& seen) {
             QTimer poll;
             bool looked = false;
             QObject::connect(&poll, &QTimer::timeout, [&] {
                 for (QWidget* w : QApplication::topLevelWidgets())
                     if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && !looked) {
                         looked = true;
                         LookAt(box, &frame, seen, "desktop_message_box_after_owner_click.png");
                         box->buttons().first()->click();
                     }
             });
             poll.start(10);
             MessageBox(nullptr, "该号码文本没有号码。", "提示信息", MB_OK);
         }},
        {"a modeless dialog of the frame",
         [&](Seen& seen) {
             CDialog dlg(kSettingsTemplate);
             ASSERT_TRUE(dlg.Create(kSettingsTemplate, &frame));
             dlg.ShowWindow(SW_SHOW);
             LookAt(dlg.GetWidget(), &frame, seen, "desktop_modeless_dialog_after_owner_click.png");
         }},
    };
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame.GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(DesktopSession::Start().Settle());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        frame.SetActiveWindow();
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
        Seen seen;
        row.open(seen);
        EXPECT_EQ(seen.transientFor, XId(frame.GetWidget())) << "the window manager knows the frame owns it";
        EXPECT_EQ(seen.type, "_NET_WM_WINDOW_TYPE_DIALOG");
        EXPECT_TRUE(seen.aboveBefore);
        EXPECT_TRUE(seen.aboveAfterClick) << "a click on the frame leaves the dialog on top";
    }
}

namespace {
// A window whose first press moves it as a caption does; later presses are only counted.
class DragWindow : public CWnd {
public:
    std::vector<UINT> seen;
    bool moveOnPress = true;
    bool countUps = false;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Qt tells the window of the release when the manager takes the pointer: counted later only.
        if (message == WM_ENTERSIZEMOVE || message == WM_EXITSIZEMOVE ||
            (message == WM_LBUTTONUP && countUps))
            seen.push_back(message);
        if (message == WM_LBUTTONDOWN) {
            seen.push_back(message);
            if (std::exchange(moveOnPress, false)) {
                SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
                seen.push_back(WM_SYSCOMMAND);
            }
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST(WindowManager, SystemMoveIsTheWindowManagersMoveAndEndsWithTheButton) {
    DesktopSession& desktop = DesktopSession::Start();
    DragWindow wnd;
    ASSERT_TRUE(CreateShown(desktop, wnd, "DragWindow", "拖动", CRect(200, 200, 600, 500)));
    CRect start;
    wnd.GetWindowRect(&start);
    const CPoint press(start.left + 50, start.top + 50), delta(150, 90);
    // The window manager drives the move: the pointer goes on while the command runs.
    bool dragged = false;
    ASSERT_TRUE(
        desktop.DragWhenMoving((unsigned long)wnd.GetWidget()->winId(), press.x, press.y, delta.x, delta.y,
                               [&] { return !wnd.seen.empty() && wnd.seen.back() == WM_ENTERSIZEMOVE; },
                               [&] { return !wnd.seen.empty() && wnd.seen.back() == WM_SYSCOMMAND; },
                               [] { SaveScreen("desktop_system_move_while_dragging.png"); }, &dragged));
    EXPECT_TRUE(dragged);
    EXPECT_EQ(wnd.seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, WM_SYSCOMMAND}))
        << "the command returns once the button is up";
    CRect r;
    wnd.GetWindowRect(&r);
    EXPECT_EQ(r.TopLeft(), start.TopLeft() + delta) << "and the window's place is the new one then";
    // The application is not left thinking the button is still down: the next click arrives whole.
    wnd.seen.clear();
    wnd.countUps = true;
    desktop.Click(r.left + 60, r.top + 60);
    EXPECT_TRUE(RunEventLoopUntil([&] { return wnd.seen.size() >= 2; }, 5000));
    EXPECT_EQ(wnd.seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

namespace {
// Counts the times a window is activated.
struct ActivationCount : QObject {
    explicit ActivationCount(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::WindowActivate;
        return false;
    }
    int count = 0;
};
} // namespace

TEST(WindowManager, KeysTypedAfterAClickOnAModalDialogsOwnerReachTheDialog) {
    DesktopSession& desktop = DesktopSession::Start();
    static const DialogTemplate kSumTemplate = {
        7303,
        "和值条件设置",
        0,
        0,
        200,
        80,
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        "宋体",
        9,
        {{1001, "Edit", "", 10, 10, 80, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
         {IDOK, "Button", "确定", 140, 60, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(60, 60, 1060, 760), nullptr, 0));
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame.GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    frame.SetActiveWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    CString typed;
    bool ownerWasActive = false, dialogActiveAgain = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        const unsigned long id = XId(d->GetWidget());
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                const std::vector<unsigned long> s = desktop.Stacking();
                return std::find(s.begin(), s.end(), id) != s.end() && CWnd::GetActiveWindow() == d;
            },
            5000));
        ASSERT_TRUE(desktop.Settle());
        // A click on the frame beside the dialog: openbox gives the frame the focus.
        CRect f;
        frame.GetWindowRect(&f);
        ActivationCount frameActivated(frame.GetWidget());
        desktop.Click(f.left + 20, f.bottom - 20);
        ASSERT_TRUE(desktop.Settle());
        ownerWasActive = RunEventLoopUntil([&] { return frameActivated.count > 0; }, 5000);
        dialogActiveAgain = RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == d; }, 5000);
        ASSERT_TRUE(desktop.Settle());
        for (int i = 0; i < 2; ++i) {
            desktop.Key("5", true);
            desktop.Key("5", false);
        }
        ASSERT_TRUE(desktop.Settle());
        RunEventLoopUntil([&] { return d->GetDlgItem(1001)->GetWindowTextLength() >= 2; }, 3000);
        d->GetDlgItemText(1001, typed);
        SaveScreen("desktop_keys_after_owner_click.png");
        d->EndDialog(IDOK);
    });
    CDialog dlg(kSumTemplate, &frame);
    dlg.DoModal();
    EXPECT_TRUE(ownerWasActive) << "openbox gave the clicked frame the focus";
    EXPECT_TRUE(dialogActiveAgain) << "the frame handed the activation back to its dialog";
    EXPECT_EQ(typed, CString("55")) << "the keys typed after the click reach the dialog's edit";
}

// A bar floated at (10, 10) is there on the screen: its small frame is a tool window without the
// manager's title bar, which would stand above it, off the screen's top.
TEST(WindowManager, AFloatingBarIsAToolWindowWithoutTheManagersTitleBar) {
    DesktopSession& desktop = DesktopSession::Start();
    static const ToolBarResource one{6010, 16, 15, {777}};
    RegisterToolBarResource(&one);
    auto* frame = new CFrameWnd; // a frame deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "走势图", WS_OVERLAPPEDWINDOW, CRect(100, 100, 900, 700)));
    frame->ShowWindow(SW_SHOW);
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(), 5000));
    ASSERT_TRUE(bar.LoadToolBar(6010));
    bar.SetWindowText("全屏显示");
    frame->FloatControlBar(&bar, CPoint(10, 10));
    ASSERT_TRUE(bar.IsFloating());
    CWnd* mini = bar.GetParent();
    // Its menu goes while it shows, without unmapping it: a manager handling the unmap late
    // would leave it unmapped.
    ASSERT_TRUE(mini->IsWindowVisible());
    int hidden = 0;
    QObject::connect(mini->GetWidget()->windowHandle(), &QWindow::visibleChanged,
                     [&](bool on) { hidden += !on; });
    mini->ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED); // as the full-screen bar does
    EXPECT_EQ(hidden, 0);
    EXPECT_FALSE(mini->GetWidget()->windowFlags() & Qt::WindowSystemMenuHint);
    const unsigned long id = XId(mini->GetWidget());
    std::vector<unsigned long> extents;
    EXPECT_TRUE(RunEventLoopUntil(
        [&] {
            extents = desktop.FrameExtents(id);
            return desktop.Settle() && mini->GetWidget()->windowHandle()->isExposed() && !extents.empty();
        },
        30000)); // each settling may take seconds on a busy machine
    EXPECT_EQ(extents, (std::vector<unsigned long>{0, 0, 0, 0})) << "no decoration of the manager";
    const std::vector<std::string> types = desktop.WindowTypes(id);
    EXPECT_EQ(types.empty() ? "" : types[0], "_NET_WM_WINDOW_TYPE_UTILITY");
    EXPECT_EQ(mini->GetWidget()->mapToGlobal(QPoint(0, 0)), QPoint(10, 10));
    QCoreApplication::processEvents();
    SaveScreen("desktop_floating_bar.png");
    // Raised without activation, it leaves the frame active.
    desktop.Activate(XId(frame->GetWidget()));
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 20000));
    mini->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(RunEventLoopUntil(
        [&] { return desktop.Settle() && desktop.IsAbove(id, XId(frame->GetWidget())); }, 30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(CWnd::GetActiveWindow(), frame);
    frame->DestroyWindow();
}

namespace {
// A notice that the window is at the screen's top-left corner, as Qt gets it from a manager.
void MisplaceInQt(QWidget* w) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = xcb_window_t(w->winId());
    e.width = uint16_t(w->width());
    e.height = uint16_t(w->height());
    xcb_send_event(x11->connection(), 0, e.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(x11->connection());
}
} // namespace

// A window manager may place a window it maps after the program read the window's place, and
// send no notice: the window still knows where it is once it has painted, so what the layer
// reports of it (and every popup placed from it) is where the user sees it. Here Qt is given the
// wrong place before the window is shown again.
TEST(WindowManager, AShownWindowKnowsWhereTheServerHasItThoughTheManagerSaidNothing) {
    DesktopSession& desktop = DesktopSession::Start();
    CWnd bar;
    ASSERT_TRUE(
        bar.CreateEx(WS_EX_TOOLWINDOW, "Bar", "预测号码", WS_POPUP, CRect(0, 0, 300, 80), nullptr, 0));
    QWidget* w = bar.GetWidget();
    bar.SetWindowPos(nullptr, 200, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    ASSERT_TRUE(RunEventLoopUntil([&] { return w->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    bar.ShowWindow(SW_HIDE);
    ASSERT_TRUE(RunEventLoopUntil([&] { return !w->windowHandle()->isExposed(); }, 5000));
    MisplaceInQt(w);
    ASSERT_TRUE(RunEventLoopUntil([&] { return w->geometry().topLeft() == QPoint(0, 0); }, 5000));
    bar.ShowWindow(SW_SHOWNA);
    ASSERT_TRUE(RunEventLoopUntil([&] { return w->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    int x = 0, y = 0;
    CRect r;
    // The check runs at the window's first paint, which comes when it comes.
    RunEventLoopUntil([&] {
        bar.GetWindowRect(&r);
        return desktop.RootPosition(XId(w), &x, &y) && CPoint(r.left, r.top) == CPoint(x, y);
    }, 5000);
    ASSERT_TRUE(desktop.RootPosition(XId(w), &x, &y));
    bar.GetWindowRect(&r);
    EXPECT_EQ(CPoint(r.left, r.top), CPoint(x, y)) << "the layer reports where the server has the window";
    bar.DestroyWindow();
}

namespace {
// Waits until the manager's WM_STATE of window is state without letting Qt read an event, as a
// busy program gets to its events late; what Qt has asked for is sent first.
bool ManagerHasState(DesktopSession& desktop, unsigned long window, unsigned long state) {
    xcb_flush(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection());
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000)
        if (desktop.Settle() && desktop.WmState(window) == state)
            return true;
    return false;
}
} // namespace

// A window the program minimised and the taskbar restored before the program read a single event
// is back for the program too (Qt alone keeps it minimised for good); it minimises and comes back
// again after.
TEST(WindowManager, AWindowTheTaskbarRestoredBeforeTheProgramLookedIsNotLeftMinimised) {
    DesktopSession& desktop = DesktopSession::Start();
    CWnd frame;
    ASSERT_TRUE(CreateShown(desktop, frame, "Frame", "选号", CRect(100, 100, 700, 500)));
    QWidget* w = frame.GetWidget();
    for (const char* round : {"restored before the program looked", "and once more"}) {
        SCOPED_TRACE(round);
        frame.ShowWindow(SW_MINIMIZE);
        ASSERT_TRUE(ManagerHasState(desktop, XId(w), 3)) << "the manager iconified it";
        desktop.Activate(XId(w));
        ASSERT_TRUE(ManagerHasState(desktop, XId(w), 1)) << "the taskbar brought it back";
        EXPECT_TRUE(
            RunEventLoopUntil([&] { return !frame.IsIconic() && w->windowHandle()->isExposed(); }, 5000))
            << "the program knows it is back";
    }
    // Minimised with the program looking, restored by the program.
    frame.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(RunEventLoopUntil([&] { return desktop.Settle() && desktop.WmState(XId(w)) == 3; }, 5000));
    frame.ShowWindow(SW_RESTORE);
    EXPECT_TRUE(RunEventLoopUntil(
        [&] { return desktop.Settle() && desktop.WmState(XId(w)) == 1 && !frame.IsIconic(); }, 5000));
    frame.DestroyWindow();
}

namespace {
// The manager and the layer agree on whether the window is maximised, and the layer has it where
// the server has it.
bool Maximised(DesktopSession& desktop, CWnd& wnd, bool maximised) {
    return RunEventLoopUntil(
        [&] {
            CRect r;
            wnd.GetWindowRect(&r);
            int x = 0, y = 0;
            return desktop.Settle() && desktop.Maximized(XId(wnd.GetWidget())) == maximised &&
                   (wnd.IsZoomed() != FALSE) == maximised &&
                   desktop.RootPosition(XId(wnd.GetWidget()), &x, &y) && CPoint(x, y) == r.TopLeft();
        },
        10000);
}
} // namespace

// A window made maximised is shown maximised; once the manager has restored it (a taskbar's
// request, which the program only hears of), its style says so, and showing it again leaves it
// at the size it was restored to. The manager's maximise is seen the same way.
TEST(WindowManager, TheMaximizeStyleFollowsWhatTheManagerDidToTheWindow) {
    DesktopSession& desktop = DesktopSession::Start();
    CWnd frame;
    const CRect normal(100, 100, 900, 700);
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "图表", WS_OVERLAPPEDWINDOW | WS_MAXIMIZE, normal, nullptr, 0));
    const auto maximizeStyle = [&] { return (frame.GetWindowLongPtr(GWL_STYLE) & WS_MAXIMIZE) != 0; };
    frame.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Maximised(desktop, frame, true)) << "shown as it was made: maximised";
    EXPECT_TRUE(maximizeStyle());

    desktop.Maximize(XId(frame.GetWidget()), false);
    ASSERT_TRUE(Maximised(desktop, frame, false)) << "the manager restored it";
    EXPECT_FALSE(maximizeStyle()) << "its style no longer says maximised";
    CRect restored;
    frame.GetWindowRect(&restored);
    EXPECT_EQ(restored, normal);
    frame.ShowWindow(SW_SHOW);
    EXPECT_TRUE(Maximised(desktop, frame, false)) << "shown again, it stays restored";
    CRect shown;
    frame.GetWindowRect(&shown);
    EXPECT_EQ(shown, normal);

    desktop.Maximize(XId(frame.GetWidget()), true);
    EXPECT_TRUE(Maximised(desktop, frame, true)) << "the manager maximised it";
    EXPECT_TRUE(maximizeStyle());
    frame.DestroyWindow();
}

// A popup gone from under the pointer leaves the window beneath a mouse move at the pointer, though
// the pointer stood still; a disabled window hears none.
TEST(WindowManager, APopupGoneFromUnderThePointerLeavesTheWindowBeneathAMove) {
    DesktopSession& desktop = DesktopSession::Start();
    struct Beneath : CWnd {
        void OnMouseMove(UINT, CPoint p) override { moves.push_back(p); }
        std::vector<CPoint> moves;
    } beneath;
    ASSERT_TRUE(CreateShown(desktop, beneath, "Beneath", "菜单", CRect(200, 200, 600, 500)));
    CRect client;
    beneath.GetClientRect(&client);
    CPoint pointer = client.CenterPoint();
    beneath.ClientToScreen(&pointer);
    desktop.MoveMouse(pointer.x, pointer.y);
    ASSERT_TRUE(desktop.Settle());
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 1, "复制");
    menu.AppendMenu(MF_STRING, 2, "粘贴");
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        beneath.EnableWindow(enabled);
        QCoreApplication::processEvents();
        beneath.moves.clear();
        bool covered = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup || !popup->windowHandle()->isExposed() ||
                !popup->geometry().contains(QPoint(pointer.x, pointer.y)))
                return;
            covered = CWnd::WindowFromPoint(pointer) != &beneath;
            desktop.Settle();
            popup->close();
        });
        watch.start(20);
        menu.TrackPopupMenu(TPM_RETURNCMD, pointer.x - 10, pointer.y - 10, &beneath);
        watch.stop();
        ASSERT_TRUE(covered) << "the popup stood under the pointer";
        RunEventLoopUntil([&] { return !beneath.moves.empty(); }, enabled ? 3000 : 500);
        if (enabled) {
            ASSERT_FALSE(beneath.moves.empty()) << "the window beneath heard a move";
            EXPECT_EQ(beneath.moves.back(), client.CenterPoint()) << "at the pointer";
        } else {
            EXPECT_TRUE(beneath.moves.empty());
        }
    }
    beneath.DestroyWindow();
}
