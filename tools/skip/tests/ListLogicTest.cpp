// The window-free parts of the skip list: distribution columns, the name filter, range texts,
// the settings files and ticket containment for 转缩水.
#include "interfaces/Lottery.h"
#include "testing/TempSuiteFolder.h"
#include "tools/skip/SkipDialogs.h"
#include "tools/skip/SkipListLogic.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Zero-initialises the row, then copies the text with snprintf, which cuts it to the field and
// terminates it. itemNumber and itemIndex get the same value, so a test cannot tell from these
// rows which of the two was used.
SkipRow Row(const char* text, int number = 0) {
    SkipRow r{};
    std::snprintf(r.text, sizeof r.text, "%s", text);
    r.itemNumber = r.itemIndex = number;
    return r;
}

// One character per draw, oldest first. Anything other than '1' counts as a miss, so "0010" gives
// {0, 0, 1, 0}.
HitSeries Series(const char* marks) {
    HitSeries s;
    for (const char* p = marks; *p; ++p)
        s.push_back(*p == '1' ? 1 : 0);
    return s;
}

std::vector<std::string> Texts(const std::vector<const SkipRow*>& rows) {
    std::vector<std::string> out;
    for (const SkipRow* r : rows)
        out.emplace_back(r->text);
    return out;
}

} // namespace

TEST(SkipGapColumns, OmissionsStreaksAndTheRowLimit) {
    // Hits at draws 2, 3 and 7 of 9; a hit in the last draw; an item that never hit.
    const std::vector<HitSeries> series = {Series("001100010"), Series("000000001"), Series("000000")};
    // A row limit of 0 means no limit. The first series has two misses before draw 2, none between
    // draws 2 and 3, three before draw 7 and one after it, hence {2, 0, 3, 1}. The last entry is
    // the current omission and stays out of the maximum and the average, which is (2 + 0 + 3) / 3.
    const std::vector<GapColumn> all = BuildGapColumns(series, 0);
    EXPECT_EQ(all[0].gaps, (std::vector<uint32_t>{2, 0, 3, 1}));
    EXPECT_EQ(all[0].hits, 3);
    EXPECT_EQ(all[0].maxGap, 3);
    EXPECT_DOUBLE_EQ(all[0].avgGap, 5.0 / 3);
    EXPECT_EQ(all[0].maxStreak, 2);
    EXPECT_EQ(all[1].gaps, (std::vector<uint32_t>{8, 0})) << "a hit in the latest draw: current omission 0";
    EXPECT_EQ(all[1].maxStreak, 0) << "a run reaching the latest draw does not count";
    // Without a hit the single entry is the current omission, here all 6 draws. No omission is
    // completed, so the maximum and average below are 0 and not 6.
    EXPECT_EQ(all[2].gaps, (std::vector<uint32_t>{6}));
    EXPECT_EQ(all[2].hits, 0);
    EXPECT_EQ(all[2].maxGap, 0);
    EXPECT_EQ(all[2].avgGap, 0.0);

    // Two rows shown: only the two most recent completed omissions count.
    const std::vector<GapColumn> two = BuildGapColumns(series, 2);
    // The two latest completed omissions are 0 and 3, which gives a maximum of 3 and an average of
    // 1.5. The hit count ignores the limit and still covers the whole series.
    EXPECT_EQ(two[0].maxGap, 3);
    EXPECT_DOUBLE_EQ(two[0].avgGap, 1.5);
    EXPECT_EQ(two[0].hits, 3);
}

TEST(SkipNameFilter, NamesPatternsAndSplitting) {
    std::vector<SkipRow> rows = {Row("013"), Row("215"), Row("456"), Row("310")};
    std::vector<std::string> digits;
    for (int i = 0; i < 10; ++i)
        digits.push_back(std::to_string(i));
    // ApplyNameFilter shrinks the pointer list it is given, so each run builds a new one from
    // rows. Because rows is captured by reference, the lambda also sees the value-name rows
    // assigned further down. The pointers are turned into texts before they can go stale.
    auto run = [&](const NameFilter& f, const std::vector<std::string>& names) {
        std::vector<const SkipRow*> visible;
        for (const SkipRow& r : rows)
            visible.push_back(&r);
        ApplyNameFilter(&visible, f, names);
        return Texts(visible);
    };
    NameFilter keep3;
    keep3.nameOn = 1;
    keep3.names = {"3"};
    EXPECT_EQ(run(keep3, digits), (std::vector<std::string>{"013", "310"}));
    // Clearing nameKeep inverts the test: rows containing the name are dropped and the others
    // stay, so the two results together make up all four rows.
    keep3.nameKeep = 0;
    EXPECT_EQ(run(keep3, digits), (std::vector<std::string>{"215", "456"}));

    NameFilter middle;
    middle.positionOn = 1;
    middle.patterns = {"*1*"};
    EXPECT_EQ(run(middle, digits), (std::vector<std::string>{"013", "215", "310"}));

    // Both on: a row the name test removed is not examined by the position test.
    NameFilter both = middle;
    both.nameOn = 1;
    both.nameKeep = 0;
    both.names = {"0"};
    both.positionKeep = 0;
    // The name test drops 013 and 310 because they contain 0. The position test then drops 215,
    // whose middle digit is 1, and leaves 456.
    EXPECT_EQ(run(both, digits), (std::vector<std::string>{"456"}));

    // Value names of a condition: 偶 = 0, 奇 = 1; pattern "1*" keeps two-character texts starting 奇.
    rows = {Row("奇偶"), Row("偶奇"), Row("奇奇"), Row("奇")};
    NameFilter odd;
    odd.positionOn = 1;
    odd.patterns = {"1*"};
    // A digit in a pattern is an index into the value names, so "1*" asks for 奇 followed by any
    // value. The row "奇" fails because the star needs a character to stand for.
    EXPECT_EQ(run(odd, {"偶", "奇"}), (std::vector<std::string>{"奇偶", "奇奇"}));

    // Digit names are split at blanks and commas, and the empty piece between two commas is
    // dropped. Ball names are split at commas alone, since a blank can be part of a name such as
    // "01 02".
    EXPECT_EQ(SplitFilterText("1 2,,3", FAMILY_DIGIT), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(SplitFilterText("01 02,03", FAMILY_BALL), (std::vector<std::string>{"01 02", "03"}));
    EXPECT_TRUE(SplitFilterText(" , ", FAMILY_DIGIT).empty());
}

TEST(SkipIndicatorFilter, RangeTextsAndRangeLists) {
    IndicatorRange r{};
    r.used = r.hasLower = r.hasUpper = 1;
    r.lower = 3;
    r.lowerOp = RANGE_OP_LESS_EQUAL;
    r.upper = 10;
    r.upperOp = RANGE_OP_LESS;
    // The second argument selects whole numbers (3, 10); with false the bounds get two decimals,
    // as in "0.50" below. Each side is written only when its has-flag is set, which is why the
    // equality range shows no lower part.
    EXPECT_EQ(RangeText(r, true), "3≤N＜10");
    IndicatorRange eq{};
    eq.used = eq.hasUpper = 1;
    eq.upper = 5;
    eq.upperOp = RANGE_OP_EQUAL;
    EXPECT_EQ(RangeText(eq, true), "N＝5");
    IndicatorRange low{};
    low.used = low.hasLower = 1;
    low.lower = 0.5;
    low.lowerOp = RANGE_OP_LESS;
    EXPECT_EQ(RangeText(low, false), "0.50＜N");

    IndicatorSetting s{};
    // The same range is added every time, so duplicates are accepted and the refusal that follows
    // comes from the full array alone.
    for (int i = 0; i < INDICATOR_MAX_RANGES; ++i)
        ASSERT_TRUE(AddIndicatorRange(&s, r));
    EXPECT_FALSE(AddIndicatorRange(&s, r)) << "the 101st range is refused";
    IndicatorSetting three{};
    for (double v : {1.0, 2.0, 3.0}) {
        IndicatorRange x = eq;
        x.upper = v;
        AddIndicatorRange(&three, x);
    }
    // Deleting index 0 moves the ranges with 2.0 and 3.0 down one place and clears the slot that
    // becomes free. The used ranges therefore stay contiguous from index 0.
    DeleteIndicatorRange(&three, 0);
    EXPECT_EQ(IndicatorRangeCount(three), 2);
    EXPECT_EQ(three.ranges[0].upper, 2.0);
    EXPECT_EQ(three.ranges[1].upper, 3.0);
    EXPECT_EQ(three.ranges[2].used, 0);
}

TEST(SkipSettingsFiles, RoundTripsAndRefusals) {
    CTempSuiteFolder folder;
    IndicatorFilter block;
    ResetIndicatorFilter(block);
    block[7].enabled = 1;
    block[7].keep = 0;
    block[7].ranges[0] = {1, RANGE_OP_LESS_EQUAL, RANGE_OP_LESS, 1, 1, {}, 3, 10};
    const std::string rid = folder.Join("a.rid");
    ASSERT_TRUE(WriteIndicatorFile(rid.c_str(), block));
    IndicatorFilter back;
    ResetIndicatorFilter(back);
    ASSERT_TRUE(ReadIndicatorFile(rid.c_str(), back));
    // The comparison is bytewise over the whole block, so any unused bytes in the structures must
    // survive the round trip too. Resetting back beforehand gives it values that differ from block
    // at index 7, so a read that stored nothing would be noticed.
    EXPECT_EQ(std::memcmp(block, back, kIndicatorFilterBytes), 0);

    // A short file and a damaged flag are refused with the settings kept.
    IndicatorFilter kept;
    ResetIndicatorFilter(kept);
    folder.WriteFile("short.rid", std::string(1000, '\0'));
    EXPECT_FALSE(ReadIndicatorFile(folder.Join("short.rid").c_str(), kept));
    std::string damaged(reinterpret_cast<const char*>(block), kIndicatorFilterBytes);
    // Skips seven whole settings and then the first byte of the eighth, landing on the operator of
    // its first range. The value 9 is not an accepted operator, and the file length stays correct,
    // so the refusal must come from checking the content.
    damaged[7 * sizeof(IndicatorSetting) + 1] = 9; // lowerOp of a range
    folder.WriteFile("bad.rid", damaged);
    EXPECT_FALSE(ReadIndicatorFile(folder.Join("bad.rid").c_str(), kept));
    // The damaged file has setting 7 enabled and the short file is all zeros, so a partial load of
    // either would change one of these two values from its reset state.
    EXPECT_EQ(kept[7].enabled, 0);
    EXPECT_EQ(kept[0].keep, 1);

    SortKey keys[SORT_KEY_COUNT] = {};
    EXPECT_TRUE(AddSortKey(keys, 9));
    EXPECT_TRUE(AddSortKey(keys, 2));
    EXPECT_FALSE(AddSortKey(keys, 9)) << "a column is a key once";
    keys[1].ascending = 1;
    const std::string sor = folder.Join("a.sor");
    ASSERT_TRUE(WriteSortFile(sor.c_str(), keys));
    SortKey loaded[SORT_KEY_COUNT] = {};
    ASSERT_TRUE(ReadSortFile(sor.c_str(), loaded));
    EXPECT_EQ(std::memcmp(keys, loaded, sizeof keys), 0);
    folder.WriteFile("short.sor", std::string(399, '\0'));
    EXPECT_FALSE(ReadSortFile(folder.Join("short.sor").c_str(), loaded));
    std::string stray(400, '\0');
    // Every byte before offset 16 is zero, so the list ends at its first entry and this value lies
    // behind that end. The file has the accepted length of 400 bytes, unlike the 399-byte one
    // above.
    stray[16] = 5; // a key after the end of the list
    folder.WriteFile("stray.sor", stray);
    EXPECT_FALSE(ReadSortFile(folder.Join("stray.sor").c_str(), loaded));
    // Column 9 comes from the earlier successful read, so both refused files left the loaded keys
    // untouched.
    EXPECT_EQ(loaded[0].columnId, 9u);
}

TEST(SkipSortKeys, MovesAndRemoval) {
    SortKey keys[SORT_KEY_COUNT] = {};
    for (uint32_t id : {2u, 3u, 4u, 5u})
        AddSortKey(keys, id);
    // This is a move and not a swap: 4 goes from index 2 to 0 and the keys between shift by one,
    // giving 4, 2, 3, 5. A swap would give 4, 3, 2, 5.
    MoveSortKey(keys, 2, 0); // 最上
    EXPECT_EQ((std::vector<uint32_t>{keys[0].columnId, keys[1].columnId, keys[2].columnId, keys[3].columnId}),
              (std::vector<uint32_t>{4, 2, 3, 5}));
    MoveSortKey(keys, 0, 3); // 最下
    EXPECT_EQ((std::vector<uint32_t>{keys[0].columnId, keys[1].columnId, keys[2].columnId, keys[3].columnId}),
              (std::vector<uint32_t>{2, 3, 5, 4}));
    // Removing 3 from 2, 3, 5, 4 closes the hole, leaving 2, 5, 4 and a zero column id that marks
    // the end of the list.
    RemoveSortKey(keys, 1);
    EXPECT_EQ(SortKeyCount(keys), 3);
    EXPECT_EQ(keys[1].columnId, 5u);
    EXPECT_EQ(keys[3].columnId, 0u);
    SortKey full[SORT_KEY_COUNT] = {};
    for (uint32_t id = 1; id <= 60; ++id)
        AddSortKey(full, id);
    EXPECT_EQ(SortKeyCount(full), 49) << "the block keeps its terminating entry";
}

namespace {
// Every three-digit ticket the item contains.
std::vector<int> Contained(SkipItemId kind, const char* text, const SkipKindParam* param = nullptr,
                           int itemNumber = 0) {
    const TicketMatchContext ctx{kind, FAMILY_DIGIT, param};
    const SkipRow row = Row(text, itemNumber);
    std::vector<int> out;
    // Tries all 1000 tickets in ascending order, so results are sorted and can be compared with
    // literal lists. Leading zeros are kept as digits: 23 is tested as 0, 2, 3. The matcher gets
    // both the digits and the value.
    for (int v = 0; v < 1000; ++v) {
        const uint8_t n[3] = {uint8_t(v / 100), uint8_t(v / 10 % 10), uint8_t(v % 10)};
        if (TicketContains(ctx, row, itemNumber, n, 3, v))
            out.push_back(v);
    }
    return out;
}
} // namespace

TEST(SkipTicketContainment, ThreeDigitKinds) {
    const std::vector<int> middle3 = Contained(SKIP_STRAIGHT_PAIR, "*3*");
    // The hundreds and units digits are free, so 10 × 10 tickets match.
    EXPECT_EQ(middle3.size(), 100u);
    for (int v : middle3)
        EXPECT_EQ(v / 10 % 10, 3);

    for (int v : Contained(SKIP_BOX_PAIR, "11"))
        EXPECT_GE((v / 100 == 1) + (v / 10 % 10 == 1) + (v % 10 == 1), 2) << v;
    // Exactly two ones can be placed in 3 ways with 9 choices for the other digit, which makes 27;
    // 111 is the 28th.
    EXPECT_EQ(Contained(SKIP_BOX_PAIR, "11").size(), 28u);
    const std::vector<int> box113 = Contained(SKIP_BOX_TRIPLE, "113");
    EXPECT_EQ(box113, (std::vector<int>{113, 131, 311}));

    // Each position lists its allowed digits, so 2 × 1 × 2 = 4 tickets match: 023, 024, 123 and
    // 124.
    EXPECT_EQ(Contained(SKIP_CUSTOM_COMPOUND, "01/2/34"), (std::vector<int>{23, 24, 123, 124}));
    EXPECT_EQ(Contained(SKIP_CUSTOM_COMPOUND, "*/*/9").size(), 100u);

    // N-code: exactly one distinct number of {1,2} with repeated digits counted once.
    SkipKindParam rule;
    rule.hitCounts[1] = 1;
    rule.countOnce = 1;
    const std::vector<int> once = Contained(SKIP_NCODE_FIRST, "12", &rule);
    int expected = 0;
    for (int v = 0; v < 1000; ++v) {
        const int d[3] = {v / 100, v / 10 % 10, v % 10};
        const bool has1 = d[0] == 1 || d[1] == 1 || d[2] == 1, has2 = d[0] == 2 || d[1] == 2 || d[2] == 2;
        // Counts independently of the matcher: exactly one of the digits 1 and 2 is present,
        // however often. For each that is 9³ − 8³ = 217 tickets, 434 together.
        expected += has1 != has2;
    }
    EXPECT_EQ(int(once.size()), expected);
    EXPECT_TRUE(std::find(once.begin(), once.end(), 111) != once.end()) << "111 counts 1 once";

    SkipKindParam lists;
    lists.numberLists.push_back({{5, 500, 999}, "a", 1});
    // The item number is the index into numberLists. Index 0 finds the list, while index 1 in the
    // next check lies past its end and must match nothing.
    EXPECT_EQ(Contained(SKIP_CUSTOM_NUMBERS, "a", &lists, 0), (std::vector<int>{5, 500, 999}));
    EXPECT_TRUE(Contained(SKIP_CUSTOM_NUMBERS, "b", &lists, 1).empty()) << "no such list";
}

TEST(SkipTicketContainment, BallsCardsAndFurtherFamilies) {
    const uint8_t ticket[5] = {3, 12, 21, 27, 33};
    const SkipRow two = Row("12 27");
    // The value argument is -1 because a five-ball ticket has no three-digit number; matching
    // works from the array alone.
    EXPECT_TRUE(TicketContains({4146, FAMILY_BALL, nullptr}, two, 0, ticket, 5, -1));
    const SkipRow miss = Row("12 28");
    EXPECT_FALSE(TicketContains({4146, FAMILY_BALL, nullptr}, miss, 0, ticket, 5, -1));
    // Tail two-number: tails 2 and 7 among 3,2,1,7,3.
    EXPECT_TRUE(TicketContains({4162, FAMILY_BALL, nullptr}, Row("27"), 0, ticket, 5, -1));
    // A repeated tail needs two balls. Among 3, 12, 21, 27, 33 just one ends in 2, so "22" fails
    // although the digit occurs.
    EXPECT_FALSE(TicketContains({4162, FAMILY_BALL, nullptr}, Row("22"), 0, ticket, 5, -1));

    const uint8_t cards[3] = {1, 13, 10};
    // The letters are compared as card values, A as 1, K as 13 and T as 10, position by position.
    // The next check shows that lower case is accepted and a star matches any card.
    EXPECT_TRUE(TicketContains({SKIP_STRAIGHT_TRIPLE, FAMILY_CARD, nullptr}, Row("AKT"), 0, cards, 3, -1));
    EXPECT_TRUE(TicketContains({SKIP_STRAIGHT_TRIPLE, FAMILY_CARD, nullptr}, Row("a*t"), 0, cards, 3, -1));
    EXPECT_FALSE(TicketContains({SKIP_STRAIGHT_TRIPLE, FAMILY_CARD, nullptr}, Row("AKJ"), 0, cards, 3, -1));

    const uint8_t further[3] = {12, 5, 40};
    EXPECT_TRUE(
        TicketContains({SKIP_STRAIGHT_PAIR, FAMILY_FURTHER8, nullptr}, Row("12 * 40"), 0, further, 3, -1));
    EXPECT_FALSE(
        TicketContains({SKIP_STRAIGHT_PAIR, FAMILY_FURTHER8, nullptr}, Row("12 6 *"), 0, further, 3, -1));
}
