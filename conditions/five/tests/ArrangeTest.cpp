/*
 * Checks the condition on a ticket's sorted digits: largest, middle, smallest, the sum of both
 * ends, that sum's last digit and their difference. The tests go from single values through typed
 * and picked input to whole ticket sets, where a lambda restates the definition independently. The
 * position count N belongs to the shared host, so it is set before a condition is made, and the
 * fixture puts it back to 5.
 */
#include "conditions/five/CntP5Arrange.h"
#include "conditions/five/tests/FiveTestSupport.h"
#include <algorithm>

namespace fivetest {
namespace {

struct Arrange : ::testing::Test {
    void TearDown() override { Host().SetN(5); }
};

TEST_F(Arrange, ValuesOfTheEndsOfTheSortedDigits) {
    struct Case {
        int n, ticket, h, l;
    };
    // 38185 sorted is 1 3 5 8 8, so the ends 8 and 1 give sum 9, last digit 9 and difference 7.
    // 77777 has equal ends: sum 14, last digit 4, difference 0.
    const Case cases[] = {
        {5, 38185, 8, 1}, {5, 77777, 7, 7}, {2, 90, 9, 0}, {7, 1234567, 7, 1}, {6, 999990, 9, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ticket);
        Host().SetN(k.n);
        auto c = Make<CCntP5Arrange>();
        Load(k.ticket, k.n);
        EXPECT_EQ(c->GetValue(1, -1), k.h);
        EXPECT_EQ(c->GetValue(3, -1), k.l);
        EXPECT_EQ(c->GetValue(4, -1), k.h + k.l);
        EXPECT_EQ(c->GetValue(5, -1), (k.h + k.l) % 10);
        EXPECT_EQ(c->GetValue(6, -1), k.h - k.l);
        EXPECT_EQ(c->GetValue(2, -1), -1) << "the middle has no single value";
        // This call has to come directly before the next one: item 2 writes no text of its own, so
        // the sum must still be in the buffer for the second check to hold.
        EXPECT_STREQ(c->GetValueText(4, -1, 0), std::to_string(k.h + k.l).c_str());
        EXPECT_STREQ(c->GetValueText(2, -1, 0), std::to_string(k.h + k.l).c_str()) << "buffer left as it was";
    }
}

TEST_F(Arrange, MiddleIsTheFirstAcceptedDigitInPositionOrder) {
    struct Case {
        const char* text;
        int ticket;
        bool hit;
    };
    // 38185 is read from the left. With "1,5" the first accepted digit is 1, which is the
    // smallest, so the ticket fails although 5 lies between 1 and 8. With "5" alone the same
    // ticket passes, and 8 fails for being the largest.
    const Case cases[] = {{"1,5", 38185, false}, {"5", 38185, true},  {"0-9", 77777, false},
                          {"3", 38185, true},    {"9", 38185, false}, {"8", 38185, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.text) + " " + std::to_string(k.ticket));
        auto c = Make<CCntP5Arrange>();
        ASSERT_EQ(AddTyped(c.get(), 2, k.text), 1);
        auto passed = Passed(c.get(), 5);
        EXPECT_EQ(passed[size_t(k.ticket)], k.hit);
    }
}

TEST_F(Arrange, TypedBoundsTablesAndPicks) {
    auto c = Make<CCntP5Arrange>();
    EXPECT_EQ(AddTyped(c.get(), 4, "18"), 1);
    EXPECT_EQ(AddTyped(c.get(), 4, "19"), 0);
    ASSERT_EQ(AddTyped(c.get(), 1, "10"), 1);
    // Index 1, because the refused "19" made no item and "18" took index 0.
    const SubCondition* largest = &c->GetHeader()->items[1];
    ASSERT_EQ(largest->extraLength, 10u);
    EXPECT_TRUE(largest->extra[1] == 1 && largest->extra[0] == 1) << "single digits: 1 and 0";
    EXPECT_EQ(AddTyped(c.get(), 6, "0-9"), 1);
    // Sums run from 0 to 18, hence 19 keys.
    EXPECT_EQ(TableKeys(c.get(), 4).size(), 19u);
    EXPECT_EQ(TableKeys(c.get(), 1), "0123456789");
    EXPECT_EQ(TableKeys(c.get(), 2), "");
    EXPECT_STREQ(c->GetValueNames(3), "0,1,2,3,4,5,6,7,8,9");
    CUIntArray picks = Values({7, 9});
    ASSERT_EQ(c->SetSubValues(5, &picks, FALSE, 0), 1);
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 5), "7,9");
    CUIntArray empty;
    const int before = c->GetHeader()->header.subCount;
    EXPECT_EQ(c->SetSubValues(3, &empty, TRUE, 0), 0);
    EXPECT_EQ(c->GetHeader()->header.subCount, before) << "an empty pick makes no item";
}

// All items against the definition over the whole five- and two-digit sets.
TEST_F(Arrange, WholeSetsAsDefined) {
    for (int n : {5, 2}) {
        SCOPED_TRACE(n);
        Host().SetN(n);
        ExpectPasses(
            CCntP5Arrange::FCID, n,
            [](CBaseCondition* c) {
                AddTyped(c, 1, "5-9");
                AddTyped(c, 3, "0-3");
                AddTyped(c, 4, "6-14");
                // Excluding these last digits leaves 0, 2 and 4, which is the tail test in the
                // lambda below.
                AddTyped(c, 5, "1,3,5,6,7,8,9", false);
                AddTyped(c, 6, "4-8");
            },
            [&](const std::array<BYTE, 8>& d) {
                const int h = *std::max_element(d.begin(), d.begin() + n);
                const int l = *std::min_element(d.begin(), d.begin() + n);
                const int tail = (h + l) % 10;
                return h >= 5 && l <= 3 && h + l >= 6 && h + l <= 14 &&
                       (tail == 0 || tail == 2 || tail == 4) && h - l >= 4 && h - l <= 8;
            });
    }
    Host().SetN(5);
    ExpectPasses(
        CCntP5Arrange::FCID, 5, [](CBaseCondition* c) { AddTyped(c, 2, "2,4,6"); },
        [](const std::array<BYTE, 8>& d) {
            const int h = *std::max_element(d.begin(), d.begin() + 5);
            const int l = *std::min_element(d.begin(), d.begin() + 5);
            // The first accepted digit decides and the search stops there. For 29422 that is 2,
            // the smallest digit, so the result is false even though 4 lies between 2 and 9.
            for (int p = 0; p < 5; ++p)
                if (d[size_t(p)] == 2 || d[size_t(p)] == 4 || d[size_t(p)] == 6)
                    return l < d[size_t(p)] && d[size_t(p)] < h;
            return false;
        });
}

} // namespace
} // namespace fivetest
