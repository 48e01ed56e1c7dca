#include "platform/Message.h"
#include "platform/Wnd.h"
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A window whose press starts a system command, as a caption or a bar's background does.
class DragWindow : public CWnd {
public:
    UINT command = SC_MOVE | HTCAPTION;
    std::vector<UINT> seen; // WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE and the end of the command
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ENTERSIZEMOVE || message == WM_EXITSIZEMOVE)
            seen.push_back(message);
        if (message == WM_LBUTTONDOWN) {
            SendMessage(WM_SYSCOMMAND, command, 0);
            seen.push_back(WM_SYSCOMMAND);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

// Offscreen there is no window manager to hand the move to: the layer moves the window itself.
TEST(SystemMove, WithoutAWindowManagerTheWindowFollowsTheMouseUntilTheButtonComesUp) {
    struct Row {
        const char* name;
        UINT command;
        QPoint drag;
        CRect expected; // from (200,150)-(500,350)
        bool escape;
    } rows[] = {
        {"move", SC_MOVE | HTCAPTION, {60, 40}, {260, 190, 560, 390}, false},
        {"size at the lower right corner",
         SC_SIZE | WMSZ_BOTTOMRIGHT,
         {30, -20},
         {200, 150, 530, 330},
         false},
        {"size at the left edge", SC_SIZE | WMSZ_LEFT, {-25, 70}, {175, 150, 500, 350}, false},
        {"Esc puts the window back", SC_MOVE | HTCAPTION, {60, 40}, {200, 150, 500, 350}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DragWindow wnd;
        wnd.command = row.command;
        ASSERT_TRUE(wnd.CreateEx(0, "DragWindow", "拖动", WS_POPUP | WS_VISIBLE, CRect(200, 150, 500, 350),
                                 nullptr, 0));
        QWindow* window = wnd.GetWidget()->windowHandle();
        ASSERT_NE(window, nullptr);
        const QPoint press(20, 10);
        QCursor::setPos(window->mapToGlobal(press));
        QTimer::singleShot(0, [&] {
            // Halfway first, then the rest: the window follows every step.
            const QPoint start = window->mapToGlobal(press);
            QTest::mouseMove(window, window->mapFromGlobal(start + row.drag / 2));
            QTest::mouseMove(window, window->mapFromGlobal(start + row.drag));
            if (row.escape)
                QTest::keyClick(window, Qt::Key_Escape);
            QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(start + row.drag));
        });
        QTest::mousePress(window, Qt::LeftButton, {}, press);
        EXPECT_EQ(wnd.seen, (std::vector<UINT>{WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, WM_SYSCOMMAND}))
            << "the command returns once the button is up";
        CRect r;
        wnd.GetWindowRect(&r);
        EXPECT_EQ(r, row.expected);
        wnd.DestroyWindow();
    }
}

TEST(SystemMove, APressThatIsOverAlreadyMovesNothing) {
    // Driven by messages alone (no button held), as the dialog tests click.
    DragWindow wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, "DragWindow", "拖动", WS_POPUP | WS_VISIBLE, CRect(200, 150, 500, 350), nullptr, 0));
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    EXPECT_EQ(wnd.seen, (std::vector<UINT>{WM_SYSCOMMAND}));
    CRect r;
    wnd.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(200, 150, 500, 350));
}
