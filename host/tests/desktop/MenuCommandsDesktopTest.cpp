// Menu items chosen with real input in the whole suite under a window manager: each command
// reaches the window that handles it and does what it says.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "interfaces/HostServices.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/Message.h"
#include "platform/TreeCtrl.h"
#include "testing/DesktopSession.h"
#include "testing/RealDraws.h"
#include "testing/SuiteDesktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using wholesuite::Effect;
using wholesuite::Suite;
using wholesuite::XId;

namespace {

// Selects the chart of that caption (UTF-8) in the chart frame's tree by a click, as the user does.
bool SelectChart(Suite& suite, CWnd* frame, const std::string& caption) {
    CTreeCtrl* tree = nullptr;
    RunEventLoopUntil(
        [&] {
            tree = static_cast<CTreeCtrl*>(FindShownByClass(frame, "SysTreeView32"));
            return tree && tree->GetCount() > 0;
        },
        20000);
    return tree && suite.ClickTreeItem(*tree, caption);
}

// A text of this file (GBK, as the suite's) as the UTF-8 the helpers compare.
std::string T(const char* gbk) { return Utf8(CString(gbk)); }

CRect WindowRect(CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return r;
}

} // namespace

// The chart view's menu, opened by a right click in the chart: every item opens its window over
// the chart frame, or takes the frame to full screen and back, in a three-digit, a positional and
// a ball lottery.
TEST(MenuCommandsDesktop, EveryItemOfTheChartViewsMenuTakesEffectInTheChartFrame) {
    const struct Case {
        const char* lottery;
        const char* chart;
        std::vector<std::string> engineItems; // the chart's own items, first in the menu
        bool trial;                           // 机球设置 and 试机号设置
        const char* history;                  // the published draws
        unsigned lotteryId;
    } cases[] = {
        {"福彩3D", "自定义排列走势图", {T("0-9 排列设置(O)")}, true, "fc3d.csv", 0x11000130},
        {"排列五", "常规走势图", {}, false, "pl5.csv", 0x21000250},
        {"双色球", "常规走势图", {}, false, "ssq.csv", 0x12001070},
    };
    for (const Case& c : cases)
        SUITE_NEEDS_REALDATA(c.history);
    wholesuite::Run([&](Suite& suite) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lottery);
            const std::string tag = std::string("menu_commands_chart_") + std::to_string(&c - cases);
            std::vector<int> values;
            const std::string history = c.lotteryId == 0x11000130 ? realdata::Fc3dZovText(values)
                                                                  : realdata::ZovText(c.history, c.lotteryId);
            ASSERT_TRUE(suite.UseLottery(T(c.lottery), history)) << "the suite serves the lottery, with its draws";
            CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_CHART, HOST_WND_CHART);
            ASSERT_NE(frame, nullptr) << "the chart frame opens";
            ASSERT_TRUE(SelectChart(suite, frame, T(c.chart))) << "the chart " << T(c.chart) << " is in the tree";
            CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
            ASSERT_NE(view, nullptr);
            const auto open = [&] {
                const CRect r = WindowRect(view);
                suite.Click(CPoint(r.left + 160, r.top + 70), 3);
            };

            std::vector<std::string> expected = c.engineItems;
            if (!expected.empty())
                expected.push_back("");
            for (const char* item : {"显示设置(T)", "号码表设置(C)", ""})
                expected.push_back(T(item));
            if (c.trial)
                expected.insert(expected.end(), {T("机球设置"), T("试机号设置")});
            for (const char* item : {"奖号范围设置", "奖号间隔设置", "", "彩票选择", "", "全屏显示(F)"})
                expected.push_back(T(item));
            ASSERT_EQ(suite.Items(open, tag + "_menu.png"), expected) << "the menu over the chart";

            for (const std::string& label : expected) {
                if (label.empty() || label == T("全屏显示(F)"))
                    continue;
                SCOPED_TRACE(label);
                const Effect e = suite.Choose(open, label, tag + "_" + std::to_string(&label - &expected[0]) + ".png");
                EXPECT_TRUE(e.chosen) << "the item is there to click";
                EXPECT_TRUE(e.unhandled.empty()) << e.Describe();
                ASSERT_EQ(e.dialogs.size(), 1u) << "it opens its window; " << e.Describe();
                EXPECT_EQ(e.dialogOwners[0], XId(frame)) << "over the chart frame, not the launcher; " << e.Describe();
            }

            // 全屏显示 takes the frame over the whole screen; there the menu leaves it again.
            const CRect normal = WindowRect(frame);
            const QRect screen = QGuiApplication::primaryScreen()->geometry();
            const CRect whole(screen.left(), screen.top(), screen.right() + 1, screen.bottom() + 1);
            Effect e = suite.Choose(open, T("全屏显示(F)"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
            // The frame grows past the screen's edges so that its inside, the chart, fills the screen.
            const auto chartFillsTheScreen = [&] {
                CRect shown;
                shown.IntersectRect(WindowRect(view), whole);
                return shown == whole;
            };
            EXPECT_TRUE(RunEventLoopUntil(chartFillsTheScreen, 10000)) << "the chart fills the screen";
            suite.Settle();
            SaveScreen(tag + "_full_screen.png", false);
            std::vector<std::string> inFull = expected;
            inFull.back() = T("退出全屏显示(F)");
            EXPECT_EQ(suite.Items(open), inFull) << "the menu in full screen";
            e = suite.Choose(open, T("退出全屏显示(F)"));
            EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
            EXPECT_TRUE(RunEventLoopUntil([&] { return WindowRect(frame) == normal && !chartFillsTheScreen(); }, 10000))
                << "the frame is back where it was";
            suite.Settle();
            SaveScreen(tag + "_left_full_screen.png", false);

            ::SendMessage(frame->m_hWnd, WM_CLOSE, 0, 0);
            ASSERT_TRUE(RunEventLoopUntil([&] { return suite.Window(HOST_WND_CHART) == nullptr; }, 10000));
        }
    });
}
