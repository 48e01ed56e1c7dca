#include "platform/Frame.h"
#include "platform/Message.h"
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A frame that keeps the system commands it is sent.
class GripFrame : public CFrameWnd {
public:
    std::vector<WPARAM> commands;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SYSCOMMAND)
            commands.push_back(wParam);
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

// A frame with a status bar along its bottom, shown.
GripFrame* MakeFrame(DWORD style, CStatusBar& status) {
    auto* frame = new GripFrame;
    if (!frame->Create(nullptr, "图表", style, CRect(100, 80, 700, 480)))
        return nullptr;
    status.Create(frame);
    const UINT panes[] = {ID_SEPARATOR, 101};
    status.SetIndicators(panes, 2);
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);
    return frame;
}

// A screen point inside the bar, that far in from its right end, half way down.
CPoint FromRight(CStatusBar& status, int in) {
    CRect r;
    status.GetWindowRect(&r);
    return CPoint(r.right - in, r.CenterPoint().y);
}

} // namespace

// The grip is the bar's right end, where the bar of a frame that can be sized, not maximised, has it.
TEST(StatusGrip, TheRightEndOfTheBarOfASizableRestoredFrameIsItsLowerRightCorner) {
    const struct Row {
        const char* name;
        DWORD style;
        bool maximised;
        int in; // from the bar's right end
        LRESULT hit;
    } rows[] = {
        {"on the grip", WS_OVERLAPPEDWINDOW, false, 5, HTBOTTOMRIGHT},
        {"at the grip's left end", WS_OVERLAPPEDWINDOW, false, 17, HTBOTTOMRIGHT},
        {"left of the grip", WS_OVERLAPPEDWINDOW, false, 30, HTCLIENT},
        {"a maximised frame has no grip", WS_OVERLAPPEDWINDOW, true, 5, HTCLIENT},
        {"a frame that cannot be sized has no grip", WS_POPUP | WS_CAPTION | WS_SYSMENU, false, 5, HTCLIENT},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStatusBar status;
        GripFrame* frame = MakeFrame(row.style, status);
        ASSERT_NE(frame, nullptr);
        if (row.maximised)
            frame->ShowWindow(SW_SHOWMAXIMIZED);
        const CPoint at = FromRight(status, row.in);
        EXPECT_EQ(status.SendMessage(WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), row.hit);
        frame->DestroyWindow();
    }
}

// Offscreen no window manager sizes the frame: the layer's own sizing follows the mouse.
TEST(StatusGrip, APressOnTheGripSizesTheFrameFromItsLowerRightCornerUntilTheButtonComesUp) {
    CStatusBar status;
    GripFrame* frame = MakeFrame(WS_OVERLAPPEDWINDOW, status);
    ASSERT_NE(frame, nullptr);
    QWindow* window = frame->GetWidget()->windowHandle();
    ASSERT_NE(window, nullptr);
    CRect before;
    frame->GetWindowRect(&before);
    const CPoint grip = FromRight(status, 6);
    const QPoint press = window->mapFromGlobal(QPoint(grip.x, grip.y));
    const QPoint drag(70, 45);

    QTest::mouseMove(window, press);
    EXPECT_EQ(status.GetWidget()->cursor().shape(), Qt::SizeFDiagCursor)
        << "the grip shows the sizing cursor";
    QCursor::setPos(window->mapToGlobal(press));
    QTimer::singleShot(0, [&] {
        const QPoint start = window->mapToGlobal(press);
        QTest::mouseMove(window, window->mapFromGlobal(start + drag / 2));
        QTest::mouseMove(window, window->mapFromGlobal(start + drag));
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(start + drag));
    });
    QTest::mousePress(window, Qt::LeftButton, {}, press);
    EXPECT_EQ(frame->commands, (std::vector<WPARAM>{SC_SIZE | WMSZ_BOTTOMRIGHT}))
        << "the frame is sized, not the bar";
    CRect after;
    frame->GetWindowRect(&after);
    EXPECT_EQ(after, CRect(before.left, before.top, before.right + drag.x(), before.bottom + drag.y()))
        << "the frame grew by the drag";
    CRect bar;
    status.GetWindowRect(&bar);
    EXPECT_EQ(bar.right, after.right) << "and the bar with it";
    frame->DestroyWindow();
}
