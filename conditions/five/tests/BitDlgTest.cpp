/*
 * Drives the per-position dialog through a full edit, reopens it to see the stored choices again,
 * then counts its tabs for two and seven positions. Controls are reached through the page of their
 * position, while OK and Cancel belong to the dialog itself. The app's input pad is swapped for a
 * recording one during the test, and N is set on the shared host before each condition is made.
 */
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/CntP5BitDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

TEST(BitDlg, OnePagePerPositionItemsByPage) {
    PromptAnswerer prompts;
    auto c = Make<CCntP5Bit>();
    doubles::InputDouble pad;
    IInput* saved = five::App().m_input;
    five::App().m_input = &pad;
    int result = EditAs<CCntP5BitDlg>(c.get(), [&](CCntP5BitDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 5);
        ASSERT_NE(dlg->Page(4), nullptr);
        EXPECT_EQ(dlg->Page(5), nullptr);
        CConditionPage* third = dlg->Page(2);
        // Two drivers are needed: this one finds controls inside the third page, whose ids repeat
        // on the other pages, and d finds the dialog's own buttons.
        DialogDriver p(third);
        EXPECT_TRUE(third->IsDlgButtonChecked(4416) && third->IsDlgButtonChecked(4318));
        EXPECT_FALSE(p.Item(CCntP5BitDlg::IDC_CHOOSE)->IsWindowVisible());
        dlg->Tabs().SetCurSel(2);
        // Switches the digit row on while its edit is still empty, so OK must be refused and the
        // dialog must stay open for the steps that follow.
        p.Click(4543);
        d.Click(IDOK);
        ASSERT_FALSE(prompts.Shown().empty());
        EXPECT_NE(prompts.Shown().back().text.Find("没有输入或选择有效数据！"), -1);
        p.SetText(CCntP5BitDlg::IDC_INCLUDE, "5-7");
        third->SendMessage(WM_INPUTHELPER, CCntP5BitDlg::IDC_INCLUDE, 0);
        ASSERT_FALSE(pad.m_opened.empty());
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_BIT_INCLUDE");
        EXPECT_EQ(pad.m_opened.back().keySet, 0x900);
        p.Click(4536);
        p.Click(4417);
        // These three clicks must end as item 0x20A with the map 0,1,0 and COND_KEEP cleared.
        p.Click(1069);
        p.Click(1072);
        p.Click(1074);
        SaveWindowPng(dlg, "CntP5BitDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // Ids carry the zero-based position in the high byte and the item in the low byte: 0x209 is
    // item 9 of the third position.
    ASSERT_NE(StoredItem(c.get(), 0x209), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(StoredItem(c.get(), 0x209)->data), "5-7");
    ASSERT_NE(StoredItem(c.get(), 0x201), nullptr);
    EXPECT_EQ(std::vector<int>(StoredItem(c.get(), 0x201)->data, StoredItem(c.get(), 0x201)->data + 2),
              (std::vector<int>{0, 1}));
    ASSERT_NE(StoredItem(c.get(), 0x20A), nullptr);
    EXPECT_EQ(std::vector<int>(StoredItem(c.get(), 0x20A)->data, StoredItem(c.get(), 0x20A)->data + 3),
              (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(StoredItem(c.get(), 0x20A)->flags & COND_KEEP, 0);
    // Both outcomes are accepted for an untouched page: no item at all, or one that is stored but
    // not enabled.
    EXPECT_TRUE(!StoredItem(c.get(), 1) || !(StoredItem(c.get(), 1)->flags & COND_ENABLED))
        << "position 1 stays off";

    result = EditAs<CCntP5BitDlg>(c.get(), [&](CCntP5BitDlg* dlg, DialogDriver& d) {
        CConditionPage* third = dlg->Page(2);
        EXPECT_TRUE(third->IsDlgButtonChecked(4417) && !third->IsDlgButtonChecked(4416));
        EXPECT_TRUE(third->IsDlgButtonChecked(1074) && third->IsDlgButtonChecked(1072));
        EXPECT_EQ(std::string(DialogDriver(third).Text(CCntP5BitDlg::IDC_INCLUDE)), "5-7");
        // The same control id on the first page must be unaffected by what was chosen on the
        // third.
        EXPECT_FALSE(dlg->Page(0)->IsDlgButtonChecked(4536));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);

    Host().SetN(2);
    auto two = Make<CCntP5Bit>();
    EditAs<CCntP5BitDlg>(two.get(), [&](CCntP5BitDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 2);
        SaveWindowPng(dlg, "CntP5BitDlg-N2.png");
        d.Click(IDCANCEL);
    });
    Host().SetN(7);
    auto seven = Make<CCntP5Bit>();
    EditAs<CCntP5BitDlg>(seven.get(), [&](CCntP5BitDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 7);
        d.Click(IDCANCEL);
    });
    Host().SetN(5);
    five::App().m_input = saved;
}

} // namespace
} // namespace fivetest
