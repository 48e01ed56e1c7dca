// The chart frame with real keys in the whole suite under a window manager: the chart's keys scroll
// it over the published draws, and leaving full screen gives back the bars 查看 hid.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Frame.h"
#include "platform/Menu.h"
#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"
#include "toolkit/controls/BaseMenuBar.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using wholesuite::MenuBarOf;
using wholesuite::Suite;
using wholesuite::T;
using wholesuite::WindowRect;

namespace {

// The chart frame's 查看 items.
constexpr UINT kViewToolBar = 59392, kViewStatusBar = 59393;

// The chart frame of the lottery, its chart of that caption (UTF-8) chosen in the tree by a click.
CWnd* OpenChart(Suite& suite, const std::string& caption) {
    CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_CHART, HOST_WND_CHART);
    if (!frame)
        return nullptr;
    CTreeCtrl* tree = nullptr;
    RunEventLoopUntil(
        [&] {
            return (tree = static_cast<CTreeCtrl*>(FindShownByClass(frame, "SysTreeView32"))) &&
                   tree->GetCount();
        },
        20000);
    return tree && suite.ClickTreeItem(*tree, caption) ? frame : nullptr;
}

// 常规走势图 of 排列五 over the published draws, idle in its frame: the chart's view.
CScrollView* FirstChart(Suite& suite, CWnd** frame) {
    if (!suite.UseLottery(T("排列五"), realdata::ZovText("pl5.csv", 0x21000250)) ||
        !(*frame = OpenChart(suite, T("常规走势图"))))
        return nullptr;
    auto* view = static_cast<CScrollView*>((*frame)->GetDlgItem(AFX_IDW_PANE_FIRST));
    suite.Idle(*frame);
    return view;
}

// The last position of the view's bar (the end of the drawing in sight).
int End(CScrollView* view, Qt::Orientation o) {
    for (QScrollBar* b : view->GetWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (b->orientation() == o)
            return b->maximum();
    return 0;
}

// The draws wholly in sight between the chart's title and its footer, as the screen shows them.
// Down a pixel column inside the code table's first column, a draw is a light run of a row's
// height that a grid line (dark grey) closes at least at one end; the borders of the title and the
// footer are black. y is the screen's, first and last the whole rows' tops.
struct Sight {
    int rows = 0, first = -1, last = -1;
};
constexpr int kRowPitch = 21; // a draw with its grid line

Sight RowsInSight(CScrollView* view) {
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const auto dark = [&](int x, int y) { return qGray(screen.pixel(x, y)) < 0x80; };
    const auto line = [&](int x, int y) {
        const QRgb p = screen.pixel(x, y);
        return std::abs(qRed(p) - 0x40) < 0x10 && std::abs(qGreen(p) - 0x40) < 0x10 &&
               std::abs(qBlue(p) - 0x40) < 0x10;
    };
    // Past the code table's left border, clear of the numbers centred in its cells.
    const int middle = client.top + client.Height() / 2;
    int x = client.left;
    while (x < client.right && !dark(x, middle))
        ++x;
    while (x < client.right && dark(x, middle))
        ++x;
    x += 3;
    Sight sight;
    if (x >= client.right)
        return sight;
    for (int y = client.top; y < client.bottom;) {
        if (dark(x, y)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < client.bottom && !dark(x, y))
            ++y;
        const bool closed = top > client.top && y < client.bottom;
        if (closed && y - top == kRowPitch - 1 && (line(x, top - 1) || line(x, y))) {
            ++sight.rows;
            sight.last = top;
            if (sight.first < 0)
                sight.first = top;
        }
    }
    return sight;
}

bool Checked(CBaseMenuBar* bar, UINT id) {
    return bar->GetMenu().GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED;
}

} // namespace

// Up, Down, Page Up, Page Down, Ctrl+Home and Ctrl+End move the chart of the published draws a
// row, a page or to the oldest and the newest draw; Left, Right, Home and End move it across.
TEST(ChartKeysDesktop, TheChartsKeysScrollToTheOldestDrawAndBackToTheNewest) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    wholesuite::Run([&](Suite& suite) {
        CWnd* frame = nullptr;
        CScrollView* view = FirstChart(suite, &frame);
        ASSERT_NE(view, nullptr) << "the chart frame shows the chart of the published draws";
        const int endY = End(view, Qt::Vertical);
        const CSize page = view->GetPageSize();
        ASSERT_GT(endY, 4 * page.cy) << "the draws are pages high";
        ASSERT_EQ(view->GetScrollPosition(), CPoint(0, endY)) << "the chart opens at the newest draws";

        // A click into the grid, then the keys.
        const CRect r = WindowRect(view);
        suite.Click(CPoint(r.left + r.Width() / 2, r.top + r.Height() / 3));
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == view->m_hWnd; }, 5000))
            << "the chart has the keys";
        const auto press = [&](const std::vector<std::string>& keys, CPoint expected, const char* says) {
            suite.Chord(keys, view);
            const bool moved = RunEventLoopUntil([&] { return view->GetScrollPosition() == expected; }, 5000);
            EXPECT_EQ(view->GetScrollPosition(), expected) << says;
            return moved;
        };
        press({"Up"}, {0, endY - 21}, "Up is a row up");
        press({"Down"}, {0, endY}, "Down is a row down");
        press({"Down"}, {0, endY}, "and stops at the newest");
        press({"Page_Up"}, {0, endY - page.cy}, "Page Up is a page up");
        press({"Page_Down"}, {0, endY}, "Page Down is a page down");

        press({"Control_L", "Home"}, {0, 0}, "Ctrl+Home goes to the oldest draw");
        suite.Idle(frame);
        SaveScreen("chart_keys_oldest.png");
        press({"Up"}, {0, 0}, "Up stops at the oldest");
        press({"Page_Down"}, {0, page.cy}, "Page Down");
        press({"Down"}, {0, page.cy + 21}, "Down");
        press({"Page_Up"}, {0, 21}, "Page Up");
        press({"Page_Up"}, {0, 0}, "Page Up stops at the oldest");
        press({"Control_L", "End"}, {0, endY}, "Ctrl+End comes back to the newest draw");
        suite.Idle(frame);
        SaveScreen("chart_keys_newest.png");

        // Page by page from the newest to the oldest and back, as a reader goes through the years.
        const int pages = (endY + page.cy - 1) / page.cy;
        for (int i = 1; i <= pages; ++i)
            if (!press({"Page_Up"}, {0, std::max(0, endY - i * page.cy)}, "Page Up towards the oldest"))
                break;
        for (int i = 1; i <= pages; ++i)
            if (!press({"Page_Down"}, {0, std::min(endY, i * page.cy)}, "Page Down towards the newest"))
                break;

        const int endX = End(view, Qt::Horizontal);
        ASSERT_GT(endX, 21) << "the chart is wider than the view";
        press({"Right"}, {21, endY}, "Right is a column right");
        press({"Left"}, {0, endY}, "Left is a column left");
        press({"Left"}, {0, endY}, "and stops at the left edge");
        press({"End"}, {std::min(endX, int(page.cx)), endY}, "End is a page right");
        suite.Idle(frame);
        SaveScreen("chart_keys_across.png");
        press({"Home"}, {0, endY}, "Home is a page left");
    });
}

// From the newest draws Page Up moves by the draws in sight between the chart's title and its
// footer, no draw stepped over and none shown twice: in the first chart shown (its details pane
// taking its part of the frame after the chart came) and after the frame took another size. A click
// beside the thumb is the same page; the wheel over the bar moves as over the chart.
TEST(ChartKeysDesktop, PageUpFromTheNewestDrawsMovesByTheDrawsInSight) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    wholesuite::Run([&](Suite& suite) {
        CWnd* frame = nullptr;
        CScrollView* view = FirstChart(suite, &frame);
        ASSERT_NE(view, nullptr) << "the chart frame shows the chart of the published draws";
        const CRect r = WindowRect(view);
        suite.Click(CPoint(r.left + r.Width() / 2, r.top + r.Height() / 3));
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == view->m_hWnd; }, 5000));

        // Page Up from the newest draws: the last draw in sight after it is the one just above the
        // first before it.
        const auto pageUp = [&](const char* shot) {
            suite.Chord({"Control_L", "End"}, view);
            const int endY = End(view, Qt::Vertical);
            ASSERT_TRUE(RunEventLoopUntil([&] { return view->GetScrollPosition().y == endY; }, 5000));
            suite.Idle(frame);
            const Sight before = RowsInSight(view);
            ASSERT_GT(before.rows, 10) << "draws in sight";
            const CPoint at = view->GetScrollPosition();
            SaveScreen(std::string(shot) + "_newest.png");
            suite.Chord({"Page_Up"}, view);
            ASSERT_TRUE(RunEventLoopUntil([&] { return view->GetScrollPosition() != at; }, 5000));
            suite.Idle(frame);
            SaveScreen(std::string(shot) + "_page_up.png");
            const Sight after = RowsInSight(view);
            const int moved = at.y - view->GetScrollPosition().y;
            EXPECT_EQ(moved, before.rows * kRowPitch) << "a page is the draws in sight";
            EXPECT_EQ(after.rows, before.rows);
            EXPECT_EQ(before.first + at.y - (after.last + view->GetScrollPosition().y), kRowPitch)
                << "the last draw in sight is the one just above the first before";
        };
        pageUp("chart_page");

        // Beside the thumb, above it: the same page.
        QScrollBar* bar = nullptr;
        for (QScrollBar* b : view->GetWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (b->orientation() == Qt::Vertical)
                bar = b;
        ASSERT_TRUE(bar && bar->isVisible());
        const auto barPoint = [&](int y) { return bar->mapToGlobal(QPoint(bar->width() / 2, y)); };
        const CPoint before = view->GetScrollPosition();
        const int page = int(view->GetPageSize().cy);
        const QPoint beside = barPoint(bar->width() + 4);
        suite.Click(CPoint(beside.x(), beside.y()));
        EXPECT_TRUE(RunEventLoopUntil([&] { return view->GetScrollPosition().y == before.y - page; }, 5000))
            << "a click beside the thumb is a page up";

        // A notch of the wheel over the bar moves as one over the chart: 120 pixels, to a whole row.
        const int y = view->GetScrollPosition().y;
        const QPoint middle = barPoint(bar->height() / 2);
        suite.Desktop().MoveMouse(middle.x(), middle.y());
        suite.Desktop().Press(4);
        suite.Desktop().Release(4);
        const int wheeled = std::max(0, (y - 120) / kRowPitch * kRowPitch);
        EXPECT_TRUE(RunEventLoopUntil([&] { return view->GetScrollPosition().y == wheeled; }, 5000))
            << "the wheel over the bar, from " << y << " to " << view->GetScrollPosition().y;

        // Another size of the frame: the page is taken again.
        const CRect client = [&] {
            CRect c;
            view->GetClientRect(&c);
            return c;
        }();
        frame->MoveWindow(0, 0, 1000, 660);
        suite.Settle();
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                CRect c;
                view->GetClientRect(&c);
                return c.Height() < client.Height() - 3 * kRowPitch;
            },
            10000))
            << "the view is smaller";
        pageUp("chart_page_smaller");
    });
}

// 查看 → 状态栏 and 工具栏 hide the status bar and the bars with the menu; Alt+Enter twice, into
// full screen and out of it, brings them back with their marks in 查看, and 查看 not lit.
TEST(ChartKeysDesktop, LeavingFullScreenBringsBackTheBarsViewHid) {
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("排列五")));
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_CHART, HOST_WND_CHART);
        ASSERT_NE(frame, nullptr);
        CBaseMenuBar* bar = nullptr;
        ASSERT_TRUE(
            RunEventLoopUntil([&] { return (bar = MenuBarOf(frame)) && bar->IsWindowVisible(); }, 10000));
        CWnd* status = FindById(frame, AFX_IDW_STATUS_BAR);
        ASSERT_NE(status, nullptr);
        const auto& items = bar->GetItems();
        const auto view = std::find_if(items.begin(), items.end(), [](const CBaseMenuBar::Item& i) {
            return MenuLabel(i.text) == T("查看(V)");
        });
        ASSERT_NE(view, items.end()) << "the frame's menu has 查看";
        const auto open = [&] {
            CRect r = view->rect;
            bar->ClientToScreen(&r);
            suite.Click(r.CenterPoint());
        };
        const std::vector<std::string> viewItems = T({"工具栏", "状态栏", "", "全屏显示(F)"});
        ASSERT_EQ(suite.Items(open), viewItems);
        ASSERT_TRUE(Checked(bar, kViewToolBar) && Checked(bar, kViewStatusBar));

        EXPECT_TRUE(suite.Choose(open, T("状态栏")).chosen);
        EXPECT_TRUE(RunEventLoopUntil([&] { return !status->IsWindowVisible(); }, 5000))
            << "the status bar goes";
        EXPECT_FALSE(Checked(bar, kViewStatusBar));
        EXPECT_TRUE(suite.Choose(open, T("工具栏")).chosen);
        EXPECT_TRUE(RunEventLoopUntil([&] { return !bar->IsWindowVisible(); }, 5000)) << "the menu bar goes";
        EXPECT_FALSE(Checked(bar, kViewToolBar));
        suite.Settle();
        SaveScreen("chart_keys_no_bars.png");

        // Into full screen and out again by the keys, the way left without a menu.
        const CRect normal = WindowRect(frame);
        CWnd* chart = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        const CRect c = WindowRect(chart);
        suite.Click(CPoint(c.left + 40, c.top + 40));
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 5000));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const CRect whole(screen.left(), screen.top(), screen.right() + 1, screen.bottom() + 1);
        const auto fillsTheScreen = [&] {
            CRect shown;
            shown.IntersectRect(WindowRect(chart), whole);
            return shown == whole;
        };
        suite.Chord({"Alt_L", "Return"});
        ASSERT_TRUE(RunEventLoopUntil(fillsTheScreen, 10000)) << "Alt+Enter takes the chart to full screen";
        suite.Settle();
        suite.Chord({"Alt_L", "Return"});
        EXPECT_TRUE(
            RunEventLoopUntil([&] { return WindowRect(frame) == normal && !fillsTheScreen(); }, 10000))
            << "and back";
        EXPECT_TRUE(
            RunEventLoopUntil([&] { return bar->IsWindowVisible() && status->IsWindowVisible(); }, 10000))
            << "the menu bar and the status bar are back";
        // 查看 closed on its 工具栏 item and the bar went: back, it is not lit with the pointer off it.
        const size_t viewIndex = size_t(view - items.begin());
        suite.Settle();
        EXPECT_FALSE(wholesuite::TitleLit(bar, viewIndex)) << "查看 is lit with the pointer away from it";
        EXPECT_TRUE(Checked(bar, kViewToolBar)) << "工具栏 is checked again";
        EXPECT_TRUE(Checked(bar, kViewStatusBar)) << "状态栏 is checked again";
        EXPECT_EQ(suite.Items(open, "chart_keys_view_menu.png"), viewItems)
            << "查看 opens from the menu bar again";
        suite.Settle();
        SaveScreen("chart_keys_bars_back.png");
    });
}
