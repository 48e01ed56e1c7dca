// The co-occurrence tally against a direct count, selection, sorting and paging.
#include "tools/skip/CoOccurrence.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <random>

// Checks TallyGroups for group sizes 1 to 4 against a slow count that looks up every group number
// in every draw. The fixed seed repeats the same 150 draws within one library.
TEST(CoOccurrence, TallyMatchesADirectCount) {
    std::mt19937 random(3);
    std::vector<std::vector<int>> draws(150);
    for (auto& d : draws) {
        std::vector<int> all(10);
        for (int i = 0; i < 10; ++i)
            all[size_t(i)] = i + 1;
        std::shuffle(all.begin(), all.end(), random);
        // The first four of a shuffled 1 to 10 give four different numbers in random order.
        d.assign(all.begin(), all.begin() + 4);
    }
    EXPECT_EQ(GroupCount(33, 6), 1107568u);
    EXPECT_EQ(GroupCount(35, 5), 324632u);
    for (int k = 1; k <= 4; ++k) {
        std::vector<XSXKGroup> groups = MakeGroups(10, k);
        ASSERT_EQ(groups.size(), GroupCount(10, k));
        ASSERT_TRUE(TallyGroups(&groups, k, 10, draws, nullptr));
        for (const XSXKGroup& g : groups) {
            int direct = 0;
            for (const auto& d : draws) {
                bool all = true;
                for (int i = 0; i < k; ++i)
                    all = all && std::count(d.begin(), d.end(), g.numbers[i]) > 0;
                direct += all;
            }
            ASSERT_EQ(g.count, direct) << "k " << k;
        }
    }
    std::vector<XSXKGroup> groups = MakeGroups(10, 2);
    // The callback goes on at done = 0 and stops at the first later call, so the tally is
    // cancelled after it has begun.
    EXPECT_FALSE(TallyGroups(&groups, 2, 10, draws, [](size_t done, size_t) { return done == 0; }));
    EXPECT_EQ(groups[0].count, 0) << "a cancelled tally leaves the groups";
}

TEST(CoOccurrence, SelectionSortingAndPaging) {
    std::vector<XSXKGroup> groups = MakeGroups(5, 2);
    // The groups run 1-2, 1-3, 1-4, 1-5, 2-3 and so on to 4-5. The counts 300 and 299 exceed a
    // byte, so a sort on the low byte alone would misplace them.
    const uint16_t counts[10] = {3, 0, 300, 299, 0, 1, 2, 3, 0, 5};
    for (size_t i = 0; i < groups.size(); ++i)
        groups[i].count = counts[i];
    XSXKPageSettings s{2, -1, -1, 0, 0, -1};
    // The counts 3, 300, 299, 2, 3 and 5 qualify; the single 1 falls below the minimum of 2.
    EXPECT_EQ(SelectGroups(groups, true, s).size(), 6u) << "an empty maximum admits every count from 2";
    EXPECT_EQ(SelectGroups(groups, false, s).size(), 3u) << "maximum 0: the groups never drawn together";
    std::vector<XSXKGroup> sorted = groups;
    SortDefault(&sorted, 2);
    EXPECT_EQ(sorted[0].count, 300);
    EXPECT_EQ(sorted[1].count, 299);
    EXPECT_EQ(sorted[3].count, 3);
    // Groups 1-2 and 3-4 both have count 3, and 1-2 must come first.
    EXPECT_EQ(sorted[3].numbers[1], 2) << "equal counts by numbers ascending";
    SortGroups(&sorted, 2, false, false);
    // Group 4-5 comes first, so these arguments sort by numbers descending.
    EXPECT_EQ(sorted[0].numbers[0], 4);

    EXPECT_EQ(DisplayPageCount(1000), 1);
    EXPECT_EQ(DisplayPageRows(1000, 1), 1000);
    EXPECT_EQ(DisplayPageCount(1001), 2);
    // Pages are numbered from 1 and hold 1000 rows, so row 1001 stands alone on page 2 and page 3
    // is empty.
    EXPECT_EQ(DisplayPageRows(1001, 2), 1);
    EXPECT_EQ(DisplayPageRows(1001, 3), 0);
}
