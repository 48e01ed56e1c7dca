/*
 * Checks a condition that measures repeated digits, up and down runs and slants against the
 * previous draw, first on hand-picked tickets and then with many items set at once. Expected
 * values come from Define, which works on the bare digits, or from short formulas inside the
 * tests, so the condition is never compared with its own results. Number count and draw records
 * reach the condition through a shared host, so a test sets them up before it reads values.
 */
#include "conditions/five/CntP5Shape.h"
#include "conditions/five/tests/FiveTestSupport.h"

namespace fivetest {
namespace {

struct Shape : ::testing::Test {
    // The host outlives a single test, so draws or a number count left behind would change what
    // the next test sees.
    void TearDown() override {
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

// The values from their definitions (items 1-7), independently of the condition.
struct Defined {
    int repeated = 0, groups = 0, distinct = 0, up = 0, upRuns = 0, down = 0, downRuns = 0;
};
Defined Define(const std::array<BYTE, 8>& d, int n) {
    Defined v;
    int count[10] = {};
    for (int p = 0; p < n; ++p)
        ++count[d[size_t(p)]];
    for (int c : count) {
        v.distinct += c > 0;
        if (c > 1) {
            v.repeated += c;
            ++v.groups;
        }
    }
    for (int p = 0; p + 1 < n; ++p) {
        const int a = d[size_t(p)], b = d[size_t(p + 1)];
        // Steps do not wrap round here: 90123 has an up run of the four digits 0 1 2 3, and 9
        // before 0 does not join it. Item 11 differs, as it takes 9 and 0 for neighbours.
        const bool upStep = b == a + 1, downStep = b == a - 1;
        const bool upBefore = p > 0 && a == d[size_t(p - 1)] + 1,
                   downBefore = p > 0 && a == d[size_t(p - 1)] - 1;
        // The first step of a run adds two, one for each end, and a later step adds one. In 54332,
        // 5-4 adds 2, 4-3 adds 1, 3-3 breaks the run and 3-2 adds 2, giving down = 5 in 2 runs.
        v.up += upStep + (upStep && !upBefore);
        v.upRuns += upStep && !upBefore;
        v.down += downStep + (downStep && !downBefore);
        v.downRuns += downStep && !downBefore;
    }
    return v;
}

TEST_F(Shape, RepeatsDistinctAndRuns) {
    struct Case {
        int ticket, repeated, groups, distinct, up, upRuns, down, downRuns;
    };
    const Case cases[] = {{11223, 4, 2, 3, 4, 2, 0, 0},
                          {12345, 0, 0, 5, 5, 1, 0, 0},
                          {90123, 0, 0, 5, 4, 1, 0, 0},
                          {54332, 2, 1, 4, 0, 0, 5, 2},
                          {77777, 5, 1, 1, 0, 0, 0, 0}};
    auto c = Make<CCntP5Shape>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ticket);
        Load(k.ticket, 5);
        const int want[8] = {0, k.repeated, k.groups, k.distinct, k.up, k.upRuns, k.down, k.downRuns};
        for (int id = 1; id <= 7; ++id)
            EXPECT_EQ(c->GetValue(id, -1), want[id]) << "item " << id;
    }
}

TEST_F(Shape, SlantsAgainstThePreviousDraw) {
    UseDraws(DrawsOf({44690, 33578}, 5), 5);
    auto c = Make<CCntP5Shape>();
    EXPECT_EQ(c->GetValue(9, 1), 4) << "3, 3, 5, 8 have d + 1 in 4 4 6 9 0";
    EXPECT_EQ(c->GetValue(10, 1), 2) << "5 and 7 have d - 1";
    EXPECT_EQ(c->GetValue(8, 1), 6);
    // The first draw has nothing before it to slant against, so it yields the no-value code and
    // the text "-".
    EXPECT_EQ(c->GetValue(8, 0), COND_NO_VALUE);
    EXPECT_STREQ(c->GetValueText(9, 0, 0), "-");
    UseDraws(DrawsOf({0}, 5), 5);
    Load(99999, 5);
    EXPECT_EQ(c->GetValue(9, -1), 5) << "9 with 0 before is a left slant";
    UseDraws(DrawsOf({99999}, 5), 5);
    Load(0, 5);
    EXPECT_EQ(c->GetValue(10, -1), 5) << "0 with 9 before is a right slant";
}

TEST_F(Shape, RunTypeOfTwoPositions) {
    Host().SetN(2);
    auto c = Make<CCntP5Shape>();
    // Digits form a ring: 90 counts as consecutive, and 19 and 08, which differ by 8, are two
    // apart and take their type from their parity.
    const std::pair<int, int> cases[] = {{33, 0}, {45, 3}, {90, 3}, {13, 1},
                                         {24, 2}, {19, 1}, {8, 2},  {27, 4}};
    for (auto [ticket, type] : cases) {
        SCOPED_TRACE(ticket);
        Load(ticket, 2);
        EXPECT_EQ(c->GetValue(11, -1), type);
        EXPECT_EQ(CCntP5Shape::RunType(ticket / 10, ticket % 10, 2), type);
    }
    Load(24, 2);
    EXPECT_STREQ(c->GetValueText(11, -1, 0), "偶连");
    EXPECT_EQ(TableText(c.get(), 11), "（0）同号=0 （1）奇连=1 （2）偶连=2 （3）连号=3 （N）其他=4");
    EXPECT_EQ(TableKeys(c.get(), 11), "01234");
    EXPECT_EQ(c->GetValueNames(11), nullptr);
}

TEST_F(Shape, BoundsTablesAndPicks) {
    auto c = Make<CCntP5Shape>();
    EXPECT_EQ(AddTyped(c.get(), 2, "2"), 1);
    EXPECT_EQ(AddTyped(c.get(), 5, "3"), 0) << "at most n / 2 runs";
    EXPECT_EQ(AddTyped(c.get(), 8, "10"), 1);
    // Item 8 adds left and right slants, and one digit can have both, so its limit is 2 * 5 = 10.
    EXPECT_EQ(AddTyped(c.get(), 8, "11"), 0);
    EXPECT_EQ(AddTyped(c.get(), 3, "5"), 1);
    EXPECT_EQ(TableText(c.get(), 3), "1=1 2=2 3=3 4=4 5=5");
    EXPECT_EQ(TableKeys(c.get(), 7), "012");
    EXPECT_EQ(TableKeys(c.get(), 8).size(), 11u);
    CUIntArray picks = Values({1, 3});
    ASSERT_EQ(c->SetSubValues(11, &picks, TRUE, 0), 1);
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 11), "（1）奇连,（3）连号");
    CUIntArray empty;
    // An empty pick is refused with 0.
    EXPECT_EQ(c->SetSubValues(4, &empty, TRUE, 0), 0);
}

TEST_F(Shape, WholeSetAfterThePublishedHistory) {
    auto draws = PublishedPl5();
    if (draws.empty())
        draws = DrawsOf({18479, 38015}, 5);
    UseDraws(draws, 5);
    bool before[10] = {};
    for (int p = 0; p < 5; ++p)
        before[draws.back()[size_t(p)]] = true;
    ExpectPasses(
        CCntP5Shape::FCID, 5,
        [](CBaseCondition* c) {
            AddTyped(c, 1, "0,2");
            AddTyped(c, 3, "4-5");
            AddTyped(c, 4, "0,2,3");
            AddTyped(c, 7, "1", false);
            AddTyped(c, 9, "1-3");
            AddTyped(c, 8, "2-6");
        },
        [&](const std::array<BYTE, 8>& d) {
            const Defined v = Define(d, 5);
            int left = 0, right = 0;
            for (int p = 0; p < 5; ++p) {
                // Adding 9 modulo 10 is a step down that never goes negative: 0 gives 9.
                left += before[(d[size_t(p)] + 1) % 10];
                right += before[(d[size_t(p)] + 9) % 10];
            }
            // Testing up <= 3 is enough for the typed "0,2,3", because a run holds at least two
            // digits and up is never 1.
            return (v.repeated == 0 || v.repeated == 2) && v.distinct >= 4 && v.up <= 3 && v.downRuns != 1 &&
                   left >= 1 && left <= 3 && left + right >= 2 && left + right <= 6;
        });
    Host().SetN(2);
    ExpectPasses(
        CCntP5Shape::FCID, 2,
        [](CBaseCondition* c) {
            AddMap(c, 11, {1, 0, 1, 1, 0});
        },
        [](const std::array<BYTE, 8>& d) {
            const int a = d[0], diff = std::abs(int(d[1]) - a);
            // Differences of 2 and 8 keep the parity, so looking at the first digit tells whether
            // both are even.
            return diff == 0 || diff == 1 || diff == 9 || ((diff == 2 || diff == 8) && a % 2 == 0);
        });
}

} // namespace
} // namespace fivetest
