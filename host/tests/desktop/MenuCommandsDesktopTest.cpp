// Menu items chosen with real input in the whole suite under a window manager: each command
// reaches the window that handles it and does what it says.
#include "host/LauncherDlg.h"
#include "host/tests/desktop/WholeSuite.h"
#include "host/ZovHost.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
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
using wholesuite::T;
using wholesuite::WindowRect;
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

// The forecast cell's menu and the forecast strip's menu of 排列五, whose bar arranges the number in
// the strip: 打开预测号码表 shows the bar, a value chosen for a cell of the strip goes into the
// forecast row, 清空预测行 empties the row.
TEST(MenuCommandsDesktop, TheForecastCellsAndTheStripsMenusTakeEffect) {
    wholesuite::Run([&](Suite& suite) {
        ASSERT_TRUE(suite.UseLottery(T("排列五")));
        CWnd* frame = suite.OpenFrame(CLauncherDlg::IDC_CHART, HOST_WND_CHART);
        ASSERT_NE(frame, nullptr) << "the chart frame opens";
        ASSERT_TRUE(SelectChart(suite, frame, T("常规走势图")));
        CWnd* view = frame->GetDlgItem(AFX_IDW_PANE_FIRST);
        ASSERT_NE(view, nullptr);
        CRect cell;
        ASSERT_TRUE(RunEventLoopUntil([&] { return !(cell = RedCaption(WindowRect(view))).IsRectEmpty(); }, 20000))
            << "the chart shows its forecast row";
        auto* data = static_cast<IDrawData*>(suite.Host().GetInterface(HOST_SVC_DRAWDATA));
        ASSERT_NE(data, nullptr);
        const auto openCellMenu = [&] { suite.Click(cell.CenterPoint(), 3); };
        const std::vector<std::string> cellItems = {T("清空预测行(C)"), "", T("打开预测号码表(O)")};
        ASSERT_EQ(suite.Items(openCellMenu, "menu_commands_forecast_cell.png"), cellItems);

        Effect e = suite.Choose(openCellMenu, T("打开预测号码表(O)"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
        CWnd* bar = nullptr;
        ASSERT_TRUE(RunEventLoopUntil([&] { return Exposed(bar = ForecastBar()); }, 10000))
            << "the forecast bar shows";
        CRect shown = WindowRect(bar);
        EXPECT_LE(std::abs(shown.left - cell.left), 80) << "at the forecast cell";

        // A number in the bar is the forecast; a value chosen in the strip's menu changes its cell.
        CWnd* edit = bar->GetDlgItem(3072);
        suite.Click(edit);
        ASSERT_TRUE(RunEventLoopUntil([&] { return ::GetFocus() == edit->m_hWnd; }, 5000));
        for (const char* key : {"1", "2", "3", "4", "5"}) {
            suite.Desktop().Key(key, true);
            suite.Desktop().Key(key, false);
        }
        ASSERT_TRUE(RunEventLoopUntil([&] { return edit->GetWindowTextLength() == 5; }, 5000));
        suite.Click(bar->GetDlgItem(IDOK));
        const auto forecastIs = [&](const std::vector<int>& numbers) {
            IDrawRecord* row = data->GetForecastRow();
            if (!row)
                return numbers.empty();
            const uint8_t* n = row->GetNumbers();
            for (size_t i = 0; i < numbers.size(); ++i)
                if (!n || n[i] != numbers[i])
                    return false;
            return !numbers.empty();
        };
        ASSERT_TRUE(RunEventLoopUntil([&] { return forecastIs({1, 2, 3, 4, 5}); }, 10000))
            << "the number added is the forecast";
        suite.Settle();
        CRect strip = WindowRect(bar->GetDlgItem(101));
        const auto openStripMenu = [&] { suite.Click(CPoint(strip.left + 11, strip.CenterPoint().y), 3); };
        std::vector<std::string> digits;
        for (char d = '0'; d <= '9'; ++d)
            digits.push_back(std::string(1, d));
        EXPECT_EQ(suite.Items(openStripMenu, "menu_commands_forecast_strip.png"), digits);
        e = suite.Choose(openStripMenu, "7");
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
        EXPECT_TRUE(RunEventLoopUntil([&] { return forecastIs({7, 2, 3, 4, 5}); }, 10000))
            << "the value chosen goes into the forecast";

        e = suite.Choose(openCellMenu, T("清空预测行(C)"));
        EXPECT_TRUE(e.chosen && e.unhandled.empty()) << e.Describe();
        EXPECT_TRUE(RunEventLoopUntil([&] { return data->GetForecastRow() == nullptr; }, 10000))
            << "the forecast row is empty";
        suite.Settle();
        SaveScreen("menu_commands_forecast_cleared.png", false);
    });
}
