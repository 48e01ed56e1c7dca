/*
 * Tests the per-position condition in three ways: single values and tables, a filter run compared
 * with plain arithmetic, and the dialog with a save and reload. An item id is 256 times the ball's
 * index from 0 plus a kind: 1 parity, 2 big or small, 3 prime, 4 remainder by 3, 5 big, middle or
 * small, 6 the number itself. The filter tests call PrepareFilter before the first ticket and
 * EndFilter after the last.
 */
#include "conditions/ball1/CntSSBit.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Messages.h"
#include "toolkit/controls/BaseTabCtrl.h"

namespace balltest {
namespace {

using Positions = Fixture;
using tritest::Checked;
using tritest::EditWith;

// A missing item gives an empty vector, so a comparison fails cleanly instead of reading through
// null.
std::vector<int> Data(const SubCondition* item) {
    return item ? std::vector<int>(item->data, item->data + item->dataLength) : std::vector<int>{};
}

TEST_F(Positions, ValuesTablesAndPicks) {
    auto bit = Make<CCntSSBit>();
    const Ticket t = {3, 8, 17, 22, 23, 31};
    EXPECT_EQ(Value(bit.get(), 1, t), 1);
    // 256 + 2 asks whether ball 2 is big; it is 8, so the value is 0. Ball 3 is 17 and gives 1 for
    // the same kind in the next line.
    EXPECT_EQ(Value(bit.get(), 256 + 2, t), 0);
    EXPECT_EQ(Value(bit.get(), 512 + 2, t), 1);
    EXPECT_EQ(Value(bit.get(), 512 + 3, t), 1);
    EXPECT_EQ(Value(bit.get(), 768 + 4, t), 1);
    // Balls 5 and 4 sit on either side of a class limit: 23 is big (2), and 22 in the next line is
    // middle (1).
    EXPECT_EQ(Value(bit.get(), 1024 + 5, t), 2);
    EXPECT_EQ(Value(bit.get(), 768 + 5, t), 1);
    EXPECT_EQ(Value(bit.get(), 1280 + 6, t), 31);
    EXPECT_EQ(Text(bit.get(), 1024 + 5, t), "大");
    EXPECT_EQ(Text(bit.get(), 256 + 1, t), "偶");
    // Depends on the call just before it, which left "偶" as the text.
    EXPECT_EQ(Text(bit.get(), 7, t), "偶") << "an unknown id leaves the text as it was";
    EXPECT_EQ(Value(bit.get(), 7, t), 900000001);
    EXPECT_EQ(TableRows(bit.get(), 1), (std::vector<std::string>{"奇/奇/J=1", "偶/偶/O=0"}));
    EXPECT_EQ(TableRows(bit.get(), 4)[2], "2/2/=2");
    const std::vector<std::string> numbers = TableRows(bit.get(), 6);
    ASSERT_EQ(numbers.size(), 33u);
    EXPECT_EQ(numbers[0], "01/01/=1");
    // 1797 is 7 * 256 + 5, a position past the sixth ball, so the names follow from the kind
    // alone.
    EXPECT_STREQ(bit->GetValueNames(ConditionItemCode(1797)), "小,中,大");
    CUIntArray v;
    ASSERT_EQ(bit->SetSubValues(ConditionItemCode(1), Values(&v, {1}), TRUE, 0), 1);
    // The stored flags follow the table's rows, not the values: 1 (odd) is the first row, so it
    // sets the first byte.
    EXPECT_EQ(Data(Item(bit.get(), 1)), (std::vector<int>{1, 0}));
    ASSERT_EQ(bit->SetSubValues(ConditionItemCode(5), Values(&v, {2, 0}), TRUE, 0), 1);
    // The same rule with three classes listed from big to small: values 2 and 0 set the first and
    // last byte, which the text shows as "大,小".
    EXPECT_EQ(Data(Item(bit.get(), 5)), (std::vector<int>{1, 0, 1}));
    CString text;
    bit->FormatSubText(&text, Item(bit.get(), 5));
    EXPECT_EQ(std::string(text.GetString()), "大,小");
    ASSERT_EQ(bit->SetSubValues(ConditionItemCode(6), Values(&v, {1, 33}), TRUE, 0), 1);
    // The number kind stores its choice as text instead of one flag per table row.
    EXPECT_STREQ(reinterpret_cast<const char*>(Item(bit.get(), 6)->data), "1,33");
    EXPECT_EQ(bit->SetSubValues(ConditionItemCode(2055), Values(&v, {1}), TRUE, 0), 0) << "kind 7";
    EXPECT_EQ(Parsed(bit.get(), 6, "34"), "数字范围为0到33之间！");
}

// Items at several positions over every red combination.
TEST_F(Positions, EveryCombinationAgainstTheDefinitions) {
    Host().draws.Set(PublishedSsq());
    auto bit = Make<CCntSSBit>();
    AddMap(bit.get(), 1, {0, 1});                     // ball 1 even
    AddMap(bit.get(), 256 * 2 + 5, {1, 0, 1});        // ball 3 not middle
    // The false turns the choice round: road 0 is marked and tickets with it are dropped, so balls
    // of road 1 and 2 remain.
    AddMap(bit.get(), 256 * 3 + 4, {1, 0, 0}, false); // ball 4 not of road 0
    AddMap(bit.get(), 256 * 4 + 3, {1, 0});           // ball 5 prime
    ASSERT_EQ(AddTyped(bit.get(), 256 * 5 + 6, "25-33"), 1);
    AddMap(bit.get(), 256 * 1 + 2, {0, 1}); // ball 2 small
    ASSERT_NE(bit->PrepareFilter(), 0);
    // 1 is in the list because the condition counts it as a prime number.
    auto prime = [](int v) {
        for (int p : {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
            if (v == p)
                return true;
        return false;
    };
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        // The same six rules written as arithmetic, independent of the class tables: not middle
        // means at most 11 or at least 23, and small means at most 16.
        const bool plain = t[0] % 2 == 0 && (t[2] <= 11 || t[2] >= 23) && t[3] % 3 != 0 && prime(t[4]) &&
                           t[5] >= 25 && t[1] <= 16;
        Load(t);
        const bool pass = bit->TestTicket() == 1;
        // Differences are counted and checked once at the end, so a faulty rule gives one failure
        // instead of one per combination.
        wrong += pass != plain;
        kept += pass;
    });
    bit->EndFilter();
    EXPECT_EQ(wrong, 0);
    // Guards against an empty agreement in which both sides reject everything.
    EXPECT_GT(kept, 0);
}

TEST_F(Positions, DialogTabsPerBallAndStoredItems) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto bit = Make<CCntSSBit>();
    int result = EditWith<CCntSSBitDlg>(bit.get(), [&](CCntSSBitDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->Tabs().GetItemCount(), 6);
        ASSERT_NE(dlg->Page(5), nullptr);
        EXPECT_EQ(dlg->Page(6), nullptr);
        // Control ids repeat from page to page, so each page needs its own driver.
        DialogDriver first(dlg->Page(0)), third(dlg->Page(2));
        EXPECT_TRUE(Checked(first, 3018) && Checked(first, 3125) && Checked(first, 3020) &&
                    Checked(first, 3022));
        // 3099 switches the parity row on; 3019 then takes the choice from 3018, which was checked
        // at the start. That gives the {0, 1} expected below.
        first.Click(3099);
        first.Click(3019);
        third.Click(3124);
        third.Click(3128);
        third.Click(3130);
        third.Click(3037);
        third.SetText(3139, "1-5,33");
        // Clears earlier records, so the size check after the message counts this one request
        // only.
        Host().input.m_opened.clear();
        Host().input.m_open = FALSE;
        dlg->Page(2)->SendMessage(WM_INPUTHELPER, 3139, 0);
        ASSERT_EQ(Host().input.m_opened.size(), 1u);
        EXPECT_EQ(Host().input.m_opened[0].keyword, "BALLSIFT_BIT_NUM");
        EXPECT_EQ(Host().input.m_opened[0].keySet, -0xFFF0);
        Host().input.m_open = FALSE;
        dlg->Tabs().SetCurSel(2);
        SaveWindowPng(dlg, "CntSSBitDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(Data(Item(bit.get(), 1)), (std::vector<int>{0, 1}));
    EXPECT_EQ(Data(Item(bit.get(), 512 + 5)), (std::vector<int>{1, 0, 1}));
    ASSERT_NE(Item(bit.get(), 512 + 6), nullptr);
    EXPECT_EQ(Item(bit.get(), 512 + 6)->extraLength, 100u);
    const std::vector<BYTE> saved = Saved(bit.get());
    auto copy = Reloaded<CCntSSBit>(bit.get());
    // Opening the reloaded condition and pressing OK sends each item through the controls and
    // back; equal bytes then show that nothing was lost or added.
    EditWith<CDialog>(copy.get(), [&](CDialog*, DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(Saved(copy.get()), saved) << "shown and collected again unchanged";
    ASSERT_NE(copy->PrepareFilter(), 0);
    // Ball 1 is even, and ball 3 is 5, which is small and within "1-5,33". In the second ticket 13
    // breaks both rules for ball 3.
    Load({2, 3, 5, 24, 30, 31});
    EXPECT_EQ(copy->TestTicket(), 1);
    Load({2, 3, 13, 24, 30, 31});
    EXPECT_EQ(copy->TestTicket(), 0) << "a middle ball 3";
    copy->EndFilter();
}

} // namespace
} // namespace balltest
