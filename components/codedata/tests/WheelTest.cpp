/*
 * Checks that Wheel::Make returns well-formed tickets that cover every t-subset of v numbers, and
 * that Covers agrees with a brute-force search. Tickets hold indexes from 0 to v - 1, not lottery
 * numbers.
 */
#include "components/codedata/Wheel.h"
#include "components/codedata/PartUniverse.h"
#include <gtest/gtest.h>

namespace {
// Brute force: every t of the v numbers lie together in some ticket of k distinct numbers.
TEST(Wheel, CoversEveryGuaranteedSubset) {
    struct Row {
        int v, k, t;
    };
    const Row rows[] = {{7, 3, 2}, {10, 6, 5}, {12, 6, 4}, {9, 5, 3}, {8, 6, 6}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "C(" << row.v << "," << row.k << "," << row.t << ")");
        auto tickets = Wheel::Make(row.v, row.k, row.t, 4, 1, 20000);
        ASSERT_FALSE(tickets.empty());
        EXPECT_GE(tickets.size(), Wheel::LowerBound(row.v, row.k, row.t));
        for (const auto& ticket : tickets) {
            ASSERT_EQ(int(ticket.size()), row.k);
            for (size_t i = 1; i < ticket.size(); ++i)
                ASSERT_LT(ticket[i - 1], ticket[i]);
            ASSERT_LT(ticket.back(), row.v);
        }
        uint8_t subset[16];
        // Walks all ascending t-subsets of 0 to v - 1. std::includes needs both ranges sorted,
        // which the ascending check on the tickets above has established.
        PartUniverse all = PartUniverse::Ordered(0, row.v - 1, row.t, nullptr, row.t);
        ASSERT_TRUE(all.First(subset));
        do {
            bool inSome = false;
            for (const auto& ticket : tickets)
                inSome |= std::includes(ticket.begin(), ticket.end(), subset, subset + row.t);
            ASSERT_TRUE(inSome);
        } while (all.Next(subset));
        EXPECT_TRUE(Wheel::Covers(tickets, row.v, row.t));
        // Dropping any ticket of a pruned wheel must uncover some subset; the last one is the
        // sample tried here.
        tickets.pop_back();
        if (row.v > row.k) {
            EXPECT_FALSE(Wheel::Covers(tickets, row.v, row.t)) << "no ticket of a pruned wheel is spare";
        }
    }
    // With t equal to k a subset is covered only by the ticket equal to it, so all C(8,6) = 28 are
    // needed.
    EXPECT_EQ(Wheel::Make(8, 6, 6).size(), 28u) << "guarantee of all six: every ticket";
    EXPECT_TRUE(Wheel::Make(5, 6, 3).empty()) << "fewer numbers than a ticket holds";
    // Seven numbers have 21 pairs and a ticket of three holds 3 of them, so at least 7 tickets are
    // needed.
    EXPECT_EQ(Wheel::LowerBound(7, 3, 2), 7u);
}
} // namespace
