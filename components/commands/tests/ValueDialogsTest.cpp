/*
 * Tests the dialogs that edit one value or one small packed setting: machine and ball set, test
 * number, hot periods and products. Most cases are table rows that state what is stored, what the
 * user does, and what the configuration and the call log hold afterwards. Two rules run through
 * them: OK without a change leaves no calls, and a change is written to the configuration before
 * the reload or the notifications that follow from it. The fixture lives for a whole test, so
 * host.record has to be cleared between runs.
 */
#include "components/commands/settings/MachineBallDlg.h"
#include "components/commands/settings/RwlProductDlgs.h"
#include "components/commands/tests/CmdFixture.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"

namespace cmdtest {
namespace {

using zovcmd::CMachineBallDlg;
using zovcmd::CProductDlg;
using zovcmd::CRwlPeriodDlg;
using zovcmd::CTestCodeDlg;
using zovcmd::ProductSetting;

// The cast is unchecked, so the id has to name a combo box.
CComboBox* Combo(CDialog* dlg, int id) {
    return static_cast<CComboBox*>(dlg->GetDlgItem(id));
}
bool Checked(CDialog* dlg, int id) {
    return static_cast<CButton*>(dlg->GetDlgItem(id))->GetCheck() != 0;
}
bool Enabled(CDialog* dlg, int id) {
    return dlg->GetDlgItem(id)->IsWindowEnabled();
}

// The setting packs the machine into the low word and the ball set into the high word, and in both
// combos the item index is the number itself: machine 1 with ball set 2 gives 0x00020001.
TEST_F(CmdFixture, MachineBallChangesAndNoChange) {
    struct Row {
        const char* name;
        uint32_t stored;
        int keep;
        int machine, ballSet; // -2 leaves the combo as shown
        bool toggleKeep;
        Record expected;
        uint32_t after;
    } rows[] = {
        {"confirmed unchanged", 0x00010002, 0, -2, -2, false, {}, 0x00010002},
        {"only the keep flag",
         0x00010002,
         0,
         -2,
         -2,
         true,
         {"cfg.SetFlag(230,1)", "cfg.SetLotteryValue(230)", "data.Reload(0x30)", "host.D", "host.S"},
         0x00010002},
        {"machine 1, ball set 2",
         0,
         1,
         1,
         2,
         false,
         {"cfg.SetFlag(230,1)", "cfg.SetLotteryValue(230)", "data.Reload(0x30)", "host.D", "host.S"},
         0x00020001},
        {"a stored machine 5 has no item and is stored as 0xFFFF",
         5,
         0,
         -2,
         -2,
         false,
         {"cfg.SetFlag(230,0)", "cfg.SetLotteryValue(230)", "data.Reload(0x30)", "host.D", "host.S"},
         0x0000FFFF},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.config.PutLotteryValue(CFG_MACHINE_BALL, row.stored);
        // The keep flag is stored apart from the value, so both are set up for each row; a
        // difference in either one makes OK a change.
        host.config.flags[CFG_MACHINE_BALL] = row.keep;
        host.record.clear();
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            SaveWindowPng(dlg, "MachineBallDlg.png");
            // -2 marks an untouched combo because -1 is already taken: SetCurSel(-1) would clear
            // the selection.
            if (row.machine != -2)
                Combo(dlg, CMachineBallDlg::IDC_MACHINE)->SetCurSel(row.machine);
            if (row.ballSet != -2)
                Combo(dlg, CMachineBallDlg::IDC_BALLSET)->SetCurSel(row.ballSet);
            if (row.toggleKeep)
                DialogDriver(dlg).Click(CMachineBallDlg::IDC_KEEP);
            DialogDriver(dlg).Click(IDOK);
        });
        set.RunCommand("SetMachineBall", 0);
        // For the stored 5 the machine combo has no selection, so its index is -1, whose low 16
        // bits are 0xFFFF, and the ball set stays 0. That dialog therefore counts as changed
        // although the user touched nothing.
        EXPECT_EQ(host.record, row.expected);
        EXPECT_EQ(host.config.LotteryValue<uint32_t>(CFG_MACHINE_BALL), row.after);
    }
}

// The number is -1 for not set, 0 for the test draw used as the draw and 1 for a swap. A stored 5
// is shown as a swap and written back as 1, so OK stores something even without any action.
TEST_F(CmdFixture, TestNumberChangesAndNoChange) {
    struct Row {
        const char* name;
        int stored;
        bool shownOn, shownSwap, radiosOn;
        std::function<void(DialogDriver&)> act;
        int after; // -99: nothing stored
    } rows[] = {
        {"not set, unchanged", -1, false, false, false, [](DialogDriver&) {}, -99},
        {"5 reads as a swap and is stored as 1", 5, true, true, true, [](DialogDriver&) {}, 1},
        {"cleared while swapping gives -1", 1, true, true, true,
         [](DialogDriver& d) { d.Click(CTestCodeDlg::IDC_ON); }, -1},
        {"switched on from not set: the test draw as the draw", -1, false, false, false,
         [](DialogDriver& d) { d.Click(CTestCodeDlg::IDC_ON); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cast fixes the type that is stored, matching the int32_t that is read back below.
        host.config.PutLotteryValue(CFG_TEST_NUMBER, int32_t(row.stored));
        host.record.clear();
        // reenabled starts as true because only the row that stores 1 examines it.
        bool on = false, swap = false, radios = false, reenabled = true;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            SaveWindowPng(dlg, "TestCodeDlg.png");
            on = Checked(dlg, CTestCodeDlg::IDC_ON);
            swap = Checked(dlg, CTestCodeDlg::IDC_SWAP);
            radios = Enabled(dlg, CTestCodeDlg::IDC_AS_DRAW);
            DialogDriver d(dlg);
            // Two clicks turn the box off and on again, so the row's own action starts from the
            // state first shown. Its single click then leaves the box off, which gives -1.
            if (row.stored == 1) {
                d.Click(CTestCodeDlg::IDC_ON);
                d.Click(CTestCodeDlg::IDC_ON);
                reenabled = Enabled(dlg, CTestCodeDlg::IDC_SWAP) && Checked(dlg, CTestCodeDlg::IDC_SWAP);
            }
            row.act(d);
            d.Click(IDOK);
        });
        set.RunCommand("SetTestCode", 0);
        EXPECT_EQ(on, row.shownOn);
        EXPECT_EQ(swap, row.shownSwap);
        EXPECT_EQ(radios, row.radiosOn);
        EXPECT_TRUE(reenabled) << "checking the box again restores the radios with the swap kept";
        if (row.after == -99) {
            EXPECT_TRUE(host.record.empty());
        } else {
            EXPECT_EQ(host.config.LotteryValue<int32_t>(CFG_TEST_NUMBER), row.after);
            // The reload has to be the third call. Unlike operator[], at() throws when the log is
            // shorter.
            EXPECT_EQ(host.record.at(2), "data.Reload(0x40)");
        }
    }
}

// A count outside 5 to 100 is moved to the nearer limit and not refused, so no prompt is expected.
// Whether anything is stored depends on the comparison with the value shown at opening.
TEST_F(CmdFixture, HotPeriodsClampAndNoChange) {
    struct Row {
        const char* name;
        const char* typed; // null: press the default button
        int stored;        // -1: nothing stored
    } rows[] = {
        {"3 is stored as 5", "3", 5},
        {"150 is stored as 100", "150", 100},
        {"the value at opening is Cancel", "30", -1},
        {"the default button", nullptr, 50},
    };
    host.config.systemPlain[CFG_HOT_PERIODS] = 50;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An earlier row may have stored its own result, so the opening value is set again each
        // time.
        host.config.plain[CFG_HOT_PERIODS] = 30;
        host.record.clear();
        std::string shown;
        DialogDriver::OnNextModal([&](CDialog* dlg) {
            SaveWindowPng(dlg, "RwlPeriodDlg.png");
            DialogDriver d(dlg);
            shown = d.Text(CRwlPeriodDlg::IDC_COUNT).GetString();
            if (row.typed)
                d.SetText(CRwlPeriodDlg::IDC_COUNT, row.typed);
            else
                d.Click(CRwlPeriodDlg::IDC_DEFAULT);
            d.Click(IDOK);
        });
        set.RunCommand("SetRWL", 0);
        EXPECT_EQ(shown, "30");
        // A stored count brings only the two host notifications after it; there is no data reload
        // as with the machine and test number settings.
        if (row.stored < 0)
            EXPECT_TRUE(host.record.empty());
        else
            EXPECT_EQ(host.record,
                      (Record{"cfg.SetValue(4001," + std::to_string(row.stored) + ")", "host.D", "host.S"}));
    }
}

TEST_F(CmdFixture, ProductThresholdOptionsAndTheAnalyser) {
    // An entry below 10 is a list choice in use; from 10 on it is switched off and keeps its
    // choice as the excess over 10. So 3 is choice 3 in use, and 10 is choice 0 switched off.
    ProductSetting stored{100, {3, 10, 10, 10}, {10, 10, 10, 5}};
    host.config.PutData(CFG_PRODUCT_SETTING, stored);
    // The system default is made a copy of the stored setting, so pressing the default button
    // changes nothing.
    host.config.systemData[CFG_PRODUCT_SETTING] = host.config.data[CFG_PRODUCT_SETTING];

    // Defaults equal to the setting read: Cancel, nothing called.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        SaveWindowPng(dlg, "ProductDlg.png");
        DialogDriver(dlg).Click(CProductDlg::IDC_DEFAULT);
        DialogDriver(dlg).Click(IDOK);
    });
    set.RunCommand("SetProduct", 0);
    EXPECT_TRUE(host.record.empty());

    bool listOff = false;
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        DialogDriver d(dlg);
        // Both values lie just outside the limits. Each OK brings one prompt and leaves the dialog
        // open for the next entry.
        for (const char* refused : {"9", "721"}) {
            d.SetText(CProductDlg::IDC_THRESHOLD, refused);
            d.Click(IDOK);
        }
        d.SetText(CProductDlg::IDC_THRESHOLD, "720");
        // Clearing the box turns the stored 3 into 3 + 10 = 13.
        d.Click(CProductDlg::kBoxes[0]); // digit 0 of "积数设置", list on 3
        listOff = !Enabled(dlg, CProductDlg::kLists[0]);
        d.Click(IDOK);
    });
    set.RunCommand("SetProduct", 0);
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(std::string(prompts[0].text), "大积数设定值只能在 10 - 720 之间，请重新输入！");
    EXPECT_TRUE(listOff) << "a cleared box disables its list";
    ProductSetting now{};
    host.config.GetValue(CFG_PRODUCT_SETTING, &now, sizeof now);
    EXPECT_EQ(int(now.threshold), 720);
    EXPECT_EQ(now.first[0], 13) << "the choice survives while the replacement is off";
    // After the threshold the analyser receives the first entry of the first group, now 13, and
    // the last entry of the second group, still 5.
    EXPECT_EQ(host.record,
              (Record{"cfg.SetValue(4000)", "parse.SetProductOptions(720,13,5)", "host.D", "host.S"}))
        << "the analyser hears of it at once";

    bool boxClear = false, listDisabledOnThree = false;
    // The setting just stored is opened again: 13 has to split back into a cleared box and a
    // disabled list standing on item 13 - 10 = 3.
    DialogDriver::OnNextModal([&](CDialog* dlg) {
        boxClear = !Checked(dlg, CProductDlg::kBoxes[0]);
        listDisabledOnThree =
            !Enabled(dlg, CProductDlg::kLists[0]) && Combo(dlg, CProductDlg::kLists[0])->GetCurSel() == 3;
        // This is the lower limit itself; with 720 accepted above, both ends belong to the
        // permitted range.
        DialogDriver(dlg).SetText(CProductDlg::IDC_THRESHOLD, "10");
        DialogDriver(dlg).Click(IDOK);
    });
    host.record.clear();
    set.RunCommand("SetProduct", 0);
    EXPECT_TRUE(boxClear && listDisabledOnThree);
    host.config.GetValue(CFG_PRODUCT_SETTING, &now, sizeof now);
    EXPECT_EQ(int(now.threshold), 10) << "10 is accepted";
}

} // namespace
} // namespace cmdtest
