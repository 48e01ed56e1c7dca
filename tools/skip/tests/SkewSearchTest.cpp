// The compound skew search against a direct computation, the entry expansion and the
// conditions files.
#include "tools/skip/SkewSearch.h"
#include "interfaces/Lottery.h"
#include "testing/TempSuiteFolder.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// One expected record; values follows the order of ExtremeRecord::values, so the test can compare
// the two index by index.
struct Direct {
    std::string text;
    float values[18];
};

// Every statistic straight from its definition, draw by draw.
Direct Compute(const std::string& text, const std::vector<int>& draws,
               const std::vector<std::vector<int>>& sets, double p, int L) {
    // D counts excluded draws as well. A negative draw can't hit, but it keeps its index and so
    // lengthens the gap around it.
    const int D = int(draws.size());
    std::vector<int> hit;
    for (int i = 0; i < D; ++i) {
        if (draws[size_t(i)] < 0)
            continue;
        // A draw is one integer, so 357 splits into 3, 5 and 7. The index below aligns the sets to
        // the right: with two sets they are tested against the tens and the ones.
        const int digits[3] = {draws[size_t(i)] / 100, draws[size_t(i)] / 10 % 10, draws[size_t(i)] % 10};
        bool in = true;
        for (size_t pos = 0; pos < sets.size(); ++pos)
            in = in && std::count(sets[pos].begin(), sets[pos].end(), digits[3 - sets.size() + pos]) > 0;
        if (in)
            hit.push_back(i);
    }
    std::vector<int> gaps;
    // Starting at -1 makes the first gap count the draws before the first hit: a hit at index 4
    // gives 4 - (-1) - 1 = 4.
    int prevHit = -1;
    for (int m : hit) {
        gaps.push_back(m - prevHit - 1);
        prevHit = m;
    }
    // The last gap is the open one, from the newest hit to the end, or all D draws when nothing
    // hit. M is therefore h + 1: five draws with hits at 1 and 3 give gaps 1, 1, 1.
    gaps.push_back(hit.empty() ? D : D - 1 - hit.back());
    const int M = int(gaps.size()), h = int(hit.size()), cur = gaps.back();
    // The open gap is left out of the maximum, so a compound without hits has a maximum of 0 while
    // cur equals D.
    int maxGap = 0;
    for (int j = 0; j + 1 < M; ++j)
        maxGap = std::max(maxGap, gaps[size_t(j)]);
    int curStreak = 0, maxStreak = 0;
    for (int i = D - 1; i >= 0 && std::count(hit.begin(), hit.end(), i); --i)
        ++curStreak;
    // A run is entered into maxStreak when a miss ends it. Hits that reach the newest draw count
    // in curStreak but not here, just as the open gap is kept out of maxGap.
    for (int i = 0, run = 0; i < D; ++i) {
        if (std::count(hit.begin(), hit.end(), i)) {
            ++run;
        } else {
            maxStreak = std::max(maxStreak, run);
            run = 0;
        }
    }
    // runMax is the largest sum of L neighbouring closed gaps, runCur the sum of the last L with
    // the open one. With L = 3 and M = 5, runMax looks at gaps 0-2 and 1-3, and runCur adds gaps
    // 2-4. With too few gaps either stays 0.
    int runMax = 0, runCur = 0;
    if (L < M && M >= 2)
        for (int s = 0; s <= M - 1 - L; ++s) {
            int sum = 0;
            for (int j = s; j < s + L; ++j)
                sum += gaps[size_t(j)];
            runMax = std::max(runMax, sum);
        }
    if (M >= L)
        for (int j = M - L; j < M; ++j)
            runCur += gaps[size_t(j)];
    // The average gap spreads the misses before the open gap over the hits: D = 5 with hits at 1
    // and 3 gives (5 - 2 - 1) / 2 = 1.
    const double rate = double(h) / D, avg = h ? double(D - h - cur) / h : 0.0;
    Direct d{text, {}};
    // The position in this list is the value number shown when a comparison fails. Entries 13 and
    // 16 hold the same product, and the two ratios at the end fall back to 0 instead of dividing
    // by zero.
    const double v[18] = {double(h),
                          rate,
                          p,
                          rate - p,
                          1 / p,
                          avg,
                          double(M > 1 ? gaps[size_t(M - 2)] : 0),
                          double(cur),
                          double(maxGap),
                          double(runMax),
                          double(runCur),
                          double(curStreak),
                          double(maxStreak),
                          cur * p,
                          cur * rate,
                          maxGap ? double(cur) / maxGap : 0.0,
                          cur * p,
                          std::abs(avg) < 1e-7 ? 0.0 : cur / avg};
    // The arithmetic stays in double and is narrowed once here, which keeps rounding well inside
    // the tolerance of the comparison.
    for (int i = 0; i < 18; ++i)
        d.values[i] = float(v[i]);
    return d;
}

// The module's own decoder supplies the digit sets, so Compute checks the statistics and not the
// decoding.
std::vector<int> Digits(int candidate, int count) {
    return CandidateDigits(candidate, count);
}

} // namespace

TEST(SkewCompoundSearch, MatchesADirectComputationOnThirtyDraws) {
    // The standard fixes the output of mt19937 for a given seed, so each run sees the same draws.
    std::mt19937 random(7);
    std::vector<int> draws(30);
    for (int& v : draws)
        v = int(random() % 1000);
    draws[29] = 123; // a hit in the newest draw for some compounds
    draws[28] = 124;
    draws[5] = -1; // excluded by the data filter
    // -1 means no banker; 2 makes digit 2 compulsory in the middle position.
    for (const int bankerDigit : {-1, 2}) {
        SCOPED_TRACE(bankerDigit);
        CompoundSearchInput in;
        in.positions = 3;
        in.values = draws;
        // More rows than the 4500 possible compounds, so no record is dropped and the whole
        // enumeration can be compared.
        in.options.rows = 5000;
        in.options.digitCounts[0] = 1;
        in.options.digitCounts[1] = 2;
        in.options.digitCounts[2] = 1;
        if (bankerDigit >= 0)
            in.options.bankers[1][bankerDigit] = 1;
        in.runLength = 3;
        CSkewExtremes out;
        const int64_t found = RunCompoundSearch(in, &out, nullptr);
        // The middle position takes two digits: 45 pairs out of ten digits, or the 9 pairs that
        // contain the banker.
        const size_t expectedCount = 10 * (bankerDigit >= 0 ? 9 : 45) * 10;
        ASSERT_EQ(found, int64_t(expectedCount));
        ASSERT_EQ(out.count(), int(expectedCount));
        const ExtremeRecord* records = out.GetArray(0);
        size_t k = 0;
        // The chance of a hit is the product of the digit counts over 1000 numbers, here 0.002.
        const double p = 1 * 2 * 1 * 0.001;
        // The loops must nest in the order the search stores its records, with the first position
        // changing slowest, because k simply walks through the array.
        for (int a : DigitCombinations(1))
            for (int b : PositionCandidates(2, in.options.bankers[1]))
                for (int c : DigitCombinations(1)) {
                    char text[32];
                    // A combination is held as an integer, so the pair 0 and 1 is the number 1;
                    // the two-digit width restores its leading zero.
                    std::snprintf(text, sizeof text, "%01d/%02d/%01d", a, b, c);
                    const Direct d = Compute(text, draws, {Digits(a, 1), Digits(b, 2), Digits(c, 1)}, p, 3);
                    const ExtremeRecord& r = records[k++];
                    ASSERT_STREQ(r.text, text);
                    for (int i = 0; i < 18; ++i)
                        EXPECT_NEAR(r.values[i], d.values[i], 1e-4) << text << " value " << i;
                }
    }
}

TEST(SkewCompoundSearch, BankersCandidatesAndCancel) {
    int32_t none[100] = {}, two[100] = {};
    two[3] = two[5] = 1;
    EXPECT_EQ(PositionCandidates(1, none).size(), 10u);
    EXPECT_EQ(PositionCandidates(1, two), (std::vector<int>{3, 5})) << "two bankers, one digit: each banker";
    EXPECT_EQ(PositionCandidates(3, two).size(), 8u) << "both bankers and one of the eight others";
    EXPECT_EQ(DigitCombinations(2).front(), 1);
    EXPECT_EQ(DigitCombinations(2).back(), 89);
    // All ten digits form one combination, whose leading zero is lost in the integer.
    EXPECT_EQ(DigitCombinations(10), (std::vector<int>{123456789}));

    CompoundSearchInput in;
    // The three bankers leave the single compound 3/5/7, which hits the first and third draws;
    // hence the count of 2 below.
    in.values = {357, 100, 357};
    in.options.rows = 10;
    for (int p = 0; p < 3; ++p)
        in.options.digitCounts[p] = 1;
    in.options.bankers[0][3] = in.options.bankers[1][5] = in.options.bankers[2][7] = 1;
    CSkewExtremes out;
    ASSERT_EQ(RunCompoundSearch(in, &out, nullptr), 1);
    EXPECT_STREQ(out.GetArray(0)[0].text, "3/5/7");
    EXPECT_EQ(out.GetArray(0)[0].values[0], 2.0f);

    // A cancel keeps the previous results: 16 million compounds outlast the first progress report.
    CompoundSearchInput big = in;
    big.values.assign(300, 0);
    for (size_t i = 0; i < big.values.size(); ++i)
        big.values[i] = int(i * 37 % 1000);
    // Five digits out of ten give 252 combinations a position, and 252 cubed is 16,003,008. The
    // bankers copied from the first search have to be cleared, as one in each position would cut
    // that to 126 cubed, about 2 million.
    for (int p = 0; p < 3; ++p) {
        big.options.digitCounts[p] = 5;
        for (int32_t& b : big.options.bankers[p])
            b = 0;
    }
    int reports = 0;
    // Returning true lets the search go on; the second report returns false, and the search
    // answers -1.
    EXPECT_EQ(RunCompoundSearch(big, &out, [&](int64_t, int64_t) { return ++reports > 1 ? false : true; }),
              -1);
    EXPECT_GE(reports, 2);
    EXPECT_EQ(out.count(), 1);
    EXPECT_STREQ(out.GetArray(0)[0].text, "3/5/7");
    in.options.digitCounts[1] = 0;
    EXPECT_EQ(RunCompoundSearch(in, &out, nullptr), -1) << "a position without a digit count";
    // Restored so that the next refusal can come from the row count alone.
    in.options.digitCounts[1] = 1;
    in.options.rows = 0;
    EXPECT_EQ(RunCompoundSearch(in, &out, nullptr), -1);
}

TEST(SkewCompoundSearch, DisplayRowsWithAndWithoutDots) {
    EXPECT_EQ(CompoundRowCount(4, 2), 4);
    // Two rows from each end hold four records. A fifth adds three dot rows between the ends: 2 +
    // 3 + 2 = 7.
    EXPECT_EQ(CompoundRowCount(5, 2), 7);
    std::vector<int> ascending, descending;
    for (int i = 0; i < 7; ++i) {
        ascending.push_back(CompoundRecordIndex(i, 5, 2, true));
        descending.push_back(CompoundRecordIndex(i, 5, 2, false));
    }
    // -1 marks a dot row. The indices after it go on at 2, since they address the four records
    // kept and not the five found.
    EXPECT_EQ(ascending, (std::vector<int>{0, 1, -1, -1, -1, 2, 3}));
    EXPECT_EQ(descending, (std::vector<int>{3, 2, -1, -1, -1, 1, 0}));
    EXPECT_EQ(CompoundRecordIndex(3, 4, 2, false), 0);
}

TEST(SkewConditionEntries, ExpansionAndFiles) {
    EXPECT_EQ(ExpandSkewEntry(SKEW_STRAIGHT, 3, 9, FAMILY_DIGIT),
              (std::vector<SkipItemId>{4097, 4098, 4099}));
    EXPECT_EQ(ExpandSkewEntry(SKEW_BOX, 2, 9, FAMILY_DIGIT), (std::vector<SkipItemId>{4100, 4101}));
    EXPECT_EQ(ExpandSkewEntry(SKEW_NCODE, 3, 9, FAMILY_DIGIT),
              (std::vector<SkipItemId>{4178, 4179, 4180, 4181, 4182, 4183, 4184}));
    EXPECT_EQ(ExpandSkewEntry(SKEW_NUMBER, 7, 35, FAMILY_BALL),
              (std::vector<SkipItemId>{4145, 4146, 4147, 4148}));
    EXPECT_TRUE(ExpandSkewEntry(SKEW_NCODE, 10, 9, FAMILY_DIGIT).empty());
    EXPECT_EQ(ExpandSkewEntry(SKEW_TAIL_NCODE, 5, 35, FAMILY_BALL),
              (std::vector<SkipItemId>{4196, 4197, 4198, 4199, 4200}));

    CTempSuiteFolder folder;
    // Zeroed first so that the memcmp after the round trip compares unset fields too.
    SkewSearchRecord r{};
    r.family = FAMILY_DIGIT;
    r.numberCount = 3;
    r.version = 1;
    r.kindIds[0] = SKEW_STRAIGHT;
    r.options.rows = 20;
    r.options.digitCounts[0] = 4;
    r.options.bankers[0][7] = 1;
    const std::string path = folder.Join("a.wcf");
    ASSERT_TRUE(WriteSkewRecord(path.c_str(), r));
    SkewSearchRecord back{};
    ASSERT_TRUE(ReadSkewRecord(path.c_str(), FAMILY_DIGIT, 3, &back));
    EXPECT_EQ(std::memcmp(&r, &back, sizeof r), 0);
    SkewSearchRecord kept{};
    // A marker value: it must survive each of the refused reads below.
    kept.options.rows = 99;
    EXPECT_FALSE(ReadSkewRecord(path.c_str(), FAMILY_DIGIT, 2, &kept)) << "another number count";
    EXPECT_FALSE(ReadSkewRecord(path.c_str(), FAMILY_BALL, 3, &kept)) << "another lottery";
    SkewSearchRecord bad = r;
    bad.version = 2;
    WriteSkewRecord(path.c_str(), bad);
    EXPECT_FALSE(ReadSkewRecord(path.c_str(), FAMILY_DIGIT, 3, &kept));
    // Starting again from the good record leaves the digit count as the single defect.
    bad = r;
    bad.options.digitCounts[2] = 11;
    WriteSkewRecord(path.c_str(), bad);
    EXPECT_FALSE(ReadSkewRecord(path.c_str(), FAMILY_DIGIT, 3, &kept)) << "a count outside 1 to 10";
    EXPECT_EQ(kept.options.rows, 99) << "a refused file changes nothing";
}
