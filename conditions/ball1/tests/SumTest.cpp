/*
 * Tests the condition on the sum of the six numbers, which runs from 21 to 183, and on values
 * derived from it: parity, remainder, zone, last digit and the distance of that digit to the draw
 * before. Expected values come from the small plain functions at the top, not from the condition.
 * They are compared for fixed tickets, for each combination through the filter and for each
 * published draw. The dialog test checks the zone labels and that showing and collecting stored
 * items changes nothing.
 */
#include "conditions/ball1/CntSSSum.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"
#include "testing/RealDraws.h"

namespace balltest {
namespace {

using Sums = Fixture;
using tritest::Checked;
using tritest::EditWith;

// The lowest sum of each zone; a zone ends one below the next entry, and the last one ends at 183.
const int kZoneLow[12] = {21, 35, 49, 63, 76, 89, 102, 115, 128, 142, 156, 170};

// Searches from the highest zone down, so the first lower bound that fits is the right one: 100 is
// below 102 but not below 89, so it is zone 6. Sums under 21 or above 183 give 0.
int PlainZone(int sum) {
    for (int k = 11; k >= 0; --k)
        if (sum >= kZoneLow[k])
            return sum <= 183 ? k + 1 : 0;
    return 0;
}
int PlainSum(const Ticket& t) {
    int s = 0;
    for (int v : t)
        s += v;
    return s;
}

TEST_F(Sums, ValuesTextsAndTables) {
    auto sum = Make<CCntSSSum>();
    const Ticket low = {1, 2, 3, 4, 5, 6}, high = {28, 29, 30, 31, 32, 33};
    // The sum here is 21: odd, divisible by 3, in zone 1 and ending in 1. The items from 257 on
    // mostly describe that last digit, which is small and counts as prime.
    const int lowValues[][2] = {{1, 1},   {2, 0},   {3, 1},   {4, 21},  {257, 1},
                                {258, 0}, {259, 1}, {260, 1}, {261, 0}, {263, 1}};
    for (auto [id, v] : lowValues)
        EXPECT_EQ(Value(sum.get(), id, low), v) << id;
    EXPECT_EQ(Value(sum.get(), 3, high), 12);
    EXPECT_EQ(Value(sum.get(), 263, high), 3);
    EXPECT_EQ(Text(sum.get(), 259, low), "质");
    EXPECT_EQ(Text(sum.get(), 261, low), "小");
    EXPECT_EQ(Text(sum.get(), 4, high), "183");
    EXPECT_EQ(Value(sum.get(), 5, low), 900000001);
    // No draws: no distance.
    EXPECT_EQ(sum->GetValue(ConditionItemCode(262), 0), 900000000);
    EXPECT_EQ(std::string(sum->GetValueText(ConditionItemCode(262), 0, 0)), "-");
    const std::vector<std::string> rows = TableRows(sum.get(), 4);
    // One row per sum from 21 to 183, so a sum sits at index sum - 21; 99 is row 78 and 100 the
    // first without a short name.
    ASSERT_EQ(rows.size(), 163u);
    EXPECT_EQ(rows[0], "21/21/21=21");
    EXPECT_EQ(rows[78], "99/99/99=99");
    EXPECT_EQ(rows[79], "100//=100") << "rows of 100 and more have neither short name nor key";
    EXPECT_EQ(TableRows(sum.get(), 261), (std::vector<std::string>{"大/大/D=2", "中/中/Z=1", "小/小/X=0"}));
    EXPECT_EQ(TableRows(sum.get(), 3).size(), 12u);
    EXPECT_STREQ(sum->GetValueNames(ConditionItemCode(258)), "小,大");
    EXPECT_EQ(sum->GetValueNames(ConditionItemCode(3)), nullptr);
    // Typed sums and digits.
    ASSERT_EQ(AddTyped(sum.get(), 4, "21-30,183"), 1);
    const SubCondition* typed = Item(sum.get(), 4);
    // The typed text is expanded into the extra data: first the number of values, ten from the
    // range plus 183, then the values themselves.
    EXPECT_EQ(std::vector<int>(typed->extra, typed->extra + typed->extraLength),
              (std::vector<int>{11, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 183}));
    EXPECT_EQ(Parsed(sum.get(), 4, "20"), "数字范围应该在21和183之间");
    EXPECT_EQ(Parsed(sum.get(), 263, "x"), "您没有输入有效数字！");
    CUIntArray v;
    // Zones count from 1 and are stored from byte 0, so picks 1 and 12 set bytes 0 and 11.
    ASSERT_EQ(sum->SetSubValues(ConditionItemCode(3), Values(&v, {1, 12}), TRUE, 0), 1);
    EXPECT_EQ(Item(sum.get(), 3)->data[0] + Item(sum.get(), 3)->data[11], 2);
    // The flags of this item run from big to small, like its table: value 2 is stored in byte 0,
    // not in byte 2.
    ASSERT_EQ(sum->SetSubValues(ConditionItemCode(261), Values(&v, {2}), TRUE, 0), 1);
    EXPECT_EQ(std::vector<int>(Item(sum.get(), 261)->data, Item(sum.get(), 261)->data + 3),
              (std::vector<int>{1, 0, 0}));
    CString text;
    sum->FormatSubText(&text, Item(sum.get(), 261));
    EXPECT_EQ(std::string(text.GetString()), "大");
    EXPECT_EQ(sum->SetSubValues(ConditionItemCode(262), Values(&v, {}), TRUE, 0), 0);
    EXPECT_EQ(Item(sum.get(), 262), nullptr);
    // The distance never matches without draws.
    ASSERT_EQ(AddTyped(sum.get(), 262, "0-9"), 1);
    Load(low);
    // TestSub is called directly here, without PrepareFilter, so the draw count is refreshed by
    // hand first.
    sum->RefreshDrawCount();
    EXPECT_EQ(sum->TestSub(Item(sum.get(), 262)), 0);
}

// Every item over every red combination with the last published draw before the ticket.
TEST_F(Sums, EveryCombinationAgainstTheDefinitions) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const std::vector<Ticket> history = PublishedSsq();
    ASSERT_FALSE(history.empty()) << "the published history is at hand";
    Host().draws.Set(history);
    const int lastTail = PlainSum(history.back()) % 10;
    auto sum = Make<CCntSSSum>();
    AddMap(sum.get(), 1, {0, 1});
    AddMap(sum.get(), 2, {1, 1, 0});
    // Flags 3 to 8 allow zones 4 to 9, sums from 63 to 141. Together with the typed 60-140 below,
    // sums from 63 to 140 remain.
    AddMap(sum.get(), 3, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0});
    ASSERT_EQ(AddTyped(sum.get(), 4, "60-140"), 1);
    // The first flag stands for a big last digit, and the item excludes it, which leaves the
    // digits 0 to 4 of the plain rule.
    AddMap(sum.get(), 258, {1, 0}, false);
    ASSERT_EQ(AddTyped(sum.get(), 262, "0-6"), 1);
    ASSERT_NE(sum->PrepareFilter(), 0);
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        const int s = PlainSum(t), tail = s % 10, zone = PlainZone(s);
        // One factor per item. With a last tail of 9, a sum of 102 passes neither: its tail 2 is 7
        // away, more than the 6 allowed.
        const bool plain = s % 2 == 0 && s % 3 != 2 && zone >= 4 && zone <= 9 && s >= 60 && s <= 140 &&
                           tail <= 4 && std::abs(tail - lastTail) <= 6;
        Load(t);
        const bool pass = sum->TestTicket() == 1;
        wrong += pass != plain;
        kept += pass;
    });
    sum->EndFilter();
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(kept, 0);
    // Draw by draw: the values and the distance to the draw before.
    for (int p = 0; p < int(history.size()); ++p) {
        const int s = PlainSum(history[size_t(p)]);
        ASSERT_EQ(sum->GetValue(ConditionItemCode(4), p), s);
        ASSERT_EQ(sum->GetValue(ConditionItemCode(3), p), PlainZone(s));
        // The first draw has no predecessor and gets the fixed no-value number; from the second on
        // it is the distance between the two last digits.
        const int d = p == 0 ? 900000000 : std::abs(s % 10 - PlainSum(history[size_t(p - 1)]) % 10);
        ASSERT_EQ(sum->GetValue(ConditionItemCode(262), p), d) << p;
    }
}

TEST_F(Sums, DialogZonesRowsAndStoredItems) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto sum = Make<CCntSSSum>();
    int result = EditWith<CDialog>(sum.get(), [&](CDialog* dlg, DialogDriver& d) {
        // Pages are children of the dialog; find the zone boxes through their ids.
        CWnd* zone1 = nullptr;
        // Walks the dialog's direct children and keeps the page that owns control 3010, so the
        // test needs no access to the page classes.
        for (CWnd* w = dlg->GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT))
            if (w->GetDlgItem(3010))
                zone1 = w;
        ASSERT_NE(zone1, nullptr);
        DialogDriver page(zone1);
        EXPECT_EQ(std::string(page.Text(3010).GetString()), "1分区[21-34]");
        EXPECT_EQ(std::string(page.Text(3021).GetString()), "12分区[170-183]");
        EXPECT_TRUE(page.Item(3009)->IsWindowVisible());
        EXPECT_TRUE(Checked(page, 3161) && Checked(page, 3022) && Checked(page, 7331));
        page.Click(3009);
        page.Click(3010);
        page.Click(3021);
        page.Click(3037);
        page.SetText(3139, "100-120");
        Host().input.m_opened.clear();
        Host().input.m_open = FALSE;
        // Sent to the page, not to the dialog, because the edit field 3139 belongs to the page.
        zone1->SendMessage(WM_INPUTHELPER, 3139, 0);
        ASSERT_EQ(Host().input.m_opened.size(), 1u);
        EXPECT_EQ(Host().input.m_opened[0].keyword, "BALLSIFT_SUM_SUM");
        EXPECT_EQ(Host().input.m_opened[0].keySet, 100 << 8);
        Host().input.m_open = FALSE;
        SaveWindowPng(dlg, "CntSSSumDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_NE(Item(sum.get(), 3), nullptr);
    EXPECT_EQ(Item(sum.get(), 3)->dataLength, 12u);
    EXPECT_EQ(Item(sum.get(), 3)->data[0] + Item(sum.get(), 3)->data[11], 2);
    // The data keeps the text as it was typed, ending in a null byte, so the dialog can show it
    // again unchanged.
    EXPECT_STREQ(reinterpret_cast<const char*>(Item(sum.get(), 4)->data), "100-120");
    const std::vector<BYTE> first = Saved(sum.get());
    // Opening the dialog and pressing OK reads the stored items into the controls and collects
    // them anew; a change in form or order would alter the saved bytes.
    EditWith<CDialog>(sum.get(), [&](CDialog*, DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(Saved(sum.get()), first) << "shown and collected again unchanged";
}

} // namespace
} // namespace balltest
