/*
 * Drives the sum condition's dialog through its two pages, stores the result and opens it again to
 * see that the settings return. The values page shows one set of zone controls for several
 * schemes, and the scheme tab decides which record they display. A pad double placed in the
 * application object records which keyword and key range each field asks for. The host's number
 * count sets the sum limits, so a second condition is built for two positions.
 */
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/CntP5SumDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

void SelectScheme(CWnd* page, int index) {
    auto* tab = static_cast<CTabCtrl*>(page->GetDlgItem(CCntP5SumPage::IDC_SCHEME_TAB));
    // Setting the selection from code sends no TCN_SELCHANGE, so the notification is built by
    // hand; without it the page would not learn of the switch.
    tab->SetCurSel(index);
    NMHDR hdr{};
    hdr.hwndFrom = tab->GetSafeHwnd();
    hdr.idFrom = UINT_PTR(CCntP5SumPage::IDC_SCHEME_TAB);
    hdr.code = UINT(TCN_SELCHANGE);
    page->SendMessage(WM_NOTIFY, CCntP5SumPage::IDC_SCHEME_TAB, reinterpret_cast<LPARAM>(&hdr));
}

TEST(SumDlg, SchemesRowsAndPads) {
    PromptAnswerer prompts;
    auto c = Make<CCntP5Sum>();
    doubles::InputDouble pad;
    // The pad is a local object, so the application's own pointer is kept and put back at the end
    // of the test.
    IInput* saved = five::App().m_input;
    five::App().m_input = &pad;
    int result = EditAs<CCntP5SumDlg>(c.get(), [&](CCntP5SumDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_STREQ(caption, "和值条件设置");
        CConditionPage* values = dlg->Page(0);
        CConditionPage* tail = dlg->Page(1);
        ASSERT_TRUE(values && tail);
        DialogDriver v(values), t(tail);
        // Five digits sum to at most 45, and the labels show how three zones divide 0 to 45.
        EXPECT_EQ(std::string(v.Text(4688)), "1分区[0-14]");
        EXPECT_EQ(std::string(v.Text(4690)), "3分区[31-45]");
        EXPECT_FALSE(v.Item(4691)->IsWindowVisible()) << "three zones only";
        EXPECT_TRUE(values->IsDlgButtonChecked(4416) && values->IsDlgButtonChecked(4318));
        SaveWindowPng(dlg, "CntP5SumDlg.png");
        // Tab index i holds the scheme of i + 3 zones, so index 2 is the one with five and index 6
        // the one with nine.
        SelectScheme(values, 2);
        v.Click(CCntP5SumPage::IDC_SCHEME);
        v.Click(4689);
        v.Click(4691);
        SelectScheme(values, 6);
        EXPECT_FALSE(values->IsDlgButtonChecked(4689)) << "the 9-zone scheme has its own record";
        // Coming back must show the two marked zones again, which proves that switching tabs saved
        // them.
        SelectScheme(values, 2);
        EXPECT_TRUE(values->IsDlgButtonChecked(4689) && values->IsDlgButtonChecked(4691));
        v.Click(4567);
        v.SetText(CCntP5SumPage::IDC_SUM, "10-30");
        values->SendMessage(WM_INPUTHELPER, CCntP5SumPage::IDC_SUM, 0);
        ASSERT_FALSE(pad.m_opened.empty());
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_SUM_VALUE");
        // The highest value allowed sits above the low byte: 45 for the sum of five digits, 9 for
        // a single tail and 18 for two positions.
        EXPECT_EQ(pad.m_opened.back().keySet, 45 << 8);
        EXPECT_EQ(pad.m_separator, "/2");
        dlg->Tabs().SetCurSel(1);
        t.Click(4312);
        t.Click(5027);
        t.Click(4544);
        t.SetText(4492, "0-3");
        t.Click(4425);
        tail->SendMessage(WM_INPUTHELPER, 4492, 0);
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_SUM_HE");
        EXPECT_EQ(pad.m_opened.back().keySet, 9 << 8);
        SaveWindowPng(dlg, "CntP5SumDlg-tail.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    const SubCondition* zone = StoredItem(c.get(), 5);
    ASSERT_NE(zone, nullptr);
    // Zone flags start at byte 3, so the clicked zones 2 and 4 appear as bytes 4 and 6.
    EXPECT_EQ(std::vector<int>(zone->data, zone->data + zone->dataLength),
              (std::vector<int>{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
    ASSERT_NE(StoredItem(c.get(), 11), nullptr);
    EXPECT_EQ(StoredItem(c.get(), 11)->extraLength, 100u);
    // Ids of the tail page lie 256 above their item number: 259 is item 3 and 263 is item 7.
    ASSERT_NE(StoredItem(c.get(), 259), nullptr);
    EXPECT_EQ(std::vector<int>(StoredItem(c.get(), 259)->data, StoredItem(c.get(), 259)->data + 2),
              (std::vector<int>{0, 1}));
    ASSERT_NE(StoredItem(c.get(), 263), nullptr);
    EXPECT_EQ(StoredItem(c.get(), 263)->flags & COND_KEEP, 0);

    // Reopened: the first scheme tab, the 5-zone record behind its tab, the pair as stored.
    result = EditAs<CCntP5SumDlg>(c.get(), [&](CCntP5SumDlg* dlg, DialogDriver& d) {
        CConditionPage* values = dlg->Page(0);
        // One check box serves all schemes, so it is clear under the first tab although the
        // five-zone scheme is on.
        EXPECT_FALSE(values->IsDlgButtonChecked(CCntP5SumPage::IDC_SCHEME)) << "3 zones shown first";
        SelectScheme(values, 2);
        EXPECT_TRUE(values->IsDlgButtonChecked(CCntP5SumPage::IDC_SCHEME));
        EXPECT_TRUE(values->IsDlgButtonChecked(4691));
        EXPECT_TRUE(dlg->Page(1)->IsDlgButtonChecked(5027) && !dlg->Page(1)->IsDlgButtonChecked(4420));
        // A scheme on without a zone is refused.
        SelectScheme(values, 4);
        DialogDriver(values).Click(CCntP5SumPage::IDC_SCHEME);
        d.Click(IDOK);
        // The modal result is still -1 after OK, so the dialog stayed open and has to be cancelled
        // for the session to end.
        EXPECT_EQ(dlg->GetModalResult(), -1);
        ASSERT_FALSE(prompts.Shown().empty());
        EXPECT_NE(prompts.Shown().back().text.Find("没有输入或选择有效数据！"), -1);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);

    Host().SetN(2);
    auto two = Make<CCntP5Sum>();
    five::App().m_input = &pad;
    EditAs<CCntP5SumDlg>(two.get(), [&](CCntP5SumDlg* dlg, DialogDriver& d) {
        CConditionPage* values = dlg->Page(0);
        // The low half of the result is the first sum of the zone and the high half the last. The
        // label is built from the parser's answer, so it follows the division for two positions.
        const uint32_t first = Host().parse.GetSumZone(3, 1);
        EXPECT_LE(int(first >> 16), 18);
        EXPECT_EQ(std::string(DialogDriver(values).Text(4688)),
                  "1分区[" + std::to_string(first & 0xFFFF) + "-" + std::to_string(first >> 16) + "]");
        values->SendMessage(WM_INPUTHELPER, CCntP5SumPage::IDC_AMPLITUDE, 0);
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_SUM_SWING");
        EXPECT_EQ(pad.m_opened.back().keySet, 18 << 8) << "0 to 18 with two positions";
        SaveWindowPng(dlg, "CntP5SumDlg-N2.png");
        d.Click(IDCANCEL);
    });
    // Later tests share the host and the application, so the number count and the input pointer
    // are set back.
    Host().SetN(5);
    five::App().m_input = saved;
}

} // namespace
} // namespace fivetest
