/*
 * Checks the condition that adds up those digits of a ticket that belong to one class and hits
 * when the sum is ticked in a row. A row is a fixed record with a kind from 0 to 11 and one flag
 * for each possible sum. The first two tests add such records directly, and the last one has the
 * dialog build and reload them. Expected results come from worked cases and from ClassSum, which
 * uses none of the condition's code. N lives in the shared host, so it is set before a condition
 * is made and put back to 5 after each test.
 */
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/CntP5EspecialDlg.h"
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/DialogSupport.h"
#include "interfaces/Messages.h"
#include "platform/Controls.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Screenshot.h"

namespace fivetest {
namespace {

struct Especial : ::testing::Test {
    void TearDown() override { Host().SetN(5); }
};

// The sum itself is the index into the flags. The record starts out all zero, so a sum that is not
// listed never hits, and the sums given must lie inside the array.
RemainderItemRecord Row(int kind, std::initializer_list<int> sums) {
    RemainderItemRecord r{};
    r.enabled = 1;
    r.keep = 1;
    r.kind = uint8_t(kind);
    for (int s : sums)
        r.flags[s] = 1;
    return r;
}

// The class sums, counted here from the class definitions.
int ClassSum(int kind, const BYTE* digits, int n) {
    // 1 counts as prime here, which leaves 0, 4, 6, 8 and 9 for the opposite class.
    static const auto prime = [](int d) { return d == 1 || d == 2 || d == 3 || d == 5 || d == 7; };
    int s = 0;
    for (int p = 0; p < n; ++p) {
        const int d = digits[p];
        // The position in this table is the kind, so its order must match the record's numbering.
        // Digit 3, for example, belongs to kinds 0, 3, 4, 6 and 10.
        const bool in[12] = {d % 2 == 1, d % 2 == 0, d >= 5,     d <= 4, prime(d),         !prime(d),
                             d % 3 == 0, d % 3 == 1, d % 3 == 2, d >= 7, d >= 3 && d <= 6, d <= 2};
        // Adds the digit's value and not a count, so a 0 belongs to classes without changing their
        // sums.
        s += in[kind] ? d : 0;
    }
    return s;
}

TEST_F(Especial, EachKindSumsItsClass) {
    struct Case {
        int ticket, kind, sum;
    } cases[] = {{12345, 0, 9}, {12345, 1, 6},   {12345, 6, 3},  {12345, 7, 5},  {12345, 8, 7},
                 {24680, 0, 0}, {12345, 2, 5},   {12345, 3, 10}, {12345, 4, 11}, {12345, 5, 4},
                 {12345, 9, 0}, {12345, 10, 12}, {12345, 11, 3}, {98765, 9, 24}};
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(t.ticket) + " kind " + std::to_string(t.kind));
        auto c = Make<CCntP5Especial>();
        // The second row ticks just the sum one higher, so a row that hit whatever the sum would
        // be caught. 24680 has no odd digit and must hit on sum 0.
        RemainderItemRecord hit = Row(t.kind, {t.sum}), miss = Row(t.kind, {t.sum + 1});
        AddRecordItem(c.get(), 1, &hit, sizeof hit);
        AddRecordItem(c.get(), 1, &miss, sizeof miss);
        Load(t.ticket, 5);
        EXPECT_EQ(c->TestSub(&c->GetHeader()->items[0]), 1);
        EXPECT_EQ(c->TestSub(&c->GetHeader()->items[1]), 0);
    }
    auto c = Make<CCntP5Especial>();
    RemainderItemRecord odd = Row(0, {1, 3, 5}), bad = Row(12, {0});
    AddRecordItem(c.get(), 1, &odd, sizeof odd);
    AddRecordItem(c.get(), 1, &bad, sizeof bad);
    CString text;
    EXPECT_STREQ(*c->FormatSubText(&text, &c->GetHeader()->items[0]), "奇码和:1,3,5");
    // Every digit is 0, so every class sum is 0, the very sum the bad row has ticked. It can miss
    // only because its kind is refused.
    Load(0, 5);
    EXPECT_EQ(c->TestSub(&c->GetHeader()->items[1]), 0) << "a kind beyond 11 never hits";
    CUIntArray picks = Values({1});
    EXPECT_EQ(c->SetSubValues(1, &picks, TRUE, 0), 0);
    EXPECT_EQ(c->GetValue(1, -1), -1);
    // The largest digit of the class times N: 2 * 5 = 10 for kind 11, and 7 * 7 = 49 for kind 7,
    // whose digits are 1, 4 and 7. An unknown kind gives 0.
    EXPECT_EQ(CEspecialItemData::MaxSum(11, 5), 10);
    EXPECT_EQ(CEspecialItemData::MaxSum(7, 7), 49);
    EXPECT_EQ(CEspecialItemData::MaxSum(12, 5), 0);
}

// Every ticket of N = 5 and 2, each row on its own kind, alone and through the engine.
TEST_F(Especial, EveryTicketAgainstTheClassSums) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        RemainderItemRecord odd = Row(0, {0, 1, 3, 9, 11, 15}), road = Row(7, {1, 4, 5, 8}),
                            zone = Row(11, {0, 1}), prime = Row(4, {1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13});
        // The zone row excludes. Its record says so here, and the false passed with it below
        // clears the item's flag to match.
        zone.keep = 0;
        ExpectPasses(
            CCntP5Especial::FCID, n,
            [&](CBaseCondition* c) {
                AddRecordItem(c, 1, &odd, sizeof odd);
                AddRecordItem(c, 1, &road, sizeof road);
                AddRecordItem(c, 1, &zone, sizeof zone, false);
                AddRecordItem(c, 1, &prime, sizeof prime);
            },
            [&](const std::array<BYTE, 8>& t) {
                const int o = ClassSum(0, t.data(), n), r = ClassSum(7, t.data(), n),
                          z = ClassSum(11, t.data(), n);
                const int q = ClassSum(4, t.data(), n);
                // Three rows must hit and the zone row must miss. Ticket 12345 passes: its sums
                // are 9 for odd, 5 for road, 3 for zone and 11 for prime.
                return odd.flags[o] == 1 && road.flags[r] == 1 && !(z == 0 || z == 1) && prime.flags[q] == 1;
            });
    }
}

TEST_F(Especial, DialogBuildsRowsWithinTheKindsLargestSum) {
    PromptAnswerer prompts;
    Pad input;
    doubles::InputDouble& pad = input.pad;
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        auto c = Make<CCntP5Especial>();
        int result = EditAs<CCntP5EspecialDlg>(c.get(), [&](CCntP5EspecialDlg* dlg, DialogDriver& d) {
            CString caption;
            dlg->GetWindowText(caption);
            EXPECT_STREQ(caption, "特码和条件设置");
            auto* kind = static_cast<CComboBox*>(d.Item(CCntP5EspecialDlg::IDC_KIND));
            ASSERT_EQ(kind->GetCount(), 12);
            EXPECT_TRUE(dlg->IsDlgButtonChecked(6000) && dlg->IsDlgButtonChecked(4703));
            kind->SetCurSel(11);
            dlg->SendMessage(WM_INPUTHELPER, CCntP5EspecialDlg::IDC_VALUES, 0);
            ASSERT_FALSE(pad.m_opened.empty());
            EXPECT_EQ(pad.m_opened.back().keyword, "FIVESIFT_SPECIAL_VALUE");
            // The kind's largest sum is passed to the input pad from bit 8 upwards: 10 for N = 5
            // and 4 for N = 2.
            EXPECT_EQ(pad.m_opened.back().keySet, (2 * n) << 8);
            // One above the largest sum in each case, 11 against 10 and 5 against 4, to test the
            // limit itself.
            d.SetText(CCntP5EspecialDlg::IDC_VALUES, n == 5 ? "11" : "5");
            const size_t before = prompts.Shown().size();
            dlg->List().OnAdd();
            EXPECT_EQ(dlg->List().GetItemCount(), 0) << "above the small-zone sum of N digits";
            EXPECT_GT(prompts.Shown().size(), before);
            // The highest value is 4, still allowed for N = 2, so the same text works in both
            // passes.
            d.SetText(CCntP5EspecialDlg::IDC_VALUES, "0-2,4");
            d.Click(6001);
            dlg->List().OnAdd();
            ASSERT_EQ(dlg->List().GetItemCount(), 1);
            EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 2)), "特码和1");
            EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 3)), "X码和:0,1,2,4");
            SaveWindowPng(dlg, n == 5 ? "CntP5EspecialDlg.png" : "CntP5EspecialDlg-N2.png");
            d.Click(IDOK);
        });
        ASSERT_EQ(result, IDOK);
        const SubCondition* item = StoredItem(c.get(), 1);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->dataLength, 672u);
        RemainderItemRecord r;
        // Copied out of the byte buffer instead of read through a cast pointer, which avoids
        // relying on the buffer's alignment.
        std::memcpy(&r, item->data, sizeof r);
        EXPECT_EQ(r.kind, 11);
        EXPECT_EQ(r.keep, 0u);
        EXPECT_EQ(r.flags[4], 1u);
        EXPECT_EQ(r.flags[3], 0u);
        EXPECT_FALSE(item->flags & COND_KEEP);
        // The record keeps flags and not the typed text, so the reopened dialog writes the range
        // 0-2 as single values.
        result = EditAs<CCntP5EspecialDlg>(c.get(), [&](CCntP5EspecialDlg* dlg, DialogDriver& d) {
            ASSERT_EQ(dlg->List().GetItemCount(), 1);
            dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_SHOWITEM, LPARAM(dlg->List().GetItem(0)));
            EXPECT_EQ(std::string(d.Text(CCntP5EspecialDlg::IDC_VALUES)), "0,1,2,4");
            EXPECT_TRUE(dlg->IsDlgButtonChecked(6001));
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
    }
}

} // namespace
} // namespace fivetest
