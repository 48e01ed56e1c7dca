/*
 * Checks the ways of filling a set with generated tickets: random picks, bankers with drags, and
 * wheels. Each test creates an empty set for a small fake lottery, lets the generator add to it,
 * and compares the returned count with one worked out by hand or checks the tickets themselves.
 */
#include "components/codedata/MakeCode.h"
#include "components/codedata/Wheel.h"
#include "components/codedata/tests/FakeLottery.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {
using Rec = std::vector<uint8_t>;

TEST(MakeCode, RandomPicksAreValidAndUnique) {
    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet set(&ssq);
    ASSERT_TRUE(set.Create(0, 0, 1, nullptr));
    ASSERT_EQ(MakeCode::RandomPicks(set, 500, true, true), 500);
    std::set<Rec> seen;
    for (int i = 0; i < set.Count(); ++i) {
        ASSERT_GE(set.Index(i, nullptr), 0) << "a possible ticket: ascending distinct balls in range";
        const uint8_t* r = set.Record(i, nullptr);
        seen.emplace(r, r + 7);
    }
    EXPECT_EQ(seen.size(), 500u);
    FakeLottery digits = FakeLottery::Digits(2);
    CodeSet small(&digits);
    ASSERT_TRUE(small.Create(0, 0, 0, nullptr));
    // Two of the 100 possible two-digit tickets are already held, so a request for 1000 unique
    // picks can add only 98.
    ASSERT_EQ(small.LoadText("12 34", false, false, true), 2);
    EXPECT_EQ(MakeCode::RandomPicks(small, 1000, true, false), 98) << "only the tickets not yet held";
    EXPECT_EQ(small.Count(), 100);
    EXPECT_EQ(MakeCode::RandomPicks(small, 5, false, false), 5) << "repeats allowed";
}

TEST(MakeCode, Bankers) {
    struct Row {
        const char* name;
        FakeLottery lottery;
        Rec bankers, drags;
        int expected;
    };
    // In the first row 1 is both banker and drag and counts as banker only, leaving drags 3 to 7:
    // C(5,4) = 5. In the second, tickets use the digits 1, 2 and 5 and need a 5: 27 - 8 = 19.
    const Row rows[] = {
        {"balls: two bankers, four of five drags", FakeLottery::Balls(6, 33), {2, 1}, {3, 4, 5, 6, 7, 1}, 5},
        {"digits: every ticket holding a 5", FakeLottery::Digits(3), {5}, {1, 2}, 19},
        {"too many bankers", FakeLottery::Balls(3, 10), {1, 2, 3, 4}, {5}, 0},
        {"banker out of range", FakeLottery::Balls(6, 33), {34}, {1, 2, 3, 4, 5, 6}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        CodeSet set(&lottery);
        ASSERT_TRUE(set.Create(0, 0, 0, nullptr));
        EXPECT_EQ(MakeCode::Bankers(set, row.bankers, row.drags), row.expected);
        for (const Rec& r : Records(set))
            for (uint8_t b : row.bankers)
                EXPECT_NE(std::find(r.begin(), r.end(), b), r.end()) << "every ticket holds every banker";
    }
}

TEST(MakeCode, WheelTicketsUseTheChosenNumbers) {
    FakeLottery ssq = FakeLottery::Balls(6, 33);
    CodeSet set(&ssq);
    ASSERT_TRUE(set.Create(0, 0, 0, nullptr));
    const Rec chosen = {3, 7, 9, 12, 15, 18, 21, 26, 30, 33};
    const int n = MakeCode::WheelTickets(set, chosen, 5, 20000);
    ASSERT_GT(n, 0);
    // The cover check works on positions in the chosen list, not on ball numbers: 3 becomes 0 and
    // 33 becomes 9. A ball outside the list ends the test.
    std::vector<std::vector<uint8_t>> asIndexes;
    for (const Rec& r : Records(set)) {
        std::vector<uint8_t> t;
        for (uint8_t v : r) {
            auto at = std::find(chosen.begin(), chosen.end(), v);
            ASSERT_NE(at, chosen.end());
            t.push_back(uint8_t(at - chosen.begin()));
        }
        asIndexes.push_back(t);
    }
    EXPECT_TRUE(Wheel::Covers(asIndexes, 10, 5));
}
} // namespace
