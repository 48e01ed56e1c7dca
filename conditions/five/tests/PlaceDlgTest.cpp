/*
 * Drives the shared place dialog for sums and for differences of two positions. Controls are
 * switched on and filled, OnAdd turns them into list rows, and OK stores each row as a
 * PlaceItemRecord, whose flags are then read back. The sum test also reopens the dialog and loads
 * a row into the controls again. The difference test adds the input pad, and ends with the sum
 * dialog at N = 2.
 */
#include "conditions/five/CntP5PlaceDiff.h"
#include "conditions/five/CntP5PlaceDlg.h"
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

// Gives null for a missing item or one whose length is not that of a PlaceItemRecord, so the raw
// data is never read as the wrong type. The result points into the item and must not outlive it.
const PlaceItemRecord* RecordOf(const SubCondition* item) {
    return item && item->dataLength == sizeof(PlaceItemRecord)
               ? reinterpret_cast<const PlaceItemRecord*>(item->data)
               : nullptr;
}

TEST(PlaceDlg, RowsAreBuiltListedStoredAndShownAgain) {
    PromptAnswerer prompts;
    auto c = Make<CCntP5PlaceSum>();
    int result = EditAs<CPlaceItemDlg>(c.get(), [&](CPlaceItemDlg* dlg, DialogDriver& d) {
        auto* first = static_cast<CComboBox*>(d.Item(CPlaceItemDlg::IDC_FIRST));
        // Five entries depend on the Host's N being 5. There is no fixture here, so tests that
        // change N have to set it back.
        EXPECT_EQ(first->GetCount(), 5);
        // The second box starts on position 2, which gives a valid pair without touching either
        // box.
        EXPECT_EQ(static_cast<CComboBox*>(d.Item(CPlaceItemDlg::IDC_SECOND))->GetCurSel(), 1);
        EXPECT_TRUE(dlg->IsDlgButtonChecked(4581)) << "容错 on by default";
        d.Click(4567);
        d.SetText(4561, "3-5");
        d.Click(4316);
        d.Click(5338);
        d.Click(4536);
        d.Click(4417);
        // One OnAdd yields three rows, since the sum, the parity and the 012 class are separate
        // kinds, each with its own record.
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 3) << "one row per kind on, in building order";
        CBaseListCtrl* list = dlg->List().GetListCtrl();
        EXPECT_STREQ(list->GetItemText(0, 2), "位和1");
        EXPECT_STREQ(list->GetItemText(0, 3), "第1位 + 第2位");
        EXPECT_STREQ(list->GetItemText(0, 4), "位和：3,4,5");
        EXPECT_STREQ(list->GetItemText(1, 4), "位合奇偶：偶数");
        EXPECT_STREQ(list->GetItemText(2, 4), "位合012路：0路 ");
        SaveWindowPng(dlg, "CntP5PlaceSumDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 3);
    const PlaceItemRecord* sum = RecordOf(&c->GetHeader()->items[0]);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->kind, 0);
    // A value flag is indexed by the sum itself: the typed 3-5 sets 3, 4 and 5 and leaves 6 clear.
    EXPECT_TRUE(sum->valueFlags[3] && sum->valueFlags[4] && sum->valueFlags[5] && !sum->valueFlags[6]);
    EXPECT_EQ(c->GetHeader()->items[1].flags & COND_KEEP, COND_KEEP) << "class pairs always keep";
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 1), "位和：3,4,5");

    result = EditAs<CPlaceItemDlg>(c.get(), [&](CPlaceItemDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 3);
        // Sends the dialog the list's show-item notice for the first row, so that the row's record
        // fills the controls.
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
        EXPECT_TRUE(dlg->IsDlgButtonChecked(4567));
        // The text is rebuilt from the value flags, so the typed range 3-5 comes back as a list.
        EXPECT_STREQ(d.Text(4561), "3,4,5");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(PlaceDlg, DifferencesAndTheirPads) {
    PromptAnswerer prompts;
    auto c = Make<CCntP5PlaceDiff>();
    doubles::InputDouble pad;
    // The app holds a plain pointer to its input pad; the old one is kept because the double is
    // local to this test.
    IInput* saved = five::App().m_input;
    five::App().m_input = &pad;
    EditAs<CPlaceItemDlg>(c.get(), [&](CPlaceItemDlg* dlg, DialogDriver& d) {
        CString caption;
        dlg->GetWindowText(caption);
        EXPECT_STREQ(caption, "位差条件设置");
        d.Click(4567);
        d.SetText(CCntP5PlaceDiffDlg::IDC_DIFF, "-2,0,3");
        dlg->SendMessage(WM_INPUTHELPER, CCntP5PlaceDiffDlg::IDC_DIFF, 0);
        ASSERT_FALSE(pad.m_opened.empty());
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_POSSUB_SUB");
        // The first keys cover -9 and -8, and each inserts its value with a leading comma; 12
        // characters are enough to see the start and the step.
        EXPECT_EQ(pad.m_keys.substr(0, 12), "-9=,-9 -8=,-");
        EXPECT_EQ(pad.m_separator, ",/1");
        dlg->SendMessage(WM_INPUTHELPER, 4566, 0);
        EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_POSSUB_ABS");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1);
        EXPECT_STREQ(dlg->List().GetListCtrl()->GetItemText(0, 4), "位差：-2,0,3");
        EXPECT_STREQ(dlg->List().GetListCtrl()->GetItemText(0, 2), "位差1");
        SaveWindowPng(dlg, "CntP5PlaceDiffDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(c->GetHeader()->header.subCount, 1);
    const PlaceItemRecord* r = RecordOf(&c->GetHeader()->items[0]);
    ASSERT_NE(r, nullptr);
    // Differences can be negative, so the flag index is the difference plus 10: -2 becomes 8, 0
    // becomes 10 and 3 becomes 13.
    EXPECT_TRUE(r->valueFlags[8] && r->valueFlags[10] && r->valueFlags[13]);
    five::App().m_input = saved;

    Host().SetN(2);
    auto two = Make<CCntP5PlaceSum>();
    EditAs<CPlaceItemDlg>(two.get(), [&](CPlaceItemDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(static_cast<CComboBox*>(d.Item(CPlaceItemDlg::IDC_FIRST))->GetCount(), 2);
        SaveWindowPng(dlg, "CntP5PlaceSumDlg-N2.png");
        d.Click(IDCANCEL);
    });
    Host().SetN(5);
}

} // namespace
} // namespace fivetest
