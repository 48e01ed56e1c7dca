#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/Skin.h"
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {
void SaveScreen(const std::string& name) {
    EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name).empty());
}

CBaseFrameWnd* ShowFrame(const CRect& place) {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    auto* frame = new CBaseFrameWnd; // a frame deletes itself with its window
    if (!frame->Create(nullptr, "选号", WS_OVERLAPPEDWINDOW, place)) {
        delete frame;
        return nullptr;
    }
    frame->SetCaption("选号 V1.0 - 拖动标题栏");
    frame->ShowWindow(SW_SHOW);
    return frame;
}

// Drags wnd by delta from press as the window manager runs the move (rec, watching the window,
// sees WM_ENTERSIZEMOVE, then WM_EXITSIZEMOVE at its end); shot, when given, is the screen's
// picture while dragging.
bool DragBy(DesktopSession& desktop, MessageRecorder& rec, CWnd* wnd, CPoint press, CPoint delta,
            const char* shot) {
    const auto last = [&rec](UINT message) {
        return !rec.Records().empty() && rec.Records().back().message == message;
    };
    bool dragged = false;
    return desktop.DragWhenMoving((unsigned long)wnd->GetWidget()->winId(), press.x, press.y, delta.x,
                                  delta.y, [&] { return last(WM_ENTERSIZEMOVE); },
                                  [&] { return last(WM_EXITSIZEMOVE); },
                                  [shot] {
                                      if (shot)
                                          SaveScreen(shot);
                                  },
                                  &dragged) &&
           dragged;
}
unsigned long XId(CWnd* wnd) {
    return (unsigned long)wnd->GetWidget()->winId();
}

// The layer has the window where the server has it: a click on its caption finds it there.
bool AtServerPlace(DesktopSession& desktop, CWnd* wnd) {
    CRect r;
    wnd->GetWindowRect(&r);
    int x = 0, y = 0;
    return desktop.RootPosition(XId(wnd), &x, &y) && CPoint(x, y) == r.TopLeft();
}

bool Shown(DesktopSession& desktop, CWnd* wnd) {
    return RunEventLoopUntil(
        [&] {
            return wnd->GetWidget()->windowHandle()->isExposed() && desktop.Settle() &&
                   AtServerPlace(desktop, wnd);
        },
        5000, "shown where the server has it");
}

// The manager iconified the window (WM_STATE) and the layer knows it, or the opposite.
bool Iconic(DesktopSession& desktop, CWnd* wnd, bool iconic) {
    return RunEventLoopUntil(
        [&] {
            return desktop.Settle() && (desktop.WmState(XId(wnd)) == 3) == iconic &&
                   (wnd->IsIconic() != FALSE) == iconic;
        },
        5000,
        iconic ? "iconic for the manager and the layer" : "back from iconic for the manager and the layer");
}

// The manager maximised the window (_NET_WM_STATE), the layer knows it and has the window where the
// server has it (a click on its caption finds it there), or the opposite.
bool Zoomed(DesktopSession& desktop, CWnd* wnd, bool zoomed) {
    return RunEventLoopUntil(
        [&] {
            return desktop.Settle() && desktop.Maximized(XId(wnd)) == zoomed &&
                   (wnd->IsZoomed() != FALSE) == zoomed && AtServerPlace(desktop, wnd);
        },
        5000, zoomed ? "maximised for the manager and the layer" : "restored for the manager and the layer");
}

// A popup menu's items as "text" (as shown: the tab before a key is a space) and whether enabled,
// separators left out.
using Offered = std::vector<std::pair<std::string, bool>>;

// Runs open() (a click, a key) and waits for a popup menu; notes its items, saves the screen as
// shot when given and clicks the item whose text is choose (Escape when null). Empty when no
// menu came.
Offered ChooseFromPopup(DesktopSession& desktop, const std::function<void()>& open, const char* choose,
                        const char* shot = nullptr) {
    Offered offered;
    bool chosen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (chosen || !popup || !popup->windowHandle() || !popup->windowHandle()->isExposed())
            return;
        chosen = true;
        QAction* target = nullptr;
        for (QAction* a : popup->actions()) {
            if (a->isSeparator())
                continue;
            offered.emplace_back(QStringToGbk(a->text()), a->isEnabled());
            if (choose && offered.back().first == choose)
                target = a;
        }
        if (shot)
            SaveScreen(shot);
        if (target) {
            const QPoint at = popup->mapToGlobal(popup->actionGeometry(target).center());
            desktop.Click(at.x(), at.y());
        } else {
            desktop.Key("Escape", true);
            desktop.Key("Escape", false);
        }
    });
    watch.start(20);
    open();
    RunEventLoopUntil([&] { return chosen && !QApplication::activePopupWidget(); }, 5000);
    watch.stop();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    return offered;
}

// A right click on the painted caption of wnd, 200 px in.
std::function<void()> RightClickOnCaption(DesktopSession& desktop, CWnd* wnd) {
    return [&desktop, wnd] {
        CRect r;
        wnd->GetWindowRect(&r);
        desktop.Click(r.left + 200, r.top + 12, 3);
    };
}
} // namespace

// Under a window manager the painted caption moves the frame as the desktop's own would: the
// manager runs the move (snapping, its keys) and the frame ends where the pointer let go; the
// painted close button closes it.
TEST(FrameCaptionDesktop, DraggingThePaintedCaptionMovesTheFrameAndItsCloseButtonClosesIt) {
    DesktopSession& desktop = DesktopSession::Start();
    CBaseFrameWnd* frame = ShowFrame(CRect(150, 150, 750, 550));
    ASSERT_NE(frame, nullptr);
    HWND hwnd = frame->m_hWnd;
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame->GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();
    CRect start;
    frame->GetWindowRect(&start);
    SaveScreen("desktop_frame_caption.png");

    MessageRecorder rec;
    rec.Watch(hwnd);
    rec.Only({WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
    const CPoint press(start.left + 200, start.top + 15), delta(140, 70);
    ASSERT_TRUE(DragBy(desktop, rec, frame, press, delta, "desktop_frame_caption_dragging.png"));
    EXPECT_EQ(rec.Compare({{hwnd, WM_NCLBUTTONDOWN, HTCAPTION},
                           {hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION},
                           {hwnd, WM_ENTERSIZEMOVE},
                           {hwnd, WM_EXITSIZEMOVE}}),
              "")
        << "a press on the painted caption is the window manager's move";
    ASSERT_TRUE(RunEventLoopUntil([&] { return desktop.Settle() && frame->IsWindow(); }, 5000));
    CRect moved;
    frame->GetWindowRect(&moved);
    EXPECT_EQ(moved.TopLeft(), start.TopLeft() + delta) << "the frame went with the pointer";
    EXPECT_EQ(moved.Size(), start.Size());
    QCoreApplication::processEvents();
    SaveScreen("desktop_frame_caption_moved.png");

    // The painted maximise button maximises through the window manager, and restores again.
    const CPoint maximise = CSkinCaption::ButtonRect(frame, HTMAXBUTTON).CenterPoint();
    desktop.Click(moved.left + maximise.x, moved.top + maximise.y);
    EXPECT_TRUE(Zoomed(desktop, frame, true)) << "maximised";
    QCoreApplication::processEvents();
    SaveScreen("desktop_frame_caption_maximised.png");
    CRect zoomed;
    frame->GetWindowRect(&zoomed);
    const CPoint restore = CSkinCaption::ButtonRect(frame, HTMAXBUTTON).CenterPoint();
    desktop.Click(zoomed.left + restore.x, zoomed.top + restore.y);
    EXPECT_TRUE(Zoomed(desktop, frame, false)) << "restored";
    frame->GetWindowRect(&moved);

    const CRect close = CSkinCaption::ButtonRect(frame, HTCLOSE);
    desktop.Click(moved.left + close.CenterPoint().x, moved.top + close.CenterPoint().y);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !IsWindow(hwnd); }, 5000))
        << "the painted close button closes it";
}

// The window manager's own ways stay: Alt and a drag anywhere on the frame moves it, Alt+F4
// closes it.
TEST(FrameCaptionDesktop, TheWindowManagersAltDragAndAltF4ReachTheFrame) {
    DesktopSession& desktop = DesktopSession::Start();
    CBaseFrameWnd* frame = ShowFrame(CRect(100, 100, 700, 500));
    ASSERT_NE(frame, nullptr);
    HWND hwnd = frame->m_hWnd;
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame->GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    CRect start;
    frame->GetWindowRect(&start);
    const CPoint at(start.left + 300, start.top + 200);
    desktop.Click(at.x, at.y); // the frame takes the focus
    ASSERT_TRUE(desktop.Settle());
    desktop.Key("Alt_L", true);
    desktop.MoveMouse(at.x, at.y);
    desktop.Press();
    desktop.Settle();
    desktop.MoveMouse(at.x + 40, at.y + 30);
    desktop.Settle();
    desktop.MoveMouse(at.x + 80, at.y + 60);
    desktop.Settle();
    desktop.Release();
    desktop.Key("Alt_L", false);
    ASSERT_TRUE(desktop.Settle());
    CRect moved;
    EXPECT_TRUE(RunEventLoopUntil(
        [&] {
            frame->GetWindowRect(&moved);
            return moved.TopLeft() == start.TopLeft() + CPoint(80, 60);
        },
        5000))
        << "Alt and a drag moved the frame to " << moved.left << "," << moved.top;
    desktop.Key("Alt_L", true);
    desktop.Key("F4", true);
    desktop.Key("F4", false);
    desktop.Key("Alt_L", false);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !IsWindow(hwnd); }, 5000)) << "Alt+F4 closes the frame";
    if (IsWindow(hwnd))
        frame->DestroyWindow();
}

// A skinned dialog is frameless on the desktop and still the window manager's dialog of its owner:
// transient for it, of dialog type, above it after a click on it; a drag on its painted caption
// moves it, and its painted close button cancels it.
TEST(FrameCaptionDesktop, ASkinnedDialogStaysAboveItsOwnerMovesByItsCaptionAndClosesByItsButton) {
    DesktopSession& desktop = DesktopSession::Start();
    CBaseFrameWnd* frame = ShowFrame(CRect(60, 60, 1060, 760));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(RunEventLoopUntil([&] { return frame->GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    const DialogTemplate tpl{7302,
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
    CBaseDialog dialog(tpl, frame);
    const unsigned long owner = (unsigned long)frame->GetWidget()->winId();
    bool looked = false;
    DialogDriver::OnNextModal([&](CDialog* d) {
        looked = true;
        const unsigned long id = (unsigned long)d->GetWidget()->winId();
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                const std::vector<unsigned long> s = desktop.Stacking();
                return std::find(s.begin(), s.end(), id) != s.end() &&
                       d->GetWidget()->windowHandle()->isExposed() && desktop.Settle() &&
                       AtServerPlace(desktop, d);
            },
            5000, "the dialog managed and shown where the server has it"));
        ASSERT_TRUE(desktop.Settle());
        EXPECT_TRUE(d->GetWidget()->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_EQ(desktop.TransientFor(id), owner);
        const std::vector<std::string> types = desktop.WindowTypes(id);
        EXPECT_EQ(types.empty() ? "" : types[0], "_NET_WM_WINDOW_TYPE_DIALOG");
        CRect f;
        frame->GetWindowRect(&f);
        desktop.Click(f.left + 20, f.bottom - 20);
        ASSERT_TRUE(desktop.Settle());
        QCoreApplication::processEvents();
        ASSERT_TRUE(desktop.Settle());
        EXPECT_TRUE(desktop.IsAbove(id, owner)) << "a click on the owner leaves the dialog on top";
        QCoreApplication::processEvents();
        SaveScreen("desktop_dialog_caption.png");

        CRect start;
        d->GetWindowRect(&start);
        MessageRecorder rec;
        rec.Watch(d->m_hWnd);
        rec.Only({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
        const CPoint press(start.left + 100, start.top + 15), delta(120, 60);
        EXPECT_TRUE(DragBy(desktop, rec, d, press, delta, nullptr));
        ASSERT_TRUE(desktop.Settle());
        CRect moved;
        EXPECT_TRUE(RunEventLoopUntil(
            [&] {
                d->GetWindowRect(&moved);
                return moved.TopLeft() == start.TopLeft() + delta;
            },
            5000))
            << "the dialog went with the pointer to " << moved.left << "," << moved.top;
        QCoreApplication::processEvents();
        const CPoint close = CSkinCaption::ButtonRect(d, HTCLOSE).CenterPoint();
        desktop.Click(moved.left + close.x, moved.top + close.y);
        if (!RunEventLoopUntil([&] { return d->GetModalResult() != -1; }, 5000))
            d->EndDialog(IDOK); // the close button missed: end the dialog all the same
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the painted close button cancels the dialog";
    EXPECT_TRUE(looked);
    frame->DestroyWindow();
}

// The painted minimise button iconifies the frame for the window manager (it stays down), and the
// taskbar or a show request brings it back, maximised again when it was.
TEST(FrameCaptionDesktop, ThePaintedMinimiseButtonIconifiesAndTheTaskbarOrAShowRequestRestores) {
    DesktopSession& desktop = DesktopSession::Start();
    CBaseFrameWnd* frame = ShowFrame(CRect(120, 100, 820, 600));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Shown(desktop, frame));
    CRect place;
    frame->GetWindowRect(&place);
    const CPoint minimise = CSkinCaption::ButtonRect(frame, HTMINBUTTON).CenterPoint();
    desktop.Click(place.left + minimise.x, place.top + minimise.y);
    EXPECT_TRUE(Iconic(desktop, frame, true)) << "the painted minimise button iconifies the frame";
    QCoreApplication::processEvents();
    EXPECT_TRUE(Iconic(desktop, frame, true)) << "and it stays down";
    SaveScreen("desktop_frame_minimised.png");

    desktop.Activate(XId(frame));
    EXPECT_TRUE(Iconic(desktop, frame, false)) << "the taskbar's activation brings it back";
    CRect back;
    frame->GetWindowRect(&back);
    EXPECT_EQ(back, place);

    frame->ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(Zoomed(desktop, frame, true));
    frame->SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(Iconic(desktop, frame, true));
    frame->ShowWindow(SW_RESTORE);
    EXPECT_TRUE(Iconic(desktop, frame, false)) << "a show request brings it back";
    EXPECT_TRUE(Zoomed(desktop, frame, true)) << "maximised, as it was";
    QCoreApplication::processEvents();
    SaveScreen("desktop_frame_restored.png");
    frame->DestroyWindow();
}

// A right click on the painted caption, and Alt+Space, open the window's system menu, its items
// enabled by the window's style and state; its commands work.
TEST(FrameCaptionDesktop, ThePaintedCaptionOpensTheSystemMenuAndItsCommandsWork) {
    DesktopSession& desktop = DesktopSession::Start();
    CBaseFrameWnd* frame = ShowFrame(CRect(100, 80, 800, 580));
    ASSERT_NE(frame, nullptr);
    HWND hwnd = frame->m_hWnd;
    ASSERT_TRUE(Shown(desktop, frame));
    const Offered normal{{"还原(&R)", false},  {"移动(&M)", true},   {"大小(&S)", true},
                         {"最小化(&N)", true}, {"最大化(&X)", true}, {"关闭(&C) Alt+F4", true}};
    EXPECT_EQ(ChooseFromPopup(desktop, RightClickOnCaption(desktop, frame), "最大化(&X)",
                              "desktop_frame_system_menu.png"),
              normal);
    EXPECT_TRUE(Zoomed(desktop, frame, true)) << "最大化 maximises";
    const Offered zoomed{{"还原(&R)", true},   {"移动(&M)", false},   {"大小(&S)", false},
                         {"最小化(&N)", true}, {"最大化(&X)", false}, {"关闭(&C) Alt+F4", true}};
    EXPECT_EQ(ChooseFromPopup(desktop, RightClickOnCaption(desktop, frame), "还原(&R)"), zoomed);
    EXPECT_TRUE(Zoomed(desktop, frame, false)) << "还原 restores";

    EXPECT_EQ(ChooseFromPopup(desktop, RightClickOnCaption(desktop, frame), "最小化(&N)"), normal);
    EXPECT_TRUE(Iconic(desktop, frame, true)) << "最小化 iconifies";
    desktop.Activate(XId(frame));
    ASSERT_TRUE(Iconic(desktop, frame, false));

    // 移动: the manager's move by the keyboard.
    CRect start;
    frame->GetWindowRect(&start);
    EXPECT_FALSE(ChooseFromPopup(desktop, RightClickOnCaption(desktop, frame), "移动(&M)").empty());
    ASSERT_TRUE(desktop.Settle());
    for (int i = 0; i < 4; ++i) {
        desktop.Key("Right", true);
        desktop.Key("Right", false);
    }
    desktop.Key("Return", true);
    desktop.Key("Return", false);
    CRect moved;
    EXPECT_TRUE(RunEventLoopUntil(
        [&] {
            frame->GetWindowRect(&moved);
            return desktop.Settle() && moved.left > start.left;
        },
        5000))
        << "移动 and the arrow keys move the frame";
    EXPECT_EQ(moved.top, start.top);

    // Alt+Space, as the keyboard gives it to the focused window (the manager's own binding of the
    // keys would take them first).
    const auto altSpace = [frame] {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : frame->GetWidget();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier, " ");
        QCoreApplication::sendEvent(target, &press);
    };
    EXPECT_EQ(ChooseFromPopup(desktop, altSpace, nullptr), normal) << "Alt+Space opens the system menu";

    EXPECT_FALSE(ChooseFromPopup(desktop, RightClickOnCaption(desktop, frame), "关闭(&C) Alt+F4").empty());
    EXPECT_TRUE(RunEventLoopUntil([&] { return !IsWindow(hwnd); }, 5000)) << "关闭 closes the frame";
    if (IsWindow(hwnd))
        frame->DestroyWindow();
}

// A skinned dialog's system menu offers what a dialog with a modal frame allows.
TEST(FrameCaptionDesktop, ASkinnedDialogsCaptionOpensItsSystemMenu) {
    DesktopSession& desktop = DesktopSession::Start();
    CBaseFrameWnd* frame = ShowFrame(CRect(60, 60, 1060, 760));
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Shown(desktop, frame));
    const DialogTemplate tpl{
        7302, "和值条件设置", 0, 0, 300, 200, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,    "宋体",         9, {}};
    CBaseDialog dialog(tpl, frame);
    Offered offered;
    DialogDriver::OnNextModal([&](CDialog* d) {
        ASSERT_TRUE(Shown(desktop, d));
        offered = ChooseFromPopup(desktop, RightClickOnCaption(desktop, d), "关闭(&C) Alt+F4",
                                  "desktop_dialog_system_menu.png");
        if (!RunEventLoopUntil([&] { return d->GetModalResult() != -1; }, 5000))
            d->EndDialog(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "关闭 cancels the dialog";
    EXPECT_EQ(offered, (Offered{{"还原(&R)", false},
                                {"移动(&M)", true},
                                {"大小(&S)", false},
                                {"最小化(&N)", false},
                                {"最大化(&X)", false},
                                {"关闭(&C) Alt+F4", true}}));
    frame->DestroyWindow();
}
