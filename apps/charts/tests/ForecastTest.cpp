/*
 * Checks, without opening a window, the rules that turn forecast text into numbers and back, and
 * the bookkeeping of the number chooser. Tables of cases go through one function at a time, and
 * the family picks the format: bare digits, card letters, or two-digit numbers with spaces
 * between. The chooser tests instead drive one ChooserState through a sequence of calls, so an
 * expectation there depends on the clicks and presets before it.
 */
#include "apps/charts/Forecast.h"
#include <gtest/gtest.h>

using namespace vezad;
using Strings = std::vector<std::string>;

// The typed text comes first and its other distinct orders follow: 121 leads its own list although
// 112 is smaller. The rest need not ascend, as 122 gives 221 before 212, so sorting the result
// would break the match.
TEST(ForecastNumbers, DigitVariantsFollowTheOrderOfTheCombo) {
    const struct {
        const char* text;
        Strings items;
    } cases[] = {
        {"112", {"112", "121", "211"}},
        {"121", {"121", "112", "211"}},
        {"122", {"122", "221", "212"}},
        {"123", {"123", "132", "213", "231", "312", "321"}},
        {"777", {"777"}},
        {"12", {"12", "21"}},
        {"33", {"33"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DigitVariants(c.text), c.items) << c.text;
}

// A digit cell grows by 6 for each digit, 34 for three and 46 for five, but seven digits take 60
// rather than 58 and drop from ten cells a row to eight.
TEST(ForecastNumbers, LayoutPerFamily) {
    const struct {
        uint32_t family;
        int n, cells, width;
    } cases[] = {
        {FAMILY_DIGITS, 3, 10, 34}, {FAMILY_DIGITS, 5, 10, 46}, {FAMILY_DIGITS, 6, 10, 52},
        {FAMILY_DIGITS, 7, 8, 60},  {FAMILY_BALLS, 1, 10, 40},  {FAMILY_BALLS, 2, 6, 60},
        {FAMILY_BALLS, 7, 4, 140},  {FAMILY_CARDS, 2, 10, 35},  {FAMILY_SPACED, 5, 8, 102},
    };
    for (const auto& c : cases) {
        // Low bits are set on top of the family, so LayoutOf must pick the family out of a fuller
        // value, not compare the whole of it.
        const ForecastLayout l = LayoutOf(c.family | 0x0101, c.n);
        EXPECT_EQ(l.cellsPerRow, c.cells) << std::hex << c.family << " " << c.n;
        EXPECT_EQ(l.cellWidth, c.width) << std::hex << c.family << " " << c.n;
    }
    // Spaced numbers need two characters each and a space between: 5 * 2 + 4 = 14. Digits need one
    // each.
    EXPECT_EQ(EditLimit(FAMILY_SPACED, 5), 14);
    EXPECT_EQ(EditLimit(FAMILY_DIGITS, 3), 3);
}

// A rejected text yields an error and no numbers. In the spaced family the range is judged before
// duplicates: 05 05 21 breaks both rules and reports the range. Accepted numbers keep the typed
// order, so 07 05 12 stays 7, 5, 12.
TEST(ForecastNumbers, NewNumberInputIsCheckedPerFamily) {
    const struct {
        uint32_t family;
        int n, max;
        const char* text;
        std::vector<uint8_t> numbers;
        const char* error;
    } cases[] = {
        {FAMILY_DIGITS, 3, 9, "123", {1, 2, 3}, ""},
        {FAMILY_DIGITS, 3, 9, "12", {}, "必须输入 3 个数字的预测号码！"},
        {FAMILY_DIGITS, 3, 9, "1a3", {}, "必须输入 3 个数字的预测号码！"},
        {FAMILY_CARDS, 3, 13, "AT5", {1, 10, 5}, ""},
        {FAMILY_CARDS, 3, 13, "AT", {}, "必须输入 3 个号码！"},
        {FAMILY_SPACED, 3, 20, "05 05 21", {}, "输入的号码必须在01-20之间"},
        {FAMILY_SPACED, 3, 20, "05 00 07", {}, "输入的号码必须在01-20之间"},
        {FAMILY_SPACED, 3, 20, "05 05 07", {}, "必须输入 3 个不同的号码！"},
        {FAMILY_SPACED, 3, 20, "07 05 12", {7, 5, 12}, ""},
    };
    for (const auto& c : cases) {
        const ParsedNumbers p = ParseNewNumber(c.family, c.n, c.max, c.text);
        EXPECT_EQ(p.numbers, c.numbers) << c.text;
        EXPECT_EQ(p.error, c.error) << c.text;
    }
}

// Here the count is both limit and requirement: a seventh number is refused, and five are not
// enough for OK.
TEST(NumberChooser, SeveralNumbersStopAtTheCount) {
    ChooserState s(6, 33);
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(s.Click(n));
    EXPECT_TRUE(s.OkEnabled());
    EXPECT_FALSE(s.Click(7)); // the seventh stays unchecked
    EXPECT_FALSE(s.IsChecked(7));
    EXPECT_TRUE(s.OkEnabled());
    EXPECT_FALSE(s.Click(34)); // beyond the highest number: no button
    // A click on a checked number unchecks it, which leaves five.
    s.Click(3);
    EXPECT_FALSE(s.OkEnabled());
    EXPECT_EQ(s.OkError(), "必须选择 6 个号码！");
    s.Clear();
    EXPECT_FALSE(s.ClearEnabled());
    EXPECT_EQ(s.Checked(), 0);
}

// A count of 1 means one or more: with three numbers preset, a fourth is still accepted.
TEST(NumberChooser, OneOrMoreTakesPresetsAndCollectsAscending) {
    ChooserState s(1, 16);
    EXPECT_EQ(s.OkError(), "请选择1个或多个号码！");
    // The 0 ends the list, so three numbers are taken from the 64 bytes.
    uint8_t sel[64] = {9, 2, 16, 0};
    s.Preset(sel);
    EXPECT_EQ(s.Checked(), 3);
    EXPECT_TRUE(s.ClearEnabled());
    EXPECT_TRUE(s.Click(5));
    uint8_t out[64];
    s.Collect(out);
    // out starts uninitialized, so the fifth element shows that Collect writes the closing 0
    // itself.
    EXPECT_EQ(std::vector<uint8_t>(out, out + 5), (std::vector<uint8_t>{2, 5, 9, 16, 0}));
    // 255 lies above the highest number, 16, and checks nothing. The count of 0 also shows that
    // Preset drops the four earlier checks instead of adding to them.
    uint8_t none[64] = {255};
    s.Preset(none);
    EXPECT_EQ(s.Checked(), 0);
}

// Each row runs both ways, so the two functions must undo each other. An empty cell is -1, which
// keeps it apart from the digit 0.
TEST(ForecastNumbers, StripCellTextsAndValuesPerFamily) {
    const struct {
        uint32_t family;
        int value;
        const char* text;
    } cases[] = {
        {FAMILY_DIGITS, 0, "0"},  {FAMILY_DIGITS, 7, "7"},   {FAMILY_CARDS, 1, "A"},  {FAMILY_CARDS, 9, "9"},
        {FAMILY_CARDS, 10, "T"},  {FAMILY_CARDS, 11, "J"},   {FAMILY_CARDS, 12, "Q"}, {FAMILY_CARDS, 13, "K"},
        {FAMILY_SPACED, 5, "05"}, {FAMILY_SPACED, 20, "20"}, {FAMILY_DIGITS, -1, ""}, {FAMILY_CARDS, -1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripText(c.family | 0x0101, c.value), c.text) << std::hex << c.family << " " << c.value;
        EXPECT_EQ(StripValue(c.family | 0x0101, c.text), c.value) << std::hex << c.family << " " << c.text;
    }
}

// A choice's id is 2000 plus its value, not its place in the menu: cards start at 1, so A is 2001
// and K, value 13, is 2013.
TEST(ForecastNumbers, StripMenuChoicesPerFamily) {
    auto ids = [](const std::vector<StripChoice>& choices) {
        std::vector<unsigned> out;
        for (const auto& c : choices)
            out.push_back(c.id);
        return out;
    };
    auto texts = [](const std::vector<StripChoice>& choices) {
        Strings out;
        for (const auto& c : choices)
            out.push_back(c.text);
        return out;
    };
    const auto digits = StripChoices(FAMILY_DIGITS, 0, 9);
    EXPECT_EQ(ids(digits),
              (std::vector<unsigned>{2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009}));
    EXPECT_EQ(texts(digits).front(), "0");
    const auto cards = StripChoices(FAMILY_CARDS, 1, 13);
    EXPECT_EQ(texts(cards), (Strings{"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"}));
    EXPECT_EQ(ids(cards).front(), 2001u);
    EXPECT_EQ(ids(cards).back(), 2013u);
    const auto spaced = StripChoices(FAMILY_SPACED, 1, 20);
    ASSERT_EQ(spaced.size(), 20u);
    EXPECT_EQ(spaced.front().text, "01");
    EXPECT_EQ(spaced.back().id, 2020u);
    EXPECT_EQ(spaced.back().text, "20");
}

// A text gives all n numbers or none: four digits where five are needed yield an empty list, not a
// partial one.
TEST(ForecastNumbers, StripNumbersOfAListCell) {
    using Bytes = std::vector<uint8_t>;
    EXPECT_EQ(StripNumbersOf(FAMILY_DIGITS, 5, "12345"), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(StripNumbersOf(FAMILY_DIGITS, 5, "1234"), Bytes{});
    EXPECT_EQ(StripNumbersOf(FAMILY_DIGITS, 5, ""), Bytes{}) << "an empty cell clears the strip";
    EXPECT_EQ(StripNumbersOf(FAMILY_CARDS, 4, "AT9K"), (Bytes{1, 10, 9, 13}));
    EXPECT_EQ(StripNumbersOf(FAMILY_SPACED, 3, "05 12 20"), (Bytes{5, 12, 20}));
    EXPECT_EQ(StripNumbersOf(FAMILY_SPACED, 3, "05 12"), Bytes{});
    EXPECT_EQ(StripNumbersOf(FAMILY_BALLS, 6, "01 02 03 04 05 06"), Bytes{}) << "balls have no strip";
}
