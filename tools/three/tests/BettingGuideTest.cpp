/*
 * Tests the betting guide on two levels: the schedule and date functions are called directly, and
 * the dialog is driven through its controls inside a test host. The schedule test reuses one
 * settings object, so each rule inherits the values set for the one before it.
 */
#include "tools/three/BettingGuide.h"
#include "interfaces/IZovGridCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "tools/three/tests/ToolTestSupport.h"
#include <gtest/gtest.h>

using namespace tooltest;

namespace {
std::vector<int> Multiples(const std::vector<BettingPlanRow>& rows) {
    std::vector<int> m;
    for (const BettingPlanRow& r : rows)
        m.push_back(r.multiple);
    return m;
}
} // namespace

TEST(BettingGuide, TheFourRules) {
    BettingGuideSettings s;
    std::vector<BettingPlanRow> rows;
    s.rule = 3;
    s.stepDays = 3;
    s.days = 10;
    s.tickets = 1;
    s.multiple = 1;
    ASSERT_TRUE(PlanSchedule(s, rows));
    // With a step of 3 days the multiple goes up by one after every third day, so day 10 opens the
    // fourth step.
    EXPECT_EQ(Multiples(rows), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4}));

    s.rule = 1;
    s.prizes[0] = 1000;
    s.tickets = 10;
    s.fixedProfit = 0;
    s.days = 60;
    ASSERT_TRUE(PlanSchedule(s, rows));
    // Ten tickets cost 20, so a win of 1000 on the first day leaves 980.
    EXPECT_EQ(rows[0].cost, 20);
    EXPECT_EQ(rows[0].net, 980);
    EXPECT_EQ(rows[0].multiple, 1);
    for (const BettingPlanRow& r : rows) {
        EXPECT_GE(r.net, 0) << r.day;
        EXPECT_EQ(r.total, rows[size_t(r.day - 1)].total);
        EXPECT_DOUBLE_EQ(r.rate, double(r.net) * 100.0 / r.total);
    }
    EXPECT_EQ(rows[49].multiple, 1) << "1000 - 20 x 50 = 0 still holds at multiple 1";
    // On day 51 multiple 1 would bring the total to 1020, above the prize of 1000. Multiple 2
    // costs 40, and 2000 - 1040 leaves 960.
    EXPECT_EQ(rows[50].multiple, 2);

    // Growing profit: day i must net at least i x G.
    s.rule = 2;
    s.growth = 100;
    s.days = 5;
    ASSERT_TRUE(PlanSchedule(s, rows));
    for (const BettingPlanRow& r : rows)
        EXPECT_GE(r.net, 100 * r.day);

    // Rule 0 can never reach 10 % when a win only pays the cost back.
    s.rule = 0;
    s.prizes[0] = 20;
    s.tickets = 10;
    s.rate = 10;
    EXPECT_FALSE(PlanSchedule(s, rows));
    // rows still held the five days of the previous plan, so this also proves that a failed plan
    // clears them.
    EXPECT_TRUE(rows.empty());
}

TEST(BettingGuide, DatesStepByCalendarDays) {
    // 2026 is no leap year, so two days after 27 February is 1 March. The other cases cross a
    // weekend on which many European clocks change, and the end of a year.
    EXPECT_EQ(PlanDate(2026, 2, 27, 0), "2026-02-27");
    EXPECT_EQ(PlanDate(2026, 2, 27, 2), "2026-03-01");
    EXPECT_EQ(PlanDate(2026, 3, 28, 2), "2026-03-30");
    EXPECT_EQ(PlanDate(2026, 12, 31, 1), "2027-01-01");
}

TEST(BettingGuide, WindowClampsListsAndColoursStopLoss) {
    Host host;
    ToolHost tool(host, FUNC_TOOL_GUIDE);
    auto* dlg = tool.Window<CBettingGuideDlg>();
    ASSERT_TRUE(dlg);
    DialogDriver drive(dlg);
    PromptAnswerer prompts;
    // Set before any input, because the day count of 301 raises a prompt that needs an answer.
    prompts.SetFallback(IDOK);
    drive.SetText(CBettingGuideDlg::IDC_DAYS, "301");
    drive.SetText(CBettingGuideDlg::IDC_STOP_LOSS, "1");
    drive.Click(CBettingGuideDlg::IDC_RULE_DAYS);
    drive.SetText(CBettingGuideDlg::IDC_STEP_DAYS, "3");
    drive.Click(CBettingGuideDlg::IDC_LIST);
    ASSERT_GE(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string((const char*)prompts.Shown()[0].text), "可设置的投注天数范围在1－300");
    EXPECT_EQ(drive.Text(CBettingGuideDlg::IDC_DAYS), "300");
    ASSERT_EQ(dlg->Rows().size(), 300u);
    IZovGridCtrl* grid = dlg->Grid();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetRowCount(), 300);
    COLORREF back = 0;
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is pure red.
    EXPECT_EQ(grid->GetCellColors(0, 3, &back), COLORREF(0x0000FF)) << "every row reaches the stop-loss of 1";
    EXPECT_EQ(host.config.values[4500].size(), 64u);
    // The type change shows the stored prize of that type.
    drive.SetText(CBettingGuideDlg::IDC_PRIZE, "777");
    auto* type = static_cast<CComboBox*>(dlg->GetDlgItem(CBettingGuideDlg::IDC_TYPE));
    type->SetCurSel(1);
    // SetCurSel sends no notification to the parent, so the test sends the selection change
    // itself.
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(CBettingGuideDlg::IDC_TYPE, CBN_SELCHANGE),
                     LPARAM(type->GetSafeHwnd()));
    EXPECT_EQ(drive.Text(CBettingGuideDlg::IDC_PRIZE), std::to_string(dlg->Settings().prizes[1]).c_str());
    EXPECT_FALSE(SaveWindowPng(dlg, "tritool_betting_guide.png").empty());
}
