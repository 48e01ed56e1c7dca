/*
 * Tests the condition on the first two numbers of a ticket and on its diagonal neighbours in the
 * draw before. A left neighbour is a ticket number plus one found in that draw, a right neighbour
 * is a number minus one, and both wrap between 33 and 1. Values, tables and stored items are
 * checked for six and for three numbers, because the combined value depends on how many there are.
 * The filter is then compared with a plain recount, and the dialog must offer its tabs according
 * to the lottery.
 */
#include "conditions/ball1/CntSSShape.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "interfaces/Lottery.h"
#include "testing/RealDraws.h"

namespace balltest {
namespace {

using Shapes = Fixture;
using tritest::Checked;
using tritest::EditWith;

TEST_F(Shapes, ConsecutiveTypesAndDiagonalValues) {
    auto shape = Make<CCntSSShape>();
    // The type depends on the first two numbers alone: a gap of two from an odd number is 1, from
    // an even number 2, a gap of one is 3 and anything else 4. The last ticket has 9 and 10 side
    // by side and is still type 4.
    const std::pair<Ticket, const char*> types[] = {{{1, 3, 10, 20, 25, 30}, "奇连"},
                                                    {{2, 4, 10, 20, 25, 30}, "偶连"},
                                                    {{5, 6, 10, 20, 25, 30}, "奇偶连"},
                                                    {{5, 9, 10, 20, 25, 30}, "非奇偶连"}};
    int type = 1;
    for (const auto& [t, name] : types) {
        EXPECT_EQ(Value(shape.get(), 1, t), type++);
        EXPECT_EQ(Text(shape.get(), 1, t), name);
    }
    EXPECT_EQ(TableRows(shape.get(), 1)[3], "非奇偶连//=4");
    // No draws: no diagonal value.
    EXPECT_EQ(Value(shape.get(), 259, {1, 2, 3, 4, 5, 6}), 900000000);
    EXPECT_EQ(Text(shape.get(), 262, {1, 2, 3, 4, 5, 6}), "-");
    // 33 neighbours 1 (the range wraps), 8 neighbours 7 and 9.
    Host().draws.Set({{1, 8, 15, 20, 26, 33}});
    const Ticket t = {7, 9, 14, 21, 32, 33};
    EXPECT_EQ(Value(shape.get(), 260, t), 4) << "7+1, 14+1, 32+1 and 33+1 wrapping to 1";
    EXPECT_EQ(Value(shape.get(), 261, t), 2) << "9-1, 21-1";
    EXPECT_EQ(Value(shape.get(), 259, t), 6);
    // Left and right are packed into one value, left times the number count plus one, plus right:
    // 4 * 7 + 2 = 30. The text shows the two digits side by side, 42.
    EXPECT_EQ(Value(shape.get(), 262, t), 4 * 7 + 2);
    EXPECT_EQ(Text(shape.get(), 262, t), "42");
    // The first draw has no draw before it, so it gets the same value as a ticket without any
    // draws.
    EXPECT_EQ(shape->GetValue(ConditionItemCode(259), 0), 900000000);
    // Left and right each run from 0 to 6, giving 7 * 7 rows; their sum runs from 0 to 12, giving
    // the 13 rows of 259.
    EXPECT_EQ(TableRows(shape.get(), 262).size(), 49u);
    EXPECT_EQ(TableRows(shape.get(), 262)[6], "06/06/06=6");
    EXPECT_EQ(TableRows(shape.get(), 259).size(), 13u);
    CUIntArray v;
    // Types are numbered from 1 but stored from byte 0, so the picks 1 and 4 set the first and the
    // last byte.
    ASSERT_EQ(shape->SetSubValues(ConditionItemCode(1), Values(&v, {1, 4}), TRUE, 0), 1);
    EXPECT_EQ(std::vector<int>(Item(shape.get(), 1)->data, Item(shape.get(), 1)->data + 4),
              (std::vector<int>{1, 0, 0, 1}));
    CString text;
    shape->FormatSubText(&text, Item(shape.get(), 1));
    EXPECT_EQ(std::string(text.GetString()), "奇连,非奇偶连");
    // Counts start at 0, so here a pick is its own index and six numbers need seven bytes.
    ASSERT_EQ(shape->SetSubValues(ConditionItemCode(260), Values(&v, {0, 6}), TRUE, 0), 1);
    EXPECT_EQ(Item(shape.get(), 260)->dataLength, 7u);
    EXPECT_EQ(Parsed(shape.get(), 263, ""), "");
}

// The diagonal counts of a three-number lottery: the draw 2 5 8, then the ticket 3 6 7.
TEST_F(Shapes, DiagonalCountsOfThreeNumbers) {
    Host().draws.m_numberCount = 3;
    Host().parseMain.Bind(FAMILY_BALL, 3, 1, 33, 0);
    Host().draws.Set({{2, 5, 8, 0, 0, 0}});
    auto shape = Make<CCntSSShape>();
    const Ticket t = {3, 6, 7, 0, 0, 0};
    EXPECT_EQ(Value(shape.get(), 260, t), 1) << "7 + 1";
    EXPECT_EQ(Value(shape.get(), 261, t), 2) << "3 - 1, 6 - 1";
    EXPECT_EQ(Value(shape.get(), 259, t), 3);
    // With three numbers the factor is 4: one left and two right give 1 * 4 + 2 = 6. The table
    // shrinks to 4 * 4 rows, and row 6 carries the name 12.
    EXPECT_EQ(Value(shape.get(), 262, t), 6);
    EXPECT_EQ(Text(shape.get(), 262, t), "12");
    const std::vector<std::string> rows = TableRows(shape.get(), 262);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[6], "12/12/12=6");
    AddMap(shape.get(), 262, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_NE(shape->PrepareFilter(), 0);
    Load(t);
    EXPECT_EQ(shape->TestTicket(), 1);
    // 3, 6 and 9 each have their right neighbour in 2 5 8 and none has a left one. The value is 3,
    // which the map does not allow.
    Load({3, 6, 9, 0, 0, 0});
    EXPECT_EQ(shape->TestTicket(), 0);
    shape->EndFilter();
    // Puts the host back to six numbers so that the three-number setting does not outlive this
    // test.
    Host().parseMain.Bind(FAMILY_BALL, 6, 1, 33, 0);
    Host().draws.m_numberCount = 6;
}

// Every red combination against the last published draw.
TEST_F(Shapes, EveryCombinationAgainstTheDefinitions) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const std::vector<Ticket> history = PublishedSsq();
    ASSERT_FALSE(history.empty());
    Host().draws.Set(history);
    // Indexed by the number itself; x + 1 and x - 1 are wrapped before the lookup, so the indexes
    // used run from 1 to 33.
    bool last[35] = {};
    for (int v : history.back())
        last[v] = true;
    auto shape = Make<CCntSSShape>();
    AddMap(shape.get(), 1, {1, 0, 1, 1});
    AddMap(shape.get(), 259, {1, 1, 1, 0, 0, 0, 0});
    // An excluding item: the flag on index 1 removes tickets with exactly one left neighbour, the
    // left != 1 of the plain rule.
    AddMap(shape.get(), 260, {0, 1}, false);
    AddMap(shape.get(), 262, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_NE(shape->PrepareFilter(), 0);
    long wrong = 0, kept = 0;
    ForEachCombination([&](const Ticket& t) {
        int left = 0, right = 0;
        for (int x : t) {
            left += last[x == 33 ? 1 : x + 1];
            right += last[x == 1 ? 33 : x - 1];
        }
        const int d = t[1] - t[0];
        // The plain form of the type: the gap of the first two numbers decides, and for a gap of
        // two the parity of the first number.
        const int type = d == 1 ? 3 : d == 2 ? (t[0] % 2 ? 1 : 2) : 4;
        const bool plain = type != 2 && left + right <= 2 && left != 1 && left * 7 + right < 16;
        Load(t);
        const bool pass = shape->TestTicket() == 1;
        wrong += pass != plain;
        kept += pass;
    });
    shape->EndFilter();
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(kept, 0);
    // Checks every seventh draw against a direct comparison with the draw before it. It starts at
    // 1 because draw 0 has none.
    for (int p = 1; p < int(history.size()); p += 7) {
        int left = 0;
        for (int x : history[size_t(p)])
            for (int y : history[size_t(p - 1)])
                left += y == (x == 33 ? 1 : x + 1);
        ASSERT_EQ(shape->GetValue(ConditionItemCode(260), p), left) << p;
    }
}

TEST_F(Shapes, DialogTabsByLottery) {
    PromptAnswerer prompts;
    prompts.SetFallback(IDOK);
    auto shape = Make<CCntSSShape>();
    int result = EditWith<CCntSSShapeDlg>(shape.get(), [&](CCntSSShapeDlg* dlg, DialogDriver& d) {
        EXPECT_EQ(dlg->Tabs().GetItemCount(), 1) << "the double-colour ball has no 斜连 tab";
        DialogDriver page(dlg->Page(0));
        EXPECT_TRUE(Checked(page, 3171));
        page.Click(3163);
        page.Click(3165);
        page.Click(3167);
        SaveWindowPng(dlg, "CntSSShapeDlg.png");
        d.Click(IDOK);
    });
    ASSERT_EQ(result, IDOK);
    // After the clicks on the first page, types 1 and 4 are the ones stored, bytes 0 and 3.
    EXPECT_EQ(std::vector<int>(Item(shape.get(), 1)->data, Item(shape.get(), 1)->data + 4),
              (std::vector<int>{1, 0, 0, 1}));
    // A three-ball lottery of the further family gets the diagonal tab.
    Host().draws.m_family = int(FAMILY_FURTHER8);
    Host().draws.m_numberCount = 3;
    result = EditWith<CCntSSShapeDlg>(shape.get(), [&](CCntSSShapeDlg* dlg, DialogDriver& d) {
        ASSERT_EQ(dlg->Tabs().GetItemCount(), 2);
        DialogDriver diag(dlg->Page(1));
        diag.Click(8948);
        diag.Click(7460); // "12"
        diag.Click(7441);
        diag.Click(7443);
        dlg->Tabs().SetCurSel(1);
        SaveWindowPng(dlg, "CntSSShapeDiagDlg.png");
        d.Click(IDOK);
    });
    // Set back before the assertions, because a failing ASSERT leaves the test at once and would
    // skip these lines.
    Host().draws.m_family = int(FAMILY_BALL);
    Host().draws.m_numberCount = 6;
    ASSERT_EQ(result, IDOK);
    ASSERT_NE(Item(shape.get(), 262), nullptr);
    EXPECT_EQ(Item(shape.get(), 262)->dataLength, 16u);
    // The box named 12 is one left and two right, index 1 * 4 + 2 = 6 of the 16 bytes.
    EXPECT_EQ(Item(shape.get(), 262)->data[6], 1);
    EXPECT_EQ(Item(shape.get(), 261)->data[1], 1);
}

} // namespace
} // namespace balltest
