#include "platform/Controls.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseFrameWnd.h"
#include "toolkit/controls/Skin.h"
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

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
    EXPECT_TRUE(RunEventLoopUntil([&] { return frame->IsZoomed() != FALSE; }, 5000)) << "maximised";
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();
    SaveScreen("desktop_frame_caption_maximised.png");
    CRect zoomed;
    frame->GetWindowRect(&zoomed);
    const CPoint restore = CSkinCaption::ButtonRect(frame, HTMAXBUTTON).CenterPoint();
    desktop.Click(zoomed.left + restore.x, zoomed.top + restore.y);
    EXPECT_TRUE(RunEventLoopUntil([&] { return !frame->IsZoomed(); }, 5000)) << "restored";
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();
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
                       d->GetWidget()->windowHandle()->isExposed();
            },
            5000));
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
