/*
 * Exercises number groups: each row holds a set of numbers and the hit counts it accepts, and a
 * ticket must satisfy the rows together. Rows arrive by three routes, as picks through
 * SetSubValues, as records written by AddGroup, and as lines typed in the dialog. The tests
 * compare the texts and verdicts that come out, including a full run over the combinations and a
 * save and reload that must give the same bytes.
 */
#include "conditions/ball1/CntSSCodeGroup.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"

namespace balltest {
namespace {

using Groups = Fixture;
using tritest::EditWith;

// A stored row of groups: numbers and counts.
void AddGroup(CBaseCondition* c, std::vector<int> numbers, std::vector<int> counts, bool keep = true) {
    // Numbers and counts are flag tables indexed by the value itself, so numbers[7] = 1 puts ball
    // 7 in the group. The keep choice is written twice, into the record and into the new item.
    CCodeGroupItemData g;
    for (int v : numbers)
        g.m_item.numbers[v] = 1;
    for (int k : counts)
        g.m_item.counts[k] = 1;
    g.m_item.enabled = 1;
    g.m_item.keep = keep;
    const int k = keep ? 1 : 0;
    // Added under 1000 and renamed to 1 afterwards, so repeated calls leave several rows that all
    // carry id 1.
    SubCondition* item = c->AddSubCondition(1000, &k);
    item->id = 1;
    item->dataLength = DWORD(g.Store(&item->data));
}

TEST_F(Groups, PicksTextsAndRefusals) {
    auto c = Make<CCntSSCodeGroup>();
    CUIntArray v;
    // Bits 17 and 18 come back as the counts 1 and 2, so the "12" after the equals sign is two
    // digits, not twelve.
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), Values(&v, {3, 7, 12}), TRUE, (1 << 17) | (1 << 18)), 1);
    CString text;
    c->FormatSubText(&text, Item(c.get(), 1));
    EXPECT_EQ(std::string(text.GetString()), "03 07 12 = 12");
    EXPECT_EQ(Item(c.get(), 1)->dataLength, 216u);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(2), Values(&v, {3}), TRUE, 0), 0);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), Values(&v, {}), TRUE, 0), 0);
    EXPECT_EQ(Item(c.get(), 1), nullptr) << "an empty pick drops the item";
    EXPECT_EQ(Value(c.get(), 1, {1, 2, 3, 4, 5, 6}), 900000001);
    EXPECT_TRUE(TableRows(c.get(), 1).empty());
    // A stored row shorter than the record hits nothing.
    int keep = 1;
    SubCondition* cut = c->AddSubCondition(1, &keep);
    cut->data = static_cast<BYTE*>(ZovAlloc(100));
    cut->dataLength = 100;
    // Preparation still has to succeed with 100 bytes in place of 216; the short row shows only in
    // the verdict.
    ASSERT_NE(c->PrepareFilter(), 0);
    Load({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(c->TestTicket(), 0);
    c->EndFilter();
}

TEST_F(Groups, EveryCombinationAgainstTheDefinitions) {
    Host().draws.Set(PublishedSsq());
    auto c = Make<CCntSSCodeGroup>();
    AddGroup(c.get(), {1, 2, 3, 4, 5}, {1, 2});
    AddGroup(c.get(), {10, 20, 30, 33}, {0});
    AddGroup(c.get(), {7, 8, 9}, {3}, false);
    ASSERT_NE(c->PrepareFilter(), 0);
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        int a = 0, b = 0, e = 0;
        for (int x : t) {
            a += x <= 5;
            b += x == 10 || x == 20 || x == 30 || x == 33;
            e += x >= 7 && x <= 9;
        }
        // The third row excludes: 1 2 7 8 11 12 gives a = 2, b = 0, e = 2 and passes, while 1 2 7
        // 8 9 12 gives e = 3 and is rejected.
        const bool plain = (a == 1 || a == 2) && b == 0 && e != 3;
        Load(t);
        const bool pass = c->TestTicket() == 1;
        wrong += pass != plain;
        kept += pass;
    });
    c->EndFilter();
    EXPECT_EQ(wrong, 0);
    // Agreement alone would say little if no ticket passed.
    EXPECT_GT(kept, 0);
}

TEST_F(Groups, DialogBuildsGroupsFromLines) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    auto c = Make<CCntSSCodeGroup>();
    int result = EditWith<CCntSSCodeGroupDlg>(c.get(), [&](CCntSSCodeGroupDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(d.Item(3117)->IsWindowVisible()) << "count box 6";
        EXPECT_FALSE(d.Item(3118)->IsWindowVisible() || d.Item(3119)->IsWindowVisible());
        d.SetText(3019, "01 02 03=01\r\n04 05 06\r\n\r\n");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 1) << "a line without = and no box is dropped";
        // The added row is shown (counts 0 and 1); the boxes are set afresh.
        for (int k = 0; k < 7; ++k)
            static_cast<CButton*>(d.Item(3111 + k))->SetCheck(k == 1 || k == 2 ? 1 : 0);
        // With boxes 1 and 2 ticked, the line without = takes their counts. The other line adds no
        // row, as 34 and 35 lie above the highest ball, 33.
        d.SetText(3019, "04 05 06\r\n34 35=1");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2);
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(1, 2).GetString()), "号码组2");
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(1, 4).GetString()), "12");
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 3).GetString()), "01 02 03");
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 4).GetString()), "01");
        // Cleared so that the checks below see this one request.
        Host().input.m_opened.clear();
        Host().input.m_keys.clear();
        Host().input.m_open = FALSE;
        dlg->SendMessage(WM_INPUTHELPER, 3018, 0);
        ASSERT_EQ(Host().input.m_opened.size(), 1u);
        EXPECT_EQ(Host().input.m_opened[0].keyword, "BALLSIFT_ARRAY_NUM");
        EXPECT_EQ(Host().input.m_keys, "0=0 1=1 2=2 3=3 4=4 5=5 6=6 -=- ");
        Host().input.m_open = FALSE;
        SaveWindowPng(dlg, "CntSSCodeGroupDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    CString text;
    c->FormatSubText(&text, &c->GetHeader()->items[1]);
    EXPECT_EQ(std::string(text.GetString()), "04 05 06 = 12");
    const std::vector<BYTE> saved = Saved(c.get());
    auto copy = Reloaded<CCntSSCodeGroup>(c.get());
    EditWith<CCntSSCodeGroupDlg>(copy.get(), [&](CCntSSCodeGroupDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->List().GetItemCount(), 2);
        d.Click(IDOK);
    });
    // Opening the reloaded copy and pressing OK without a change must not alter a byte.
    EXPECT_EQ(Saved(copy.get()), saved);
}

} // namespace
} // namespace balltest
