// The engine's settings dialogs, reached through the chart menu of their charts.
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "platform/Controls.h"
#include "platform/ListCtrl.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <gtest/gtest.h>

using namespace tritest;

namespace {

// Each test gets its own engine on a config double that keeps what is written. Values placed in
// config.values before Run are what the dialog opens with, and Stored reads back what OK wrote, so
// one Rig can carry a setting through several dialogs.
struct Rig : EngineRig {
    charttest::StoringConfig config;
    Rig() {
        host.Serve(HOST_SVC_CONFIG, &config);
        engine.Initialize(&host);
    }
    std::string Stored(int id) {
        // Looks up with find, as operator[] would add the missing id to the stored values; an id
        // never stored reads as an empty string.
        auto it = config.values.find(id);
        return it == config.values.end() ? "" : it->second;
    }
    // Runs the chart's menu command with a script for its dialog; the command's result.
    BOOL Run(int chart, std::function<void(CDialog*, DialogDriver&)> script) {
        // The script must be queued before RunChartMenu: the dialog is modal, so that call comes
        // back only after the script has closed it.
        DialogDriver::OnNextModal([script](CDialog* dlg) {
            DialogDriver drive(dlg);
            script(dlg, drive);
        });
        char command[128] = {};
        int param = 0;
        const BOOL result = engine.RunChartMenu(chart, 0, command, &param);
        // These charts do their work in their own dialog and hand no command name back to the
        // caller.
        EXPECT_STREQ(command, "");
        return result;
    }
};

// A read-only edit keeps its text when typed into.
bool ReadOnly(DialogDriver& drive, int id) {
    const CString before = drive.Text(id);
    drive.Item(id)->SetFocus();
    drive.Type("5", id);
    const bool kept = drive.Text(id) == before;
    // An editable box took the 5, so the old text is put back and the probe leaves the dialog as
    // it found it.
    if (!kept)
        drive.SetText(id, before);
    return kept;
}

} // namespace

TEST(TriChartDialogs, DigitOrder) {
    Rig rig;
    // Length 11 takes in the literal's terminating zero: ten digits and the terminator, the same
    // form the dialog stores below.
    rig.config.values[CFG_DIGIT_ARRANGEMENT] = std::string("0123456789", 11);
    PromptAnswerer prompts;
    // Any message box is answered with OK, so a refused input cannot leave the script waiting; the
    // prompts of both runs collect in this one object.
    prompts.SetFallback(IDOK);
    EXPECT_FALSE(rig.Run(0x801, [](CDialog* dlg, DialogDriver& drive) {
        EXPECT_TRUE(dlg->IsDlgButtonChecked(3031)) << "the last match, 小中大, is selected";
        EXPECT_FALSE(dlg->IsDlgButtonChecked(3028));
        EXPECT_TRUE(ReadOnly(drive, 3044));
        SaveWindowPng(dlg, "trichart_digit_order_dialog.png");
        drive.Click(IDOK); // unchanged: closes as cancelled
    }));
    EXPECT_TRUE(rig.Run(0x801, [](CDialog*, DialogDriver& drive) {
        // Button 3043 turns the edit 3044 from read-only to writable, which the custom order below
        // needs.
        drive.Click(3043);
        EXPECT_FALSE(ReadOnly(drive, 3044));
        // Two different refusals: nine digits fail on length, then ten characters with 8 twice and
        // no 9 fail as a permutation. The dialog stays open after each, so the same script can go
        // on to a valid order.
        drive.SetText(3044, "012345678");
        drive.Click(IDOK);
        drive.SetText(3044, "0123456788");
        drive.Click(IDOK);
        // A preset button overwrites the refused text with its own order, the odd digits first and
        // then the even ones.
        drive.Click(3025);
        EXPECT_EQ(std::string(drive.Text(3044)), "1357902468");
        drive.Click(IDOK);
    }));
    // Two prompts over both runs: neither the unchanged OK nor the final valid one asked anything.
    ASSERT_EQ(prompts.Shown().size(), 2u);
    EXPECT_EQ(std::string(prompts.Shown()[0].text), "请输入 0-9 十个完整的数字。");
    EXPECT_EQ(std::string(prompts.Shown()[0].caption), "提示信息");
    EXPECT_EQ(
        std::string(prompts.Shown()[1].text),
        "输入的数字串不正确，必须是0-9 十个数字的排列！\r\n\r\n您输入的数字中没有数字：9，请重新输入！");
    EXPECT_EQ(rig.Stored(CFG_DIGIT_ARRANGEMENT), std::string("1357902468", 11));
}

TEST(TriChartDialogs, PeriodTable) {
    Rig rig;
    // The four bytes are rows, columns, blank cells before the first draw, and direction, where 1
    // fills downwards and 0 is button 1039.
    const uint8_t layout[4] = {10, 10, 0, 0};
    rig.config.values[CFG_PERIOD_TABLE] = std::string(reinterpret_cast<const char*>(layout), 4);
    // The system value differs from the user's in all four bytes, so a field that was not reset
    // would show.
    const uint8_t system[4] = {12, 7, 3, 1};
    rig.config.system.values[CFG_PERIOD_TABLE] = std::string(reinterpret_cast<const char*>(system), 4);
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    EXPECT_FALSE(rig.Run(0x2000010, [](CDialog* dlg, DialogDriver& drive) {
        EXPECT_EQ(std::string(drive.Text(1041)), "10");
        EXPECT_TRUE(dlg->IsDlgButtonChecked(1039));
        SaveWindowPng(dlg, "trichart_period_table_dialog.png");
        drive.Click(IDOK);
    })) << "unchanged";
    EXPECT_TRUE(rig.Run(0x2000010, [](CDialog* dlg, DialogDriver& drive) {
        drive.SetText(1041, "5");
        drive.SetText(1042, "5");
        // With 5 rows and 5 columns there are 25 cells, and the blanks are cut to 24, one less.
        // The size has to be entered first, because the cap follows from it.
        drive.SetText(1045, "30");
        EXPECT_EQ(std::string(drive.Text(1045)), "24") << "capped while typing";
        // Unlike the blanks, 101 columns are not corrected while typing; OK refuses them with a
        // prompt and leaves the dialog open for the next entry.
        drive.SetText(1042, "101");
        drive.Click(IDOK);
        drive.SetText(1042, "5");
        drive.Click(1040);
        EXPECT_TRUE(dlg->IsDlgButtonChecked(1040));
        drive.Click(IDOK);
    }));
    ASSERT_EQ(prompts.Shown().size(), 1u) << "columns out of range are refused";
    // The blanks stay at the capped 24 although the columns went to 101 and back; the last byte is
    // 1 from button 1040.
    const uint8_t stored[4] = {5, 5, 24, 1};
    EXPECT_EQ(rig.Stored(CFG_PERIOD_TABLE), std::string(reinterpret_cast<const char*>(stored), 4));
    EXPECT_TRUE(rig.Run(0x2000010, [](CDialog*, DialogDriver& drive) {
        // Button 12000 fills the fields from the system value, here 12 rows and 3 blanks, and OK
        // then stores all four of its bytes for the user.
        drive.Click(12000);
        EXPECT_EQ(std::string(drive.Text(1041)), "12");
        EXPECT_EQ(std::string(drive.Text(1045)), "3");
        drive.Click(IDOK);
    }));
    EXPECT_EQ(rig.Stored(CFG_PERIOD_TABLE), std::string(reinterpret_cast<const char*>(system), 4));
}

TEST(TriChartDialogs, Combination) {
    Rig rig;
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    EXPECT_TRUE(rig.Run(0x810, [](CDialog* dlg, DialogDriver& drive) {
        auto* list = static_cast<CBaseListCtrl*>(drive.Item(12003));
        auto* hundreds = static_cast<CComboBox*>(drive.Item(3077));
        EXPECT_EQ(hundreds->GetCount(), 5);
        EXPECT_FALSE(drive.Item(12007)->IsWindowEnabled());
        EXPECT_FALSE(drive.Item(12006)->IsWindowEnabled());
        // Only the first box is moved, so the setting is 2, 0, 0; the row keeps it as item data 2,
        // with the first position in the lowest bits.
        hundreds->SetCurSel(2);
        drive.Click(12004);
        ASSERT_EQ(list->GetItemCount(), 1);
        EXPECT_EQ(std::string(list->GetItemText(0, 0)), "  1");
        EXPECT_EQ(std::string(list->GetItemText(0, 1)), "大中小 - 奇偶 - 奇偶");
        EXPECT_EQ(list->GetItemData(0), 2u);
        drive.Click(12004); // the same setting again selects the row
        EXPECT_EQ(list->GetItemCount(), 1);
        // A change in one position, 2, 0, 3, is enough to count as a new setting.
        static_cast<CComboBox*>(drive.Item(3079))->SetCurSel(3);
        drive.Click(12004);
        EXPECT_EQ(list->GetItemCount(), 2);
        EXPECT_TRUE(drive.Item(12007)->IsWindowEnabled());
        // The box still shows 3 from the row just added, so reading 0 afterwards proves that the
        // selection loaded row 0. Pump lets the dialog handle the change first.
        list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        drive.Pump();
        EXPECT_EQ(static_cast<CComboBox*>(drive.Item(3079))->GetCurSel(), 0)
            << "a selected row shows its setting";
        // Row 1 is selected so that 12005 deletes it and leaves 2, 0, 0 as the only row.
        list->SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        drive.Pump();
        SaveWindowPng(dlg, "trichart_combination_dialog.png");
        drive.Click(12005);
        EXPECT_EQ(list->GetItemCount(), 1);
        // These choices are not added to the list. OK stores them as the current combination 1, 0,
        // 4, while the list keeps its single row.
        hundreds->SetCurSel(1);
        static_cast<CComboBox*>(drive.Item(3079))->SetCurSel(4);
        drive.Click(IDOK);
    }));
    ASSERT_EQ(prompts.Shown().size(), 1u);
    EXPECT_EQ(std::string(prompts.Shown()[0].text), "列表中已经存在相同的设置！");
    // Three bytes per listed row. The explicit length is needed because the zero bytes would
    // otherwise end the string early.
    EXPECT_EQ(rig.Stored(CFG_CUSTOM_COMBINATIONS), std::string("\x02\x00\x00", 3));
    EXPECT_EQ(rig.Stored(CFG_CUSTOM_COMBINATION), std::string("\x01\x00\x04", 3));
}
