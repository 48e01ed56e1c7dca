/*
 * Drives the distance dialog the way a user would and checks the records it writes. Each EditAs
 * call opens the dialog and runs a lambda that works the pages through DialogDriver, then closes
 * it with IDOK or IDCANCEL. The first run stores items in a condition, the second reopens the same
 * condition to see the pages filled from them, and the third opens a new condition with N = 2. One
 * InputDouble stands in for the input helper throughout, and its last entry is the latest helper
 * request.
 */
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/CntP5DistanceDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

TEST(DistanceDlg, PagesRowsAndRecords) {
    PromptAnswerer prompts;
    auto c = Make<CCntP5Distance>();
    doubles::InputDouble pad;
    IInput* saved = five::App().m_input;
    five::App().m_input = &pad;
    int result = EditAs<CCntP5DistanceDlg>(c.get(), [&](CCntP5DistanceDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 5);
        CCntP5DistanceBitPage* bit = dlg->BitPage();
        DialogDriver b(bit);
        EXPECT_EQ(static_cast<CComboBox*>(b.Item(CCntP5DistanceBitPage::IDC_POSITION))->GetCount(), 5);
        EXPECT_TRUE(bit->IsDlgButtonChecked(CCntP5DistanceBitPage::IDC_KEEP) &&
                    bit->IsDlgButtonChecked(CCntP5DistanceBitPage::IDC_TOLERANCE));
        b.SetText(CCntP5DistanceBitPage::IDC_DISTANCES, "6,3,1,0");
        bit->List().OnAdd();
        // Selections count from 0, so 2 picks the third position, shown as 第3位 in the second row.
        static_cast<CComboBox*>(b.Item(CCntP5DistanceBitPage::IDC_POSITION))->SetCurSel(2);
        b.SetText(CCntP5DistanceBitPage::IDC_DISTANCES, "4");
        bit->List().OnAdd();
        ASSERT_EQ(bit->List().GetItemCount(), 2);
        CBaseListCtrl* list = bit->List().GetListCtrl();
        EXPECT_STREQ(list->GetItemText(0, 2), "按位距离1");
        EXPECT_STREQ(list->GetItemText(1, 2), "按位距离2");
        // 6,3,1,0 was typed; the row shows the distances in ascending order without commas.
        EXPECT_STREQ(list->GetItemText(0, 4), "0136");
        EXPECT_STREQ(list->GetItemText(1, 3), "第3位");
        SaveWindowPng(dlg, "CntP5DistanceDlg.png");
        dlg->Tabs().SetCurSel(2);
        CCntP5DistanceArrangePage* arrange = dlg->ArrangePage();
        DialogDriver a(arrange);
        a.Click(CCntP5DistanceArrangePage::IDC_ANY);
        a.SetText(CCntP5DistanceArrangePage::IDC_ANY_DISTANCES, "0,1");
        a.SetText(CCntP5DistanceArrangePage::IDC_ANY_COUNTS, "2");
        a.Click(CCntP5DistanceArrangePage::IDC_ONCE);
        arrange->SendMessage(WM_INPUTHELPER, CCntP5DistanceArrangePage::IDC_ANY_COUNTS, 0);
        // back() needs a non-empty list, so this check is an ASSERT.
        ASSERT_FALSE(pad.m_opened.empty());
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_DIS_ARRANGE_ANYNUM");
        EXPECT_EQ(pad.m_opened.back().keySet, 5 << 8);
        a.Click(4294);
        a.SetText(4298, "2****");
        arrange->SendMessage(WM_INPUTHELPER, 4298, 0);
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_DIS_ARRANGE");
        EXPECT_EQ(pad.m_separator, ",/5");
        SaveWindowPng(dlg, "CntP5DistanceDlg-arrange.png");
        dlg->Tabs().SetCurSel(3);
        DialogDriver s(dlg->Page(3));
        s.Click(4536);
        s.Click(4417);
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    int bits = 0;
    // Each list row becomes an item of its own with id 1, so the two rows must give two items.
    for (int i = 0; i < c->GetHeader()->header.subCount; ++i)
        bits += c->GetHeader()->items[i].id == 1;
    EXPECT_EQ(bits, 2);
    const SubCondition* any = StoredItem(c.get(), 0x202);
    ASSERT_NE(any, nullptr);
    // The length is checked before the bytes are copied over a DistanceAnyRecord. Typed text ends
    // up as indexes: "0,1" sets flags 0 and 1, and the count "2" sets countFlags[2].
    ASSERT_EQ(any->dataLength, 144u);
    DistanceAnyRecord r;
    std::memcpy(&r, any->data, sizeof r);
    EXPECT_TRUE(r.flags[0] && r.flags[1] && r.countFlags[2] && r.countOnce == 1);
    ASSERT_NE(StoredItem(c.get(), 0x201), nullptr);
    ASSERT_NE(StoredItem(c.get(), 0x301), nullptr);
    // The click on 4417 sets the second flag; the reopened page must then show 4417 checked and
    // 4416 clear.
    EXPECT_EQ(std::vector<int>(StoredItem(c.get(), 0x301)->data, StoredItem(c.get(), 0x301)->data + 2),
              (std::vector<int>{0, 1}));

    result = EditAs<CCntP5DistanceDlg>(c.get(), [&](CCntP5DistanceDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->BitPage()->List().GetItemCount(), 2);
        EXPECT_TRUE(dlg->ArrangePage()->IsDlgButtonChecked(CCntP5DistanceArrangePage::IDC_ONCE));
        EXPECT_STREQ(DialogDriver(dlg->ArrangePage()).Text(CCntP5DistanceArrangePage::IDC_ANY_DISTANCES),
                     "0,1");
        EXPECT_TRUE(dlg->Page(3)->IsDlgButtonChecked(4417) && !dlg->Page(3)->IsDlgButtonChecked(4416));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);

    Host().SetN(2);
    auto two = Make<CCntP5Distance>();
    five::App().m_input = &pad;
    EditAs<CCntP5DistanceDlg>(two.get(), [&](CCntP5DistanceDlg* dlg, DialogDriver& d) {
        DialogDriver b(dlg->BitPage());
        EXPECT_EQ(static_cast<CComboBox*>(b.Item(CCntP5DistanceBitPage::IDC_POSITION))->GetCount(), 2);
        dlg->Page(3)->SendMessage(WM_INPUTHELPER, 4561, 0);
        EXPECT_EQ(pad.m_opened.back().keySet, 18 << 8);
        SaveWindowPng(dlg, "CntP5DistanceDlg-N2.png");
        d.Click(IDCANCEL);
    });
    // This test has no fixture, so it puts N and the input pointer back itself; pad is a local,
    // and the app must not keep its address.
    Host().SetN(5);
    five::App().m_input = saved;
}

} // namespace
} // namespace fivetest
