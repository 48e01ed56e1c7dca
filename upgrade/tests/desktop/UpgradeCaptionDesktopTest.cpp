/*
 * Opens a small captioned dialog in a desktop session, drags it by a point near its top edge and
 * compares its position before and after. A message recorder supplies the signals that pace the
 * drag, and full-screen pictures are saved before and after it.
 */
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/MessageRecorder.h"
#include "testing/Screenshot.h"
#include "upgrade/programs/UpgradeControls.h"
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
const DialogTemplate kTemplate = {
    100,
    "智能升级程序",
    0,
    0,
    240,
    120,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    "宋体",
    9,
    {{IDOK, "Button", "确定", 180, 100, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP}}};

void SaveScreen(const std::string& name) {
    // Window 0 grabs the whole screen, so whatever surrounds the dialog is pictured too; an empty
    // result fails the test but lets it go on.
    EXPECT_FALSE(SaveImagePng(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), name).empty());
}
} // namespace

// Under a window manager the upgrade dialog's painted caption moves it: the manager runs the move
// and the dialog ends where the pointer let go, no desktop frame around it.
TEST(UpgradeCaptionDesktop, DraggingThePaintedCaptionMovesTheDialog) {
    DesktopSession& desktop = DesktopSession::Start();
    CUpgradeDialog dlg(kTemplate, nullptr);
    ASSERT_TRUE(dlg.CreateIndirect(&kTemplate, nullptr));
    // SWP_NOSIZE makes the two zero sizes ignored. From (200, 200) the drag by (-90, 110) should
    // end at (110, 310), still at positive coordinates.
    dlg.SetWindowPos(nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    dlg.ShowWindow(SW_SHOW);
    ASSERT_TRUE(RunEventLoopUntil([&] { return dlg.GetWidget()->windowHandle()->isExposed(); }, 5000));
    ASSERT_TRUE(desktop.Settle());
    QCoreApplication::processEvents();
    CRect start;
    dlg.GetWindowRect(&start);
    SaveScreen("desktop_upgrade_caption.png");

    MessageRecorder rec;
    rec.Watch(dlg.m_hWnd);
    // The predicates below look only at the newest record, so other messages must not be recorded
    // after these two.
    rec.Only({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE});
    const CPoint press(start.left + 120, start.top + 14), delta(-90, 110);
    bool dragged = false;
    const auto last = [&rec](UINT message) {
        // The empty check comes first because back() on an empty list is undefined.
        return !rec.Records().empty() && rec.Records().back().message == message;
    };
    ASSERT_TRUE(desktop.DragWhenMoving((unsigned long)dlg.GetWidget()->winId(), press.x, press.y, delta.x,
                                       delta.y, [&] { return last(WM_ENTERSIZEMOVE); },
                                       [&] { return last(WM_EXITSIZEMOVE); }, {}, &dragged));
    EXPECT_TRUE(dragged);
    CRect moved;
    dlg.GetWindowRect(&moved);
    EXPECT_EQ(moved.TopLeft(), start.TopLeft() + delta) << "the dialog went with the pointer";
    QCoreApplication::processEvents();
    SaveScreen("desktop_upgrade_caption_moved.png");
    dlg.DestroyWindow();
}
