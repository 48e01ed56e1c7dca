/*
 * Tests the prize check of a big base against a draw, first on small sets that can be worked out
 * by hand and then on a file of published draws. CheckTickets fills the records that the summary
 * and coverage checks read. The history test counts the hits again in its own way, so an error in
 * the checked code is not repeated in the expected values.
 */
#include "tools/three/PrizeCheck.h"
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include "testing/RealDraws.h"

namespace {
// The number itself is the index, so 0 stands for 000 and values must stay below 1000.
std::array<uint8_t, 1000> Flags(std::initializer_list<int> numbers) {
    std::array<uint8_t, 1000> f{};
    for (int n : numbers)
        f[size_t(n)] = 1;
    return f;
}
std::string RealDataDir() {
    return realdata::Folder();
}
} // namespace

TEST(PrizeCheck, DrawAgainstTheWorkedBigBaseInBothModes) {
    // Against 112 in straight mode, 112 matches at three positions, 113 at two, 121 at one and 345
    // at none. As groups 112 and 121 are the same, which leaves three combinations.
    const auto flags = Flags({112, 121, 113, 345});
    BigBaseCheckRecord r;
    CheckTickets(flags.data(), "大底1", 2026001, 112, true, &r);
    EXPECT_EQ(r.issue, 2026001);
    EXPECT_EQ(r.drawValue, 112);
    EXPECT_STREQ(r.name, "大底1");
    EXPECT_EQ(r.straightHits, 1);
    EXPECT_EQ(r.groupHits, 2);
    EXPECT_EQ(r.twoMatches, 1);
    EXPECT_EQ(r.oneMatch, 1);
    EXPECT_EQ(r.noMatch, 1);
    EXPECT_EQ(r.tickets, 4);
    EXPECT_EQ(r.groupCombinations, 3);
    // The combinations of 112, 113 and 345 have 3 + 3 + 6 = 12 orders. Four are held, so 8 are
    // missing and the coverage is 4 / 12, shown as 33 %.
    EXPECT_EQ(r.closure, 12);
    EXPECT_EQ(r.missingPermutations, 8);
    EXPECT_EQ(CoverageText(r), "33 %");
    CheckTickets(flags.data(), "大底1", 2026001, 112, false, &r);
    EXPECT_EQ(r.straightHits, -1);
    EXPECT_EQ(r.groupHits, 2);
    EXPECT_EQ(r.twoMatches, 1);
    // In group mode the order no longer counts: 121 is a full hit and 113 shares two digits, so no
    // ticket is left with exactly one.
    EXPECT_EQ(r.oneMatch, 0);
    EXPECT_EQ(r.noMatch, 1);
    EXPECT_EQ(CellOf(r, 4, 0), "-");

    // 000 and 001 check that leading zeros count as digits: 001 matches the draw 000 at two
    // positions.
    const auto zero = Flags({0, 1});
    CheckTickets(zero.data(), "z", 1, 0, true, &r);
    EXPECT_EQ(r.straightHits, 1);
    EXPECT_EQ(r.groupHits, 1);
    EXPECT_EQ(r.twoMatches, 1);
    // All six orders of 123 form one combination with nothing missing.
    const auto six = Flags({123, 132, 213, 231, 312, 321});
    CheckTickets(six.data(), "p", 1, 999, true, &r);
    EXPECT_EQ(r.groupCombinations, 1);
    EXPECT_EQ(r.closure, 6);
    EXPECT_EQ(r.missingPermutations, 0);
    EXPECT_EQ(CoverageText(r), "100 %");
    const auto none = Flags({});
    CheckTickets(none.data(), "e", 1, 5, true, &r);
    EXPECT_EQ(CoverageText(r), "-") << "no tickets: no division by zero";
}

TEST(PrizeCheck, SummaryRows) {
    std::vector<BigBaseCheckRecord> records(2);
    // The second base has the combinations 112 and 999 with 3 + 1 = 4 orders, of which 2 are held,
    // hence 50 %. The mean of 33.3 and 50 is 41.7 and shows as 41 %; likewise (3 + 2) / 2
    // combinations show as 2. Column 3 has no statistics and stays empty.
    const auto a = Flags({112, 121, 113, 345}), b = Flags({112, 999});
    CheckTickets(a.data(), "a", 1, 112, true, &records[0]);
    CheckTickets(b.data(), "b", 1, 112, true, &records[1]);
    const struct {
        int id;
        SummaryCells cells;
    } cases[] = {
        {4, {"1", "1", "2"}},           {5, {"1", "2", "3"}},   {6, {"0", "1", "0.5"}},
        {7, {"0", "1", "0.5"}},         {8, {"1", "1", "1.0"}}, {9, {"2", "4", "3"}},
        {10, {"2", "3", "2"}},          {11, {"4", "12", "8"}}, {12, {"2", "8", "5"}},
        {13, {"33 %", "50 %", "41 %"}}, {3, {"", "", ""}},
    };
    for (const auto& c : cases) {
        const SummaryCells got = SummaryOf(records, c.id);
        EXPECT_EQ(got.minimum, c.cells.minimum) << c.id;
        EXPECT_EQ(got.maximum, c.cells.maximum) << c.id;
        EXPECT_EQ(got.total, c.cells.total) << c.id;
    }
    CheckTickets(a.data(), "a", 1, 112, false, &records[0]);
    CheckTickets(b.data(), "b", 1, 112, false, &records[1]);
    const SummaryCells group = SummaryOf(records, 4);
    // One dash from each of the three cells.
    EXPECT_EQ(group.minimum + group.maximum + group.total, "---");
}

TEST(PrizeCheck, FindDrawByIssueAndTheIssueInAName) {
    // Expected values are positions in this list. "123" ends both 2025123 and 2026123, and the
    // later one at position 3 is wanted. A full issue that is absent gives -2, while text that
    // fits no issue gives -1, including a number too large for 32 bits.
    const std::vector<int32_t> issues = {2025122, 2025123, 2026001, 2026123, 2026124};
    const struct {
        const char* text;
        int format;
        int expected;
    } cases[] = {
        {"123", 0, 3},     {"2025123", 0, 1},     {"123", 1, -1},      {"123", 2, -1},
        {"2026124", 0, 4}, {"2026125", 0, -2},    {"20261240", 0, -1}, {"", 0, -1},
        {"555", 0, -1},    {"9999999999", 3, -1}, {"2026001", 1, 2},   {"26001", 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindDrawByIssue(c.text, issues, c.format), c.expected) << c.text << " format " << c.format;
    // The issue stands between the two separators, and just the digits directly before the 期
    // count: the 3 of "3D" or "p3" must not be joined to them. Nothing between the separators
    // gives an empty text.
    EXPECT_EQ(IssueTextOfName("大底1-2026123期-20注", '-', '-'), "2026123");
    EXPECT_EQ(IssueTextOfName("大底1-3D2026123期-20注", '-', '-'), "2026123");
    EXPECT_EQ(IssueTextOfName("大底1", '-', '-'), "");
    EXPECT_EQ(IssueTextOfName("大底1--20注", '-', '-'), "");
    EXPECT_EQ(IssueTextOfName("x_p3 123期#1", '_', '#'), "123");
}

// Every published draw against a fixed big base, counted here from the definitions.
TEST(PrizeCheck, PublishedHistoryAgainstAnIndependentCount) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    std::ifstream in(RealDataDir() + "/fc3d.csv");
    std::array<uint8_t, 1000> flags{};
    // Every seventh number from 0 to 994 makes a base of 143 tickets.
    for (int n = 0; n < 1000; n += 7)
        flags[size_t(n)] = 1;
    std::string line;
    // The first line is read and dropped, so the count starts with the second.
    std::getline(in, line);
    int draws = 0;
    while (std::getline(in, line)) {
        std::stringstream row(line);
        std::string issue, date, numbers;
        std::getline(row, issue, ',');
        std::getline(row, date, ',');
        std::getline(row, numbers, ',');
        int d[3];
        // Rows without three numbers in the third column are left out instead of failing the test.
        if (std::sscanf(numbers.c_str(), "%d %d %d", &d[0], &d[1], &d[2]) != 3)
            continue;
        ++draws;
        const int value = d[0] * 100 + d[1] * 10 + d[2];
        std::multiset<int> drawDigits(d, d + 3);
        int straight = 0, group = 0, byPos[4] = {}, byShared[4] = {};
        for (int t = 0; t < 1000; ++t) {
            if (!flags[size_t(t)])
                continue;
            const int td[3] = {t / 100, t / 10 % 10, t % 10};
            const int pos = (td[0] == d[0]) + (td[1] == d[1]) + (td[2] == d[2]);
            // A fresh copy for each ticket, from which matched digits are removed, so a drawn
            // digit counts once: ticket 111 shares two digits with 112, not three.
            std::multiset<int> left = drawDigits;
            int shared = 0;
            for (int x : td)
                if (auto it = left.find(x); it != left.end()) {
                    // Erasing by iterator removes a single digit; erasing by value would remove
                    // its doubles too.
                    left.erase(it);
                    ++shared;
                }
            // The comparisons add 0 or 1. Three equal positions are a straight hit, and three
            // shared digits in whatever order are a group hit.
            straight += pos == 3;
            group += shared == 3;
            ++byPos[pos];
            ++byShared[shared];
        }
        BigBaseCheckRecord s, g;
        CheckTickets(flags.data(), "b", std::atoi(issue.c_str()), value, true, &s);
        CheckTickets(flags.data(), "b", std::atoi(issue.c_str()), value, false, &g);
        ASSERT_EQ(s.straightHits, straight) << issue;
        // Group hits are expected to be the same in both modes, while the lower matches go by
        // position in straight mode and by shared digits in group mode.
        ASSERT_EQ(s.groupHits, group) << issue;
        ASSERT_EQ(s.twoMatches, byPos[2]) << issue;
        ASSERT_EQ(s.oneMatch, byPos[1]) << issue;
        ASSERT_EQ(s.noMatch, byPos[0]) << issue;
        ASSERT_EQ(g.groupHits, byShared[3]) << issue;
        ASSERT_EQ(g.twoMatches, byShared[2]) << issue;
        ASSERT_EQ(g.oneMatch, byShared[1]) << issue;
        ASSERT_EQ(g.noMatch, byShared[0]) << issue;
    }
    // Makes sure the loop really compared draws; an empty or unreadable file would otherwise pass
    // without a single check.
    EXPECT_GT(draws, 1000);
}
