/*
 * Checks the compound condition against hand-made expectations: formatting of number ranges,
 * storing picks, filtering and the dialog. Each filtering test runs PrepareFilter, then Load and
 * TestTicket per ticket, then EndFilter. One test recomputes the verdict for each combination in
 * plain code and counts disagreements. The dialog test types compounds as text, checks the items
 * they become, and requires that a reloaded copy saves to the same bytes.
 */
#include "conditions/ball1/BallText.h"
#include "conditions/ball1/CntSSFuShi.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"

namespace balltest {
namespace {

using Compounds = Fixture;
using tritest::EditWith;

// Sets a flag per listed number and has the flags from 1 to 33 written as text. Runs of two or
// more are joined with a dash, as 1, 2, 3, 5 gives 01-03,05; an empty set gives an empty text and
// a full one gives a star. Numbers must stay below 64, the size of the flag array.
std::string Ranges(std::vector<int> numbers) {
    CUIntArray flags;
    flags.SetSize(64);
    for (int v : numbers)
        flags[v] = 1;
    char out[260] = {};
    ball::FormatNumberRanges(&flags, 2, 33, 1, out, sizeof out);
    return out;
}

TEST_F(Compounds, RangesPicksAndTexts) {
    EXPECT_EQ(Ranges({1, 2, 3, 5, 7, 8}), "01-03,05,07-08");
    EXPECT_EQ(Ranges({4}), "04");
    EXPECT_EQ(Ranges({1, 2}), "01-02");
    EXPECT_EQ(Ranges({}), "");
    std::vector<int> all;
    for (int v = 1; v <= 33; ++v)
        all.push_back(v);
    EXPECT_EQ(Ranges(all), "*");
    auto c = Make<CCntSSFuShi>();
    CUIntArray v;
    // The pick 403 is read in pairs of digits from the right: 03 goes to the first position and 04
    // to the second. The last argument 56 lists the allowed counts digit by digit, 5 and 6.
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(1), Values(&v, {403}), TRUE, 56), 1);
    CMediaItemData stored;
    ASSERT_EQ(stored.Load(Item(c.get(), 1)->data, 1, Item(c.get(), 1)->dataLength), 816);
    EXPECT_EQ(stored.m_item.maps[0][3] + stored.m_item.maps[1][4], 2);
    EXPECT_EQ(stored.m_item.counts[5] + stored.m_item.counts[6], 2u);
    CString text;
    c->FormatSubText(&text, Item(c.get(), 1));
    EXPECT_EQ(std::string(text.GetString()), "03/04//// = 56");
    // An empty pick list is refused, and the item stored by the earlier call is gone afterwards
    // too.
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), Values(&v, {}), TRUE, 56), 0);
    EXPECT_EQ(Item(c.get(), 1), nullptr);
}

TEST_F(Compounds, EveryCombinationAgainstTheDefinitions) {
    Host().draws.Set(PublishedSsq());
    auto c = Make<CCntSSFuShi>();
    CUIntArray v;
    // Positions 1-6: {1..8}, {5..15}, {10..20}, {15..25}, {20..30}, {25..33}; 4 to 6 of them.
    std::vector<int> lows = {1, 5, 10, 15, 20, 25}, highs = {8, 15, 20, 25, 30, 33};
    CMediaItemData m;
    m.m_item.enabled = m.m_item.keep = 1;
    for (int j = 0; j < 6; ++j)
        for (int x = lows[size_t(j)]; x <= highs[size_t(j)]; ++x)
            m.m_item.maps[j][x] = 1;
    // Flags 4, 5 and 6 allow a ticket with at least four positions correct, which is the k >= 4 of
    // the plain check below.
    m.m_item.counts[4] = m.m_item.counts[5] = m.m_item.counts[6] = 1;
    int keep = 1;
    SubCondition* item = c->AddSubCondition(1, &keep);
    item->dataLength = DWORD(m.Store(&item->data));
    ASSERT_NE(c->PrepareFilter(), 0);
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        // k counts the positions whose number lies inside its own range. The ranges overlap, so a
        // number such as 15 fits position 2, 3 or 4, but it is counted just for the place where it
        // stands.
        int k = 0;
        for (size_t j = 0; j < 6; ++j)
            k += t[j] >= lows[j] && t[j] <= highs[j];
        Load(t);
        const bool pass = c->TestTicket() == 1;
        wrong += pass != (k >= 4);
        kept += pass;
    });
    c->EndFilter();
    EXPECT_EQ(wrong, 0);
    // Without this the test would also succeed if no combination were visited, or if both sides
    // refused every ticket.
    EXPECT_GT(kept, 0);
}

TEST_F(Compounds, DialogBuildsCompoundsFromLines) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    auto c = Make<CCntSSFuShi>();
    int result = EditWith<CCntSSFuShiDlg>(c.get(), [&](CCntSSFuShiDlg* dlg, DialogDriver& d) {
        EXPECT_TRUE(tritest::Checked(d, 3117)) << "all six positions correct by default";
        EXPECT_FALSE(d.Item(3118)->IsWindowVisible());
        d.SetText(3019, "01/02/03");
        dlg->List().OnAdd();
        EXPECT_EQ(dlg->List().GetItemCount(), 0) << "three positions for six balls";
        // The second line separates its first two positions with a full-width slash, which must
        // work like the plain one.
        d.SetText(3019, "01,02/03/*/10-12/20/33\r\n07／08/09/10/11/12\r\n01//02");
        dlg->List().OnAdd();
        ASSERT_EQ(dlg->List().GetItemCount(), 2) << "the third line has two positions and ends the build";
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 3).GetString()),
                  "01-02/03/*/10-12/20/33");
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(0, 4).GetString()), "6");
        EXPECT_EQ(std::string(dlg->List().GetListCtrl()->GetItemText(1, 2).GetString()), "复式2");
        SaveWindowPng(dlg, "CntSSFuShiDlg.png");
        // A check cell clicked: the row's own word follows it.
        CBaseListCtrl* list = dlg->List().GetListCtrl();
        // Column 6 of the second row is unticked, and the notification is then sent by hand. After
        // OK this shows as COND_IN_TOLERANCE missing from items[1] while items[0] still has it.
        list->SetCheck(1, 6, FALSE);
        ListFltRow row{1, dlg->List().GetItem(1), list};
        dlg->SendMessage(WM_LISTFLT_NOTIFY, LISTFLT_CHECKCHANGED, LPARAM(&row));
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(c->GetHeader()->header.subCount, 2);
    EXPECT_TRUE(c->GetHeader()->items[0].flags & COND_IN_TOLERANCE);
    EXPECT_FALSE(c->GetHeader()->items[1].flags & COND_IN_TOLERANCE);
    const std::vector<BYTE> saved = Saved(c.get());
    // The first compound alone.
    c->GetHeader()->items[1].flags &= BYTE(~COND_ENABLED);
    ASSERT_NE(c->PrepareFilter(), 0);
    Load({2, 3, 20, 11, 20, 33});
    EXPECT_EQ(c->TestTicket(), 1);
    Load({2, 3, 20, 13, 20, 33});
    EXPECT_EQ(c->TestTicket(), 0) << "position 4 misses";
    c->EndFilter();
    // The bytes in saved were taken before the flag was cleared, so it must be set again or the
    // reloaded copy would differ.
    c->GetHeader()->items[1].flags |= COND_ENABLED;
    auto copy = Reloaded<CCntSSFuShi>(c.get());
    EditWith<CDialog>(copy.get(), [&](CDialog*, DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(Saved(copy.get()), saved);
}

} // namespace
} // namespace balltest
