/*
 * Checks how a CodeSet writes tickets as text and how it reads text back into tickets. A
 * FakeLottery supplies the number ranges and separators; Make fills a set from literal records,
 * and Texts joins a set's records into one string for comparison. The set keeps a pointer to its
 * lottery, so several tests change the lottery after building the set and expect the next call to
 * see the change. The lottery must therefore outlive the set. Text that makes no ticket is
 * expected to be dropped, while an append of other counts is refused as a whole.
 */
#include "components/codedata/tests/FakeLottery.h"
#include <gtest/gtest.h>

namespace {
using Rec = std::vector<uint8_t>;

// Joins the records with a bar in set order, so one string comparison checks count, order and
// content together. The null argument asks for the full ticket instead of a projection; an empty
// set gives an empty string.
std::string Texts(CodeSet& set) {
    std::string out;
    for (int i = 0; i < set.Count(); ++i)
        out += (i ? "|" : "") + std::string(set.RecordText(i, nullptr));
    return out;
}

// The main count is the width of the first record less the extra count, so the list must not be
// empty and its records should share one width. For example, seven numbers with extraCount 1 make
// a 6+1 set.
CodeSet Make(FakeLottery& lottery, std::vector<Rec> records, int extraCount = 0) {
    CodeSet set(&lottery);
    EXPECT_TRUE(set.Create(0, int(records[0].size()) - extraCount, extraCount, nullptr));
    for (const Rec& r : records)
        set.AddRecord(r.data(), false);
    return set;
}

TEST(Text, TicketsPerLineAndSeparators) {
    FakeLottery digits = FakeLottery::Digits(3);
    digits.hasCodeFormat = true;
    digits.codeFormat = {" ", "", "+"};
    CodeSet set = Make(digits, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    // The first argument is the number of tickets on a line. With 2, the third ticket starts a new
    // line; with 0 below, no line is broken.
    EXPECT_EQ(set.Text(2, 1), "123 456\r\n789");
    EXPECT_EQ(set.Text(0, 1), "123 456 789");
    EXPECT_EQ(set.Text(1, 1), "123\r\n456\r\n789") << "no CR LF after the last";
    digits.codeFormat = {"; ", "-", "+"};
    // The new separators are loaded again before the text is written: "-" now stands between
    // numbers and "; " between tickets.
    set.LoadFormat(CODEFORMAT_EDITOR);
    EXPECT_EQ(set.Text(0, 1), "1-2-3; 4-5-6; 7-8-9");

    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet balls = Make(ssq, {{1, 2, 3, 4, 5, 6, 7}, {10, 11, 12, 13, 14, 33, 16}}, 1);
    EXPECT_EQ(balls.Text(0, 1), "01 02 03 04 05 06+07,10 11 12 13 14 33+16")
        << "the defaults of the ball family";
    // An entry lists zero-based positions, and the text follows the entry's order, not the
    // ticket's: position 5 of the second ticket is 33 and position 0 is 10.
    const std::vector<uint8_t> entry = Entry({5, 0});
    EXPECT_STREQ(balls.RecordText(1, entry.data()), "33 10");

    FakeLottery cards = FakeLottery::Cards(3);
    CodeSet hands = Make(cards, {{1, 10, 13}, {2, 11, 12}});
    EXPECT_EQ(hands.Text(0, 1), "ATK 2JQ");
}

TEST(Text, MarkerLine) {
    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet set = Make(ssq, {{1, 2, 3, 4, 5, 6, 7}}, 1);
    const std::string marker = CodeSet::MarkerText();
    // The eight digits hold main x 256 + extra, here 6 x 256 + 1 = 1537.
    EXPECT_EQ(set.MarkerLine(), marker + "00001537") << "6 + 1 numbers";
    ssq.playTypeSet = true;
    EXPECT_EQ(set.MarkerLine(), "") << "not while a play type is set";
    ssq.playTypeSet = false;
    ssq.codeType = 1;
    EXPECT_EQ(set.MarkerLine(), "") << "only in code type 0";
    ssq.codeType = 0;
    CodeSet projected(&ssq);
    const std::vector<uint8_t> entry = Entry({0, 1});
    ASSERT_TRUE(projected.Create(0, 0, 0, entry.data()));
    EXPECT_EQ(projected.MarkerLine(), "") << "not for a set made with a play type";
    FakeLottery digits = FakeLottery::Digits(3);
    CodeSet three = Make(digits, {{1, 2, 3}});
    EXPECT_EQ(three.MarkerLine(), "") << "a digit lottery of one code type";
    digits.codeTypeCount = 2;
    // Now that the lottery has two code types the same set gives a marker: 3 x 256 + 0 = 768.
    EXPECT_EQ(three.MarkerLine(), marker + "00000768");
}

TEST(Text, NumberFileRoundTrip) {
    FakeLottery ssq = FakeLottery::Balls(6, 33, 1, 16);
    CodeSet set = Make(ssq, {{1, 2, 3, 4, 5, 6, 7}, {3, 9, 17, 21, 28, 33, 12}, {1, 2, 3, 4, 5, 6, 8}}, 1);
    const std::string file = set.MarkerLine() + "\r\n" + set.Text(2, 1);
    CodeSet read(&ssq);
    ASSERT_TRUE(read.Create(0, 0, 0, nullptr));
    EXPECT_EQ(read.ExtraCount(), 0);
    // The file is seven numbers wide while the set was created without extras, so three tickets
    // come out only if the marker's counts are applied before the body is cut up.
    ASSERT_EQ(read.LoadText(file.c_str(), false, false, false), 3);
    EXPECT_EQ(read.MainCount(), 6);
    EXPECT_EQ(read.ExtraCount(), 1) << "the marker sets the counts";
    EXPECT_EQ(Records(read), Records(set));
    // Appending text of other counts would mix record widths: refused, set kept.
    CodeSet other(&ssq);
    ASSERT_TRUE(other.Create(0, 0, 0, nullptr));
    // A quiet load without a marker uses the set's own 6+0 counts. That leaves a six-wide ticket
    // in the set, to which the seven-wide file cannot be appended.
    ASSERT_EQ(other.LoadText("01 02 03 04 05 06", false, false, true), 1);
    EXPECT_EQ(other.LoadText(file.c_str(), true, false, true), -1);
    EXPECT_EQ(other.Count(), 1);
    // A marker with impossible counts is not believed; a marker without its body gives nothing.
    const std::string bad = std::string(CodeSet::MarkerText()) + "99999999\r\n01 02 03 04 05 06";
    EXPECT_EQ(other.LoadText(bad.c_str(), false, false, true), 1);
    EXPECT_EQ(other.MainCount(), 6);
    // Four digits where eight belong: the load answers 0 tickets, not the -1 of a refused append.
    const std::string shortFile = std::string(CodeSet::MarkerText()) + "0000";
    EXPECT_EQ(other.LoadText(shortFile.c_str(), false, false, true), 0);
}

TEST(Text, LoadTextParsesMessyText) {
    struct Row {
        const char* name;
        FakeLottery lottery;
        char wildcard;
        const char* text;
        bool removeDuplicates;
        const char* expected;
    };
    // In the first row the full-width ５ is not read as a digit, so 4, 6 and 7 form the second
    // ticket across the punctuation, and the 89 left over is dropped. In the row "? ? 05" the two
    // wildcards are an unordered pair from the four other balls, giving 6 tickets and not 12.
    const Row rows[] = {
        {"digits among blanks and Chinese punctuation", FakeLottery::Digits(3), 0, "1 2 3，4５6。7 89", false,
         "123|467"},
        {"digit wildcard", FakeLottery::Digits(3), '*', "9*1", false,
         "901|911|921|931|941|951|961|971|981|991"},
        {"sorted and unique", FakeLottery::Digits(3), 0, "321 123 321", true, "123|321"},
        {"ball numbers out of range", FakeLottery::Balls(6, 33), 0, "01 02 03 04 05 34\r\n01 02 03 04 05 06",
         false, "01 02 03 04 05 06"},
        {"ball digit runs cut in pairs", FakeLottery::Balls(6, 33), 0, "010203040506、07,08,09,10,11,12",
         false, "01 02 03 04 05 06|07 08 09 10 11 12"},
        {"a ball twice in a ticket", FakeLottery::Balls(6, 33), 0, "01 01 02 03 04 05", false, ""},
        {"ball wildcard skips repeated balls", FakeLottery::Balls(3, 5), '?', "01 02 ?", false,
         "01 02 03|01 02 04|01 02 05"},
        {"a ball ticket comes sorted", FakeLottery::Balls(6, 33), 0, "06 05 04 03 02 01", false,
         "01 02 03 04 05 06"},
        {"orderings of one ball ticket are one ticket", FakeLottery::Balls(3, 5), 0,
         "03 01 02 01 02 03 02 03 01", true, "01 02 03"},
        {"orderings of one ball ticket kept as typed", FakeLottery::Balls(3, 5), 0, "03 01 02 01 02 03",
         false, "01 02 03|01 02 03"},
        {"ball wildcards stand for sets", FakeLottery::Balls(3, 5), '?', "? ? 05", false,
         "01 02 05|01 03 05|01 04 05|02 03 05|02 04 05|03 04 05"},
        {"cards in either case", FakeLottery::Cards(3), 0, "a23 tjq 10K", false, "A23|TJQ"},
        {"no valid group", FakeLottery::Digits(3), 0, "abc", false, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows are const but the set takes a pointer to a changeable lottery, hence a copy
        // that lives as long as the set.
        FakeLottery lottery = row.lottery;
        CodeSet set(&lottery);
        ASSERT_TRUE(set.Create(0, 0, 0, nullptr));
        set.SetWildcard(row.wildcard);
        int n = set.LoadText(row.text, false, row.removeDuplicates, true);
        EXPECT_EQ(n, set.Count());
        EXPECT_EQ(Texts(set), row.expected);
    }
}

// The main and the extra numbers of a ball ticket are each a set of their own.
TEST(Text, BallZonesAreSortedApart) {
    FakeLottery lottery = FakeLottery::Balls(3, 5, 2, 4);
    CodeSet set(&lottery);
    ASSERT_TRUE(set.Create(0, 3, 2, nullptr));
    set.SetWildcard('?');
    // The first ticket's mains sort to 01 03 05, and its wildcard takes 01, 02 and 03 but not the
    // 04 already there. Each extra pair is sorted by itself, so 04 with 01 reads 01 04.
    EXPECT_EQ(set.LoadText("05 01 03 + 04 ?  02 01 03 + 01 01", false, false, true), 3)
        << "an extra number twice makes no ticket";
    EXPECT_EQ(Texts(set), "01 03 05+01 04|01 03 05+02 04|01 03 05+03 04");
}

TEST(Text, FrequencyAndShapeTexts) {
    FakeLottery digits = FakeLottery::Digits(3);
    CodeSet set = Make(digits, {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}});
    // Groups run from the highest frequency down, and the number in brackets counts different
    // tickets, not occurrences. The headings use full-width digits, which LoadText does not read
    // as numbers.
    EXPECT_EQ(set.FrequencyText(1), "出现３次（１注）：\r\n123\r\n\r\n出现２次（１注）：\r\n456\r\n\r\n"
                                    "出现１次（１注）：\r\n789");
    // Runs wrap past 9: 890 and 019 both count as three in a row, whereas 245 has just one
    // neighbouring pair. Within a group the tickets keep the set's order, so 890 stands before
    // 019.
    CodeSet shapes = Make(digits, {{1, 3, 5}, {1, 1, 1}, {8, 9, 0}, {1, 1, 2}, {2, 4, 5}, {0, 1, 9}});
    EXPECT_EQ(shapes.Text(0, 2),
              "豹子（１注）：\r\n111\r\n\r\n组三（１注）：\r\n112\r\n\r\n顺子（２注）：\r\n890 019\r\n\r\n"
              "半顺（１注）：\r\n245\r\n\r\n杂六（１注）：\r\n135");
    FakeLottery five = FakeLottery::Digits(5);
    CodeSet plain = Make(five, {{1, 2, 3, 4, 5}});
    EXPECT_EQ(plain.Text(0, 2), "12345") << "mode 2 is for three digits only";
}

} // namespace
