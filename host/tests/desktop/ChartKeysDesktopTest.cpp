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
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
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

// The last position of the view's bar (the end of the drawing in sight).
int End(CScrollView* view, Qt::Orientation o) {
    for (QScrollBar* b : view->GetWidget()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
        if (b->orientation() == o)
            return b->maximum();
    return 0;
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
        ASSERT_TRUE(suite.UseLottery(T("排列五"), realdata::ZovText("pl5.csv", 0x21000250)));
        CWnd* frame = OpenChart(suite, T("常规走势图"));
        ASSERT_NE(frame, nullptr) << "the chart frame shows the chart";
        auto* view = static_cast<CScrollView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
        suite.Idle(frame);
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
