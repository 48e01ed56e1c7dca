/*
 * Runs the settings dialogs through the command entry point and checks what they show, what they
 * store and what the host is told. A test puts configuration values into the fixture's host,
 * registers a callback with DialogDriver::OnNextModal and then calls RunCommand. The callback acts
 * as the user: it reads the controls, clicks, and has to end the dialog, because the command
 * returns only after that. Results leave the callback through locals captured by reference and are
 * asserted afterwards, together with the host.record call log and the prompts list.
 */
#include "components/commands/SettingsDialogs.h"
#include "components/commands/tests/CmdFixture.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

namespace cmdtest {
namespace {

using zovcmd::CDataOrderDlg;
using zovcmd::CDataSourceDlg;
using zovcmd::CFormulaModeDlg;

// The cast is unchecked, so the id has to belong to a control of this check box class.
bool Checked(CDialog* dlg, int id) {
    return static_cast<CBaseCheckBox*>(dlg->GetDlgItem(id))->GetCheck() != 0;
}
bool Enabled(CDialog* dlg, int id) {
    return dlg->GetDlgItem(id)->IsWindowEnabled();
}
// IsWindowVisible also depends on the parents being shown, so the answer means something only
// while the dialog itself is on screen, as it is inside a modal callback.
bool Visible(CDialog* dlg, int id) {
    return dlg->GetDlgItem(id)->IsWindowVisible();
}
CBaseListCtrl* List(CDialog* dlg) {
    return static_cast<CBaseListCtrl*>(dlg->GetDlgItem(CDataSourceDlg::IDC_LIST));
}
// The search starts before row 0 and gives -1 when no row is selected.
int SelectedRow(CDialog* dlg) {
    return List(dlg)->GetNextItem(-1, LVNI_SELECTED);
}

TEST_F(CmdFixture, DrawOrderDialogOnAThreeDigitView) {
    // The value packs three parts: the low part is the order (1 sorted, 0 drawn), the byte above
    // the low word is the pattern (2 is BAA) and the top byte is the pattern's switch. 0x01020001
    // is therefore sorted, BAA, switched on.
    host.config.plain[CFG_DATA_ORDER] = 0x01020001;
    struct Shown {
        bool sorted, pair, baa, patternsEnabled;
    } shown{};
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        SaveWindowPng(dlg, "DataOrderDlg.png");
        shown = {Checked(dlg, CDataOrderDlg::IDC_SORTED), Checked(dlg, CDataOrderDlg::IDC_PAIR),
                 Checked(dlg, CDataOrderDlg::IDC_BAA), Enabled(dlg, CDataOrderDlg::IDC_AAB)};
        DialogDriver(dlg).Click(IDOK);
    });
    EXPECT_EQ(set.RunCommand("SetDataOrder", 0), 1);
    EXPECT_TRUE(shown.sorted && shown.pair && shown.baa && shown.patternsEnabled);
    EXPECT_TRUE(host.record.empty()) << "OK without a change ends as Cancel: no reload";

    bool pairDisabled = false;
    // This run starts from the same stored value, since the first one wrote nothing.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver d(dlg);
        d.Click(CDataOrderDlg::IDC_DRAWN);
        pairDisabled = !Enabled(dlg, CDataOrderDlg::IDC_PAIR) && !Enabled(dlg, CDataOrderDlg::IDC_ABA);
        d.Click(IDOK);
    });
    set.RunCommand("SetDataOrder", 0);
    EXPECT_TRUE(pairDisabled) << "drawn order disables the pair pattern";
    // 16908288 is 0x01020000: only the order fell from 1 to 0, while pattern 2 and switch 1
    // stayed. The flag and the value are both written before the reload.
    EXPECT_EQ(host.record, (Record{"cfg.SetFlag(4014,0)", "cfg.SetValue(4014,16908288)", "data.Reload(0x4)",
                                   "host.D", "host.S"}))
        << "order 0 keeps the pattern and its switch";

    host.record.clear();
    // Order and pattern are left alone here, so whatever is logged comes from the keep flag.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver(dlg).Click(CDataOrderDlg::IDC_KEEP);
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetDataOrder", 0);
    EXPECT_EQ(host.record.front(), "cfg.SetFlag(4014,1)") << "the keep flag alone is a change";
}

TEST_F(CmdFixture, DrawOrderDialogOnOtherViewsShowsOnlyTheOrder) {
    host.drawData.viewCount = 5;
    // Drawn order with BAA switched on, a pattern that a view of five numbers does not offer.
    host.config.plain[CFG_DATA_ORDER] = 0x01020000;
    bool patternsHidden = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        patternsHidden = !Visible(dlg, CDataOrderDlg::IDC_PAIR) && !Visible(dlg, CDataOrderDlg::IDC_AAB);
        DialogDriver d(dlg);
        d.Click(CDataOrderDlg::IDC_SORTED);
        d.Click(IDOK);
    });
    set.RunCommand("SetDataOrder", 0);
    EXPECT_TRUE(patternsHidden);
    // 0x01020000 becomes 0x00000001: choosing sorted sets the low part to 1, and with the patterns
    // hidden both upper parts are stored as zero instead of being carried over.
    EXPECT_EQ(host.config.plain[CFG_DATA_ORDER], 1) << "pattern AAB and its switch off";
}

// Row and source numbers differ when the view has two digits: rows 0 and 1 are sources 0 and 1,
// but rows 2 and 3 are sources 5 and 6. With three digits there are seven rows, and a row has the
// number of its source.
TEST_F(CmdFixture, DataSourceDialogRowsAndSources) {
    struct Row {
        const char* name;
        int count;
        int stored;
        int shownRow; // -1 none
        int rows;
        int choose; // row chosen, -1 keep the shown one
        int storedAfter;
    } rows[] = {
        {"two digits, stored 6", 2, 6, 3, 4, 2, 5},
        {"two digits, stored 1", 2, 1, 1, 4, 0, 0},
        {"three digits, stored 4", 3, 4, 4, 7, 6, 6},
        {"three digits, no change", 3, 2, 2, 7, -1, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.drawData.viewCount = row.count;
        host.config.plain[CFG_DATA_SOURCE] = row.stored;
        host.record.clear();
        // -2 cannot come from the list, so it tells a callback that never ran from a list without
        // a selection, which gives -1.
        int shownRow = -2, listed = 0;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            shownRow = SelectedRow(dlg);
            SaveWindowPng(dlg, "DataSourceDlg.png");
            listed = List(dlg)->GetItemCount();
            if (row.choose >= 0) {
                // The shown row is cleared first, so the new row is the only selection OK can
                // find.
                List(dlg)->ClearSelection();
                List(dlg)->SelectItem(row.choose);
            }
            DialogDriver(dlg).Click(IDOK);
        });
        set.RunCommand("SetDataSource", 0);
        EXPECT_EQ(shownRow, row.shownRow);
        EXPECT_EQ(listed, row.rows);
        EXPECT_EQ(host.config.plain[CFG_DATA_SOURCE], row.storedAfter);
        // The rows that choose something pick a source other than the stored one, so the log must
        // be empty exactly when nothing was chosen.
        EXPECT_EQ(host.record.empty(), row.choose < 0);
    }
}

TEST_F(CmdFixture, DataSourceWithoutARowOfItsOwnAsksForAChoice) {
    host.drawData.viewCount = 2;
    // Source 3 falls in the gap between 1 and 5 that the two-digit list leaves out.
    host.config.plain[CFG_DATA_SOURCE] = 3;
    int shownRow = -2;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        shownRow = SelectedRow(dlg);
        // OK without a selection brings up the prompt and leaves the dialog running, so Cancel is
        // needed to end it.
        DialogDriver(dlg).Click(IDOK);
        DialogDriver(dlg).Click(IDCANCEL);
    });
    set.RunCommand("SetDataSource", 0);
    EXPECT_EQ(shownRow, -1) << "a positional-sum source has no row in the four-row list";
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(std::string(prompts[0].text), "请选择数据来源项！");
    EXPECT_EQ(std::string(prompts[0].caption), "提示信息");
    EXPECT_TRUE(host.record.empty());
}

TEST_F(CmdFixture, DataSourceDoubleClickOnASelectedRowConfirms) {
    host.config.plain[CFG_DATA_SOURCE] = 0;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        List(dlg)->ClearSelection();
        List(dlg)->SelectItem(3);
        // The double-click is delivered as the notification a list sends to its parent.
        // SendMessage returns only after the dialog has handled it, so the modal result can be
        // tested straight away.
        NMHDR hdr{List(dlg)->GetSafeHwnd(), CDataSourceDlg::IDC_LIST, NM_DBLCLK};
        dlg->SendMessage(WM_NOTIFY, CDataSourceDlg::IDC_LIST, reinterpret_cast<LPARAM>(&hdr));
        if (dlg->GetModalResult() == -1)
            DialogDriver(dlg).Click(IDCANCEL); // still open: the double-click was missed
    });
    set.RunCommand("SetDataSource", 0);
    EXPECT_EQ(host.config.plain[CFG_DATA_SOURCE], 3);
}

TEST_F(CmdFixture, FormulaModeDialogChecksTheCustomCounts) {
    host.config.variant = 16;
    // Mode 1 is the system mode, here with zero counts; the custom mode is stored as 3.
    host.config.PutData(CFG_FORMULA_MODE, zovcmd::FormulaModeSetting{1, 0, 0, 0});
    bool countsDisabled = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        countsDisabled = !Enabled(dlg, CFormulaModeDlg::IDC_CONSTANTS);
        SaveWindowPng(dlg, "FormulaModeDlg.png");
        DialogDriver d(dlg);
        d.Click(CFormulaModeDlg::IDC_CUSTOM);
        d.Click(IDOK); // 0 + 0 + 0
        auto pick = [dlg](int id, int n) { static_cast<CComboBox*>(dlg->GetDlgItem(id))->SetCurSel(n); };
        pick(CFormulaModeDlg::IDC_CONSTANTS, 5);
        pick(CFormulaModeDlg::IDC_VARIABLES, 5);
        pick(CFormulaModeDlg::IDC_FUNCTIONS, 1);
        d.Click(IDOK); // 11
        // Both refusals leave the dialog open with its choices, so only the function count has to
        // change to bring 5 + 5 + 1 down to the permitted 10.
        pick(CFormulaModeDlg::IDC_FUNCTIONS, 0);
        d.Click(IDOK); // 10
    });
    set.RunCommand("SetFormulaMode", 0);
    EXPECT_TRUE(countsDisabled) << "system mode: the counts are not offered";
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(std::string(prompts[0].text), "随机公式模式设置不正确");
    EXPECT_EQ(std::string(prompts[1].text),
              "随机公式模式设置不正确，自定义模式中常量、变量和函数个数之和不能大于10个");
    // The call with a null buffer is used to learn the stored size, 13 bytes, which is then the
    // length passed for the real read.
    auto stored = host.config.GetValue(CFG_FORMULA_MODE, nullptr, 0);
    EXPECT_EQ(stored, 13);
    zovcmd::FormulaModeSetting now{};
    host.config.GetValue(CFG_FORMULA_MODE, &now, 13);
    EXPECT_EQ(int(now.mode), 3);
    EXPECT_EQ(now.constants + now.variables + now.functions, 10);
    EXPECT_EQ(host.record, (Record{"cfg.SetValue(240)", "host.S"})) << "only settings-changed is announced";

    host.record.clear();
    DialogDriver::OnNextModal([&](CDialog* dlg) { DialogDriver(dlg).Click(IDOK); });
    set.RunCommand("SetFormulaMode", 0);
    EXPECT_TRUE(host.record.empty()) << "unchanged: Cancel";

    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver(dlg).Click(CFormulaModeDlg::IDC_SYSTEM);
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetFormulaMode", 0);
    host.config.GetValue(CFG_FORMULA_MODE, &now, 13);
    EXPECT_EQ(int(now.mode), 1);
    EXPECT_EQ(int(now.constants), 5) << "the counts the lists show are stored in every mode";
}

// The commands run from a frame's menu (or the chart's settings list): each dialog belongs to
// that frame, which takes no input meanwhile, not to the launcher the library's boxes name.
TEST_F(CmdFixture, SettingsDialogsBelongToTheWindowTheCommandWasRunFrom) {
    CWnd launcher, frame;
    ASSERT_TRUE(launcher.CreateEx(0, "Launcher", "主控面板", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                  CRect(700, 500, 900, 600), nullptr, 0));
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                               CRect(20, 20, 620, 420), nullptr, 0));
    // The host is given a launcher window distinct from the frame, so a dialog that took the
    // launcher as its owner would fail the owner check.
    host.launcher = launcher.m_hWnd;
    host.config.AddLottery(LOTTERY_PL5);
    // SelectLottery is off while there is only one lottery, and its dialog would never open.
    host.dataMan.lotteryCount = 2;
    frame.SetActiveWindow();
    ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    for (const char* command :
         {"SelectLottery", "SelectPlayType", "SetDataDiv", "SetDataOrder", "SetMachineBall", "SetRWL"}) {
        SCOPED_TRACE(command);
        CWnd* owner = nullptr;
        bool frameEnabled = true, opened = false;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            opened = true;
            owner = dlg->GetWindow(GW_OWNER);
            frameEnabled = frame.IsWindowEnabled() != FALSE;
            DialogDriver(dlg).Click(IDCANCEL);
        });
        set.RunCommand(command, 0);
        ASSERT_TRUE(opened);
        EXPECT_EQ(owner, &frame) << "the frame owns the dialog, not the launcher";
        EXPECT_FALSE(frameEnabled) << "and takes no input while it runs";
        EXPECT_TRUE(frame.IsWindowEnabled());
        // Activation comes back to the frame through the event loop, and the next command must
        // again start with the frame active.
        ASSERT_TRUE(RunEventLoopUntil([&] { return CWnd::GetActiveWindow() == &frame; }, 5000));
    }
    // The launcher window is a local that ends with this test, so the host must not keep its
    // handle.
    host.launcher = nullptr;
}

} // namespace
} // namespace cmdtest
