/*
 * Checks how tickets are compared with a draw, one at a time and summed over a whole set. The
 * first test takes tickets whose hits can be counted by hand. The second turns a table of
 * published draws into one text, loads it as a set, and compares the summary with a count made
 * here from the same rows without using the set.
 */
#include "components/codedata/PrizeCheck.h"
#include "components/codedata/tests/FakeLottery.h"
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include "testing/RealDraws.h"

namespace {
using Rec = std::vector<uint8_t>;

TEST(PrizeCheck, HitsPerTicket) {
    struct Row {
        const char* name;
        FakeLottery lottery;
        int extraCount;
        Rec ticket, draw;
        int drawMain, drawExtra;
        int main, extra, group;
    };
    // The last three numbers are the expected main, extra and group hits. Digits count by
    // position: 321 against 123 agrees only in the middle, so main is 1, while the group count
    // ignores order and gives 3. For 112 against 122 the group count is 2, because the single 1
    // and the single 2 of the ticket and draw pair off once each. Balls count wherever they stand,
    // and in these rows the group count is nonzero only for three digits.
    const Row rows[] = {
        {"three digits, straight", FakeLottery::Digits(3), 0, {1, 2, 3}, {1, 2, 3}, 3, 0, 3, 0, 3},
        {"three digits, group only", FakeLottery::Digits(3), 0, {3, 2, 1}, {1, 2, 3}, 3, 0, 1, 0, 3},
        {"three digits, pair counted once", FakeLottery::Digits(3), 0, {1, 1, 2}, {1, 2, 2}, 3, 0, 2, 0, 2},
        {"five digits by position",
         FakeLottery::Digits(5),
         0,
         {1, 2, 3, 4, 5},
         {1, 0, 3, 0, 5},
         5,
         0,
         3,
         0,
         0},
        {"balls with the blue ball",
         FakeLottery::Balls(6, 33, 1, 16),
         1,
         {1, 2, 3, 4, 5, 6, 7},
         {2, 4, 6, 8, 10, 12, 7},
         6,
         1,
         3,
         1,
         0},
        {"compound ticket",
         FakeLottery::Balls(6, 33),
         0,
         {1, 2, 3, 4, 5, 6, 7, 8},
         {3, 5, 7, 9, 11, 13},
         6,
         0,
         3,
         0,
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        FakeLottery lottery = row.lottery;
        CodeSet set(&lottery);
        // The main count comes from the ticket, not the lottery, which lets the compound row hold
        // 8 numbers in a game of 6.
        ASSERT_TRUE(set.Create(0, int(row.ticket.size()) - row.extraCount, row.extraCount, nullptr));
        set.AddRecord(row.ticket.data(), false);
        PrizeCheck::Hits h = PrizeCheck::Check(set, 0, row.draw.data(), row.drawMain, row.drawExtra);
        EXPECT_EQ(h.main, row.main);
        EXPECT_EQ(h.extra, row.extra);
        EXPECT_EQ(h.group, row.group);
    }
}


// Every published double-colour-ball draw as a ticket, checked against the latest draw, with the
// hit classes counted independently here.
TEST(PrizeCheck, PublishedDrawsAgainstTheLatest) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    std::ifstream in(realdata::Path("ssq.csv"));
    std::string line, text;
    std::vector<std::pair<std::set<int>, int>> draws;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string issue, date, numbers, extra;
        std::getline(fields, issue, ',');
        std::getline(fields, date, ',');
        std::getline(fields, numbers, ',');
        std::getline(fields, extra, ',');
        // Rebuilds each row in the form the set reads, main balls, a plus sign, the extra ball,
        // one ticket a line.
        text += numbers + "+" + extra + "\r\n";
        std::stringstream n(numbers);
        std::set<int> balls;
        for (int v; n >> v;)
            balls.insert(v);
        draws.emplace_back(balls, std::atoi(extra.c_str()));
    }
    ASSERT_GT(draws.size(), 3000u);
    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet set(&ssq);
    ASSERT_TRUE(set.Create(0, 0, 1, nullptr));
    // One record per row is required; a skipped or merged row would upset the class counts below.
    ASSERT_EQ(set.LoadText(text.c_str(), false, false, true), int(draws.size()));
    // The last row is taken as the latest draw, so the table has to run from oldest to newest.
    const auto& latest = draws.back();
    // std::set iterates in ascending order, which gives the six main balls sorted; the blue ball
    // follows as the seventh byte.
    Rec draw(latest.first.begin(), latest.first.end());
    draw.push_back(uint8_t(latest.second));
    std::map<std::pair<int, int>, int> expected;
    for (const auto& [balls, blue] : draws) {
        int common = 0;
        for (int b : balls)
            common += int(latest.first.count(b));
        ++expected[{common, blue == latest.second ? 1 : 0}];
    }
    auto classes = PrizeCheck::Summarize(set, draw.data(), 6, 1);
    // Only classes that occur are counted, so the summary may not list empty ones. This check
    // comes before the loop because looking up an unknown class there would insert it with 0.
    ASSERT_EQ(classes.size(), expected.size());
    for (size_t i = 0; i < classes.size(); ++i) {
        EXPECT_EQ(classes[i].tickets, (expected[{classes[i].main, classes[i].extra}]));
        if (i) {
            // The comparison is strict, so a class listed twice fails as well as one out of order.
            EXPECT_TRUE(std::make_pair(classes[i - 1].main, classes[i - 1].extra) >
                        std::make_pair(classes[i].main, classes[i].extra))
                << "best class first";
        }
    }
    EXPECT_EQ(classes.front().label, "中6+1") << "the latest draw is among the tickets";
}
} // namespace
