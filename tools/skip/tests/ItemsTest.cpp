// Combination kinds, condition items with the skip table cache, and the custom kinds.
#include "platform/File.h"
#include "tools/skip/SkewExtremes.h"
#include "tools/skip/SkipTableCache.h"
#include "tools/skip/tests/SkipTestSupport.h"
#include <filesystem>
#include <gtest/gtest.h>

using namespace skiptest;

namespace {

// Fixture for the tests that run CSkipEngine. Lottery, draws, settings and filter live in the
// shared Host(), and table sizes in statics of the condition classes, so a test that changes them
// would leak into the next one without the reset in SetUp.
class SkipItemsTest : public ::testing::Test {
protected:
    // Runs before each test. The valueCalls counters are not reset here, so a test that checks
    // them sets them to zero itself.
    void SetUp() override {
        Host().config.Clear();
        Host().SetDigits(3);
        // The assignment drops the accept function and the condition pointers a previous test
        // left; parse has to be set again afterwards because the fresh filter replaces it too.
        Host().filter = PredicateFilter{};
        Host().filter.parse = &Host().parseMain;
        // 28 table entries cover the digit sums 0 to 27 (0+0+0 to 9+9+9).
        TriSum::tableSize = BallSum::tableSize = 28;
        TriSum::typed = false;
        // A leftover .tsp file would be read in place of a fresh count and falsify the checks on
        // valueCalls and on file existence.
        for (const auto& entry : std::filesystem::directory_iterator(Host().TempFolder()))
            std::filesystem::remove_all(entry.path()); // a folder of an earlier process with this pid too
        engine.Reset();
    }
    // Compares the whole text, so "03 13 " with its last blank is a different item from "03 13".
    // Returns the row index, which is also the index into engine.series and engine.theoryCounts,
    // or -1 if no row has the text.
    int Find(const char* text) const {
        for (size_t i = 0; i < rows.size(); ++i)
            if (std::strcmp(rows[i].text, text) == 0)
                return int(i);
        return -1;
    }
    // Ticks the match counts that make a draw a hit. Rule({2}, 1) hits when exactly two different
    // values of the item are drawn; with countOnce 0 a repeated value counts each time, so 3-3-5
    // against 0357 gives 3 and misses. An empty list ticks nothing.
    static SkipKindParam Rule(std::initializer_list<int> counts, int countOnce) {
        SkipKindParam p;
        for (int j : counts)
            p.hitCounts[j] = 1;
        p.countOnce = uint8_t(countOnce);
        return p;
    }

    // Compute fills rows and the engine's per-item vectors in the same order. The tests call Reset
    // between two computations.
    CSkipEngine engine;
    SkipRowTable rows;
};

TEST_F(SkipItemsTest, NumberSkipTextsHitsAndOneTheoreticalCount) {
    // The pair 02 is in 0-1-2 and in 2-2-0 but not in 5-6-7, which gives the series 1, 1, 0 with
    // the first draw at index 0.
    Host().SetDraws({{0, 1, 2}, {2, 2, 0}, {5, 6, 7}});
    // The offset from SKIP_NUMBER_FIRST is one less than the numbers per item: +1 gives pairs, +2
    // triples, +5 sets of six. Ten digits make 10 x 9 / 2 = 45 pairs.
    ASSERT_EQ(engine.Compute(SKIP_NUMBER_FIRST + 1, &rows, nullptr, nullptr), 1); // 2-number
    ASSERT_EQ(rows.size(), 45u);
    EXPECT_STREQ(rows[0].text, "01");
    EXPECT_STREQ(rows[0].kindName, "2码遗漏");
    EXPECT_EQ(rows[0].kindId, 4146u);
    const int pair = Find("02");
    EXPECT_EQ(engine.series[size_t(pair)], (HitSeries{1, 1, 0}));
    // Tickets holding 0 and 1: 1000 - 729 - 729 + 512.
    for (uint32_t count : engine.theoryCounts)
        EXPECT_EQ(count, 54u);

    engine.Reset();
    // pair still holds the index found in the plain kind, so the checks below also need the tail
    // kind to list its rows in the same order.
    ASSERT_EQ(engine.Compute(SKIP_TAIL_NUMBER_FIRST + 1, &rows, nullptr, nullptr), 1);
    EXPECT_STREQ(rows[size_t(pair)].kindName, "(尾)2码遗漏");
    EXPECT_EQ(engine.series[size_t(pair)], (HitSeries{1, 1, 0}))
        << "on digits the tail kind is the plain kind";
    EXPECT_EQ(engine.theoryCounts[5], 54u);

    Host().SetLottery(FAMILY_BALL, 3, 1, 33);
    Host().SetDraws({{3, 17, 30}});
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_NUMBER_FIRST + 1, &rows, nullptr, nullptr), 1);
    const int balls = Find("03 17");
    ASSERT_GE(balls, 0) << "ball texts are %02d joined by blanks";
    EXPECT_EQ(engine.series[size_t(balls)][0], 1);
    // With two numbers fixed, the third can be any of the remaining 33 - 2 = 31.
    EXPECT_EQ(engine.theoryCounts[0], 31u) << "3-of-33 tickets holding two given numbers";

    // 6-of-33 sets over 1,000 draws would take 1.1 GB of series: refused, not risked.
    Host().SetLottery(FAMILY_BALL, 6, 1, 33);
    // There are 1,107,568 sets of 6 out of 33, and each would need an entry for each of the 1,000
    // draws.
    Host().SetDraws(std::vector<std::vector<int>>(1000, {1, 2, 3, 4, 5, 6}));
    engine.Reset();
    EXPECT_EQ(engine.Compute(SKIP_NUMBER_FIRST + 5, &rows, nullptr, nullptr), 0);
    // rows still held the pairs of the previous computation, so a refused one has to empty the
    // table as well as return 0.
    EXPECT_TRUE(rows.empty());

    Host().SetLottery(FAMILY_CARD, 3, 1, 13);
    Host().SetDraws({{1, 10, 13}});
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_NUMBER_FIRST + 2, &rows, nullptr, nullptr), 1);
    // Card items are written with rank letters: 1, 10 and 13 become A, T and K.
    EXPECT_EQ(engine.series[size_t(Find("ATK"))][0], 1);
}

// Runs one draw per case and looks at one item, so series[item][0] is the whole result. The cases
// pair the same draw with different rules to separate the match count from the ticked boxes.
TEST_F(SkipItemsTest, NCodeHitRule) {
    struct Case {
        const char* name;
        int family, count, low, high;
        SkipItemId kind;
        std::vector<int> draw;
        const char* item;
        SkipKindParam rule;
        int hit;
    };
    // In the first two cases 3-3-5 meets the item 0357 with the box for 2 ticked. Counted once,
    // the values 3 and 5 give 2 and hit; counted each time, 3, 3 and 5 give 3 and miss. The 4193
    // cases do the same on the last digits of the balls, where 03 and 13 share the tail 3.
    const Case cases[] = {
        {"3-3-5 in {0,3,5,7} counted once gives 2",
         FAMILY_DIGIT,
         3,
         0,
         9,
         4179,
         {3, 3, 5},
         "0357",
         Rule({2}, 1),
         1},
        {"3-3-5 in {0,3,5,7} counted each time gives 3",
         FAMILY_DIGIT,
         3,
         0,
         9,
         4179,
         {3, 3, 5},
         "0357",
         Rule({2}, 0),
         0},
        {"7-7-7 counted each time gives 3", FAMILY_DIGIT, 3, 0, 9, 4177, {7, 7, 7}, "07", Rule({3}, 0), 1},
        {"7-7-7 counted once gives 1", FAMILY_DIGIT, 3, 0, 9, 4177, {7, 7, 7}, "07", Rule({1}, 1), 1},
        {"no box ticked: no hit", FAMILY_DIGIT, 3, 0, 9, 4177, {7, 7, 7}, "07", Rule({}, 1), 0},
        {"zero inside hits with entry 0", FAMILY_DIGIT, 3, 0, 9, 4177, {1, 2, 3}, "07", Rule({0}, 1), 1},
        {"tails 03-13-25 in {3,5} counted once give 2",
         FAMILY_BALL,
         3,
         1,
         33,
         4193,
         {3, 13, 25},
         "35",
         Rule({2}, 1),
         1},
        {"tails 03-13-25 in {3,5} counted each time give 3",
         FAMILY_BALL,
         3,
         1,
         33,
         4193,
         {3, 13, 25},
         "35",
         Rule({2}, 0),
         0},
        {"ball N-code texts keep the last blank",
         FAMILY_BALL,
         3,
         1,
         33,
         4177,
         {3, 13, 25},
         "03 13 ",
         Rule({2}, 1),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lottery is set before the draws because the cases switch between digits and balls
        // with different number ranges.
        Host().SetLottery(c.family, c.count, c.low, c.high);
        Host().SetDraws({c.draw});
        engine.Reset();
        rows.clear();
        ASSERT_EQ(engine.Compute(c.kind, &rows, nullptr, &c.rule), 1);
        const int item = Find(c.item);
        // Find gives -1 for a missing text, which as a size_t would index far outside the series,
        // so the test stops here first.
        ASSERT_GE(item, 0);
        EXPECT_EQ(engine.series[size_t(item)][0], c.hit);
    }
}

TEST_F(SkipItemsTest, NCodeTheoryFollowsTheRuleAndTheDataFilter) {
    Host().SetDraws({{1, 2, 3}});
    SkipKindParam rule = Rule({1}, 1);
    ASSERT_EQ(engine.Compute(4177, &rows, nullptr, &rule), 1);
    // Tickets with exactly one of 0 and 7 as a value: those holding 0 but not 7 or 7 but not 0.
    int expected = 0;
    // Counts the expectation by brute force, independently of the engine. Tickets with a 0 and no
    // 7 number 729 - 512 = 217, and the same holds for 7 without 0, so the result is 434.
    for (int t = 0; t < 1000; ++t) {
        const int d[3] = {t / 100, t / 10 % 10, t % 10};
        bool zero = false, seven = false;
        for (int v : d) {
            zero = zero || v == 0;
            seven = seven || v == 7;
        }
        // The inequality of the two flags is an exclusive or: a ticket holding both values has two
        // matches and does not fit the rule for exactly one.
        expected += zero != seven;
    }
    EXPECT_EQ(engine.theoryCounts[size_t(Find("07"))], uint32_t(expected));

    rule = Rule({}, 1);
    engine.Reset();
    ASSERT_EQ(engine.Compute(4177, &rows, nullptr, &rule), 1);
    // A rate of -1 marks an item without a theoretical rate, as opposed to a computed number.
    for (const SkipRow& r : rows)
        EXPECT_DOUBLE_EQ(r.theoryRate, -1.0) << "no box ticked: no ticket holds any item";

    Host().config.SetValue(CFG_THEORY_WITH_FILTER, 1, nullptr);
    // Accepts the tickets that start with 0, which are 100 of the 1,000.
    Host().filter.accept = [](const BYTE* n) { return n[0] == 0; };
    // One, two or three matches all hit. Each accepted ticket starts with 0 and so matches the
    // item 01 at least once, which makes its count the full 100.
    rule = Rule({1, 2, 3}, 0);
    engine.Reset();
    ASSERT_EQ(engine.Compute(4177, &rows, &Host().filter, &rule), 1);
    EXPECT_EQ(engine.theoryCounts[size_t(Find("01"))], 100u) << "the digit N-code universe is filtered";
    // The universe size stays at the whole 1,000 although the filter lets only 100 tickets be
    // counted.
    EXPECT_EQ(engine.universeSize, 1000);
}

TEST_F(SkipItemsTest, ConditionItemsValuesSeriesAndTheory) {
    // The 10 in the last draw is not a digit. That draw gets no value: it is a miss in the series
    // checked here, and further down it adds no row for a sum of 10.
    Host().SetDraws({{0, 0, 0}, {9, 9, 9}, {1, 2, 3}, {10, 0, 0}});
    // A condition item code holds the condition in the upper 16 bits and the item within it in the
    // lower 16.
    const uint32_t code = (0x1FF0u << 16) | 1;
    ASSERT_EQ(engine.Compute(code, &rows, nullptr, nullptr), 1);
    ASSERT_EQ(rows.size(), 28u);
    EXPECT_STREQ(rows[6].text, "6");
    EXPECT_STREQ(rows[6].kindName, "和值");
    EXPECT_EQ(rows[6].kindId, code);
    EXPECT_EQ(rows[6].itemNumber, 6);
    EXPECT_EQ(engine.series[0], (HitSeries{1, 0, 0, 0}));
    EXPECT_EQ(engine.series[27], (HitSeries{0, 1, 0, 0}));
    EXPECT_EQ(engine.series[6], (HitSeries{0, 0, 1, 0}));
    EXPECT_EQ(engine.valueNames, (std::vector<std::string>{"小", "大"})) << "empty names are dropped";
    EXPECT_EQ(engine.conditionValues.size(), 28u);
    EXPECT_EQ(engine.universeSize, 1000);
    EXPECT_EQ(engine.theoryCounts[0], 1u);
    // Without the limit of 9 per digit there are 105 ways to reach 13; 3 x 10 of them use a digit
    // above 9, which leaves 75.
    EXPECT_EQ(engine.theoryCounts[13], 75u);
    EXPECT_EQ(engine.theoryCounts[27], 1u);

    engine.Reset();
    ASSERT_EQ(engine.Compute((0x1FF0u << 16) | 2, &rows, nullptr, nullptr), 1);
    // Compute still succeeds here; a universe size of 0 is how the engine reports that there is no
    // theory.
    EXPECT_EQ(engine.universeSize, 0) << "a catalogue item marked without theory gets none";

    EXPECT_EQ(engine.Compute((0x1FF0u << 16) | 9, &rows, nullptr, nullptr), 0) << "not in the catalogue";
    // Without a table, the values the draws take are the items.
    TriSum::tableSize = 0;
    engine.Reset();
    ASSERT_EQ(engine.Compute(code, &rows, nullptr, nullptr), 1);
    // The draws take the sums 0, 27 and 6 in this order, but the rows come out ascending.
    // itemNumber keeps the value itself, so row 2 has the number 27.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[0].text, "0");
    EXPECT_STREQ(rows[1].text, "6");
    EXPECT_STREQ(rows[2].text, "27");
    EXPECT_EQ(rows[2].itemNumber, 27);
    EXPECT_EQ(engine.series[1], (HitSeries{0, 0, 1, 0}));
    EXPECT_EQ(engine.conditionValues, (std::vector<uint32_t>{0, 6, 27}));
    EXPECT_EQ(engine.theoryCounts[1], 28u) << "the tickets of sum 6";
    EXPECT_EQ(engine.universeSize, 1000);
    // With typed set, none of the draws yields a value, and without a table there is then nothing
    // to make items from.
    TriSum::typed = true;
    engine.Reset();
    EXPECT_EQ(engine.Compute(code, &rows, nullptr, nullptr), 0) << "no table and no draw with a value fails";
}

// Reads in binary mode so that the bytes compare exactly. A file that cannot be opened gives an
// empty vector.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
// Appends the value low byte first on any platform: 0x30010001 becomes 01 00 01 30.
void Put(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

TEST_F(SkipItemsTest, CacheFileRoundTripIsByteExact) {
    const std::string path = Host().TempFolder() + "round.tsp";
    CSkipTableCache cache;
    cache.SetPath(path);
    std::vector<uint32_t> a = {7, 8, 9}, b = {1, 2};
    ASSERT_EQ(cache.Add(0x30010001, TSP_ANY_DRAWS, &a, 56), 1);
    ASSERT_EQ(cache.Add(0x30010002, 0xA1B2C3D4, &b, 56), 1);
    // The header has 13 bytes: eight of magic including its closing zero, one version byte and the
    // record count in four.
    std::vector<uint8_t> expected = {'T', 'S', 'P', 'F', 'I', 'L', 'E', 0, 1};
    Put(expected, 2);
    // All index entries come first, each with key, draw stamp, universe size and value count, and
    // then the values of all records in the same order. Two entries and five values make 13 + 2 x
    // 16 + 5 x 4 = 65 bytes.
    for (uint32_t v : {0x30010001u, 1u, 56u, 3u, 0x30010002u, 0xA1B2C3D4u, 56u, 2u, 7u, 8u, 9u, 1u, 2u})
        Put(expected, v);
    EXPECT_EQ(FileBytes(path), expected);

    // The size of the vector passed to Find is part of the request: only a record with exactly
    // that many values fills it, and the return value is that count.
    std::vector<uint32_t> back(3, 0);
    int universe = 0;
    EXPECT_EQ(cache.Find(0x30010001, TSP_ANY_DRAWS, &back, &universe), 3);
    EXPECT_EQ(back, a);
    EXPECT_EQ(universe, 56);
    std::vector<uint32_t> wrongSize(4, 0);
    EXPECT_EQ(cache.Find(0x30010001, TSP_ANY_DRAWS, &wrongSize, &universe), 0)
        << "a record of another value count is not used";
    std::vector<uint32_t> second(2, 0);
    EXPECT_EQ(cache.Find(0x30010002, 0xA1B2C3D5, &second, &universe), 0)
        << "a record made for other draws is not used";
    // TSP_ANY_DRAWS is compared like any other stamp and does not match a record stored for
    // particular draws.
    EXPECT_EQ(cache.Find(0x30010002, TSP_ANY_DRAWS, &second, &universe), 0);

    // A key added again replaces its record instead of growing the file.
    std::vector<uint32_t> grown = {4, 5, 6, 7};
    // The new record has one value more than the old one, so the values of the second record can
    // no longer sit at their old offset. Finding b again below shows that the index and the values
    // still agree.
    ASSERT_EQ(cache.Add(0x30010001, TSP_ANY_DRAWS, &grown, 60), 1);
    ASSERT_EQ(cache.Load(), 1);
    ASSERT_EQ(cache.Index().size(), 2u);
    EXPECT_EQ(cache.Find(0x30010001, TSP_ANY_DRAWS, &wrongSize, &universe), 4);
    EXPECT_EQ(wrongSize, grown);
    EXPECT_EQ(universe, 60);
    EXPECT_EQ(cache.Find(0x30010002, 0xA1B2C3D4, &second, &universe), 2);
    EXPECT_EQ(second, b);
}

TEST_F(SkipItemsTest, DamagedCacheFilesAreDiscarded) {
    // One record with key 5, stamp 0, universe 10 and the two values 3 and 7: 13 + 16 + 8 = 37
    // bytes. Each case below breaks one property of it.
    std::vector<uint8_t> good = {'T', 'S', 'P', 'F', 'I', 'L', 'E', 0, 1};
    Put(good, 1);
    for (uint32_t v : {5u, 0u, 10u, 2u, 3u, 7u})
        Put(good, v);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {{"bad magic", good},
                               {"version 2", good},
                               {"truncated values", good},
                               {"trailing bytes", good},
                               {"count beyond the file", good},
                               {"negative value count", good}};
    cases[0].bytes[0] = 'X';
    cases[1].bytes[8] = 2;
    cases[2].bytes.pop_back();
    cases[3].bytes.push_back(0);
    // Byte 9 is the low byte of the record count. Nine entries would need 144 bytes of index, but
    // only 24 bytes follow the header.
    cases[4].bytes[9] = 9;
    // The value count starts 12 bytes into the index entry. Setting the top bit of its last byte
    // turns 2 into a negative signed number.
    cases[5].bytes[13 + 12 + 3] = 0x80;
    const std::string path = Host().TempFolder() + "bad.tsp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileAtomic(path.c_str(), c.bytes.data(), c.bytes.size(), false));
        CSkipTableCache cache;
        cache.SetPath(path);
        EXPECT_EQ(cache.Load(), 0);
        std::vector<uint32_t> counts(2, 0);
        int universe = 0;
        EXPECT_EQ(cache.Find(5, TSP_ANY_DRAWS, &counts, &universe), 0);
        std::vector<uint32_t> fresh = {1};
        // Adding to a damaged file must not carry over anything from it: exactly one record, the
        // new one, is there afterwards.
        cache.Add(6, TSP_ANY_DRAWS, &fresh, 1);
        ASSERT_EQ(cache.Load(), 1) << "a damaged cache starts anew";
        EXPECT_EQ(cache.Index().size(), 1u);
    }
    // Control case: the unchanged bytes load, so the failures above come from the single change
    // made in each case.
    CSkipTableCache cache;
    cache.SetPath(path);
    ASSERT_TRUE(WriteFileAtomic(path.c_str(), good.data(), good.size(), false));
    EXPECT_EQ(cache.Load(), 1) << "the good file itself loads";
}

// Follows one ball condition through the cases where its counts are stored, reused, replaced or
// left out, then checks a digit condition and the global draw filter. valueCalls tells a count
// over all tickets from a read of the file.
TEST_F(SkipItemsTest, ConditionTheoryCacheDecisions) {
    // A small ball lottery (3 of 1-8, 56 tickets) with the ball test condition: cached.
    Host().SetLottery(FAMILY_BALL, 3, 1, 8);
    Host().SetDraws({{1, 2, 3}, {4, 5, 6}});
    const uint32_t ball = (0x3FF0u << 16) | 1;
    const std::string file = Host().TempFolder() + "TFLT08030V4.tsp";
    ASSERT_EQ(engine.Compute(ball, &rows, nullptr, nullptr), 1);
    EXPECT_EQ(engine.CacheFilePath(), file);
    EXPECT_EQ(engine.universeSize, 56);
    EXPECT_EQ(engine.theoryCounts[6], 1u) << "1+2+3 is the only way to 6";
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto first = FileBytes(file);
    // Header, one index entry and 28 counts of four bytes: 141 bytes.
    EXPECT_EQ(first.size(), 13u + 16u + 4u * 28u);
    BallSum::valueCalls = 0;
    engine.Reset();
    ASSERT_EQ(engine.Compute(ball, &rows, nullptr, nullptr), 1);
    // Two calls for each of the two draws remain, because the series are always made from the
    // draws; the 56 calls for the tickets are gone.
    EXPECT_EQ(BallSum::valueCalls, 2 * 2) << "the second computation reads the counts from the file";
    EXPECT_EQ(engine.theoryCounts[6], 1u);
    EXPECT_EQ(FileBytes(file), first);

    // The value table grew: the old record is not used and is replaced.
    BallSum::tableSize = 29;
    engine.Reset();
    ASSERT_EQ(engine.Compute(ball, &rows, nullptr, nullptr), 1);
    // The counter was not reset in between: 4 calls from the previous run, then 4 for the draws
    // and 56 for the tickets, 64 in all.
    EXPECT_EQ(BallSum::valueCalls, 2 * 2 + 2 * 2 + 56) << "counted again";
    CSkipTableCache cache;
    cache.SetPath(file);
    ASSERT_EQ(cache.Load(), 1);
    ASSERT_EQ(cache.Index().size(), 1u);
    EXPECT_EQ(cache.Index()[0].count, 29);
    BallSum::tableSize = 28;

    // A data filter with value 4315 on: counted over the filtered universe and never stored.
    std::filesystem::remove(file);
    Host().config.SetValue(CFG_THEORY_WITH_FILTER, 1, nullptr);
    Host().filter.accept = [](const BYTE* n) { return n[0] == 1; };
    engine.Reset();
    ASSERT_EQ(engine.Compute(ball, &rows, &Host().filter, nullptr), 1);
    EXPECT_EQ(engine.universeSize, 56);
    EXPECT_EQ(engine.theoryCounts[6], 1u);
    EXPECT_EQ(engine.theoryCounts[21], 0u) << "6+7+8 starts with 6 and is filtered out";
    EXPECT_FALSE(std::filesystem::exists(file));
    // A filter condition with an item marked without theory takes the theory away.
    TriSum inFilter;
    // The condition 0x1FF0 has an item marked without theory in its catalogue, and its mere
    // presence in the filter is enough to drop the theory of the ball condition.
    ASSERT_EQ(inFilter.Initialize(&Host(), 0x1FF0), 1);
    Host().filter.conditions = {&inFilter};
    engine.Reset();
    ASSERT_EQ(engine.Compute(ball, &rows, &Host().filter, nullptr), 1);
    EXPECT_EQ(engine.universeSize, 0);
    EXPECT_EQ(engine.theoryApplicable, 0);
    // The list points at the local inFilter while Host() outlives this test. Emptying it also
    // makes the setting alone responsible for the missing theory in the next check.
    Host().filter.conditions.clear();

    Host().config.SetValue(CFG_THEORY_WITH_FILTER, 0, nullptr);
    engine.Reset();
    ASSERT_EQ(engine.Compute(ball, &rows, &Host().filter, nullptr), 1);
    EXPECT_EQ(engine.universeSize, 0) << "value 4315 off: no theory under a data filter";

    // A three-digit condition on the digit lottery: stored, and read back as the others are.
    Host().config.Clear();
    Host().SetDigits(3);
    const uint32_t tri = (0x1FF0u << 16) | 1;
    // The first run makes 4 calls for the draws and 1,000 for the tickets, the second only the 4;
    // both must give 28 tickets with the sum 6.
    for (int run = 0; run < 2; ++run) {
        TriSum::valueCalls = 0;
        engine.Reset();
        ASSERT_EQ(engine.Compute(tri, &rows, nullptr, nullptr), 1);
        EXPECT_EQ(TriSum::valueCalls, 2 * 2 + (run ? 0 : 1000)) << run;
        EXPECT_EQ(engine.theoryCounts[6], 28u) << run;
    }
    EXPECT_TRUE(std::filesystem::exists(Host().TempFolder() + "TFSZ090300V4.tsp"));

    // The global draw filter: no theory at all.
    const uint8_t on[5] = {1};
    // The counts for this condition are in the file by now, so the result of 0 shows that the draw
    // filter takes precedence over the cache.
    Host().config.SetValue(CFG_DRAW_FILTER, 5, on);
    engine.Reset();
    ASSERT_EQ(engine.Compute(tri, &rows, nullptr, nullptr), 1);
    EXPECT_EQ(engine.universeSize, 0);
}

// Counts of a condition measured against the draws hold only for the draws they were made for:
// an added, a changed and a deleted draw have them made again, the same draws read them back;
// a condition of the ticket alone keeps its counts across draws.
TEST_F(SkipItemsTest, ConditionTheoryFollowsTheDraws) {
    const uint32_t rise = (0x1FF1u << 16) | 1, sum = (0x1FF0u << 16) | 1;
    const std::string file = Host().TempFolder() + "TFSZ090300V4.tsp";
    struct Step {
        const char* name;
        std::vector<std::vector<int>> draws;
        bool counted; // the universe is counted for the rise condition
    };
    // The newest first digit f leaves (9 - f) x 100 tickets that rise, 100 that stay, f x 100 that fall.
    const Step steps[] = {
        {"first count", {{1, 2, 3}, {4, 5, 6}}, true},
        {"same draws", {{1, 2, 3}, {4, 5, 6}}, false},
        {"a draw added", {{1, 2, 3}, {4, 5, 6}, {7, 0, 0}}, true},
        {"the newest draw changed", {{1, 2, 3}, {4, 5, 6}, {2, 0, 0}}, true},
        {"an older draw changed", {{1, 2, 3}, {5, 5, 6}, {2, 0, 0}}, true},
        {"the newest draw deleted", {{1, 2, 3}, {5, 5, 6}}, true},
        {"the same draws again", {{1, 2, 3}, {5, 5, 6}}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Host().SetDraws(step.draws);
        // The newest draw is the last in the list. With 4-5-6 as the newest, f is 4 and the counts
        // are 500, 100 and 400.
        const int f = step.draws.back()[0];
        RiseCondition::valueCalls = 0;
        engine.Reset();
        ASSERT_EQ(engine.Compute(rise, &rows, nullptr, nullptr), 1);
        EXPECT_EQ(engine.theoryReadsDraws, 1);
        // A count over the tickets alone takes 1,000 calls, while a few draws take only a handful,
        // so the threshold separates the two without fixing the exact number.
        EXPECT_EQ(RiseCondition::valueCalls > 1000, step.counted) << RiseCondition::valueCalls;
        EXPECT_EQ(engine.universeSize, 1000);
        EXPECT_EQ(engine.theoryCounts,
                  (std::vector<uint32_t>{uint32_t(9 - f) * 100, 100, uint32_t(f) * 100}));

        TriSum::valueCalls = 0;
        engine.Reset();
        ASSERT_EQ(engine.Compute(sum, &rows, nullptr, nullptr), 1);
        EXPECT_EQ(engine.theoryReadsDraws, 0);
        // The address comparison is true only for the first step. Later steps must find the record
        // of the sum although the draws changed.
        EXPECT_EQ(TriSum::valueCalls > 1000, &step == steps) << "counted once, whatever the draws";
        EXPECT_EQ(engine.theoryCounts[27], 1u);
    }
    CSkipTableCache cache;
    cache.SetPath(file);
    ASSERT_EQ(cache.Load(), 1);
    ASSERT_EQ(cache.Index().size(), 2u) << "one record per condition item";
    // Sets the draws of the last step again so that DrawsStamp matches the stored record. The rise
    // record stays first because it was added first, and a replacement keeps its place.
    Host().SetDraws({{1, 2, 3}, {5, 5, 6}});
    EXPECT_EQ(cache.Index()[0].drawStamp, engine.DrawsStamp());
    EXPECT_EQ(cache.Index()[1].drawStamp, uint32_t(TSP_ANY_DRAWS));
    const uint32_t stamp = engine.DrawsStamp();
    // The issue is changed in place while the drawn numbers stay the same, which shows that the
    // stamp covers the issue too.
    Host().draws.m_records[0].m_issue = 2026001;
    EXPECT_NE(engine.DrawsStamp(), stamp) << "a changed issue changes the stamp";
}

// A file of an earlier version holds 0 where the draw stamp goes: its counts, though of the right
// key and size, are made afresh and replace the record.
TEST_F(SkipItemsTest, CountsOfAnEarlierFileAreMadeAfresh) {
    Host().SetDraws({{1, 2, 3}, {4, 5, 6}});
    const std::string file = Host().TempFolder() + "TFSZ090300V4.tsp";
    const uint32_t rise = (0x1FF1u << 16) | 1, sum = (0x1FF0u << 16) | 1;
    std::vector<uint8_t> old = {'T', 'S', 'P', 'F', 'I', 'L', 'E', 0, 1};
    Put(old, 2);
    // Key, universe and value count are what the engine asks for; only the stamp 0 is wrong, so it
    // alone must cause the rejection.
    for (uint32_t v : {rise, 0u, 1000u, 3u, sum, 0u, 1000u, 28u})
        Put(old, v);
    // Fills all 31 counts with 7, a value that neither checked row can have by a correct count.
    for (int v = 0; v < 3 + 28; ++v)
        Put(old, 7);
    ASSERT_TRUE(WriteFileAtomic(file.c_str(), old.data(), old.size(), false));
    for (uint32_t code : {rise, sum}) {
        engine.Reset();
        ASSERT_EQ(engine.Compute(code, &rows, nullptr, nullptr), 1);
        // Row 1 is the 100 tickets that stay level for the rise condition, and the sum 1 for the
        // other, reached by 001, 010 and 100.
        EXPECT_EQ(engine.theoryCounts[1], code == rise ? 100u : 3u) << std::hex << code;
    }
    CSkipTableCache cache;
    cache.SetPath(file);
    ASSERT_EQ(cache.Load(), 1);
    ASSERT_EQ(cache.Index().size(), 2u);
    EXPECT_EQ(cache.Index()[0].drawStamp, engine.DrawsStamp());
    EXPECT_EQ(cache.Index()[1].drawStamp, uint32_t(TSP_ANY_DRAWS));
}

TEST_F(SkipItemsTest, CustomKinds) {
    Host().SetDraws({{1, 5, 3}, {2, 5, 5}, {1, 2, 3}});
    SkipKindParam param;
    // One selector per position, four bits each with the first position highest. 1-5-3 fits odd,
    // big, residue 0; 2-5-5 fails on the even 2 and 1-2-3 on the small 2.
    param.combinations = {(1u << 8) | (3u << 4) | 7u};
    ASSERT_EQ(engine.Compute(SKIP_CUSTOM_COMBINATION, &rows, nullptr, &param), 1);
    EXPECT_STREQ(rows[0].text, "奇大0");
    EXPECT_STREQ(rows[0].kindName, "自定义组合");
    EXPECT_EQ(engine.series[0], (HitSeries{1, 0, 0}));
    // Residue 0 modulo 3 holds for the four digits 0, 3, 6 and 9, so there are 100 tickets.
    EXPECT_EQ(engine.theoryCounts[0], 5u * 5u * 4u) << "odd x big x residue 0";

    param.Clear();
    engine.Reset();
    EXPECT_EQ(engine.Compute(SKIP_CUSTOM_COMBINATION, &rows, nullptr, &param), 0)
        << "no combinations, no items";

    // Ten flags per position, 30 for three digits. All of the first ten are set, which the row
    // text shows as *, and offsets 15 and 25 allow only a 5 in the second and third position.
    std::vector<uint8_t> compound(30, 0);
    for (int d = 0; d < 10; ++d)
        compound[size_t(d)] = 1;
    compound[10 + 5] = compound[20 + 5] = 1;
    param.compounds = compound;
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_CUSTOM_COMPOUND, &rows, nullptr, &param), 1);
    EXPECT_STREQ(rows[0].text, "*/5/5");
    EXPECT_EQ(engine.series[0], (HitSeries{0, 1, 0}));
    EXPECT_EQ(engine.theoryCounts[0], 10u);
    // One byte too many is refused just like an empty table, even with all flags set.
    for (size_t size : {size_t(0), size_t(31)}) {
        param.compounds.assign(size, 1);
        engine.Reset();
        EXPECT_EQ(engine.Compute(SKIP_CUSTOM_COMPOUND, &rows, nullptr, &param), 0) << size << " bytes";
    }

    param.Clear();
    CustomNumberList group;
    group.name = "组";
    // With direct at 0 the numbers match in any order. The second list leaves the field at its
    // default, and its series shows that it then matches the exact order only.
    group.direct = 0;
    group.numbers = {112, 123};
    CustomNumberList direct;
    direct.name = "直";
    direct.numbers = {112};
    param.numberLists = {group, direct};
    // 2-1-1 and 3-2-1 are reorderings of 112 and 123 and hit only the group list; 1-1-2 hits both.
    Host().SetDraws({{2, 1, 1}, {1, 1, 2}, {3, 2, 1}});
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_CUSTOM_NUMBERS, &rows, nullptr, &param), 1);
    EXPECT_STREQ(rows[0].text, "组");
    EXPECT_STREQ(rows[1].kindName, "自定义号码");
    EXPECT_EQ(engine.series[0], (HitSeries{1, 1, 1}));
    EXPECT_EQ(engine.series[1], (HitSeries{0, 1, 0}));
    EXPECT_EQ(engine.theoryCounts[0], 3u + 6u) << "112 121 211 and the six orders of 123";
    EXPECT_EQ(engine.theoryCounts[1], 1u);
    param.numberLists.clear();
    engine.Reset();
    EXPECT_EQ(engine.Compute(SKIP_CUSTOM_NUMBERS, &rows, nullptr, &param), 0);

    // With a data filter and value 4315 clear the custom kinds get no theory.
    param.numberLists = {direct};
    engine.Reset();
    // The computation itself succeeds with its items and series; only the theory is left out.
    ASSERT_EQ(engine.Compute(SKIP_CUSTOM_NUMBERS, &rows, &Host().filter, &param), 1);
    EXPECT_EQ(engine.universeSize, 0);
}

TEST_F(SkipItemsTest, SeriesCopies) {
    Host().SetDraws({{1, 2, 3}, {3, 2, 1}});
    std::vector<HitSeries> copy;
    // The 9 is already there to show that AppendSeries adds to the vector, whereas CopySeries
    // fills its target with the engine's series.
    HitSeries one = {9};
    EXPECT_EQ(engine.CopySeries(&copy), 0);
    ASSERT_EQ(engine.Compute(SKIP_BOX_SINGLE, &rows, nullptr, nullptr), 1);
    ASSERT_EQ(engine.CopySeries(&copy), 1);
    EXPECT_EQ(copy, engine.series);
    EXPECT_EQ(engine.AppendSeries(1, &one), 1);
    EXPECT_EQ(one, (HitSeries{9, 1, 1}));
    // The rows are the ten single digits, so 10 is the first index out of range. The call fails
    // and leaves the vector at its three entries.
    EXPECT_EQ(engine.AppendSeries(10, &one), 0);
    EXPECT_EQ(one.size(), 3u);
}

// Gives all values of the record the same number, so the sorted arrays order the candidates alike,
// and data[0] identifies the candidate.
ExtremeRecord Candidate(uint32_t id, float value) {
    ExtremeRecord r{};
    r.data[0] = id;
    for (float& v : r.values)
        v = value;
    return r;
}
std::vector<uint32_t> Ids(const CSkewExtremes& keeper, int array) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < keeper.count(); ++i)
        ids.push_back(keeper.GetArray(array)[i].data[0]);
    return ids;
}

// With N = 2 each array holds up to 2N = 4 records. Array 0 goes by arrival, arrays 1 and 18 by
// value.
TEST(SkewExtremes, KeepsFirstLastSmallestAndLargest) {
    CSkewExtremes keeper;
    ASSERT_EQ(keeper.Init(2), 1);
    const float values[] = {5, 1, 9, 3, 7};
    for (uint32_t i = 0; i < 3; ++i)
        keeper.Add(Candidate(i, values[i]));
    EXPECT_EQ(Ids(keeper, 1), (std::vector<uint32_t>{1, 0, 2})) << "fewer than 2N: all of them, sorted";
    // Adding 3 and 7 to 5, 1 and 9 leaves 1 and 3 as the smallest and 7 and 9 as the largest;
    // candidate 0 with the middle value 5 drops out of the sorted arrays but stays in array 0 as
    // the first arrival.
    for (uint32_t i = 3; i < 5; ++i)
        keeper.Add(Candidate(i, values[i]));
    std::vector<float> ordered;
    for (int i = 0; i < 4; ++i)
        ordered.push_back(keeper.GetArray(1)[i].values[0]);
    EXPECT_EQ(ordered, (std::vector<float>{1, 3, 7, 9}));
    EXPECT_EQ(Ids(keeper, 0), (std::vector<uint32_t>{0, 1, 3, 4})) << "first two and last two";
    EXPECT_EQ(Ids(keeper, 18), Ids(keeper, 1));

    keeper.Add(Candidate(5, 3)); // equal to the largest of the lower half
    keeper.Add(Candidate(6, 7)); // equal to the smallest of the upper half
    EXPECT_EQ(Ids(keeper, 1), (std::vector<uint32_t>{1, 3, 4, 2})) << "ties keep the earlier arrivals";
    // The two ties did not enter the sorted array, but they are still the latest arrivals and push
    // 3 and 4 out of the last two places.
    EXPECT_EQ(Ids(keeper, 0), (std::vector<uint32_t>{0, 1, 5, 6}));
    EXPECT_EQ(keeper.Init(0), 0);

    SkipRow row{};
    row.appearCount = 4;
    row.runMaxOmission = 9;
    row.runCurOmission = 3;
    // 0.5 and the small whole numbers above are exact in a float, so the values can be compared
    // for equality after the conversion.
    row.actualSkew = 0.5;
    ExtremeRecord r{};
    SetExtremeValues(&r, row);
    EXPECT_EQ(r.values[0], 4.0f);
    EXPECT_EQ(r.values[9], 9.0f) << "runMaxOmission before runCurOmission, as stored in the row";
    EXPECT_EQ(r.values[10], 3.0f);
    EXPECT_EQ(r.values[17], 0.5f);
}

} // namespace
