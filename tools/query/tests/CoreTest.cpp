// The computations of the query windows on small hand-made cases.
#include "tools/query/QueryCore.h"
#include <gtest/gtest.h>

using namespace query;

// Checks the query functions without a window or host: table layouts, repeat counts, row marks,
// input parsing, pattern search, omission figures and the advanced file header. Each test feeds
// literal values whose answers can be worked out by hand, so a failure points at one function. The
// tests share no state and can run in any order. Refused input shows up as false, -1 or -2, in the
// ball list parser together with a message.
TEST(QueryTable, ColumnLayoutsPerLotteryAndFamily) {
    const TableLayout fc3d = LayoutFor(kTestNumberLottery, kFamilyDigits, 3, 4);
    EXPECT_EQ(fc3d.fixedCaptions,
              (std::vector<std::string>{"序号", "开奖期号", "机", "球", "试机号", "开奖号", "单次", "组次"}));
    EXPECT_EQ(fc3d.drawColumn, 5);
    EXPECT_EQ(fc3d.firstConditionColumn, 8);
    EXPECT_EQ(fc3d.columnCount, 12);

    const TableLayout ball = LayoutFor(0x12001070, kFamilyBall, 6, 0);
    EXPECT_EQ(ball.fixedCaptions, (std::vector<std::string>{"序号", "开奖期号", "开奖号"}));
    EXPECT_EQ(ball.drawColumn, 2);
    EXPECT_EQ(ball.firstConditionColumn, 3);
    EXPECT_EQ(ball.columnCount, 3) << "an empty order leaves the fixed columns only";

    const TableLayout pl3 = LayoutFor(0x11000240, kFamilyDigits, 3, 1);
    EXPECT_EQ(pl3.drawColumn, 2);
    EXPECT_EQ(pl3.firstConditionColumn, 5);
    const TableLayout pl5 = LayoutFor(0x11000250, kFamilyDigits, 5, 1);
    EXPECT_EQ(pl5.firstConditionColumn, 3) << "the count columns only for three numbers";
}

TEST(QueryTable, StraightAndBoxCounts) {
    // Add takes the number as drawn and its sorted form and returns both running counts, this call
    // included. 321 is new as drawn but the second of box 123, hence (1, 2); the next 123 makes it
    // (2, 3).
    RepeatCounter c;
    EXPECT_EQ(c.Add(123, 123), std::make_pair(1, 1));
    EXPECT_EQ(c.Add(321, 123), std::make_pair(1, 2));
    EXPECT_EQ(c.Add(123, 123), std::make_pair(2, 3));
}

// The arguments are the row count, the first rows of the results, the rows per answer, and the
// rows before and after. A result row is marked 2, a row around it 1 and the rest 0; where they
// overlap, 2 wins.
TEST(QueryResults, RowMarks) {
    // rowsBefore 2, rowsAfter 1 around row 0: nothing above row 0.
    EXPECT_EQ(MarkRows(5, {0}, 1, 2, 1), (std::vector<int>{2, 1, 0, 0, 0}));
    // Two results two rows apart with rowsAfter 5: the second stays a result row.
    EXPECT_EQ(MarkRows(8, {1, 3}, 1, 0, 5), (std::vector<int>{0, 2, 1, 2, 1, 1, 1, 1}));
    // A three-row answer with one row before and after, cut at the end of the table.
    EXPECT_EQ(MarkRows(6, {3}, 3, 1, 1), (std::vector<int>{0, 0, 1, 2, 2, 2}));
}

TEST(QueryInput, CardAlphabet) {
    EXPECT_EQ(CharToCardValue('5'), 5);
    // The cast compares the wildcard as a byte, so the check for 255 holds even if the value comes
    // back signed.
    EXPECT_EQ(uint8_t(CharToCardValue('*')), 255);
    EXPECT_EQ(CharToCardValue('K'), 13);
    EXPECT_EQ(CharToCardValue('A'), 1);
    EXPECT_EQ(CharToCardValue('T'), 10);
}

TEST(QueryInput, ThreeDigitWildcards) {
    std::array<bool, 1000> map{};
    // Lists the numbers set in the one map that all cases below share. BuildTriMap therefore has
    // to clear old entries: 123 alone must remain after the 54 numbers of the box case.
    auto covered = [&map] {
        std::vector<int> v;
        for (int i = 0; i < 1000; ++i)
            if (map[size_t(i)])
                v.push_back(i);
        return v;
    };
    ASSERT_TRUE(BuildTriMap("1*3", false, map));
    EXPECT_EQ(covered(), (std::vector<int>{103, 113, 123, 133, 143, 153, 163, 173, 183, 193}));
    ASSERT_TRUE(BuildTriMap("1*3", true, map));
    const std::vector<int> box = covered();
    for (int n : {103, 130, 301, 310, 311, 131, 113, 193, 391, 913})
        EXPECT_TRUE(map[size_t(n)]) << n;
    // Numbers holding a 1, a 3 and one further digit: eight other digits with 6 orders each make
    // 48, and a second 1 or a second 3 adds 3 orders each, so 54.
    EXPECT_EQ(box.size(), 54u);
    // Input is taken in groups of three. Groups of only stars add nothing, and the leftover 4 of
    // "1234" is ignored; with no usable group, as in "***" or "12", the call returns false.
    ASSERT_TRUE(BuildTriMap("******123", false, map));
    EXPECT_EQ(covered(), std::vector<int>{123});
    ASSERT_TRUE(BuildTriMap("1234", false, map));
    EXPECT_EQ(covered(), std::vector<int>{123});
    EXPECT_FALSE(BuildTriMap("***", false, map));
    EXPECT_FALSE(BuildTriMap("12", false, map));
    // The test number sits in the last three bytes: 9, 7, 1 gives 971. Bytes of 0xFF mean there is
    // none, and the result is -1.
    const uint8_t withTest[8] = {1, 2, 3, 1, 1, 9, 7, 1};
    const uint8_t noTest[8] = {1, 2, 3, 1, 1, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(TestNumberOf(withTest), 971);
    EXPECT_EQ(TestNumberOf(noTest), -1);
}

TEST(QueryInput, BallLists) {
    std::vector<int> v;
    std::string message;
    // The arguments after the text are the largest count allowed and the lowest and highest
    // number. The list comes back sorted, whatever the order typed.
    ASSERT_TRUE(ParseBallList("05 33 07", 6, 1, 33, v, message));
    EXPECT_EQ(v, (std::vector<int>{5, 7, 33}));
    EXPECT_EQ(BallListText(v), "05 07 33");
    ASSERT_TRUE(ParseBallList("1 2 3", 6, 1, 33, v, message));
    EXPECT_EQ(v, std::vector<int>{12}) << "digits go in pairs; the last single digit is ignored";
    EXPECT_FALSE(ParseBallList("05 34", 6, 1, 33, v, message));
    EXPECT_EQ(message, "输入的号码必须在01到33之间。请重新输入。");
    EXPECT_FALSE(ParseBallList("01 02 03", 2, 1, 16, v, message));
    EXPECT_EQ(message, "输入的号码总数不能超过2个。");
    // A single digit makes no pair, so the list stays empty and the message asks for at least one
    // number.
    EXPECT_FALSE(ParseBallList("7", 6, 1, 33, v, message));
    EXPECT_EQ(message, "必须至少输入1个号码进行查询。");

    const uint8_t draw[7] = {2, 5, 7, 12, 28, 33, 3};
    EXPECT_TRUE(ContainsAll(draw, 6, {5, 7, 33}));
    // Only the first six bytes are searched, so the 3 in the seventh does not count as a drawn
    // number.
    EXPECT_FALSE(ContainsAll(draw, 6, {5, 3}));
    // With one extra number the list holds alternatives, and a single hit is enough.
    EXPECT_TRUE(MatchExtra(draw, 6, 1, {1, 3}));
    EXPECT_FALSE(MatchExtra(draw, 6, 1, {4}));
    const uint8_t two[7] = {1, 2, 3, 4, 5, 4, 11};
    // With two extra numbers both listed ones must be present, in either order: {11, 4} fits 4 and
    // 11, while {4, 12} fails on the 12.
    EXPECT_TRUE(MatchExtra(two, 5, 2, {11, 4}));
    EXPECT_FALSE(MatchExtra(two, 5, 2, {4, 12}));
}

TEST(QueryInput, PositionsAndSymbols) {
    const std::vector<int> cards = SymbolsOf("a*k");
    EXPECT_EQ(cards, (std::vector<int>{1, 255, 13}));
    const uint8_t ace[3] = {1, 9, 13}, other[3] = {2, 9, 13};
    EXPECT_TRUE(MatchByPosition(ace, 3, cards));
    EXPECT_FALSE(MatchByPosition(other, 3, cards));
    const uint8_t oneOne[3] = {1, 5, 1}, oneOnly[3] = {1, 5, 2};
    // Each drawn symbol can answer for one typed symbol only, so "11" needs two ones in the draw.
    EXPECT_TRUE(MatchAnyPosition(oneOne, 3, SymbolsOf("11")));
    EXPECT_FALSE(MatchAnyPosition(oneOnly, 3, SymbolsOf("11")));
    std::vector<int> pairs;
    // Returns the number of distinct entries: the second 05 is dropped and * is kept as 255. One
    // number outside 1 to 20 makes the whole list fail with -1.
    EXPECT_EQ(ParsePairList("05 * 11 05", 20, pairs), 3);
    EXPECT_EQ(pairs, (std::vector<int>{5, 255, 11}));
    EXPECT_EQ(ParsePairList("05 21", 20, pairs), -1);
    EXPECT_EQ(ParsePairList("00", 20, pairs), -1);
}

TEST(QueryInput, IssueAndDateWildcards) {
    EXPECT_TRUE(MatchIssue("2024***", 2024123, 7));
    EXPECT_FALSE(MatchIssue("2024***", 2023123, 7));
    EXPECT_TRUE(MatchIssue("", 5, 0)) << "with no issue digits every draw answers";
    // The last argument is the issue width: issue 1 at width 7 is compared as 0000001.
    EXPECT_TRUE(MatchIssue("0000**1", 1, 7)) << "issues are zero-padded";
    EXPECT_TRUE(MatchDate("****0229", 20240229));
    EXPECT_TRUE(MatchDate("****0229", 20080229));
    EXPECT_FALSE(MatchDate("****0229", 20240228));
    EXPECT_TRUE(MatchDate("2024**01", 20241101));
}

TEST(FeatureString, SelectionAndPatterns) {
    // Rows 1 and 3 selected: position 2 is "*".
    const std::vector<int> values = {5, 1, 9, 2, 1, 7, 2, 1, 3, 2};
    // The selection becomes the pattern 1, *, 2, and the result holds the start index of each
    // match. The starts 1, 4 and 7 read 1 9 2, 1 7 2 and 1 3 2, so the selected place itself is
    // among them.
    EXPECT_EQ(FindSelectionPattern(values, {1, 3}), (std::vector<int>{1, 4, 7}));
    // The last row alone finds every draw with its value.
    EXPECT_EQ(FindSelectionPattern(values, {9}), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(FindPattern(values, {1, kAnyValue, 2}), (std::vector<int>{1, 4, 7}));
    // A pattern of length 2 has 10 - 2 + 1 = 9 possible starts in ten values.
    EXPECT_EQ(FindPattern(values, {kAnyValue, kAnyValue}).size(), values.size() - 1)
        << "a pattern of only * matches every start";
    EXPECT_TRUE(FindPattern(values, {4}).empty());
}

TEST(StateTable, Figures) {
    // The hits at indexes 1 and 4 close gaps of 1 and 2 misses, giving the largest omission 2 and
    // the average 3 / 2 = 1.5. The three misses at the end are the current omission and enter
    // neither figure.
    const StateFigures f = ComputeFigures({0, 1, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(f.currentOmission, 3);
    EXPECT_EQ(f.maxOmission, 2);
    EXPECT_DOUBLE_EQ(f.averageOmission, 1.5);
    EXPECT_EQ(f.hitCount, 2);
    EXPECT_DOUBLE_EQ(f.hitRatio * 100, 25.0);
    // Without a hit no gap is ever closed: the largest and average omissions stay 0, and all four
    // draws count as current.
    const StateFigures none = ComputeFigures({0, 0, 0, 0});
    EXPECT_EQ(none.currentOmission, 4);
    EXPECT_EQ(none.maxOmission, 0);
    EXPECT_DOUBLE_EQ(none.averageOmission, 0);
    EXPECT_EQ(none.hitCount, 0);
    EXPECT_EQ(ComputeFigures({0, 0, 1}).currentOmission, 0);
    EXPECT_EQ(StateTableRows(100), 4);
    EXPECT_EQ(StateTableRows(30), 1) << "a short grid keeps one row";
    EXPECT_EQ(StateTableRows(0), 1);
}

TEST(VerticalRepeats, BigSmallRun) {
    // 大 大 小 大 大 大: repeats in draws 2, 5 and 6.
    const char* values[6] = {"大", "大", "小", "大", "大", "大"};
    RepeatStats s;
    // Starts at 1 because the first draw has no predecessor to repeat.
    for (int q = 1; q < 6; ++q)
        s.Step(std::string(values[q]) == values[q - 1]);
    EXPECT_EQ(s.repeats, 3u);
    EXPECT_EQ(s.currentOmission, 0u);
    // Three of the six draws are no repeats, the first one among them, and 3 / 3 gives 1.0. With
    // no repeats at all, the average below is 0 and not a division by zero.
    EXPECT_FLOAT_EQ(s.Average(6), 1.0f);
    EXPECT_EQ(s.maxOmission, 2u);
    EXPECT_EQ(s.maxRun, 1u);
    EXPECT_EQ(s.currentRun, 2u) << "the open run is not folded into the largest";
    RepeatStats never;
    for (int q = 1; q < 5; ++q)
        never.Step(false);
    EXPECT_EQ(never.currentOmission, 4u);
    EXPECT_FLOAT_EQ(never.Average(5), 0.0f);
}

TEST(AdvancedFile, HeaderBytes) {
    const std::vector<uint8_t> bytes = AdvancedHeader({0, 1, 0});
    const std::vector<uint8_t> expected = {'S', 'Q', 'A', 'F', 'I', 'L', 'E', 0, 1, 0,
                                           0,   0,   3,   0,   0,   0,   0,   1, 0};
    EXPECT_EQ(bytes, expected);
    // The reader returns the number of entries, 3. They take one byte each after 16 bytes of
    // header, so the full length is 19, and a length of 18 cuts off the last entry.
    EXPECT_EQ(ReadAdvancedHeader(bytes.data(), int64_t(bytes.size())), 3);
    EXPECT_EQ(ReadAdvancedHeader(bytes.data(), 18), -1) << "a count beyond the file is refused";
    std::vector<uint8_t> bad = bytes;
    bad[8] = 2;
    EXPECT_EQ(ReadAdvancedHeader(bad.data(), int64_t(bad.size())), -2);
    bad = bytes;
    // Byte 15 is the highest byte of the count, which is stored low byte first, so 0x80 there sets
    // the sign bit.
    bad[15] = 0x80;
    EXPECT_EQ(ReadAdvancedHeader(bad.data(), int64_t(bad.size())), -1) << "a negative count is refused";
}
