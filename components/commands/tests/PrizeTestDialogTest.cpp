/*
 * Opens the betting test dialog with the KelTest command and compares its list, cell by cell, with
 * an example worked out by hand. The draws must be in the fake host before the command runs, since
 * the dialog lists them on opening. Rows are copied out as text while the dialog is open and
 * checked after it has closed.
 */
#include "components/commands/settings/PrizeTestDlg.h"
#include "components/commands/tests/CmdFixture.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

namespace cmdtest {
namespace {

using zovcmd::CPrizeTestDlg;

std::vector<std::string> Row(CDialog* dlg, int row) {
    auto* list = static_cast<CListCtrl*>(dlg->GetDlgItem(CPrizeTestDlg::IDC_LIST));
    std::vector<std::string> cells;
    for (int c = 0; c < 9; ++c)
        cells.push_back(list->GetItemText(row, c).GetString());
    return cells;
}

TEST_F(CmdFixture, PrizeTestBettingExample) {
    // Numbers are the first two digits of each draw. In row 1 a stake of 500 against 1000 leaves
    // 500 in the eighth column; in row 2 it returns 0 and the 500 stands in the seventh.
    host.drawData.draws = {Draw(2024001, {2, 4, 1}), Draw(2024002, {3, 5, 0}), Draw(2024003, {4, 6, 7}),
                           Draw(2024004, {4, 6, 8})};
    std::vector<std::vector<std::string>> atStart, afterOk;
    int stillOpen = 0;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        SaveWindowPng(dlg, "PrizeTestDlg.png");
        for (int r = 0; r < 4; ++r)
            atStart.push_back(Row(dlg, r));
        DialogDriver(dlg).Click(IDOK);
        // Must be read before the Cancel below, which sets a result.
        stillOpen = dlg->GetModalResult() == -1;
        for (int r = 0; r < 4; ++r)
            afterOk.push_back(Row(dlg, r));
        DialogDriver(dlg).Click(IDCANCEL);
    });
    EXPECT_EQ(set.RunCommand("KelTest", 0), 1);
    using Cells = std::vector<std::string>;
    EXPECT_EQ(atStart[0], (Cells{"1", "2024001", "24", "中出", "500", "1000", "0", "500", "10"}));
    EXPECT_EQ(atStart[1], (Cells{"2", "2024002", "35", "1", "500", "0", "500", "0", "10"}));
    EXPECT_EQ(atStart[2], (Cells{"3", "2024003", "46", "倒霉", "", "", "", "", ""})) << "a hit not bet on";
    EXPECT_EQ(atStart[3], (Cells{"4", "2024004", "46", "中出", "500", "1000", "0", "500", "10"}));
    EXPECT_TRUE(stillOpen) << "确定 lists again and keeps the dialog open";
    EXPECT_EQ(afterOk[0][2], "241");
    for (int r = 0; r < 4; ++r) {
        Cells expected = atStart[size_t(r)];
        expected[2] = afterOk[size_t(r)][2];
        EXPECT_EQ(afterOk[size_t(r)], expected) << "only the numbers column changes";
    }
    EXPECT_TRUE(host.record.empty()) << "the test changes no setting";
}

TEST_F(CmdFixture, PrizeTestOfAnEmptyHistory) {
    // Starts at -1, so the expected 0 also proves that the script ran.
    int rows = -1;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        rows = static_cast<CListCtrl*>(dlg->GetDlgItem(CPrizeTestDlg::IDC_LIST))->GetItemCount();
        DialogDriver(dlg).Click(IDCANCEL);
    });
    set.RunCommand("KelTest", 0);
    EXPECT_EQ(rows, 0);
}

} // namespace
} // namespace cmdtest
