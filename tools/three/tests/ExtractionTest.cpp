/*
 * Tests how conditions are drawn from a big base, a set of flagged three-digit numbers that is
 * either fixed or killed. The tests follow the text from its making in DigitPatternText to its
 * rewriting as star patterns, and then check the cells built from value tables. The expected texts
 * show the contrast: a fixed base names what its numbers have in common, a killed one what they
 * leave out.
 */
#include "tools/three/ConditionExtract.h"
#include <gtest/gtest.h>

namespace {
ExtractBigBase Base(std::initializer_list<int> numbers, bool fix) {
    ExtractBigBase b;
    for (int n : numbers)
        b.flags[n] = 1;
    b.fix = fix ? 1 : 0;
    return b;
}
// There are 55 digit pairs when order is ignored and doubles count; without 12, 13 and 23, the
// pairs within 123, 52 remain.
std::string Kill52Pairs() {
    std::string s;
    for (int a = 0; a < 10; ++a)
        for (int b = a; b < 10; ++b)
            if (!(a == 1 && b == 2) && !(a == 1 && b == 3) && !(a == 2 && b == 3)) {
                char p[4];
                std::snprintf(p, sizeof p, "%d%d ", a, b);
                s += p;
            }
    return s;
}
} // namespace

TEST(DigitPatternText, BankerDigitsOfOneNumber) {
    const ExtractBigBase fix = Base({123}, true), kill = Base({123}, false);
    // The rows refer to fix and kill instead of copying them, so both must outlive the table.
    const struct {
        const char* name;
        uint16_t sub;
        const ExtractBigBase& base;
        std::string expected;
    } rows[] = {
        {"fix by position", 0x101, fix, "百:1; 十:2; 个:3; "},
        {"fix position pairs", 0x501, fix, "百十:12; 百个:13; 十个:23; "},
        {"fix any digit of three", 0x601, fix, ""},
        {"fix any pair of three", 0x201, fix, ""},
        {"kill by position", 0x101, kill, "百:023456789; 十:013456789; 个:012456789; "},
        {"kill any digit", 0x601, kill, "0456789"},
        {"kill any pair", 0x201, kill, Kill52Pairs()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DigitPatternText(FCID_THREE_BANKER, row.sub, row.base), row.expected);
    }
    const std::string pairs = DigitPatternText(FCID_THREE_BANKER, 0x501, kill);
    EXPECT_EQ(pairs.substr(0, 13), "百十:00 01 02");
    // Each label takes 5 bytes, two characters of two bytes and a colon. Of 100 ordered pairs the
    // one in 123 is missing, which leaves 99 of 3 bytes each, so the whole is 3 * 304 = 912 bytes.
    EXPECT_EQ(pairs.size(), 3 * (5 + 99 * 3 + 2)) << "99 pairs per position pair, each section ending \"; \"";
}

// With 111 the choice is unique, one digit and one pair, so the two forms that stay empty for 123
// now give a text.
TEST(DigitPatternText, TripleDigitNumber) {
    const ExtractBigBase b = Base({111}, true);
    EXPECT_EQ(DigitPatternText(FCID_THREE_BANKER, 0x601, b), "1");
    EXPECT_EQ(DigitPatternText(FCID_THREE_BANKER, 0x201, b), "11 ");
}

TEST(DigitPatternText, NumberGroupsTakeTheRarerCount) {
    EXPECT_EQ(DigitPatternText(FCID_THREE_CODE_GROUP, 0x101, Base({123}, true)), "123");
    ExtractBigBase odd;
    for (int h : {1, 3, 5})
        for (int t : {1, 3, 5})
            for (int u : {1, 3, 5})
                odd.flags[h * 100 + t * 10 + u] = 1;
    EXPECT_EQ(DigitPatternText(FCID_THREE_CODE_GROUP, 0x201, odd), "135");
    ExtractBigBase six;
    for (int h = 0; h < 6; ++h)
        for (int t = 0; t < 6; ++t)
            for (int u = 0; u < 6; ++u)
                six.flags[h * 100 + t * 10 + u] = 1;
    // The 216 numbers use the digits 0 to 5 alone; the text names the four digits that none of
    // them contains.
    EXPECT_EQ(DigitPatternText(FCID_THREE_CODE_GROUP, 0x301, six), "6789");
    EXPECT_EQ(DigitPatternText(FCID_THREE_CODE_GROUP, 0x101, Base({123, 124, 456}, false)), "")
        << "three distinct counts";
}

TEST(TransferPatternText, PositionsBecomeStarPatterns) {
    // Each digit becomes a pattern of its own with stars at the other two positions, so "07" for
    // the tens yields two. Text without position labels passes through unchanged, as the last case
    // shows.
    EXPECT_EQ(TransferPatternText(0x101, "百:1; 十:2; 个:3; "), "1** *2* **3 ");
    EXPECT_EQ(TransferPatternText(0x501, "百十:12; 百个:13; 十个:23; "), "12* 1*3 *23 ");
    EXPECT_EQ(TransferPatternText(0x101, "十:07; "), "*0* *7* ");
    EXPECT_EQ(TransferPatternText(0x601, "0456789"), "0456789");
}

TEST(ExtractionCell, FixNamesTheOneValueKillNamesTheOthers) {
    ValueItem table[3] = {};
    const char* names[3] = {"小", "中", "大"};
    for (int i = 0; i < 3; ++i) {
        table[i].value = i;
        std::snprintf(table[i].name, sizeof table[i].name, "%s", names[i]);
    }
    ExtractionResult r = CellFromValues({1}, table, 3, true);
    EXPECT_EQ(r.text, "中");
    EXPECT_EQ(r.values, std::vector<uint32_t>{1});
    // A fixed base gives a text only when it takes a single value.
    EXPECT_EQ(CellFromValues({0, 1}, table, 3, true).text, "") << "a fixed base taking two values";
    r = CellFromValues({1}, table, 3, false);
    EXPECT_EQ(r.text, "小 大 ");
    EXPECT_EQ(r.values, (std::vector<uint32_t>{0, 2}));
    // A killed base that takes all the values leaves none to name; taking no value at all gives an
    // empty text too.
    EXPECT_EQ(CellFromValues({0, 1, 2}, table, 3, false).text, "") << "every value taken";
    EXPECT_EQ(CellFromValues({}, table, 3, false).text, "");
}
