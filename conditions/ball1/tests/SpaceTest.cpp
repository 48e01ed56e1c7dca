/*
 * Tests the condition on the gaps between neighbouring ticket numbers, including the wrap gap from
 * the sixth number round to the first, 33 + first - sixth. Single gaps are stored as rows that
 * share id 1, while other ids hold typed ranges and 262 counts how many gaps have chosen values.
 * The helpers build rows and 262 items directly, so the filter can be compared with plain code
 * over each combination. The dialog test fills both pages, provokes refused input and checks that
 * the stored items survive a reload.
 */
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/ball1/CntSSSpaceDlg.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"
#include "testing/RealDraws.h"

namespace balltest {
namespace {

using Gaps = Fixture;
using tritest::EditWith;

// Builds one row for one gap. Position 0 is the gap from first to second number and 5 is the wrap
// gap. The kind decides what a flag index means: for kind 4 it is the gap itself, for kind 2 the
// remainder by 3, for kind 3 the change against the last draw.
void AddRow(CBaseCondition* c, int position, int kind, std::vector<int> flags, bool keep = true) {
    CSpaceItemData row;
    row.m_item.position = BYTE(position);
    row.m_item.kind = BYTE(kind);
    row.m_item.enabled = 1;
    row.m_item.keep = keep;
    for (int f : flags)
        row.m_item.flags[f] = 1;
    const int k = keep ? 1 : 0;
    // Each row is added under 1000 and then renumbered to 1, so several rows can stand in the
    // condition with the same id.
    SubCondition* item = c->AddSubCondition(1000, &k);
    item->id = 1;
    item->dataLength = DWORD(row.Store(&item->data));
}
// Adds the 262 item: gaps lists the values looked for and counts how many hits are allowed. With
// once set, a value that occurs in several gaps counts a single time.
void AddAny(CBaseCondition* c, std::vector<int> gaps, std::vector<int> counts, bool once) {
    CSpaceAnyItemData any;
    for (int g : gaps)
        any.m_item.gaps[g] = 1;
    for (int k : counts)
        any.m_item.counts[k] = 1;
    any.m_item.enabled = any.m_item.keep = 1;
    any.m_item.countOnce = once;
    const int k = 1;
    SubCondition* item = c->AddSubCondition(262, &k);
    item->dataLength = DWORD(any.Store(&item->data));
}

TEST_F(Gaps, ValuesTablesTextsAndPicks) {
    auto c = Make<CCntSSSpace>();
    // The first ticket has five gaps of 1 and a wrap gap of 33 + 1 - 6 = 28. The second has five
    // gaps of 6 and a wrap gap of 33 + 3 - 33 = 3.
    const Ticket low = {1, 2, 3, 4, 5, 6}, even = {3, 9, 15, 21, 27, 33};
    const int lowValues[][2] = {{2, 1}, {6, 1}, {9, 28}, {257, 1}, {258, 28}, {259, 1}, {260, 1}, {261, 1}};
    for (auto [id, v] : lowValues)
        EXPECT_EQ(Value(c.get(), id, low), v) << id;
    // 258 takes the largest gap with the wrap gap included, 6 here and 28 for the other ticket;
    // 260 takes the smallest in the same way, 3 and 1.
    const int evenValues[][2] = {{4, 6}, {9, 3}, {258, 6}, {260, 3}, {261, 6}};
    for (auto [id, v] : evenValues)
        EXPECT_EQ(Value(c.get(), id, even), v) << id;
    // Items 1 and 262 have no single value for a ticket and answer with this fixed number.
    EXPECT_EQ(Value(c.get(), 1, low), 900000001);
    EXPECT_EQ(Value(c.get(), 262, low), 900000001);
    EXPECT_EQ(TableRows(c.get(), 257).size(), 28u);
    EXPECT_EQ(TableRows(c.get(), 259).size(), 6u);
    EXPECT_EQ(TableRows(c.get(), 261).size(), 10u);
    EXPECT_EQ(Parsed(c.get(), 258, "5"), "数字范围为6到28之间！");
    EXPECT_EQ(Parsed(c.get(), 261, "1-6"), "ok");
    EXPECT_EQ(Parsed(c.get(), 261, "7"), "数字范围为1到6之间！");
    EXPECT_EQ(Parsed(c.get(), 260, "6"), "数字范围为1到5之间！");
    CUIntArray v;
    // Picks made under the code of a single gap are stored as a row of id 1: code 3 becomes the
    // gap 2-3, and code 9 below becomes the gap 6-1 as a second row.
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(3), Values(&v, {1, 2}), FALSE, 0), 1);
    ASSERT_NE(Item(c.get(), 1), nullptr);
    CString text;
    c->FormatSubText(&text, Item(c.get(), 1));
    EXPECT_EQ(std::string(text.GetString()), "2-3位间距 间距：1 2");
    ASSERT_EQ(c->SetSubValues(ConditionItemCode(9), Values(&v, {28}), TRUE, 0), 1);
    c->FormatSubText(&text, &c->GetHeader()->items[1]);
    EXPECT_EQ(std::string(text.GetString()), "6-1位间距 间距：28");
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(262), Values(&v, {1}), TRUE, 0), 0) << "262 takes no picks";
    EXPECT_EQ(Item(c.get(), 262), nullptr);
    SpaceAnyItem any{};
    any.gaps[1] = any.gaps[3] = 1;
    any.counts[1] = any.counts[2] = 1;
    // The chosen gaps are separated by spaces, but the allowed counts are run together, so 12
    // means one or two.
    EXPECT_EQ(std::string(CCntSSSpace::AnyText(any).GetString()), "1 3 出 12 个(重复数字算多个)");
}

TEST_F(Gaps, AnyGapCountsOnceOrEveryTime) {
    for (bool once : {true, false}) {
        auto c = Make<CCntSSSpace>();
        // 1 to 6 has five gaps of 1: that is one hit when a value counts once and five when each
        // gap counts.
        AddAny(c.get(), {1}, {once ? 1 : 5}, once);
        ASSERT_NE(c->PrepareFilter(), 0);
        Load({1, 2, 3, 4, 5, 6});
        EXPECT_EQ(c->TestTicket(), 1) << once;
        c->EndFilter();
    }
    // Rows of id 1 before another item each test their own object.
    auto c = Make<CCntSSSpace>();
    AddRow(c.get(), 0, 4, {1});
    AddRow(c.get(), 5, 4, {28});
    ASSERT_EQ(AddTyped(c.get(), 257, "1"), 1);
    ASSERT_NE(c->PrepareFilter(), 0);
    Load({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(c->TestTicket(), 1);
    // With 7 in place of 6 the last gap becomes 2 and the wrap gap 27, so both the row for 28 and
    // item 257 refuse the ticket.
    Load({1, 2, 3, 4, 5, 7});
    EXPECT_EQ(c->TestTicket(), 0);
    c->EndFilter();
}

TEST_F(Gaps, EveryCombinationAgainstTheDefinitions) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const std::vector<Ticket> history = PublishedSsq();
    ASSERT_FALSE(history.empty());
    Host().draws.Set(history);
    const Ticket& last = history.back();
    auto c = Make<CCntSSSpace>();
    AddRow(c.get(), 0, 0, {1});             // gap 1-2 even
    AddRow(c.get(), 2, 2, {0}, false);      // gap 3-4 not of road 0
    // The five flags allow a change of 0 to 4 in either direction, which the plain rule writes as
    // an absolute difference.
    AddRow(c.get(), 1, 3, {0, 1, 2, 3, 4}); // gap 2-3 moves at most 4 against the last draw
    AddRow(c.get(), 5, 1, {0});             // the wrap gap prime
    ASSERT_EQ(AddTyped(c.get(), 258, "6-20"), 1);
    ASSERT_EQ(AddTyped(c.get(), 259, "1-3"), 1);
    AddAny(c.get(), {1, 2}, {1, 2, 3}, false);
    ASSERT_NE(c->PrepareFilter(), 0);
    auto prime = [](int v) {
        // The number 1 is counted as prime here, so a wrap gap of 1 passes this row.
        for (int p : {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
            if (v == p)
                return true;
        return false;
    };
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        // least starts above any possible gap and most below, so the first gap replaces both.
        int g[5], ones = 0, least = 100, most = 0;
        for (size_t p = 0; p < 5; ++p) {
            g[p] = t[p + 1] - t[p];
            least = std::min(least, g[p]);
            most = std::max(most, g[p]);
            ones += g[p] == 1 || g[p] == 2;
        }
        // The wrap gap joins the count of ones and twos and the largest gap, but not least, which
        // covers the five inner gaps.
        const int wrap = 33 + t[0] - t[5];
        ones += wrap == 1 || wrap == 2;
        const int maxWrap = std::max(most, wrap);
        // One factor per item added above; the allowed hits of 1 to 3 are counted per gap, so two
        // gaps of 1 count as two.
        const bool plain = g[0] % 2 == 0 && g[2] % 3 != 0 && std::abs(g[1] - (last[2] - last[1])) <= 4 &&
                           prime(wrap) && maxWrap >= 6 && maxWrap <= 20 && least <= 3 && ones >= 1 &&
                           ones <= 3;
        Load(t);
        const bool pass = c->TestTicket() == 1;
        wrong += pass != plain;
        kept += pass;
    });
    c->EndFilter();
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(kept, 0);
}

TEST_F(Gaps, DialogRowsListAndOtherPage) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDYES);
    auto c = Make<CCntSSSpace>();
    int result = EditWith<CCntSSSpaceDlg>(c.get(), [&](CCntSSSpaceDlg* dlg, DialogDriver& d) {
        DialogDriver gaps(dlg->Gaps()), others(dlg->Others());
        auto* combo = static_cast<CComboBox*>(gaps.Item(3053));
        ASSERT_EQ(combo->GetCount(), 6);
        CString last;
        combo->GetLBText(5, last);
        EXPECT_EQ(std::string(last.GetString()), "6-1位间距");
        gaps.Click(3099);
        gaps.Click(3101);
        gaps.Click(3097);
        gaps.SetText(3054, "1-3");
        CListFltWnd& list = dlg->Gaps()->List().List();
        list.OnAdd();
        ASSERT_EQ(list.GetItemCount(), 2) << "a 012 row without a box makes no item";
        // The added row is shown again: 间距 ticked with its values.
        EXPECT_TRUE(tritest::Checked(gaps, 3097) && !tritest::Checked(gaps, 3099));
        // The 012 row now gets a value box as well, so this add makes two items, where the first
        // add had made none for it.
        gaps.Click(3101);
        gaps.Click(3132);
        combo->SetCurSel(5);
        list.OnAdd();
        ASSERT_EQ(list.GetItemCount(), 4);
        EXPECT_EQ(std::string(list.GetListCtrl()->GetItemText(3, 2).GetString()), "邻位间距4");
        EXPECT_EQ(std::string(list.GetListCtrl()->GetItemText(3, 3).GetString()), "6-1位间距");
        EXPECT_EQ(std::string(list.GetListCtrl()->GetItemText(3, 4).GetString()), " 间距：1 2 3");
        EXPECT_EQ(std::string(list.GetListCtrl()->GetItemText(2, 4).GetString()), " 012路： 1 ");
        Host().input.m_opened.clear();
        Host().input.m_open = FALSE;
        dlg->Others()->SendMessage(WM_INPUTHELPER, 3066, 0);
        ASSERT_EQ(Host().input.m_opened.size(), 1u);
        EXPECT_EQ(Host().input.m_opened[0].keyword, "BALLSIFT_SPACE_MAX2");
        // The helper receives the limits packed into one number, 28 in the upper byte and 6 in the
        // lower, the same range the message for item 258 names.
        EXPECT_EQ(Host().input.m_opened[0].keySet, (28 << 8) | 6);
        Host().input.m_open = FALSE;
        others.Click(3070);
        // The 5 lies below the lowest possible largest gap, so OK must show the message and leave
        // the dialog open for the corrections that follow.
        others.SetText(3066, "5");
        d.Click(IDOK);
        bool told = false;
        for (const UiPrompt& p : prompts.Shown())
            told |= std::string(p.text.GetString()).find("数字范围为6到28之间！") != std::string::npos;
        EXPECT_TRUE(told);
        others.SetText(3066, "6-20");
        others.Click(3090);
        others.SetText(3086, "1,2");
        others.SetText(3186, "1-9");
        d.Click(IDOK);
        // The earlier message may still be among those shown, so the second search looks for a
        // different text.
        told = false;
        for (const UiPrompt& p : prompts.Shown())
            told |=
                std::string(p.text.GetString()).find("]输入错误：数字范围为0到6之间！") != std::string::npos;
        EXPECT_TRUE(told) << "a count text that does not parse is refused, not stored";
        // Six gaps can give at most six hits, so 1-9 was out of range; 1-3 is accepted.
        others.SetText(3186, "1-3");
        others.Click(3093);
        SaveWindowPng(dlg, "CntSSSpaceDlg.png");
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "CntSSSpaceOtherDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // Four rows from the list, the range of item 258 and the count item 262.
    ASSERT_EQ(c->GetHeader()->header.subCount, 6);
    CString text;
    c->FormatSubText(&text, Item(c.get(), 262));
    EXPECT_EQ(std::string(text.GetString()), "1 2 出 123 个(重复数字算多个)");
    const std::vector<BYTE> saved = Saved(c.get());
    auto copy = Reloaded<CCntSSSpace>(c.get());
    EditWith<CCntSSSpaceDlg>(copy.get(), [&](CCntSSSpaceDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Gaps()->List().Rows(), 4);
        d.Click(IDOK);
    });
    EXPECT_EQ(Saved(copy.get()), saved);
}

} // namespace
} // namespace balltest
