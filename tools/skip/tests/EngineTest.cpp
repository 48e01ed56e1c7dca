/*
 * Tests the omission engine from single indicators up to whole computations over published draw
 * histories. The fixture feeds hand-made series straight into the engine's fields or sets draws,
 * lottery and configuration on the shared Host() and runs Compute. Host() outlives a single test,
 * so settings are reset in SetUp or at the start of a test. Expected values are worked out by hand
 * or recounted from the draws by separate code. Later sections check how sort keys reach a grid
 * and recount every box pair indicator.
 */
#include "testing/Doubles/GridCtrlDouble.h"
#include "tools/skip/tests/SkipTestSupport.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace skiptest;

namespace {

// Holds one engine and one row table per test. A test that computes several times calls
// engine.Reset() between the runs, since series, counts and universe size are engine state.
class SkipEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host().config.Clear();
        Host().SetDigits(3);
        Host().draws.m_analysisMode = 0;
        // Assigning a fresh filter wipes its parse pointer as well, so the pointer has to be set
        // after it.
        Host().filter = PredicateFilter{};
        Host().filter.parse = &Host().parseMain;
        engine.Reset();
    }
    // L is the number of neighbouring gaps summed for the two run omissions. It is the first byte
    // of the 12-byte view setting; the other bytes stay zero.
    void SetL(int L) {
        uint8_t view[12] = {uint8_t(L)};
        Host().config.SetValue(CFG_SKIP_VIEW_SETTING, 12, view);
    }
    // Indicators of one hand-made series with the given theoretical count and universe.
    SkipRow Indicators(const std::vector<int>& hits, uint32_t theory = 0, int universe = 0) {
        // Fills in by hand the fields that ComputeIndicators reads, so no draws are needed. One
        // item means one series, one theoretical count and one row.
        engine.Reset();
        engine.itemCount = 1;
        engine.series = {HitSeries(hits.begin(), hits.end())};
        engine.theoryCounts = {theory};
        engine.universeSize = universe;
        rows.assign(1, SkipRow{});
        EXPECT_EQ(engine.ComputeIndicators(&rows), 1);
        return rows[0];
    }
    // Returns the index of the first row with this text, or -1.
    int Find(const char* text) const {
        for (size_t i = 0; i < rows.size(); ++i)
            if (std::strcmp(rows[i].text, text) == 0)
                return int(i);
        return -1;
    }

    CSkipEngine engine;
    SkipRowTable rows;
};

// Each case lists the hit bytes, oldest draw first, and L. A gap is the number of misses before a
// hit, and the misses after the last hit form the current gap.
TEST_F(SkipEngineTest, IndicatorsFollowTheGapsOfHandMadeSeries) {
    struct Case {
        const char* name;
        std::vector<int> hits;
        int L;
        int appear, cur, prev, max, curStreak, maxStreak, runCur, runMax;
        double avg;
    };
    // Four hits come from three hit draws, as the 2 adds two. The average is (2 + 3 + 0) / 3. For
    // L = 2 the current run is 0 + 2 = 2, while the maximum run is 2 + 3 = 5, taken over completed
    // gaps. For L = 4 the current run uses all four gaps, 7, and no completed window is left, so
    // the maximum is 0.
    const std::vector<int> general = {0, 0, 1, 0, 0, 0, 1, 2, 0, 0}; // gaps 2, 3, 0, 2
    const Case cases[] = {
        {"never hit", std::vector<int>(10, 0), 1, 0, 10, 0, 0, 0, 0, 10, 0, 0},
        {"newest draw only", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 1, 0, 9, 9, 1, 0, 0, 9, 9},
        {"current run longer than any", {1, 0, 1, 1, 0, 1, 1, 1}, 1, 6, 0, 0, 1, 3, -2, 0, 1, 2.0 / 6},
        {"general, L = 2", general, 2, 4, 2, 0, 3, 0, 2, 2, 5, 5.0 / 3},
        {"L = 0", general, 0, 4, 2, 0, 3, 0, 2, 0, 0, 5.0 / 3},
        {"L = number of gaps", general, 4, 4, 2, 0, 3, 0, 2, 7, 0, 5.0 / 3},
        {"L above the number of gaps", general, 5, 4, 2, 0, 3, 0, 2, 0, 0, 5.0 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetL(c.L);
        const SkipRow r = Indicators(c.hits);
        EXPECT_EQ(r.appearCount, c.appear);
        EXPECT_EQ(r.curOmission, c.cur);
        EXPECT_EQ(r.prevOmission, c.prev);
        EXPECT_EQ(r.maxOmission, c.max);
        EXPECT_EQ(r.curStreak, c.curStreak);
        EXPECT_EQ(r.maxStreak, c.maxStreak);
        EXPECT_EQ(r.runCurOmission, c.runCur);
        EXPECT_EQ(r.runMaxOmission, c.runMax);
        EXPECT_DOUBLE_EQ(r.avgOmission, c.avg);
        const double draws = double(c.hits.size());
        // Counts the draws with a hit, not the hit bytes: the rate of the general series is 3 / 10
        // although its appearCount is 4.
        int h = 0;
        for (int v : c.hits)
            h += v != 0;
        EXPECT_DOUBLE_EQ(r.appearRate, h / draws);
        // A ratio whose divisor is 0 is expected to be 0, as for the series that is never hit.
        EXPECT_DOUBLE_EQ(r.extremeSkew, c.max ? double(c.cur) / c.max : 0.0);
        EXPECT_DOUBLE_EQ(r.actualSkew, c.avg != 0 ? c.cur / c.avg : 0.0);
        EXPECT_DOUBLE_EQ(r.actualOmissionValue, c.cur * (h / draws));
    }
}

// With 100 of 1000 tickets the rate is 0.1 and the cycle 10, so a current omission of 3 gives a
// skew of 3 / 10 and an omission value of 3 x 0.1.
TEST_F(SkipEngineTest, TheoreticalIndicatorsFromCountsAndUniverse) {
    const std::vector<int> hits = {0, 1, 0, 0, 0}; // current omission 3
    SkipRow r = Indicators(hits, 100, 1000);
    EXPECT_DOUBLE_EQ(r.theoryRate, 0.1);
    EXPECT_DOUBLE_EQ(r.theoryCycle, 10.0);
    EXPECT_DOUBLE_EQ(r.theorySkew, 0.3);
    EXPECT_DOUBLE_EQ(r.theoryOmissionValue, 0.3);
    EXPECT_DOUBLE_EQ(r.rateDeviation, 0.2 - 0.1);
    // A count of 0 in a known universe marks the item as impossible. Without a universe, as below,
    // the rate stays 0, which means not computed.
    r = Indicators(hits, 0, 1000);
    EXPECT_DOUBLE_EQ(r.theoryRate, -1.0) << "an item no ticket holds cannot occur";
    r = Indicators(hits, 100, 0);
    EXPECT_EQ(r.theoryRate, 0.0) << "no universe, no theoretical values";
    EXPECT_TRUE(std::isinf(r.theoryCycle));
    EXPECT_EQ(r.theorySkew, 0.0);
    EXPECT_EQ(r.theoryOmissionValue, 0.0);
}

// The zeroed setting leaves the entry after the last given range unused, which ends the list. At
// most INDICATOR_MAX_RANGES ranges fit.
IndicatorSetting Setting(BYTE keep, std::vector<IndicatorRange> ranges) {
    IndicatorSetting s{};
    s.keep = keep;
    s.enabled = 1;
    for (size_t i = 0; i < ranges.size(); ++i)
        s.ranges[i] = ranges[i];
    return s;
}
// The operator arguments are RANGE_OP_* values: 0 for less, 1 for less or equal, 2 for equal. A
// side whose has flag is false is ignored, whatever its bound.
IndicatorRange Range(int lowerOp, double lower, int upperOp, double upper, bool hasLower = true,
                     bool hasUpper = true) {
    IndicatorRange r{};
    r.used = 1;
    r.lowerOp = BYTE(lowerOp);
    r.upperOp = BYTE(upperOp);
    r.hasLower = hasLower;
    r.hasUpper = hasUpper;
    r.lower = lower;
    r.upper = upper;
    return r;
}

TEST_F(SkipEngineTest, MatchIndicatorOperatorsAndModes) {
    struct Case {
        const char* name;
        double value;
        IndicatorSetting setting;
        BOOL expected;
    };
    // Ranges are alternatives, while both sides of one range must hold. The value 50 fails the
    // first range, 0 to 1, but passes the second, 40 to 60. Keep mode returns whether some range
    // matched and exclude mode the opposite, which is why an empty list rejects in one and passes
    // in the other.
    const Case cases[] = {
        {"3 < v < 10 holds 5", 5, Setting(1, {Range(0, 3, 0, 10)}), 1},
        {"3 < v rejects 3", 3, Setting(1, {Range(0, 3, 0, 10)}), 0},
        {"3 <= v takes 3", 3, Setting(1, {Range(1, 3, 0, 10)}), 1},
        {"v <= 10 takes 10 within 1e-8", 10 + 1e-9, Setting(1, {Range(0, 3, 1, 10)}), 1},
        {"= 5 takes 5 only", 5.5, Setting(1, {Range(2, 5, 0, 0, true, false)}), 0},
        {"upper side only", -4, Setting(1, {Range(0, 0, 0, 1, false, true)}), 1},
        {"a range with neither side never matches", 5, Setting(1, {Range(0, 0, 0, 0, false, false)}), 0},
        {"an unknown operator never passes", 5, Setting(1, {Range(7, 0, 0, 10)}), 0},
        {"second range matches", 50, Setting(1, {Range(0, 0, 0, 1), Range(1, 40, 1, 60)}), 1},
        {"exclude mode drops a match", 5, Setting(0, {Range(0, 3, 0, 10)}), 0},
        {"exclude mode keeps the others", 50, Setting(0, {Range(0, 3, 0, 10)}), 1},
        {"empty list in keep mode rejects", 5, Setting(1, {}), 0},
        {"empty list in exclude mode passes", 5, Setting(0, {}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CSkipEngine::MatchIndicator(c.value, c.setting), c.expected);
    }
}

// The last argument of SelectRows turns the rebound test on. The output points into rows, so the
// table must not be resized while it is in use.
TEST_F(SkipEngineTest, SelectRowsDropsImpossibleRowsAndAppliesReboundAndFilter) {
    rows.assign(4, SkipRow{});
    rows[0].theoryRate = -1.0; // impossible
    // With an average of 2 the previous omission must lie from 2 x 2 to 10 x 2, and the current
    // one may reach 1.2 x 2. This row has 5 and 2 and passes; the next has a previous omission of
    // 3 and fails.
    rows[1].avgOmission = 2;   // rebound: 4 <= prev <= 20, cur <= 2.4
    rows[1].prevOmission = 5;
    rows[1].curOmission = 2;
    rows[1].appearCount = 10;
    rows[2].avgOmission = 2;
    rows[2].prevOmission = 3;
    rows[2].appearCount = 3;
    rows[3].appearRate = 0.25;
    rows[3].prevOmission = 1; // above 10 x its average 0: no rebound
    std::vector<const SkipRow*> out;
    ASSERT_EQ(engine.SelectRows(&rows, &out, nullptr, 0), 1);
    EXPECT_EQ(out, (std::vector<const SkipRow*>{&rows[1], &rows[2], &rows[3]}));
    ASSERT_EQ(engine.SelectRows(&rows, &out, nullptr, 1), 1);
    EXPECT_EQ(out, (std::vector<const SkipRow*>{&rows[1]}));

    // One setting per indicator, indexed by SkipIndicator. The zeroed ones are not enabled and
    // test nothing.
    std::vector<IndicatorSetting> filter(SKIP_INDICATOR_COUNT, IndicatorSetting{});
    // The rate 0.25 is tested as 25. The other rows have a rate of 0 and drop out.
    filter[IND_APPEAR_RATE] = Setting(1, {Range(1, 20, 1, 30)}); // appearRate x 100 in [20, 30]
    ASSERT_EQ(engine.SelectRows(&rows, &out, filter.data(), 0), 1);
    EXPECT_EQ(out, (std::vector<const SkipRow*>{&rows[3]}));
    filter[IND_APPEAR_RATE] = Setting(1, {});
    ASSERT_EQ(engine.SelectRows(&rows, &out, filter.data(), 0), 1);
    EXPECT_TRUE(out.empty()) << "an enabled setting without ranges in keep mode removes every row";

    SkipRowTable none;
    EXPECT_EQ(engine.SelectRows(&none, &out, nullptr, 0), 0);
}

// The engine allocates the list and the caller frees it with delete[]. It holds k bytes per
// combination, without separators.
TEST_F(SkipEngineTest, GenerateCombinationsListsSubsetsInOrder) {
    uint8_t* combos = nullptr;
    ASSERT_EQ(engine.GenerateCombinations(&combos, 3, TRUE), 120);
    EXPECT_EQ(std::vector<uint8_t>(combos, combos + 6), (std::vector<uint8_t>{0, 1, 2, 0, 1, 3}));
    // Three of ten digits give 120 combinations in 360 bytes, so the last one begins at byte 357.
    EXPECT_EQ(std::vector<uint8_t>(combos + 357, combos + 360), (std::vector<uint8_t>{7, 8, 9}));
    delete[] combos;

    Host().SetLottery(FAMILY_BALL, 6, 1, 33);
    // In this call, with balls 1 to 33, the values start at 1 instead of 0.
    ASSERT_EQ(engine.GenerateCombinations(&combos, 6, FALSE), 1107568);
    EXPECT_EQ(std::vector<uint8_t>(combos, combos + 6), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::vector<uint8_t>(combos + 6 * 1107567, combos + 6 * 1107568),
              (std::vector<uint8_t>{28, 29, 30, 31, 32, 33}));
    delete[] combos;

    // 13 is refused although 33 numbers are available, so the limit on k is not just the size of
    // the number range.
    for (int k : {0, 13, 34}) {
        // A non-null start value shows that the function itself sets the pointer to null.
        combos = reinterpret_cast<uint8_t*>(1);
        EXPECT_EQ(engine.GenerateCombinations(&combos, k, FALSE), 0) << "k = " << k << " lists nothing";
        EXPECT_EQ(combos, nullptr);
    }
}

// Compute must find out that there are no draws before it resizes or clears the caller's table.
TEST_F(SkipEngineTest, ComputeWithoutDrawsTouchesNothing) {
    Host().SetDraws({});
    rows.assign(2, SkipRow{});
    std::snprintf(rows[0].text, sizeof rows[0].text, "kept");
    EXPECT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, nullptr, nullptr), 0);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].text, "kept");
}

// Draw 1 1 2 has a repeated digit, which separates the item kinds: straight items look at
// positions, box items at the digits without their order.
TEST_F(SkipEngineTest, StraightAndBoxItemsOfOneDraw) {
    Host().SetDraws({{1, 1, 2}});
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, nullptr, nullptr), 1);
    ASSERT_EQ(rows.size(), 30u);
    // Straight single rows come in blocks of ten, last position first: row = (2 - position) x 10 +
    // digit. The first digit 1 is therefore row 21 and the last digit 2 is row 2.
    EXPECT_STREQ(rows[2].text, "**2");
    EXPECT_STREQ(rows[11].text, "*1*");
    EXPECT_STREQ(rows[21].text, "1**");
    EXPECT_STREQ(rows[21].kindName, "单选单码");
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(engine.series[size_t(i)][0], (i == 2 || i == 11 || i == 21) ? 1 : 0)
            << rows[size_t(i)].text;
    EXPECT_EQ(engine.valueNames.size(), 10u);

    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_BOX_SINGLE, &rows, nullptr, nullptr), 1);
    EXPECT_EQ(engine.series[1][0], 2) << "a digit drawn twice gets a byte of 2";
    EXPECT_EQ(engine.series[2][0], 1);
    // appearCount adds up the series bytes, while the rate counts draws that hit.
    EXPECT_EQ(rows[1].appearCount, 2);
    EXPECT_DOUBLE_EQ(rows[1].appearRate, 1.0) << "the draw counts once";

    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_BOX_PAIR, &rows, nullptr, nullptr), 1);
    // Box pairs sit at row a x 10 + b with a not above b, so row 21 is blank and its pair is found
    // at row 12.
    EXPECT_STREQ(rows[11].text, "11");
    EXPECT_STREQ(rows[12].text, "12");
    EXPECT_STREQ(rows[21].text, "") << "a row with decreasing values holds no item";
    int hit = 0;
    for (const HitSeries& s : engine.series)
        hit += s[0];
    // The draw 1 1 2 contains just the pairs 11 and 12.
    EXPECT_EQ(hit, 2);
    EXPECT_EQ(engine.series[11][0], 1);
    EXPECT_EQ(engine.series[12][0], 1);

    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_PAIR, &rows, nullptr, nullptr), 1);
    // Straight pairs use blocks of 100 rows, one for each pair of positions: middle and last,
    // first and last, first and middle.
    EXPECT_EQ(engine.series[12][0], 1) << "(middle, last) = 12";
    EXPECT_STREQ(rows[12].text, "*12");
    EXPECT_EQ(engine.series[100 + 12][0], 1) << "(first, last) = 12";
    EXPECT_STREQ(rows[112].text, "1*2");
    EXPECT_EQ(engine.series[200 + 11][0], 1) << "(first, middle) = 11";
    EXPECT_STREQ(rows[211].text, "11*");
}

TEST_F(SkipEngineTest, ItemCountsTextsAndTheoryPerNumberCount) {
    struct Case {
        const char* name;
        int positions;
        SkipItemId kind;
        size_t rows;
        int items;       // rows with a text
        uint32_t theory; // count of item 1 (box single: digit 1; else the row of index 1)
        int universe;
    };
    // Box single with three digits: 1000 - 9 x 9 x 9 = 271 tickets hold a given digit. Row 1 of
    // the box pairs is 01: 8 other digits x 6 orders, plus 3 for 001 and 3 for 011, make 54. Row 1
    // of the box triples is 001 with 3 orders. The unordered items number 55 pairs and 220
    // triples, and the remaining rows of those tables are blank.
    const Case cases[] = {
        {"three-digit straight single", 3, SKIP_STRAIGHT_SINGLE, 30, 30, 100, 1000},
        {"three-digit straight pair", 3, SKIP_STRAIGHT_PAIR, 300, 300, 10, 1000},
        {"three-digit straight triple", 3, SKIP_STRAIGHT_TRIPLE, 1000, 1000, 1, 1000},
        {"three-digit box single", 3, SKIP_BOX_SINGLE, 10, 10, 271, 1000},
        {"three-digit box pair", 3, SKIP_BOX_PAIR, 100, 55, 54, 1000},
        {"three-digit box triple", 3, SKIP_BOX_TRIPLE, 1000, 220, 3, 1000},
        {"two-digit straight single", 2, SKIP_STRAIGHT_SINGLE, 20, 20, 10, 100},
        {"two-digit straight pair", 2, SKIP_STRAIGHT_PAIR, 100, 100, 1, 100},
        {"two-digit box single", 2, SKIP_BOX_SINGLE, 10, 10, 19, 100},
        {"two-digit box pair", 2, SKIP_BOX_PAIR, 100, 55, 2, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().SetDigits(c.positions);
        Host().SetDraws({{1, 2, 3}, {4, 5, 6}});
        engine.Reset();
        rows.clear();
        ASSERT_EQ(engine.Compute(c.kind, &rows, nullptr, nullptr), 1);
        EXPECT_EQ(rows.size(), c.rows);
        int items = 0;
        // A row holds an item exactly when its text is not empty.
        for (const SkipRow& r : rows)
            items += r.text[0] != 0;
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(engine.universeSize, c.universe);
        EXPECT_EQ(engine.theoryCounts[1], c.theory);
    }
    Host().SetDigits(3);
    Host().SetDraws({{1, 2, 3}});
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_BOX_SINGLE, &rows, nullptr, nullptr), 1);
    for (int d = 0; d < 10; ++d)
        EXPECT_DOUBLE_EQ(rows[size_t(d)].theoryRate, 0.271) << "digit " << d;
}

TEST_F(SkipEngineTest, OtherFamiliesValuesAndTexts) {
    // Cards 1-13: a repeated rank counts once in box single; texts use the rank letters.
    Host().SetLottery(FAMILY_CARD, 3, 1, 13);
    Host().SetDraws({{1, 1, 13}});
    ASSERT_EQ(engine.Compute(SKIP_BOX_SINGLE, &rows, nullptr, nullptr), 1);
    ASSERT_EQ(rows.size(), 13u);
    // Rank 1 is index 0. Although it is drawn twice the byte is 1, where the digit lottery gives
    // 2.
    EXPECT_EQ(engine.series[0][0], 1);
    EXPECT_STREQ(rows[0].text, "A");
    EXPECT_STREQ(rows[12].text, "K");
    EXPECT_TRUE(engine.valueNames.empty());
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, nullptr, nullptr), 1);
    EXPECT_STREQ(rows[12].text, "**K");
    EXPECT_EQ(engine.series[12][0], 1);

    // Balls: tails, "(尾)" kind names; two numbers 5, 3 hit the box pair 3, 5.
    Host().SetLottery(FAMILY_BALL, 2, 1, 11);
    Host().SetDraws({{5, 3}});
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_BOX_PAIR, &rows, nullptr, nullptr), 1);
    // The numbers arrive as 5, 3, but the item is stored in ascending order, at 3 x 10 + 5.
    EXPECT_EQ(engine.series[35][0], 1);
    EXPECT_STREQ(rows[35].text, "35");
    EXPECT_STREQ(rows[35].kindName, "(尾)组选两码");

    // PT: values from 1, blanks between positions, box items strictly increasing.
    Host().SetLottery(FAMILY_FURTHER8, 3, 1, 11);
    Host().SetDraws({{2, 5, 9}});
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_PAIR, &rows, nullptr, nullptr), 1);
    // With 11 values a block has 11 x 11 = 121 rows, and (first, last) is the second block. Value
    // 2 has index 1 and value 9 index 8, so the row is 121 + 11 + 8 = 140.
    EXPECT_STREQ(rows[121 + 1 * 11 + 8].text, "02 * 09");
    EXPECT_EQ(engine.series[121 + 1 * 11 + 8][0], 1);
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_BOX_PAIR, &rows, nullptr, nullptr), 1);
    EXPECT_STREQ(rows[1 * 11 + 4].text, "02 05");
    EXPECT_STREQ(rows[4 * 11 + 4].text, "") << "PT box items never repeat a value";
    EXPECT_EQ(engine.Compute(SKIP_NUMBER_FIRST + 1, &rows, nullptr, nullptr), 0)
        << "PT has no k-number items";

    Host().SetLottery(FAMILY_FURTHER, 3, 0, 9);
    // This family has no item kinds in the engine, so Compute reports 0.
    EXPECT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, nullptr, nullptr), 0);
}

TEST_F(SkipEngineTest, DrawFilterSettingAndDataFilter) {
    Host().SetDraws({{1, 2, 3}, {1, 0, 0}, {4, 5, 6}, {1, 9, 9}});
    // A first byte of 1 in the five-byte setting switches the theory off.
    const uint8_t on[5] = {1};
    Host().config.SetValue(CFG_DRAW_FILTER, 5, on);
    ASSERT_EQ(engine.Compute(SKIP_BOX_PAIR, &rows, nullptr, nullptr), 1);
    EXPECT_EQ(engine.universeSize, 0);
    for (const SkipRow& r : rows) {
        EXPECT_EQ(r.theoryRate, 0.0);
        EXPECT_TRUE(std::isinf(r.theoryCycle));
    }
    std::vector<const SkipRow*> out;
    engine.SelectRows(&rows, &out, nullptr, 0);
    // The 45 blank rows are selected as well: their theoretical rate is 0, and SelectRows drops a
    // row for a rate of -1.
    EXPECT_EQ(out.size(), 100u) << "no row is impossible without theory";
    EXPECT_STREQ(rows[21].text, "") << "rows without an item keep their empty text";

    // The data filter drops the second draw: digit 1 first-position omission runs through it.
    Host().config.Clear();
    Host().filter.accept = [](const BYTE* n) { return !(n[1] == 0 && n[2] == 0); };
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, &Host().filter, nullptr), 1);
    // The series keeps a byte for the rejected draw and sets it to 0. The digit is thus missed in
    // the second and third draws, which makes the maximum omission 2.
    EXPECT_EQ(engine.series[21], (HitSeries{1, 0, 0, 1}));
    EXPECT_EQ(rows[21].maxOmission, 2);
    EXPECT_EQ(engine.universeSize, 0) << "value 4315 off: no theory under a data filter";

    Host().config.SetValue(CFG_THEORY_WITH_FILTER, 1, nullptr);
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, &Host().filter, nullptr), 1);
    EXPECT_EQ(engine.universeSize, 1000) << "the universe size is taken before filtering";
    // 100 tickets end in 0, and the filter rejects the 10 of them whose middle digit is 0 too.
    EXPECT_EQ(engine.theoryCounts[0], 90u) << "last digit 0 without the 10 tickets ending in 00";

    // The accept function is still set, so the second draw counting as a hit again is due to the
    // valid flag alone.
    Host().filter.valid = false;
    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, &Host().filter, nullptr), 1);
    EXPECT_EQ(engine.series[21], (HitSeries{1, 1, 0, 1}))
        << "a filter that does not validate filters nothing";
}

// Omission and maximum omission of every digit in every position, counted here straight from
// the draws.
void ExpectOmissionsByPosition(CSkipEngine& engine, SkipRowTable& rows,
                               const std::vector<std::vector<int>>& draws, int firstPosition) {
    // A failed ASSERT leaves this helper, not the calling test.
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_SINGLE, &rows, nullptr, nullptr), 1);
    const int n = int(draws.size());
    for (int p = 0; p < 3; ++p)
        for (int v = 0; v < 10; ++v) {
            // Starting at -1 makes the first gap equal to the index of the first hit: a hit at
            // draw 4 gives 4 - (-1) - 1 = 4. For a digit never drawn the current omission below
            // becomes n.
            int last = -1, maxGap = 0, count = 0;
            for (int d = 0; d < n; ++d)
                if (draws[size_t(d)][size_t(firstPosition + p)] == v) {
                    // The maximum is taken when a hit closes a gap, so the running gap is left out
                    // of it.
                    maxGap = std::max(maxGap, d - last - 1);
                    last = d;
                    ++count;
                }
            // Same layout as in the straight single items: the last position occupies rows 0 to 9.
            const SkipRow& r = rows[size_t((2 - p) * 10 + v)];
            SCOPED_TRACE(r.text);
            EXPECT_EQ(r.curOmission, n - 1 - last);
            EXPECT_EQ(r.maxOmission, count ? maxGap : 0);
            EXPECT_EQ(r.appearCount, count);
        }
}

// Compares each digit and position with a recount, then uses the triples for a total that can be
// checked without one.
TEST_F(SkipEngineTest, OmissionsOfTheRealThreeDigitHistory) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    const auto draws = Published("fc3d.csv");
    ASSERT_GT(draws.size(), 1000u) << "the published three-digit history is needed";
    Host().SetDraws(draws);
    ExpectOmissionsByPosition(engine, rows, draws, 0);

    engine.Reset();
    ASSERT_EQ(engine.Compute(SKIP_STRAIGHT_TRIPLE, &rows, nullptr, nullptr), 1);
    const auto& newest = draws.back();
    const int value = newest[0] * 100 + newest[1] * 10 + newest[2];
    EXPECT_EQ(rows[size_t(value)].curOmission, 0);
    int total = 0;
    // Each draw hits one triple out of 1000, so the appearances add up to the number of draws.
    for (const SkipRow& r : rows)
        total += r.appearCount;
    EXPECT_EQ(total, int(draws.size()));
}

TEST_F(SkipEngineTest, OmissionsOfTheRealFiveDigitHistory) {
    SUITE_NEEDS_REALDATA("pl5.csv");
    const auto draws = Published("pl5.csv");
    ASSERT_GT(draws.size(), 1000u) << "the published five-digit history is needed";
    // The analysis view of the first three positions, then of the last three.
    Host().SetDigits(5);
    Host().SetDraws(draws);
    // The rows cover three positions although a draw has five numbers, and they are compared with
    // the first three.
    ExpectOmissionsByPosition(engine, rows, draws, 0);
    std::vector<std::vector<int>> last;
    for (const auto& d : draws)
        last.push_back({d[2], d[3], d[4]});
    Host().SetDigits(3);
    Host().SetDraws(last);
    engine.Reset();
    // The engine now sees just the last three numbers, whereas the recount reads the full draws
    // from position 2 on.
    ExpectOmissionsByPosition(engine, rows, draws, 2);
}

} // namespace

namespace {

// A grid that keeps its column data and the sort keys it is given.
class SortGrid : public GridCtrlDouble {
public:
    void SetColumnData(int col, int value) override { data[col] = value; }
    // Looks before reading, because operator[] would insert an entry for an unknown column. Such a
    // column reports 0.
    int GetColumnData(int col) override { return data.count(col) ? data[col] : 0; }
    void AddSortKey(int col, BOOL ascending) override { keys.push_back({col, ascending != 0}); }
    // Counts the calls and leaves the cells alone; the test is interested in the keys and in one
    // sort at the end.
    void SortByKeys() override { ++sorts; }
    std::map<int, int> data;
    std::vector<std::pair<int, bool>> keys;
    int sorts = 0;
};

TEST(SkipApplySort, KeysFindTheirColumnsUntilTheEnd) {
    SortGrid grid;
    grid.Create(nullptr, nullptr, 1, 5, 4, TRUE);
    grid.SetColumnData(0, 1);
    grid.SetColumnData(1, 9); // 当前遗漏 (indicator 7)
    grid.SetColumnData(2, 2);
    grid.SetColumnData(3, 9);
    // Id 9 is found in columns 1 and 3 and takes column 1, descending. Id 5 has no column. Id 2
    // ascends, as 7 is non-zero. Id 0 ends the list, so id 1 is not used even though column 0
    // carries it.
    SortKey keys[SORT_KEY_COUNT] = {{9, 0}, {5, 1}, {2, 7}, {0, 1}, {1, 1}};
    CSkipEngine::ApplySort(&grid, keys);
    EXPECT_EQ(grid.keys, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}))
        << "the first column of an id; an id without a column adds nothing; id 0 ends the keys";
    EXPECT_EQ(grid.sorts, 1);

    // A block without an end entry stops after its 50 keys.
    SortKey full[SORT_KEY_COUNT + 1];
    for (auto& k : full)
        k = {2, 1};
    grid.keys.clear();
    CSkipEngine::ApplySort(&grid, full);
    EXPECT_EQ(grid.keys.size(), size_t(SORT_KEY_COUNT));
}

} // namespace

namespace {

// Every indicator of the box pair items over the published three-digit history, computed here
// from the draws with the definitions: hits, the gap list, runs, L = 3 windows and the theory.
TEST(SkipRealHistory, BoxPairIndicatorsMatchAnIndependentCount) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    const auto draws = Published("fc3d.csv");
    ASSERT_GT(draws.size(), 1000u) << "the published three-digit history is needed";
    Host().config.Clear();
    Host().SetDigits(3);
    Host().SetDraws(draws);
    // Sets L = 3, so the run omissions add up three neighbouring gaps.
    uint8_t view[12] = {3};
    Host().config.SetValue(CFG_SKIP_VIEW_SETTING, 12, view);
    CSkipEngine engine;
    SkipRowTable rows;
    ASSERT_EQ(engine.Compute(SKIP_BOX_PAIR, &rows, nullptr, nullptr), 1);
    const int n = int(draws.size());
    // A pair of equal digits needs the digit twice in the draw; otherwise one of each is enough.
    auto holds = [](const std::vector<int>& d, int a, int b) {
        bool hasA = false, hasB = false;
        int countA = 0;
        for (int v : d) {
            countA += v == a;
            hasB = hasB || v == b;
        }
        hasA = countA > 0;
        return a == b ? countA >= 2 : hasA && hasB;
    };
    // Starting b at a visits the 55 rows that hold an item.
    for (int a = 0; a < 10; ++a)
        for (int b = a; b < 10; ++b) {
            const SkipRow& r = rows[size_t(a * 10 + b)];
            SCOPED_TRACE(r.text);
            std::vector<int> hitDraws;
            for (int d = 0; d < n; ++d)
                if (holds(draws[size_t(d)], a, b))
                    hitDraws.push_back(d);
            std::vector<int> gaps;
            int previous = -1;
            for (int d : hitDraws) {
                gaps.push_back(d - previous - 1);
                previous = d;
            }
            // The current gap is appended even without a hit, so there is one gap more than hits
            // and the list is never empty.
            gaps.push_back(n - 1 - previous);
            const int h = int(hitDraws.size());
            int longest = 0, run = 0;
            for (int d = 0; d < n; ++d) {
                // The binary search relies on hitDraws being filled in ascending draw order.
                const bool hit = std::binary_search(hitDraws.begin(), hitDraws.end(), d);
                if (hit) {
                    ++run;
                } else {
                    // longest is updated when a miss ends a run, so a run still open at the newest
                    // draw remains in run alone.
                    longest = std::max(longest, run);
                    run = 0;
                }
            }
            int runMax = 0;
            // The strict bound leaves the current gap out of the windows: for gaps 2, 3, 0, 2 just
            // the window 2 + 3 + 0 = 5 is tried.
            for (size_t start = 0; start + 3 < gaps.size(); ++start)
                runMax = std::max(runMax, gaps[start] + gaps[start + 1] + gaps[start + 2]);
            const size_t G = gaps.size();
            int tickets = 0;
            // Splits t into its three digits, so 0 to 999 covers every ticket. Even a pair such as
            // 00 has 28 tickets, hence 1 / theory is finite.
            for (int t = 0; t < 1000; ++t)
                tickets += holds({t / 100, t / 10 % 10, t % 10}, a, b);
            const double theory = tickets / 1000.0;
            // The completed gaps add up to all draws minus the hit draws and the current gap: 10
            // draws, 3 of them hits, and a current gap of 2 leave 5, an average of 5 / 3.
            const double avg = h ? double(n - gaps.back() - h) / h : 0;
            EXPECT_EQ(r.appearCount, h);
            EXPECT_EQ(r.curOmission, gaps.back());
            // Without a hit the list has one entry and G - 2 would wrap around, so h is tested
            // first.
            EXPECT_EQ(r.prevOmission, h ? gaps[G - 2] : 0);
            // The end is moved back by one to leave out the current gap.
            EXPECT_EQ(r.maxOmission, h ? *std::max_element(gaps.begin(), gaps.end() - 1) : 0);
            EXPECT_DOUBLE_EQ(r.avgOmission, avg);
            EXPECT_EQ(r.runCurOmission, G >= 3 ? gaps[G - 1] + gaps[G - 2] + gaps[G - 3] : 0);
            EXPECT_EQ(r.runMaxOmission, runMax);
            EXPECT_EQ(r.curStreak, run);
            // The sign turns negative as soon as the open run equals the longest completed one:
            // longest 2 with a run of 2 or 3 gives -2, with a run of 1 it gives 2.
            EXPECT_EQ(r.maxStreak, run < longest ? longest : -longest);
            EXPECT_DOUBLE_EQ(r.theoryRate, theory);
            EXPECT_DOUBLE_EQ(r.theoryCycle, 1 / theory);
            EXPECT_DOUBLE_EQ(r.appearRate, double(h) / n);
            EXPECT_DOUBLE_EQ(r.theorySkew, gaps.back() / (1 / theory));
            EXPECT_DOUBLE_EQ(r.actualSkew, avg != 0 ? gaps.back() / avg : 0);
        }
}

} // namespace
