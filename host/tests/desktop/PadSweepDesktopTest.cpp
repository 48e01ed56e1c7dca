// The number pad in the frames' own dialogs and pages, in the whole suite: wherever one of their
// edits opens the pad, it covers none of the window's push buttons, check boxes, radio buttons and
// caption buttons, or shows them through holes.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/HostPad.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Gbk.h"
#include "platform/ListCtrl.h"
#include "platform/Message.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/PadSweep.h"
#include "testing/SuiteDesktop.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

using wholesuite::HostPad;
using wholesuite::Suite;
using wholesuite::T;
using wholesuite::WindowRect;

namespace {

// Draws of a lottery as the data manager imports them: thirty of 福彩3D, ten of 大乐透.
std::string Fc3dDraws() {
    // The text starts with a format line and a section line, then holds one CRLF line per draw.
    // The loop gives thirty draws with rising issue numbers.
    std::string zov = "ZOVDATA 1\r\n[11000130]\r\n";
    for (int i = 1; i <= 30; ++i) {
        char row[64];
        // For i = 13 the row is "2024013,20240113,2100,03 09 01,". The day wraps after 28, so i =
        // 30 gets 20240102 and stays a real January date. A row takes 33 characters with its line
        // end, well within the 64 of the buffer.
        std::snprintf(row, sizeof row, "2024%03d,202401%02d,2100,%02d %02d %02d,\r\n", i, (i - 1) % 28 + 1,
                      i % 10, i * 3 % 10, i * 7 % 10);
        zov += row;
    }
    return zov;
}

std::string BigLotteryDraws() {
    std::string zov = "ZOVDATA 1\r\n[22004070]\r\n";
    // 10 + i runs from 11 to 20, so the issue ("2024011" to "2024020") and the date ("20240111" to
    // "20240120") keep their width without padding. The ten draws share the same numbers.
    for (int i = 1; i <= 10; ++i)
        zov += "20240" + std::to_string(10 + i) + ",202401" + std::to_string(10 + i) +
               ",2030,01 05 12 23 34 + 03 11,\r\n";
    return zov;
}

// The right button on the grid's middle, a row at a time below its captions.
std::function<void()> GridMenu(Suite& suite, CWnd* grid, int row) {
    // The grid's rectangle is read when the returned function runs, not when it is made, so a grid
    // that moved in between is still hit. The suite is held by reference and the grid by pointer;
    // both must still exist at the click.
    return [&suite, grid, row] {
        const CRect r = WindowRect(grid);
        // Row 0 is clicked 30 pixels below the grid's top edge and row 8 is clicked 190 below it,
        // which is used for a grid that has no rows yet.
        suite.Click(CPoint(r.left + 60, r.top + 30 + 20 * row), 3);
    };
}

// Control ids on the page of 组号缩水. The lookups of kGrid, kGroupList and kGroupConditions also ask
// for a visible window, so a hidden control with the same id is passed over.
constexpr int kGrid = 61441, kMake = 1241, kExtra = 5024, kGroupList = 6049, kGroupConditions = 6050;

// 组号缩水's result grid, once the page shows it.
CWnd* ResultGrid(CWnd* page) {
    // Gives null when no such grid shows within ten seconds. The wait's own result is not looked
    // at, so callers have to test the pointer.
    CWnd* grid = nullptr;
    RunEventLoopUntil(
        [&] {
            // The predicate assigns on each poll, so after the wait the variable holds what the
            // last poll found, or null.
            grid =
                FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == kGrid && c->IsWindowVisible(); });
            return grid != nullptr;
        },
        10000);
    return grid;
}

} // namespace

// 福彩3D's picking frame: the pages of 组号缩水, 偏态搜索, 号码查询, 大底统计, 集合工具 and 号组统计,
// 单选单码's 按名称筛选, and the dialogs 添加号码, 修改号码 and 条件组设置 of 组号缩水.
TEST(PadSweepDesktop, ThePickingFramesDialogsKeepThePadOffTheirClickables) {
    // A failed ASSERT in this body returns from the lambda only. The locals below are captured by
    // reference in the callbacks, which therefore have to run before the body ends.
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("福彩3D"), Fc3dDraws()));
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
        ASSERT_NE(frame, nullptr);
        frame->MoveWindow(0, 0, 1180, 860);
        suite.Settle();
        const padsweep::Pad pad = HostPad(suite);
        padsweep::Findings found;
        std::set<std::string> looked;
        const auto check = [&](CWnd* wnd, const std::string& where) {
            // Counting pads before and after tells whether this very window opened one. The faults
            // pile up in one place and are judged at the end, so one bad window does not stop the
            // sweep of the others.
            const int before = found.pads;
            padsweep::CheckDialog(wnd, pad, where, &found);
            if (found.pads > before)
                looked.insert(where);
        };
        // Each path lists the tree's captions from the outer group to the page; its last caption
        // also names the page in the findings. 大底统计, 集合工具 and 号组统计 are swept too, but the list at
        // the end does not require a pad from them.
        const std::vector<std::vector<std::string>> pages = {{T("数据分析"), T("偏态搜索")},
                                                             {T("数据分析"), T("号码查询")},
                                                             {T("大底统计")},
                                                             {T("集合工具")},
                                                             {T("号组统计")},
                                                             {T("组号缩水")}};
        CWnd* page = nullptr;
        for (const auto& path : pages) {
            page = suite.OpenFunction(frame, path);
            ASSERT_NE(page, nullptr) << path.back() << " shows its page";
            check(page, path.back());
        }

        // 单选单码's omission list: 按名称筛选 from its grid's menu.
        CWnd* omissions = suite.OpenFunction(frame, {T("单选单码")});
        ASSERT_NE(omissions, nullptr) << "单选单码 shows its omission list";
        CWnd* omissionGrid = FindShownByClass(omissions, "ZOVGridCtrl");
        ASSERT_NE(omissionGrid, nullptr);
        // The sweep runs while the dialog is up, inside the callback. ChooseInDialog makes the
        // right click, picks the item and hands over the dialog it opened.
        suite.ChooseInDialog(GridMenu(suite, omissionGrid, 0), {T("按名称筛选")},
                             [&](CDialog* dlg) { check(dlg, T("按名称筛选")); });
        // The omission list took the place of the page opened in the loop, so the page is opened
        // again and its pointer fetched anew before anything in it is looked up.
        page = suite.OpenFunction(frame, {T("组号缩水")});
        ASSERT_NE(page, nullptr);

        // 组号缩水's ticket dialogs: 添加 on the empty result grid, 修改 on a made ticket.
        CWnd* grid = ResultGrid(page);
        ASSERT_NE(grid, nullptr) << "the result grid shows";
        const auto inDialog = [&](const std::string& where) {
            // The caption is captured by value, so the callback does not depend on the life of the
            // argument string. check is captured by reference and has to outlive the callback.
            return [&, where](CDialog* dlg) { check(dlg, where); };
        };
        suite.ChooseInDialog(GridMenu(suite, grid, 8), {T("添加(A)")}, inDialog(T("添加号码")));
        suite.Click(FindById(page, kMake));
        // The tickets must be in the grid before the next right click, because 修改 is chosen on row
        // 0, which was still empty when 添加 was chosen.
        suite.Idle(page);
        suite.ChooseInDialog(GridMenu(suite, grid, 0), {T("修改(M)")}, inDialog(T("修改号码")));

        // 条件组设置 of a new group.
        CWnd* tabs = FindById(page, 5000);
        ASSERT_NE(tabs, nullptr);
        // Tabs count from 0, so this is the second one. The group list is looked up only after it
        // is chosen, since the lookup accepts visible windows only.
        padsweep::ChooseTab(tabs, 1);
        suite.Settle();
        auto* groups = static_cast<CListCtrl*>(
            FindBelow(page, [](CWnd* c) { return c->GetDlgCtrlID() == kGroupList && c->IsWindowVisible(); }));
        ASSERT_NE(groups, nullptr) << "the group list shows";
        const CRect list = WindowRect(groups);
        // The click lands 12 pixels above the list's bottom edge, clear of the rows at its top, so
        // the menu is the one for the list as a whole.
        suite.Choose([&] { suite.Click(CPoint(list.left + 40, list.bottom - 12), 3); }, T("新建组"));
        ASSERT_EQ(groups->GetItemCount(), 1) << T("新建组 adds a group");
        // 大小 with 大数个数 1 in the group: the pad offers the tolerance of the group's conditions.
        auto* members = static_cast<CListCtrl*>(FindBelow(groups->GetParent(), [](CWnd* c) {
            return c->GetDlgCtrlID() == kGroupConditions && c->IsWindowVisible();
        }));
        ASSERT_NE(members, nullptr) << "the group's conditions show";
        const CRect memberList = WindowRect(members);
        suite.ChooseInDialog([&] { suite.Click(CPoint(memberList.left + 40, memberList.bottom - 12), 3); },
                             {T("添加条件1"), T("大小")},
                             [&](CDialog* cond) {
                                 // The text alone could also match a plain label, so the control
                                 // must be clickable as well. An ASSERT that fails here leaves
                                 // only this callback, not the test body.
                                 CWnd* item = FindBelow(cond, [](CWnd* c) {
                                     return padsweep::IsClickable(c) &&
                                            wholesuite::TextOf(c) == T("大数个数");
                                 });
                                 ASSERT_NE(item, nullptr);
                                 suite.Click(item);
                                 CWnd* edit = nullptr;
                                 // The click on 大数个数 is what makes an edit usable, so the search
                                 // repeats until the dialog has an "Edit" window that is both
                                 // enabled and visible, for at most five seconds.
                                 RunEventLoopUntil(
                                     [&] {
                                         edit = FindBelow(cond, [](CWnd* c) {
                                             char name[16] = {};
                                             ::GetClassName(c->m_hWnd, name, sizeof name);
                                             return std::string(name) == "Edit" && c->IsWindowEnabled() &&
                                                    c->IsWindowVisible();
                                         });
                                         return edit != nullptr;
                                     },
                                     5000);
                                 ASSERT_NE(edit, nullptr);
                                 ::SetWindowText(edit->m_hWnd, "1");
                                 suite.Click(cond->GetDlgItem(IDOK));
                                 // GetModalResult is -1 while the dialog is still running. Waiting
                                 // for another value keeps the callback from returning before OK
                                 // has been taken in.
                                 RunEventLoopUntil([&] { return cond->GetModalResult() != -1; }, 5000);
                             });
        ASSERT_EQ(members->GetItemCount(), 1) << "大小 is in the group";
        CRect row;
        // GetItemRect answers in the list's client coordinates while Click takes screen points,
        // hence the conversion before the row's middle is used.
        groups->GetItemRect(0, &row, LVIR_BOUNDS);
        groups->ClientToScreen(&row);
        suite.ChooseInDialog([&] { suite.Click(CPoint(row.left + 60, row.CenterPoint().y), 3); }, {T("编辑")},
                             inDialog(T("条件组设置")));

        // The page's tolerance edit offers the pad once its group has a condition.
        check(page, T("组号缩水"));

        // An empty fault text alone would also come from a run in which no pad opened. The loop
        // below closes that gap by naming seven windows that must have opened one.
        EXPECT_EQ(found.faults, "");
        std::string seen;
        std::printf("[ %d pads in %zu windows ]\n", found.pads, looked.size());
        for (const std::string& where : looked)
            seen += where + "\n";
        for (const char* where :
             {"偏态搜索", "号码查询", "按名称筛选", "添加号码", "修改号码", "条件组设置", "组号缩水"})
            EXPECT_TRUE(looked.count(T(where))) << T(where) << " opened the pad; looked at:\n" << seen;
    });
}

// 大乐透's result grid: 添加后区号码 opens the pad on its typed groups.
TEST(PadSweepDesktop, TheExtraNumbersDialogKeepsThePadOffItsClickables) {
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("大乐透"), BigLotteryDraws()));
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_PICKING, HOST_WND_PICKING);
        ASSERT_NE(frame, nullptr);
        frame->MoveWindow(0, 0, 1180, 860);
        suite.Settle();
        // The ticket grid is looked up in this page, and 添加后区号码 is then searched for among the
        // controls that share the grid's parent.
        CWnd* page = suite.OpenFunction(frame, {T("组号缩水")});
        ASSERT_NE(page, nullptr);
        CWnd* grid = ResultGrid(page);
        ASSERT_NE(grid, nullptr);
        suite.Click(FindById(page, kMake));
        suite.Idle(page);
        CWnd* extra = FindBelow(grid->GetParent(), [](CWnd* c) { return c->GetDlgCtrlID() == kExtra; });
        ASSERT_NE(extra, nullptr) << "the result grid offers 添加后区号码";
        const padsweep::Pad pad = HostPad(suite);
        padsweep::Findings found;
        bool shown = false;
        // The handler is set before the click that opens the dialog. It closes the dialog itself
        // once the sweep is done, and shown tells the wait below that it ran.
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            shown = true;
            // The typed groups' edit offers the pad; the sweep takes it on as its radio button does.
            padsweep::CheckDialog(dlg, pad, T("添加后区号码"), &found);
            wholesuite::Cancel(dlg);
        });
        suite.Click(extra);
        ASSERT_TRUE(RunEventLoopUntil([&] { return shown; }, 10000)) << T("添加后区号码 opens");
        // At least one pad is required, because a dialog in which none opened would have no faults
        // either.
        EXPECT_GT(found.pads, 0) << "an edit opened the pad";
        EXPECT_EQ(found.faults, "");
    });
}

// 排列五's chart: the forecast bar the forecast cell's menu opens.
TEST(PadSweepDesktop, TheForecastBarKeepsThePadOffItsClickables) {
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("排列五")));
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_CHART, HOST_WND_CHART);
        ASSERT_NE(frame, nullptr) << "the chart frame opens";
        CTreeCtrl* charts = nullptr;
        ASSERT_TRUE(RunEventLoopUntil(
            [&] {
                // The tree can show before it has entries, so the wait asks for both. The
                // assignment comes first in the condition and leaves charts set for the click that
                // follows.
                return (charts = static_cast<CTreeCtrl*>(FindShownByClass(frame, "SysTreeView32"))) &&
                       charts->GetCount() > 0;
            },
            20000));
        ASSERT_TRUE(suite.ClickTreeItem(*charts, T("常规走势图")));
        CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
        // The forecast cell has no window of its own. It is found by its red caption within the
        // view's screen rectangle, and an empty rectangle means that it is not drawn yet.
        CRect cell;
        ASSERT_TRUE(
            RunEventLoopUntil([&] { return !(cell = RedCaption(WindowRect(view))).IsRectEmpty(); }, 20000))
            << "the chart shows its forecast row";
        const wholesuite::Effect e =
            suite.Choose([&] { suite.Click(cell.CenterPoint(), 3); }, T("打开预测号码表(O)"));
        ASSERT_TRUE(e.chosen) << e.Describe();
        CWnd* bar = nullptr;
        // The bar is fetched anew on each poll, since it comes into being only after the menu
        // command; the sweep starts once it is exposed on the screen.
        ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(bar = ForecastBar()); }, 10000))
            << "the forecast bar shows";
        padsweep::Findings found;
        padsweep::CheckDialog(bar, HostPad(suite), T("预测号码表"), &found);
        EXPECT_GT(found.pads, 0) << "the bar's edit opened the pad";
        EXPECT_EQ(found.faults, "");
    });
}
