/*
 * Checks rules that compare the balls at two positions, together with the items for where the
 * largest and smallest ball stand. The first test covers texts, typed input and a position that
 * holds no ball; the second compares each ticket's verdict with the relations computed directly.
 * Tickets are tested between PrepareFilter and EndFilter, after the items have been set up.
 */
#include "conditions/ball3/CntSS3PTNexus.h"
#include "conditions/ball3/tests/Ball3TestSupport.h"

using namespace ball2test;
using ball3test::AddRule;

namespace {

// Positions count from 0; relation 0 is greater, 1 is less and 2 means the two numbers differ by
// exactly one.
RelationItem Rule(int first, int second, int relation) {
    RelationItem r{};
    r.enabled = r.keep = r.tolerance = 1;
    r.first = BYTE(first), r.second = BYTE(second), r.relation = BYTE(relation);
    return r;
}

} // namespace

TEST(Relation, TextsParsingAndStrayPositions) {
    // Texts count positions from 1, so stored positions 0 and 2 read as 第1位 and 第3位.
    EXPECT_EQ(std::string(CCntSS3PTNexus::RuleText(Rule(0, 2, 0)).GetString()), "第1位 大于 第3位");
    EXPECT_EQ(std::string(CCntSS3PTNexus::RuleText(Rule(3, 4, 2)).GetString()), "第4位 相连 第5位");
    auto c = Make<CCntSS3PTNexus>();
    BYTE* extra = nullptr;
    CString error;
    // Typed positions run from 1 to 6 and come back as ten flag bytes; 7 is refused below. Id 3
    // takes no typed text and returns 0, while id 4 isn't served.
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(1), "1,6", &extra, &error), 10);
    ZovFree(extra);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(2), "7", &extra, &error), -1);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(3), "", &extra, &error), 0);
    EXPECT_EQ(c->ParseSubText(ConditionItemCode(4), "1", &extra, &error), -1);
    EXPECT_EQ(c->GetValue(ConditionItemCode(1), -1), 900000001);
    // A stored position past the sixth ball holds no ball: the rule misses.
    auto stray = Make<CCntSS3PTNexus>();
    AddRule(stray.get(), Rule(0, 9, 1));
    stray->GetHeader()->items[0].id = 3;
    ASSERT_NE(stray->PrepareFilter(), 0);
    Load({3, 8, 15, 20, 27, 31});
    EXPECT_EQ(stray->TestTicket(), 0);
    stray->EndFilter();
    CRelationItemData a, b;
    a.m_item = Rule(1, 2, 2);
    b.m_item = a.m_item;
    // The two rules now differ in the enabled flag alone, and IsEqual still has to call them
    // equal.
    b.m_item.enabled = 0;
    EXPECT_EQ(a.IsEqual(&b), 1);
}

// Every relation of every position pair, and where the largest and smallest stand, over all red
// combinations in a shuffled order, against the definitions.
TEST(Relation, EveryRuleOverAllCombinations) {
    struct Setup {
        int first, second, relation;
    };
    const Setup setups[] = {{0, 1, 1}, {2, 0, 0}, {4, 5, 2}, {2, 3, 2}, {5, 0, 0}};
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.first * 100 + s.second * 10 + s.relation);
        auto c = Make<CCntSS3PTNexus>();
        RelationItem r = Rule(s.first, s.second, s.relation);
        AddRule(c.get(), r);
        // The id is set before PrepareFilter so that the run sees this item as the rule list.
        c->GetHeader()->items[0].id = 3;
        // Typed positions are one-based: 5,6 here means index 4 or 5 for the largest ball, and 1-2
        // below means index 0 or 1 for the smallest.
        AddTyped(c.get(), 1, "5,6");
        AddTyped(c.get(), 2, "1-2");
        ASSERT_NE(c->PrepareFilter(), 0);
        long mismatches = 0, kept = 0;
        BYTE n[16] = {};
        ForEachCombination([&](const Ticket& sorted) {
            // Rotated, so the largest and smallest stand anywhere.
            Ticket t = sorted;
            // A smallest number of 2 rotates by two places, moving the smallest to index 4 and the
            // largest to index 3, so such a ticket must fail both position items.
            std::rotate(t.begin(), t.begin() + (sorted[0] % 6), t.end());
            for (size_t i = 0; i < 6; ++i)
                n[i] = BYTE(t[i]);
            Host().parseMain.SetNumber(n);
            const int a = t[size_t(s.first)], b = t[size_t(s.second)];
            const bool rel = s.relation == 0 ? a > b : s.relation == 1 ? a < b : std::abs(a - b) == 1;
            const size_t maxAt = size_t(std::max_element(t.begin(), t.end()) - t.begin());
            const size_t minAt = size_t(std::min_element(t.begin(), t.end()) - t.begin());
            const bool expected = rel && (maxAt == 4 || maxAt == 5) && minAt <= 1;
            const bool pass = c->TestTicket() == 1;
            mismatches += pass != expected;
            kept += pass;
        });
        c->EndFilter();
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(kept, 0);
    }
}
