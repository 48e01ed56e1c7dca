// The keyboard after a dialog, and the status bar's size grip, with real input in the whole suite
// under a window manager.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Frame.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/ToolBar.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using wholesuite::Suite;
using wholesuite::T;
using wholesuite::TextOf;
using wholesuite::WindowRect;

namespace {
constexpr UINT kDisplaySettings = 32853; // 显示设置 on both frames' tool bars
constexpr int kGrid = 61441;             // 组号缩水's ticket grids

// A key alone, or Shift with it, as a hand gives it.
void Keys(Suite& suite, const char* key, bool shift) {
    if (shift)
        suite.Desktop().Key("Shift_L", true);
    suite.Desktop().Key(key, true);
    suite.Desktop().Key(key, false);
    if (shift)
        suite.Desktop().Key("Shift_L", false);
}

// Escape pressed in the dialog once it has the keyboard; true once that ended it as 取消 does.
bool EscapeOut(Suite& suite, CDialog* dlg) {
    if (!RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == dlg; }, 5000))
        return false;
    suite.Settle();
    Keys(suite, "Escape", false);
    return RunEventLoopUntil([&] { return dlg->GetModalResult() == IDCANCEL; }, 5000);
}

// The modal dialog that open() brings up is closed with Escape. Gives the dialog's caption, empty
// when open() failed, none came up or Escape did not close it.
std::string OpenThenEscape(Suite& suite, const std::function<bool()>& open) {
    std::string caption;
    bool done = false;
    DialogShownHook previous = SetDialogShownHook([&](CDialog* dlg) {
        if (!done && EscapeOut(suite, dlg))
            caption = TextOf(dlg);
        done = true;
    });
    if (!open()) {
        SetDialogShownHook(std::move(previous));
        return {};
    }
    RunEventLoopUntil([&] { return done && !QApplication::activeModalWidget(); }, 20000);
    SetDialogShownHook(std::move(previous));
    suite.Settle();
    return caption;
}

// A click on the tool bar button of the command; its dialog is closed with Escape (OpenThenEscape).
std::string ToolButtonThenEscape(Suite& suite, CWnd* frame, UINT command) {
    return OpenThenEscape(suite, [&] { return suite.ClickToolButton(frame, command); });
}

// What the Menu key and Shift+F10 open in the window with the keyboard: the menu's items each.
std::vector<std::vector<std::string>> KeyMenus(Suite& suite, const std::string& tag) {
    return {suite.Items([&] { Keys(suite, "Menu", false); }, tag + "_menu_key.png"),
            suite.Items([&] { Keys(suite, "F10", true); }, tag + "_shift_f10.png")};
}

// The frame restored at that place, room around it on the screen.
bool PlaceRestored(CWnd* frame, const CRect& place) {
    if (frame->IsZoomed())
        frame->ShowWindow(SW_RESTORE);
    if (!RunEventLoopUntil([&] { return !frame->IsZoomed(); }, 10000))
        return false;
    frame->MoveWindow(place.left, place.top, place.Width(), place.Height());
    return RunEventLoopUntil([&] { return WindowRect(frame) == place; }, 10000);
}

// A drag with the left button from the point by (dx, dy), made from inside the frame's sizing loop
// in two steps, each until the frame's lower right corner has followed (a busy manager takes the
// pointer late: it is nudged meanwhile); true once the loop has ended after the drag.
bool DragFrom(Suite& suite, CWnd* frame, CPoint from, CSize by) {
    DesktopSession& desktop = suite.Desktop();
    const HWND hwnd = frame->m_hWnd;
    const CRect start = WindowRect(frame);
    bool entered = false, exited = false, dragged = false;
    MessageSpy previous;
    previous = SetMessageSpy([&](const MSG& m, bool posted) {
        if (m.hwnd == hwnd && !posted) {
            entered = entered || m.message == WM_ENTERSIZEMOVE;
            exited = exited || (entered && m.message == WM_EXITSIZEMOVE);
        }
        if (previous)
            previous(m, posted);
    });
    QTimer drag;
    QObject::connect(&drag, &QTimer::timeout, [&] {
        if (dragged || !entered)
            return;
        dragged = true;
        desktop.Settle();
        for (int step = 1; step <= 2; ++step) {
            const CPoint to(from.x + by.cx * step / 2, from.y + by.cy * step / 2);
            const CPoint corner(start.right + by.cx * step / 2, start.bottom + by.cy * step / 2);
            desktop.MoveMouse(to.x, to.y);
            for (int round = 0; round < 20; ++round) {
                if (RunEventLoopUntil([&] { return WindowRect(frame).BottomRight() == corner; }, 250))
                    break;
                desktop.MoveMouse(to.x + 1, to.y);
                desktop.MoveMouse(to.x, to.y);
            }
        }
        desktop.Settle();
        desktop.Release();
    });
    drag.start(10);
    desktop.MoveMouse(from.x, from.y);
    desktop.Settle();
    desktop.Press();
    RunEventLoopUntil([&] { return exited; }, 20000);
    drag.stop();
    if (!dragged)
        desktop.Release(); // no test after this one finds the button held
    SetMessageSpy(std::move(previous));
    suite.Settle();
    return dragged && exited;
}

// The frame's status bar's grip (its right end) dragged by (90, 60): the frame grows by the drag.
void DragTheGrip(Suite& suite, CWnd* frame, const std::string& shot) {
    ASSERT_TRUE(PlaceRestored(frame, CRect(40, 30, 940, 690))) << "the frame is restored at its place";
    suite.Settle();
    CWnd* bar = frame->GetDlgItem(AFX_IDW_STATUS_BAR);
    ASSERT_TRUE(bar && bar->IsWindowVisible()) << "the frame shows its status bar";
    const CRect before = WindowRect(frame), barRect = WindowRect(bar);
    const CSize by(90, 60);
    EXPECT_TRUE(DragFrom(suite, frame, CPoint(barRect.right - 9, barRect.CenterPoint().y), by))
        << "a press on the grip starts the frame's sizing, which ends with the button";
    EXPECT_EQ(WindowRect(frame), CRect(before.left, before.top, before.right + by.cx, before.bottom + by.cy))
        << "the frame grew by the drag from its lower right corner";
    EXPECT_EQ(WindowRect(bar).right, WindowRect(frame).right - (before.right - barRect.right))
        << "the bar and its grip went with it";
    SaveScreen(shot, false);
}

CWnd* OpenChartFrame(Suite& suite) {
    if (!suite.UseLottery(T("排列五"), realdata::ZovText("pl5.csv", 0x21000250)))
        return nullptr;
    CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_CHART, HOST_WND_CHART);
    CTreeCtrl* tree = nullptr;
    const bool listed =
        frame && RunEventLoopUntil(
                     [&] {
                         tree = static_cast<CTreeCtrl*>(FindShownByClass(frame, "SysTreeView32"));
                         return tree && tree->GetCount() > 0;
                     },
                     20000);
    return listed && suite.ClickTreeItem(*tree, T("常规走势图")) ? frame : nullptr;
}

} // namespace

// A click in the chart gives it the keyboard; after 奖号范围设置 from its menu or 显示设置 from the
// tool bar, closed with Escape, the Menu key and Shift+F10 open the chart's menu at once.
TEST(FocusGripDesktop, AfterADialogTheChartClickedBeforeOpensItsMenuByTheKeys) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    wholesuite::Run([&](Suite& suite) {
        CWnd* frame = OpenChartFrame(suite);
        ASSERT_NE(frame, nullptr) << "the chart frame shows 常规走势图 of 排列五";
        CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
        const CPoint cell = WindowRect(view).TopLeft() + CPoint(160, 70);
        const std::vector<std::string> menu = T({"显示设置(T)", "号码表设置(C)", "", "奖号范围设置",
                                                 "奖号间隔设置", "", "彩票选择", "", "全屏显示(F)"});
        const struct Row {
            const char* name;
            const char* tag;
            std::function<std::string()> dialog; // opens it, closes it with Escape: its caption
        } rows[] = {
            {"奖号范围设置 from the chart's menu", "focus_chart_range",
             [&] {
                 std::string caption;
                 const auto e = suite.ChooseInDialog([&] { suite.Click(cell, 3); }, {T("奖号范围设置")},
                                                     [&](CDialog* d) {
                                                         if (EscapeOut(suite, d))
                                                             caption = TextOf(d);
                                                     });
                 return e.dialogs.size() == 1 ? caption : std::string();
             }},
            {"显示设置 from the tool bar", "focus_chart_display",
             [&] { return ToolButtonThenEscape(suite, frame, kDisplaySettings); }},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            suite.Click(cell);
            ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == view->m_hWnd; }, 5000))
                << "the click gave the chart the keyboard";
            EXPECT_NE(row.dialog(), "") << "the dialog came up and Escape closed it";
            ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 10000))
                << "the frame is active again";
            EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == view->m_hWnd; }, 5000))
                << "the chart has the keyboard again";
            for (const auto& shown : KeyMenus(suite, row.tag))
                EXPECT_EQ(shown, menu) << "the keys open the chart's menu";
        }
    });
}

// 组号缩水's result grid clicked, then 显示设置 from the picking frame's tool bar closed with Escape:
// the Menu key and Shift+F10 open the grid's menu.
TEST(FocusGripDesktop, AfterTheDisplaySettingsTheGridClickedBeforeOpensItsMenuByTheKeys) {
    wholesuite::Run([&](Suite& suite) {
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
        ASSERT_NE(frame, nullptr) << "the picking frame opens";
        auto* tree = static_cast<CTreeCtrl*>(FindById(frame, wholesuite::kFunctionTree));
        ASSERT_TRUE(tree && suite.ClickTreeItem(*tree, T("组号缩水"))) << "组号缩水 is in the tree";
        CWnd* grid = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                grid = FindBelow(frame->GetDlgItem(AFX_IDW_PANE_FIRST), [](CWnd* c) {
                    return c->GetDlgCtrlID() == kGrid && c->IsWindowVisible() && c->GetWidget()->isVisible();
                });
                return grid != nullptr;
            },
            20000))
            << "组号缩水 shows its result grid";
        suite.Settle();
        suite.Click(WindowRect(grid).TopLeft() + CPoint(120, 120));
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == grid->m_hWnd; }, 5000))
            << "the click gave the grid the keyboard";
        EXPECT_NE(ToolButtonThenEscape(suite, frame, kDisplaySettings), "")
            << "the dialog came up and Escape closed it";
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == frame; }, 10000))
            << "the frame is active again";
        EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == grid->m_hWnd; }, 5000))
            << "the grid has the keyboard again";
        for (const auto& shown : KeyMenus(suite, "focus_picking_display"))
            EXPECT_EQ(shown, (std::vector<std::string>{T("添加(A)"), "", T("列表头设置...")}))
                << "the keys open the grid's menu";
    });
}

// The status bar's grip of a restored chart frame and of the picking frame sizes its frame.
TEST(FocusGripDesktop, ADragOnTheStatusBarsGripSizesTheFrame) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    wholesuite::Run([&](Suite& suite) {
        {
            SCOPED_TRACE("chart frame");
            CWnd* frame = OpenChartFrame(suite);
            ASSERT_NE(frame, nullptr) << "the chart frame shows 常规走势图 of 排列五";
            DragTheGrip(suite, frame, "grip_chart_frame.png");
            // The launcher's button for the next frame is behind this one.
            ::SendMessage(frame->m_hWnd, WM_CLOSE, 0, 0);
            ASSERT_TRUE(RunEventLoopUntil([&] { return suite.Window(HOST_WND_CHART) == nullptr; }, 10000));
        }
        {
            SCOPED_TRACE("picking frame");
            CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
            ASSERT_NE(frame, nullptr) << "the picking frame opens";
            DragTheGrip(suite, frame, "grip_picking_frame.png");
        }
    });
}

namespace {
// The picking frame of 福彩3D, its tree and its view.
struct Picking {
    CWnd* frame = nullptr;
    CTreeCtrl* tree = nullptr;
    CWnd* view = nullptr;
};
Picking OpenPicking(Suite& suite, const std::string& history = {}) {
    Picking p;
    if (!suite.UseLottery(T("福彩3D"), history))
        return p;
    p.frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
    if (p.frame) {
        p.tree = static_cast<CTreeCtrl*>(FindById(p.frame, wholesuite::kFunctionTree));
        p.view = p.frame->GetDlgItem(AFX_IDW_PANE_FIRST);
    }
    return p;
}

std::string Selected(CTreeCtrl* tree) {
    HTREEITEM item = tree->GetSelectedItem();
    return item ? Utf8(tree->GetItemText(item)) : std::string();
}
} // namespace

// After 偏态搜索 then 组号缩水 opened by clicks in the tree, the keys act on the tree: Down and Up
// walk it, and the entry they reach opens its page.
TEST(FocusGripDesktop, AfterAClickInTheTreeOpensAPageTheKeysWalkTheTree) {
    wholesuite::Run([&](Suite& suite) {
        const Picking p = OpenPicking(suite);
        ASSERT_TRUE(p.frame && p.tree && p.view) << "the picking frame opens with its tree";
        ASSERT_NE(suite.OpenFunction(p.frame, {T("数据分析"), T("偏态搜索")}), nullptr) << "偏态搜索 opens";
        CWnd* filter = suite.OpenFunction(p.frame, {T("组号缩水")});
        ASSERT_NE(filter, nullptr) << "组号缩水 opens";
        EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == p.tree->m_hWnd; }, 5000))
            << "the tree that was clicked has the keys";
        SaveScreen("focus_tree_after_click.png", false);
        Keys(suite, "Down", false);
        EXPECT_TRUE(RunEventLoopUntil([&] { return Selected(p.tree) == T("遗漏列表（分布）"); }, 5000))
            << "Down moved the tree to the next entry, not " << Selected(p.tree);
        Keys(suite, "Up", false);
        EXPECT_TRUE(RunEventLoopUntil(
            [&] { return Selected(p.tree) == T("组号缩水") && ShownPage(p.view) == filter->m_hWnd; }, 10000))
            << "Up came back to 组号缩水, whose page shows";
        EXPECT_EQ(::GetFocus(), p.tree->m_hWnd);
    });
}

// Down walks the tree across entries whose pages open, also past pages that take the keys later
// on their own (号码查询's number box) or after a progress box (直落统计 with its draws).
TEST(FocusGripDesktop, DownWalksTheTreeAcrossEntriesWhosePagesOpen) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    wholesuite::Run([&](Suite& suite) {
        const Picking p = OpenPicking(suite, realdata::ZovText("fc3d.csv", 0x11000130));
        ASSERT_TRUE(p.frame && p.tree && p.view) << "the picking frame opens with its tree";
        // 数据分析 opened by the way, then the walk starts at 直落统计.
        ASSERT_NE(suite.OpenFunction(p.frame, {T("数据分析"), T("号码查询")}), nullptr);
        ASSERT_NE(suite.OpenFunction(p.frame, {T("数据统计"), T("直落统计")}), nullptr);
        const struct Step {
            const char* entry;
            bool page;
        } steps[] = {{"数据分析", false},
                     {"号码查询", true},
                     {"特征串查询", true},
                     {"状态表", true},
                     {"偏态搜索", true}};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.entry);
            const HWND before = ShownPage(p.view);
            Keys(suite, "Down", false);
            ASSERT_TRUE(RunEventLoopUntil([&] { return Selected(p.tree) == T(step.entry); }, 10000))
                << "Down reached it, the tree is at " << Selected(p.tree);
            if (step.page) {
                EXPECT_TRUE(RunEventLoopUntil(
                    [&] {
                        const HWND shown = ShownPage(p.view);
                        return shown && shown != before;
                    },
                    20000))
                    << "its page opened";
            }
            suite.Idle(p.frame);
            EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == p.tree->m_hWnd; }, 5000))
                << "the tree kept the keys";
        }
        SaveScreen("focus_tree_walked.png", false);
    });
}

// After a click on 号码查询 in the tree, Tab takes the keys on into the page, where they stay:
// Space then presses the page's first control (its 选项). Shift+Tab after a click on 特征串查询
// does so too. After the next click on the tree, Down walks it again.
TEST(FocusGripDesktop, ATabFromTheTreeTakesTheKeysIntoThePage) {
    wholesuite::Run([&](Suite& suite) {
        const Picking p = OpenPicking(suite);
        ASSERT_TRUE(p.frame && p.tree && p.view) << "the picking frame opens with its tree";
        CWnd* page = nullptr;
        const auto keysInPage = [&] { return ::IsChild(page->m_hWnd, ::GetFocus()); };
        const auto tabInto = [&](const char* entry, bool shift) {
            page = suite.OpenFunction(p.frame, {T("数据分析"), T(entry)});
            ASSERT_NE(page, nullptr) << entry << " opens";
            ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == p.tree->m_hWnd; }, 5000))
                << "the clicked tree has the keys";
            Keys(suite, "Tab", shift);
            EXPECT_TRUE(RunEventLoopUntil(keysInPage, 5000)) << "the keys went on into the page";
            suite.Idle(p.frame);
            EXPECT_TRUE(keysInPage()) << "and stayed there, the tree did not take them back";
            EXPECT_EQ(Selected(p.tree), T(entry));
        };
        {
            SCOPED_TRACE("Tab");
            tabInto("号码查询", false);
            CWnd* first = CWnd::FromHandle(::GetFocus());
            ASSERT_TRUE(first && keysInPage());
            EXPECT_EQ(TextOf(first), T("选项")) << "Tab reached the page's first control";
            SaveScreen("focus_tab_into_page.png", false);
            EXPECT_NE(OpenThenEscape(suite,
                                     [&] {
                                         Keys(suite, "space", false);
                                         return true;
                                     }),
                      "")
                << "Space pressed 选项, whose dialog came up";
            EXPECT_EQ(Selected(p.tree), T("号码查询")) << "the tree did not move";
        }
        {
            SCOPED_TRACE("Shift+Tab");
            tabInto("特征串查询", true);
        }
        ASSERT_NE(suite.OpenFunction(p.frame, {T("数据分析"), T("号码查询")}), nullptr);
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == p.tree->m_hWnd; }, 5000))
            << "the click gave the tree the keys back";
        Keys(suite, "Down", false);
        EXPECT_TRUE(RunEventLoopUntil([&] { return Selected(p.tree) == T("特征串查询"); }, 10000))
            << "Down walked the tree on, it is at " << Selected(p.tree);
        suite.Idle(p.frame);
        EXPECT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == p.tree->m_hWnd; }, 5000))
            << "the tree kept the keys";
    });
}

// At the picking frame's smallest size, 组号缩水's fixed-condition list keeps its caption row and
// two rows below it above the tolerance row.
TEST(FocusGripDesktop, AtTheSmallestFrameTheConditionListKeepsRowsInSight) {
    wholesuite::Run([&](Suite& suite) {
        const Picking p = OpenPicking(suite);
        ASSERT_TRUE(p.frame) << "the picking frame opens";
        ASSERT_TRUE(PlaceRestored(p.frame, CRect(40, 30, 840, 596))) << "the frame is 800 x 566";
        CWnd* page = suite.OpenFunction(p.frame, {T("组号缩水")});
        ASSERT_NE(page, nullptr) << "组号缩水 opens";
        CWnd* list =
            FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == 2001 && c->IsWindowVisible(); });
        CWnd* tolerance =
            FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == 6024 && c->IsWindowVisible(); });
        ASSERT_TRUE(list && tolerance) << "the fixed conditions show";
        CWnd* header = static_cast<CListCtrl*>(list)->GetHeaderCtrl();
        ASSERT_NE(header, nullptr);
        suite.Idle(p.frame);
        SaveScreen("filter_smallest_frame.png", false);
        const CRect r = WindowRect(list), caption = WindowRect(header);
        EXPECT_GE(r.Height(), 3 * caption.Height()) << "the caption row and two rows";
        EXPECT_LE(r.bottom, WindowRect(tolerance).top) << "above the tolerance row";
    });
}
