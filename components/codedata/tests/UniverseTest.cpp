/*
 * Checks that MakeAll lists every possible ticket once, in ascending order, and that Index is the
 * inverse of that listing. Full tickets are compared with known counts, and projected tickets with
 * a brute-force set built from the full ones. Both tests ask for the count alone first, then make
 * the records and rank each one back to its position.
 */
#include "components/codedata/tests/FakeLottery.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {
struct MakeAllRow {
    const char* name;
    FakeLottery lottery;
    int extraCount;
    int expected;
};

TEST(MakeAll, CountsOrderAndIndexAgree) {
    // The expected sizes are products of the zones: three of 10 with two of 5 gives 120 x 10 =
    // 1200, five of 12 with one of 4 gives 792 x 4 = 3168, and three cards give 13 x 13 x 13 =
    // 2197.
    const MakeAllRow rows[] = {
        {"three digits", FakeLottery::Digits(3), 0, 1000},
        {"five digits", FakeLottery::Digits(5), 0, 100000},
        {"six of 33", FakeLottery::Balls(6, 33), 0, 1107568},
        {"three cards", FakeLottery::Cards(3), 0, 2197},
        {"three of 10 with two of 5", FakeLottery::Balls(3, 10, 2, 5), 2, 1200},
        {"five of 12 with one of 4", FakeLottery::Balls(5, 12, 1, 4), 1, 3168},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        CodeSet set(&lottery);
        ASSERT_TRUE(set.Create(0, 0, row.extraCount, nullptr));
        // Counting goes first, while the set is still empty, so the next check can show that it
        // adds no records.
        EXPECT_EQ(set.MakeAll(true), row.expected) << "count only";
        EXPECT_EQ(set.Count(), 0) << "count only makes no records";
        ASSERT_EQ(set.MakeAll(false), row.expected);
        ASSERT_EQ(set.Count(), row.expected);
        const int w = set.MainCount() + set.ExtraCount();
        const bool balls = lottery.format.family == FAMILY_BALL;
        for (int i = 0; i < set.Count(); ++i) {
            const uint8_t* r = set.Record(i, nullptr);
            if (i) {
                const uint8_t* prev = set.Record(i - 1, nullptr);
                // Vectors compare number by number from the left. Strictly less than the previous
                // record also rules out duplicates, so a right count with ascending records means
                // no ticket is missing.
                std::vector<uint8_t> a(prev, prev + w);
                ASSERT_LT(a, std::vector<uint8_t>(r, r + w)) << "records ascend, at " << i;
            }
            if (balls) {
                for (int j = 1; j < set.MainCount(); ++j)
                    ASSERT_LT(r[j - 1], r[j]) << "ball numbers ascend within a ticket";
            }
            ASSERT_EQ(set.Index(i, nullptr), i) << "GetIndex is the MakeAll position";
        }
    }
}

TEST(MakeAll, ThreeDigitIndexIsTheValue) {
    FakeLottery lottery = FakeLottery::Digits(3);
    CodeSet set(&lottery);
    ASSERT_TRUE(set.Create(1, 0, 0, nullptr));
    const uint8_t ticket[3] = {5, 9, 2};
    set.SetRecord(0, ticket);
    // Digits rank as a decimal number: 5 x 100 + 9 x 10 + 2 = 592.
    EXPECT_EQ(set.Index(0, nullptr), 592);
    const uint8_t bad[3] = {5, 10, 2};
    set.SetRecord(0, bad);
    EXPECT_EQ(set.Index(0, nullptr), -1) << "a digit above 9 is no possible ticket";
}

// Positions are zero-based places in the full ticket, and their order is the order of the
// projected numbers. With tail set, the numbers are reduced to their last digit.
struct ProjectionRow {
    const char* name;
    FakeLottery lottery;
    std::vector<uint8_t> positions;
    bool tail;
};

// The projection universe is exactly the distinct projections of all full tickets, in order.
TEST(MakeAll, ProjectionUniverseMatchesBruteForce) {
    const ProjectionRow rows[] = {
        {"balls, ascending positions", FakeLottery::Balls(5, 12), {1, 3}, false},
        {"balls, positions out of order", FakeLottery::Balls(5, 12), {4, 0, 2}, false},
        {"balls, one position", FakeLottery::Balls(6, 16), {5}, false},
        {"balls, tail digits (every pair of tails occurs)", FakeLottery::Balls(5, 33), {0, 4}, true},
        {"digits", FakeLottery::Digits(4), {3, 1}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        const std::vector<uint8_t> entry = Entry(row.positions, row.tail);
        CodeSet full(&lottery);
        ASSERT_TRUE(full.Create(0, 0, 0, nullptr));
        full.MakeAll(false);
        std::set<std::vector<uint8_t>> expected;
        for (int i = 0; i < full.Count(); ++i) {
            // Given an entry, Record returns the projected numbers, one for each position. They
            // are copied into the set at once, where equal projections of different tickets
            // collapse into one.
            const uint8_t* p = full.Record(i, entry.data());
            expected.emplace(p, p + row.positions.size());
        }
        CodeSet projected(&lottery);
        ASSERT_TRUE(projected.Create(0, 0, 0, entry.data()));
        EXPECT_EQ(projected.MainCount(), int(row.positions.size()));
        EXPECT_EQ(projected.MakeAll(true), int(expected.size()));
        ASSERT_EQ(projected.MakeAll(false), int(expected.size()));
        // std::set iterates in lexicographic order, so this vector holds the order of MakeAll as
        // well as its content.
        std::vector<std::vector<uint8_t>> want(expected.begin(), expected.end());
        EXPECT_EQ(Records(projected), want);
        for (int i = 0; i < projected.Count(); ++i)
            ASSERT_EQ(projected.Index(i, nullptr), i);
        // A full ticket ranked through the entry gives the rank of its projection.
        for (int i = 0; i < full.Count(); i += 97) {
            const uint8_t* p = full.Record(i, entry.data());
            std::vector<uint8_t> key(p, p + row.positions.size());
            // The rank is the number of smaller projections. Finding it walks the set from its
            // start, which costs time in proportion to the rank; the loop therefore samples every
            // 97th ticket.
            int rank = int(std::distance(expected.begin(), expected.find(key)));
            ASSERT_EQ(full.Index(i, entry.data()), rank);
        }
    }
}
} // namespace
