/*
 * Checks the sum condition against values worked out by hand and, at the end, against plain
 * arithmetic over the whole five-digit set. The tests put a ticket or stored draws into the shared
 * Host(), make a condition and read it back through its values, tables or a filter pass. In
 * GetValue, index -1 means the loaded ticket and 0 upwards a stored draw. SetN fixes the range of
 * the sum, so it comes before the condition is asked.
 */
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/tests/FiveTestSupport.h"

namespace fivetest {
namespace {

struct Sum : ::testing::Test {
    void TearDown() override {
        // Draws and position count live in Host(), not in the fixture; left changed, they would
        // alter the next test's previous draw and sum range.
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

int SumOf(const std::array<BYTE, 8>& d, int n) {
    int s = 0;
    for (int p = 0; p < n; ++p)
        s += d[size_t(p)];
    return s;
}
// A five-digit ticket of sum s.
int TicketOfSum(int s) {
    int t = 0;
    for (int p = 0; p < 5; ++p) {
        // Nines are filled in from the left: 14 gives 9, 5, 0, 0, 0, so ticket 95000. Five digits
        // hold at most 45, so s must lie within 0 to 45.
        const int d = s > 9 ? 9 : s;
        t = t * 10 + d;
        s -= d;
    }
    return t;
}

TEST_F(Sum, ValuesOfTheSumAndItsTail) {
    auto c = Make<CCntP5Sum>();
    Load(99999, 5);
    EXPECT_EQ(c->GetValue(11, -1), 45);
    EXPECT_EQ(c->GetValue(262, -1), 5);
    EXPECT_EQ(c->GetValue(1, -1), 1);
    EXPECT_EQ(c->GetValue(2, -1), 0);
    EXPECT_EQ(c->GetValue(258, -1), 1);
    EXPECT_EQ(c->GetValue(261, -1), 1);
    EXPECT_EQ(c->GetValue(259, -1), 1);
    EXPECT_STREQ(c->GetValueText(1, -1, 0), "奇");
    EXPECT_STREQ(c->GetValueText(261, -1, 0), "中");
    EXPECT_STREQ(c->GetValueText(258, -1, 0), "大");
    EXPECT_STREQ(c->GetValueText(12, -1, 0), "大") << "another id leaves the buffer";
    EXPECT_EQ(c->GetValue(12, -1), -1);
    Host().SetN(7);
    Load(9999999, 7);
    EXPECT_EQ(c->GetValue(11, -1), 63);
}

// The zones as the analyser splits 0..45 for five positions.
TEST_F(Sum, ZonesOfFivePositions) {
    struct Case {
        int zones, sum, zone;
    };
    // The 46 sums do not split evenly and the spare one goes to the middle: three zones hold 15,
    // 16 and 15 sums, with edges at 14/15 and 30/31.
    const Case cases[] = {{3, 14, 1}, {3, 15, 2}, {3, 30, 2}, {3, 31, 3}, {4, 11, 1}, {4, 12, 2}, {4, 33, 3},
                          {4, 34, 4}, {5, 8, 1},  {5, 9, 2},  {5, 27, 3}, {5, 28, 4}, {5, 37, 5}, {9, 4, 1},
                          {9, 25, 5}, {9, 26, 6}, {9, 30, 6}, {9, 41, 9}, {9, 45, 9}, {3, 0, 1}};
    auto c = Make<CCntP5Sum>();
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.zones) + " zones, sum " + std::to_string(k.sum));
        Load(TicketOfSum(k.sum), 5);
        EXPECT_EQ(c->GetValue(11, -1), k.sum);
        EXPECT_EQ(c->GetValue(k.zones, -1), k.zone);
    }
    EXPECT_EQ(TableText(c.get(), 5), "1=1 2=2 3=3 4=4 5=5");
}

TEST_F(Sum, AmplitudeAndTailDistanceAgainstThePreviousDraw) {
    UseDraws(DrawsOf({99999, 12345}, 5), 5);
    auto c = Make<CCntP5Sum>();
    // Draw 0 has no predecessor, hence no distance. Draw 1 compares 15 with 45 and gives 30, while
    // both tails are 5.
    EXPECT_EQ(c->GetValue(10, 0), COND_NO_VALUE);
    EXPECT_STREQ(c->GetValueText(10, 0, 0), "-");
    EXPECT_STREQ(c->GetValueText(263, 0, 0), "-");
    EXPECT_EQ(c->GetValue(10, 1), 30);
    EXPECT_EQ(c->GetValue(263, 1), 0);
    Load(11111, 5);
    EXPECT_EQ(c->GetValue(10, -1), 10) << "against the latest draw (15)";
    EXPECT_EQ(c->GetValue(263, -1), 0);
    EXPECT_EQ(c->GetValue(11, -1), 5) << "the analyser keeps its number";

    Host().draws.m_records.clear();
    auto none = Make<CCntP5Sum>();
    // 0-45 admits every possible distance, so a ticket can fail only for want of a previous sum.
    ASSERT_EQ(AddTyped(none.get(), 10, "0-45"), 1);
    auto passed = Passed(none.get(), 5);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 0) << "no draw before the ticket";
}

TEST_F(Sum, TypedBoundsFollowTheCount) {
    struct Case {
        int n, id;
        const char* text;
        bool accepted;
    };
    // The upper bound is nine times the positions: 18 for two, 45 for five, 63 for seven. Item 10,
    // the distance, shares it.
    const Case cases[] = {{5, 11, "45", true},  {5, 11, "46", false},  {2, 11, "18", true},
                          {2, 10, "19", false}, {7, 11, "63", true},   {7, 11, "64", false},
                          {5, 262, "9", true},  {5, 263, "0-9", true}, {5, 262, "x", false},
                          {5, 11, "", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.n) + " " + k.text);
        Host().SetN(k.n);
        auto c = Make<CCntP5Sum>();
        EXPECT_EQ(AddTyped(c.get(), k.id, k.text), k.accepted ? 1 : 0);
    }
}

TEST_F(Sum, PicksTablesAndDescriptions) {
    auto c = Make<CCntP5Sum>();
    CUIntArray zones = Values({2, 4});
    ASSERT_EQ(c->SetSubValues(5, &zones, TRUE, 0), 1);
    const SubCondition* zone = &c->GetHeader()->items[0];
    // Two bytes come before the flags, so value v sits at index 2 + v: zones 2 and 4 set bytes 4
    // and 6.
    EXPECT_EQ(std::vector<int>(zone->data, zone->data + zone->dataLength),
              (std::vector<int>{1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}));
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 5), "2,4");
    CUIntArray picks = Values({0});
    ASSERT_EQ(c->SetSubValues(261, &picks, FALSE, 0), 1);
    EXPECT_STREQ(*c->Describe(&text, 261), "小");
    CUIntArray empty;
    EXPECT_EQ(c->SetSubValues(7, &empty, TRUE, 0), 0) << "an empty pick makes no item";
    EXPECT_EQ(c->GetHeader()->header.subCount, 2);
    EXPECT_EQ(c->SetSubValues(264, &picks, TRUE, 0), 0);
    EXPECT_EQ(TableText(c.get(), 257), "奇=1 偶=0");
    EXPECT_EQ(TableText(c.get(), 261), "大=2 中=1 小=0");
    EXPECT_EQ(TableKeys(c.get(), 11).size(), 46u);
    // The sum's and the tail's remainder rows carry no key letter; the class rows do.
    EXPECT_EQ(UnkeyedRows(c.get(), 2), 3);
    EXPECT_EQ(UnkeyedRows(c.get(), 260), 3);
    EXPECT_EQ(TableKeys(c.get(), 257), "JO");
    Host().SetN(2);
    EXPECT_EQ(TableKeys(c.get(), 10).size(), 19u);
    EXPECT_STREQ(c->GetValueNames(261), "小,中,大");
    EXPECT_EQ(c->GetValueNames(2), nullptr);
    EXPECT_EQ(c->GetValueNames(5), nullptr);
}

// The items against their definitions over the whole set after the published history.
TEST_F(Sum, WholeSetAfterThePublishedHistory) {
    auto draws = PublishedPl5();
    if (draws.empty())
        draws = DrawsOf({18479, 38015}, 5);
    UseDraws(draws, 5);
    const int previous = SumOf(draws.back(), 5);
    ExpectPasses(
        CCntP5Sum::FCID, 5,
        [](CBaseCondition* c) {
            CUIntArray zones = Values({2, 4});
            c->SetSubValues(5, &zones, TRUE, 0);
            // The flags follow the table's rows, odd before even, so {1, 0} marks odd sums; the
            // item is excluded, so even ones stay.
            AddMap(c, 1, {1, 0}, false);
            AddTyped(c, 10, "0-12");
            AddMap(c, 258, {0, 1});
            AddTyped(c, 263, "0-6");
        },
        [&](const std::array<BYTE, 8>& d) {
            const int s = SumOf(d, 5), t = s % 10;
            const bool zone = (s >= 9 && s <= 17) || (s >= 28 && s <= 36);
            return zone && s % 2 == 0 && std::abs(s - previous) <= 12 && t < 5 &&
                   std::abs(t - previous % 10) <= 6;
        });
    ExpectPasses(
        CCntP5Sum::FCID, 5,
        [](CBaseCondition* c) {
            AddMap(c, 2, {0, 1, 1});
            AddMap(c, 259, {1, 0});
            AddMap(c, 260, {1, 1, 0}, false);
            AddMap(c, 261, {1, 1, 0});
            AddTyped(c, 262, "0-8");
            AddTyped(c, 11, "5-40");
        },
        [&](const std::array<BYTE, 8>& d) {
            const int s = SumOf(d, 5), t = s % 10;
            // 1 counts as prime here. With remainder 2 by 3 and the range 3 to 8 only tail 5 is
            // left, so the passing sums are 5, 25 and 35; 15 falls as a multiple of 3.
            const bool prime = t == 1 || t == 2 || t == 3 || t == 5 || t == 7;
            return s % 3 != 0 && prime && t % 3 == 2 && t >= 3 && t <= 8 && s >= 5 && s <= 40;
        });
}

} // namespace
} // namespace fivetest
