/*
 * Checks the condition that measures a ticket, digit by digit, against the draw before it. A test
 * sets the history, loads a ticket into the shared Host() and asks for values, texts or hits;
 * period -1 takes the loaded ticket against the last draw, period n takes draw n against draw n-1.
 * Expected results are literals or come from Measure, which works from the digits alone. When the
 * draws change, the condition's count has to be refreshed, which LastDraw does in one step.
 */
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/tests/ValueTestSupport.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using tritest::AddTextItem;

// Marks distances 0 to 9 and accepted counts 0 to 3 by using them as array indexes, with no range
// check. The text is stored beside the arrays and not compared with them, so a caller may mark 2
// and 6 and pass the text 2. inTolerance stays 0 from the zero initialisation.
DistanceAnyRecord AnyRecord(std::vector<int> distances, std::vector<int> counts, bool sharedOnce,
                            const char* text) {
    DistanceAnyRecord r{};
    for (int d : distances)
        r.distances[d] = 1;
    for (int c : counts)
        r.counts[c] = 1;
    std::snprintf(r.text, sizeof r.text, "%s", text);
    r.enabled = 1;
    r.keep = 1;
    r.sharedOnce = sharedOnce ? 1 : 0;
    return r;
}

// The distances of ticket t against draw p, computed here from the digits.
struct Expect {
    int d[3], sum, tail, span, maximum, minimum, pattern, sorted;
};
// 358 against 372 gives 0, 2, 6: sum 8, maximum 6, minimum 0, pattern and sorted both 26, that is
// 026. The digit sums 16 and 12 end in 6 and 2, so tail is 4; both spans are 5, so span is 0.
Expect Measure(int t, int p) {
    auto a = tritest::DigitsOf(t), b = tritest::DigitsOf(p);
    Expect e{};
    for (int i = 0; i < 3; ++i)
        e.d[i] = std::abs(a[size_t(i)] - b[size_t(i)]);
    e.sum = e.d[0] + e.d[1] + e.d[2];
    auto tail = [](const std::array<int, 3>& x) { return (x[0] + x[1] + x[2]) % 10; };
    auto span = [](const std::array<int, 3>& x) {
        return *std::max_element(x.begin(), x.end()) - *std::min_element(x.begin(), x.end());
    };
    // Last digits are compared as plain numbers, not around a circle: 9 and 0 are 9 apart, not 1.
    e.tail = std::abs(tail(a) - tail(b));
    e.span = std::abs(span(a) - span(b));
    e.maximum = std::max({e.d[0], e.d[1], e.d[2]});
    e.minimum = std::min({e.d[0], e.d[1], e.d[2]});
    e.pattern = e.d[0] * 100 + e.d[1] * 10 + e.d[2];
    int s[3] = {e.d[0], e.d[1], e.d[2]};
    std::sort(s, s + 3);
    e.sorted = s[0] * 100 + s[1] * 10 + s[2];
    return e;
}

class DistanceTest : public tritest::HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DDistance::FCID), 1);
    }
    ConditionItemCode Code(int id) const { return MakeConditionItemCode(CCnt3DDistance::FCID, WORD(id)); }
    // History ending in the given draw; the condition's kept count follows it.
    void LastDraw(int n) {
        auto d = tritest::DigitsOf(n);
        data.SetDraws({{0, 0, 0}, {d[0], d[1], d[2]}});
        cond.RefreshDrawCount();
    }

    CCnt3DDistance cond;
};

TEST_F(DistanceTest, CatalogueItemsAreTheItemsItServes) {
    ConditionDescriptor* entry = cond.GetDescriptor();
    ASSERT_NE(entry, nullptr);
    ComponentKey key;
    cond.GetKey(&key);
    EXPECT_EQ(std::memcmp(&key, &entry->key, sizeof key), 0);
    std::set<int> catalogued = tritest::CatalogueIds(&cond);
    EXPECT_EQ(catalogued, (std::set<int>{1, 2, 3, 4, 5, 6, 257, 258, 259, 513, 514}));
    LastDraw(372);
    tritest::Load(358);
    for (int id : catalogued) {
        SCOPED_TRACE(id);
        // 任意距离 has no value of its own.
        EXPECT_EQ(cond.GetValue(Code(id), -1) == COND_NOT_SERVED, id == 259);
        BYTE* extra = nullptr;
        CString error;
        // Item 4 gets 12 because its values stop at 27 and 123 lies beyond; the other items have
        // to accept 123.
        EXPECT_GE(cond.ParseSubText(Code(id), id == 4 ? "12" : "123", &extra, &error), 0) << (LPCTSTR)error;
        ZovFree(extra);
    }
}

TEST_F(DistanceTest, Ticket358AgainstThreeDraws) {
    struct Row {
        int draw;
        std::vector<const char*> texts; // items 1, 2, 3, 4, 513, 514, 257, 258
    };
    // The order of the ids is the order of the texts in each row, so both lists must change
    // together. Items 5 and 6 are checked against Measure further down.
    const int ids[] = {1, 2, 3, 4, 513, 514, 257, 258};
    const Row rows[] = {
        {372, {"0", "2", "6", "8", "6", "0", "026", "026"}},
        {851, {"5", "0", "7", "12", "7", "0", "507", "057"}},
        {132, {"2", "2", "6", "10", "6", "2", "226", "226"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.draw);
        LastDraw(row.draw);
        Expect e = Measure(358, row.draw);
        for (size_t i = 0; i < std::size(ids); ++i) {
            // Loaded anew for each item, so the two checks after the call show what that call left
            // behind. Measuring needs the previous draw as well, and the ticket's 3 and 8 must
            // still stand in parseMain afterwards.
            tritest::Load(358);
            EXPECT_STREQ(cond.GetValueText(Code(ids[i]), -1, 1), row.texts[i]) << "item " << ids[i];
            EXPECT_EQ(tritest::Host().parseMain.GetNumbers()[0], 3) << "the ticket is loaded back";
            EXPECT_EQ(tritest::Host().parseMain.GetNumbers()[2], 8);
        }
        tritest::Load(358);
        EXPECT_EQ(cond.GetValue(Code(5), -1), e.tail);
        EXPECT_EQ(cond.GetValue(Code(6), -1), e.span);
        // As a number the pattern loses its leading zeros: text 026 is value 26.
        EXPECT_EQ(cond.GetValue(Code(257), -1), e.pattern);
    }
}

TEST_F(DistanceTest, NoPreviousDrawGivesNoValueAndNoHit) {
    data.SetDraws({{3, 7, 2}, {8, 5, 1}});
    cond.RefreshDrawCount();
    // Plants a text in the buffer that GetValueText returned, so that a dash expected below cannot
    // simply be left over from this call.
    strcpy(const_cast<char*>(cond.GetValueText(Code(259), 0, 1)), "x");
    for (int id : {1, 2, 3, 4, 5, 6, 257, 258, 513, 514}) {
        SCOPED_TRACE(id);
        EXPECT_STREQ(cond.GetValueText(Code(id), 0, 1), "-") << "period 0 has no draw before it";
        EXPECT_EQ(cond.GetValue(Code(id), 0), COND_NO_VALUE);
    }
    EXPECT_EQ(cond.GetValue(Code(1), 1), 5) << "period 1 is measured against period 0";

    // The first draw of a described check, and an empty history, miss every item.
    // 851 against 372: distances 5, 2, 1.
    ASSERT_NE(AddTextItem(&cond, 1, 0xC0, "0-9"), nullptr);
    // Items 1, 4 and 259 are set to accept any distance, and 258 accepts exactly the sorted 1, 2,
    // 5 of period 1. A miss can therefore only come from the absent previous draw, which is why
    // errorCount is 4 at period 0.
    ASSERT_NE(AddTextItem(&cond, 4, 0xC0, "0-27"), nullptr);
    ASSERT_NE(AddTextItem(&cond, 258, 0xC0, "125"), nullptr);
    DistanceAnyRecord any = AnyRecord({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3}, false, "0-9");
    ASSERT_NE(tritest::AddItem(&cond, 259, 0xC0, &any, sizeof any), nullptr);
    ASSERT_EQ(cond.PrepareCheck(0, 1), 1);
    FilterResult result;
    tritest::Load(372);
    EXPECT_EQ(cond.CheckDraw(0, &result, TRUE), 0) << "at period 0 nothing can hit";
    EXPECT_EQ(+result.errorCount, 4);
    tritest::Load(851);
    EXPECT_EQ(cond.CheckDraw(1, &result, TRUE), 1) << "period 1 reads period 0";
    cond.EndCheck();

    data.SetDraws({});
    ASSERT_EQ(cond.PrepareFilter(), 1);
    const ConditionRecord* r = cond.GetHeader();
    for (int i = 0; i < r->header.subCount; ++i) {
        tritest::Load(358);
        EXPECT_EQ(cond.TestSub(&r->items[i]), 0) << "empty history, item " << r->items[i].id;
    }
    tritest::Load(358);
    EXPECT_EQ(cond.GetValue(Code(1), -1), COND_NO_VALUE);
    EXPECT_STREQ(cond.GetValueText(Code(4), -1, 1), "-");
}

TEST_F(DistanceTest, PatternListsInPositionAndSortedOrder) {
    // 750 listed: single order needs dH 7 dT 5 dU 0; group order any arrangement of 0, 5, 7.
    LastDraw(0);
    ASSERT_NE(AddTextItem(&cond, 257, 0xC0, "750"), nullptr);
    ASSERT_NE(AddTextItem(&cond, 258, 0xC0, "750"), nullptr);
    const ConditionRecord* r = cond.GetHeader();
    ASSERT_EQ(r->items[0].extraLength, 8u) << "count and one pattern";
    cond.RefreshDrawCount();
    // After draw 000 a ticket's digits are its distances, and 57 and 75 stand for 057 and 075.
    // Item 257 compares by place, so only 750 hits; 258 ignores order, so all six arrangements
    // hit, while 751 has a 1 in place of the 0 and 555 repeats one digit.
    for (int t : {750, 705, 57, 507, 570, 75, 751, 555}) {
        SCOPED_TRACE(t);
        tritest::Load(t);
        EXPECT_EQ(cond.TestSub(&r->items[0]), t == 750 ? 1 : 0);
        tritest::Load(t);
        EXPECT_EQ(cond.TestSub(&r->items[1]), t != 751 && t != 555 ? 1 : 0);
    }
}

TEST_F(DistanceTest, AnyDistanceCountsPositionsOrDistinctValues) {
    // 358 against 132: distances 2, 2, 6.
    LastDraw(132);
    struct Row {
        const char* name;
        std::vector<int> distances, counts;
        bool sharedOnce;
        int hit;
    };
    const Row rows[] = {
        {"every position counts: 2", {2}, {2}, false, 1},
        {"a shared value counts once: 1", {2}, {2}, true, 0},
        {"counted once, count 1 accepted", {2}, {1}, true, 1},
        {"2 and 6, all three", {2, 6}, {3}, false, 1},
        {"2 and 6 counted once: 2", {2, 6}, {2}, true, 1},
        {"none of 0, 9: count 0", {0, 9}, {0}, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DDistance::FCID), 1);
        // The text is 2 in every row while the marked distances vary, so the hits must come from
        // the arrays. With distances 2, 2, 6 and both 2 and 6 marked, three places count, but only
        // two different values.
        DistanceAnyRecord any = AnyRecord(row.distances, row.counts, row.sharedOnce, "2");
        SubCondition* item = tritest::AddItem(&cond, 259, 0xC0, &any, sizeof any);
        ASSERT_NE(item, nullptr);
        tritest::Load(358);
        EXPECT_EQ(cond.TestSub(item), row.hit);
    }
    CString text;
    // The item left from the last row has sharedOnce off, hence 算多个.
    cond.Describe(&text, 259);
    EXPECT_STREQ(text, "2(重复数字算多个)");
    DistanceAnyRecord once = AnyRecord({2}, {1}, true, "2-4");
    tritest::AddItem(&cond, 259, 0xC0, &once, sizeof once);
    // 2-4 is shown although only distance 2 is marked: the description takes the record's text,
    // not the array.
    cond.Describe(&text, 259);
    EXPECT_STREQ(text, "2-4(重复数字算1个)");
}

TEST_F(DistanceTest, ValueTablesNamesAndPickedValues) {
    ValueItem* table = nullptr;
    ASSERT_EQ(cond.GetValueTable(Code(4), &table), 28) << "9 x 3 + 1 distance sums";
    EXPECT_EQ(int(table[27].value), 27);
    EXPECT_STREQ(table[27].name, "27");
    cond.FreeValueTable(&table);
    for (int id : {1, 2, 3, 5, 6, 513, 514}) {
        ASSERT_EQ(cond.GetValueTable(Code(id), &table), 10);
        EXPECT_STREQ(table[9].name, "9");
        cond.FreeValueTable(&table);
        EXPECT_EQ(cond.GetValueNames(Code(id)), nullptr);
    }
    for (int id : {257, 258, 259, 7})
        EXPECT_EQ(cond.GetValueTable(Code(id), &table), 0);
    EXPECT_STREQ(cond.GetValueNames(Code(4)), "0,1,2,3,4,5,6,7,8,9");

    CUIntArray values;
    values.Add(35);
    values.Add(750);
    ASSERT_EQ(cond.SetSubValues(Code(258), &values, TRUE, 0), 1);
    const SubCondition& patterns = cond.GetHeader()->items[0];
    EXPECT_STREQ(reinterpret_cast<const char*>(patterns.data), "035,750")
        << "patterns padded to the number count";
    // Four bytes for the count and four for each pattern: 4 + 2 x 4 = 12.
    EXPECT_EQ(+patterns.extraLength, 12u);
    CUIntArray sums;
    sums.Add(3);
    sums.Add(27);
    ASSERT_EQ(cond.SetSubValues(Code(4), &sums, FALSE, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(cond.GetHeader()->items[1].data), "3,27");
    // FALSE gives 0x80, which is the 0xC0 used elsewhere in these tests without the bit 0x40.
    EXPECT_EQ(cond.GetHeader()->items[1].flags, 0x80);
    EXPECT_EQ(cond.SetSubValues(Code(259), &values, TRUE, 0), 0) << "任意距离 is not built from values";
    // The refused call must not leave an item behind: only the patterns and the sums are there.
    EXPECT_EQ(cond.GetHeader()->header.subCount, 2);
    BYTE* extra = nullptr;
    CString error;
    EXPECT_EQ(cond.ParseSubText(Code(4), "28", &extra, &error), -1) << "distance sums stop at 27";
    EXPECT_EQ(cond.ParseSubText(Code(257), "12", &extra, &error), -1);
    EXPECT_STREQ(error, "您输入的排列位数必须为3位！");
    EXPECT_EQ(cond.ParseSubText(Code(600), "1", &extra, &error), -1);
    CDWordArray out;
    BYTE flags[1000] = {1};
    EXPECT_EQ(cond.ExtractValues(Code(1), flags, 1000, &out, 0, 0), 0xFFFF) << "no extraction";
}

// Every ticket of the three-digit set against a last draw, each item kind, with the
// distances computed here.
TEST_F(DistanceTest, FiltersTheWholeThreeDigitSetLikeTheRules) {
    // One item as typed and its rule over a Measure result. The texts separate values by comma,
    // blank or line break, and all of these must parse.
    struct Setting {
        const char* name;
        int id;
        const char* text;
        bool (*expected)(const Expect& e);
    };
    const Setting settings[] = {
        {"百位距离 0-2", 1, "0-2", [](const Expect& e) { return e.d[0] <= 2; }},
        {"十位距离 5,9", 2, "5,9", [](const Expect& e) { return e.d[1] == 5 || e.d[1] == 9; }},
        {"个位距离 3", 3, "3", [](const Expect& e) { return e.d[2] == 3; }},
        {"距离和 10-14,20", 4, "10-14 20",
         [](const Expect& e) { return (e.sum >= 10 && e.sum <= 14) || e.sum == 20; }},
        {"合值距离 0-4", 5, "0-4", [](const Expect& e) { return e.tail <= 4; }},
        {"跨度距离 1,2", 6, "1,2", [](const Expect& e) { return e.span == 1 || e.span == 2; }},
        {"单选排列 1*3", 257, "1*3\r\n000",
         [](const Expect& e) { return (e.pattern / 100 == 1 && e.pattern % 10 == 3) || e.pattern == 0; }},
        {"组选排列 124", 258, "124", [](const Expect& e) { return e.sorted == 124; }},
        {"最大距离 7-9", 513, "7-9", [](const Expect& e) { return e.maximum >= 7; }},
        {"最小距离 0", 514, "0", [](const Expect& e) { return e.minimum == 0; }},
    };
    // After 000 the distances equal the ticket's own digits; after 909 the outer places are
    // measured down from 9, so distance 9 belongs to digit 0 there.
    for (int last : {372, 0, 909}) {
        for (const Setting& s : settings) {
            SCOPED_TRACE(testing::Message() << s.name << " after " << last);
            // Clears the item of the previous setting; otherwise a ticket would be judged by both.
            ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DDistance::FCID), 1);
            LastDraw(last);
            ASSERT_NE(AddTextItem(&cond, s.id, 0xC0, s.text), nullptr);
            tritest::ExpectTickets(tritest::Passed(&cond),
                                   [&](int n) { return s.expected(Measure(n, last)); });
        }
    }
    // 任意距离 over the whole set: distances {1, 2} in exactly one or two places, values once.
    ASSERT_EQ(cond.Initialize(&tritest::Host(), CCnt3DDistance::FCID), 1);
    LastDraw(505);
    DistanceAnyRecord any = AnyRecord({1, 2}, {1, 2}, true, "1-2");
    ASSERT_NE(tritest::AddItem(&cond, 259, 0xC0, &any, sizeof any), nullptr);
    tritest::ExpectTickets(tritest::Passed(&cond), [](int n) {
        // Each value counts once and only 1 and 2 are marked, so the count is at most 2, and
        // accepting 1 or 2 comes down to having at least one such distance. 616 against 505 has 1,
        // 1, 1, counts 1 and passes; counted by place it would be 3 and fail.
        Expect e = Measure(n, 505);
        return std::any_of(e.d, e.d + 3, [](int d) { return d == 1 || d == 2; });
    });
}

} // namespace
