/*
 * Tests the AC condition against an independent count of distinct digit differences. The host's
 * digit count and draws are set before a condition is made, since the expected bounds and
 * distances depend on them. Single values, typed bounds and picks are checked first; the last test
 * compares whole five-digit pass sets with predicates written from the definition.
 */
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/tests/FiveTestSupport.h"
#include <set>

namespace fivetest {
namespace {

// The AC value from its definition: distinct absolute differences over all pairs of positions.
int AcOf(const std::array<BYTE, 8>& d, int n) {
    // Equal digits add the difference 0, so 11111 has AC 1, not 0.
    std::set<int> diffs;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            diffs.insert(std::abs(int(d[size_t(i)]) - int(d[size_t(j)])));
    return int(diffs.size());
}
bool IsPrime(int v) {
    // Counts 1 as a prime, so a ticket with AC 1 is expected to answer 1 for id 3.
    return v == 1 || v == 2 || v == 3 || v == 5 || v == 7;
}

struct Ac : ::testing::Test {
    // The tests change the host's draws and digit count, so both are put back for the next one.
    void TearDown() override {
        Host().draws.m_records.clear();
        Host().SetN(5);
    }
};

TEST_F(Ac, ValuesOfTicketsForEveryCount) {
    struct Case {
        int n, ticket, ac;
    };
    // Short tickets are padded with zeros: 112 with five digits is 00112, whose differences 0, 1
    // and 2 give 3. The sixth digit turns 01269 into 001269, and the repeated 0 adds the
    // difference 0, raising 9 to 10.
    const Case cases[] = {{5, 11111, 1}, {5, 12345, 4}, {5, 112, 3},     {5, 1269, 9}, {6, 1269, 10},
                          {2, 18, 1},    {2, 55, 1},    {7, 1234567, 6}, {5, 97531, 4}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ticket);
        Host().SetN(k.n);
        auto c = Make<CCntP5Ac>();
        Load(k.ticket, k.n);
        EXPECT_EQ(c->GetValue(7, -1), k.ac);
        EXPECT_EQ(c->GetValue(7, -1), AcOf(Digits(k.ticket, k.n), k.n));
        EXPECT_EQ(c->GetValue(1, -1), k.ac % 2);
        EXPECT_EQ(c->GetValue(2, -1), k.ac > 4 ? 1 : 0);
        EXPECT_EQ(c->GetValue(3, -1), IsPrime(k.ac) ? 1 : 0);
        EXPECT_EQ(c->GetValue(4, -1), k.ac % 3);
        EXPECT_EQ(c->GetValue(5, -1), k.ac <= 2 ? 0 : k.ac <= 6 ? 1 : 2);
        EXPECT_STREQ(c->GetValueText(7, -1, 0), std::to_string(k.ac).c_str());
    }
}

TEST_F(Ac, DistanceToThePreviousDraw) {
    UseDraws(DrawsOf({1269, 12345, 11111}, 5), 5);
    auto c = Make<CCntP5Ac>();
    EXPECT_EQ(c->GetValue(6, 0), COND_NO_VALUE) << "period 0 has no previous draw";
    EXPECT_STREQ(c->GetValueText(6, 0, 0), "-");
    EXPECT_EQ(c->GetValue(6, 1), 5) << "12345 (4) after 01269 (9)";
    EXPECT_STREQ(c->GetValueText(6, 1, 0), "5");
    EXPECT_EQ(c->GetValue(2, 1), 0);
    EXPECT_EQ(c->GetValue(5, 1), 1);
    EXPECT_EQ(c->GetValue(3, 1), 0);
    EXPECT_EQ(c->GetValue(6, 2), 3) << "11111 (1) after 12345 (4)";
    Load(1269, 5);
    EXPECT_EQ(c->GetValue(6, -1), 8) << "the held number against the latest draw (1)";
    EXPECT_EQ(c->GetValue(7, -1), 9) << "the analyser keeps its number";
    // Relies on the last text call, the "5" for id 6 at period 1; another text call in between
    // could change the result.
    EXPECT_STREQ(c->GetValueText(9, 1, 0), "5") << "another id leaves the buffer as it was";

    // A run with no draw before the ticket: the distance item never hits.
    Host().draws.m_records.clear();
    auto none = Make<CCntP5Ac>();
    // 0-8 spans every distance possible with five digits, so only the lack of a previous draw can
    // make all tickets fail.
    ASSERT_EQ(AddTyped(none.get(), 6, "0-8"), 1);
    auto passed = Passed(none.get(), 5);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 0);
}

TEST_F(Ac, TypedBoundsFollowTheCount) {
    struct Case {
        int n, id;
        const char* text;
        bool accepted;
    };
    // AC is at least 1, so the largest distance is one below the largest AC: 8 for five digits, 9
    // for six. Two digits form a single pair, which leaves only AC 1 and distance 0.
    const Case cases[] = {{5, 7, "9", true}, {5, 7, "10", false}, {6, 7, "10", true}, {7, 7, "1-10", true},
                          {6, 6, "9", true}, {5, 6, "9", false},  {2, 7, "1", true},  {2, 7, "0", false},
                          {2, 6, "0", true}, {2, 6, "1", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.n) + " " + k.text);
        Host().SetN(k.n);
        auto c = Make<CCntP5Ac>();
        EXPECT_EQ(AddTyped(c.get(), k.id, k.text), k.accepted ? 1 : 0);
    }
    // Two positions: the value item on 1 keeps every ticket.
    Host().SetN(2);
    auto c = Make<CCntP5Ac>();
    ASSERT_EQ(AddTyped(c.get(), 7, "1"), 1);
    auto passed = Passed(c.get(), 2);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), true), 100);
}

TEST_F(Ac, TablesNamesAndPicks) {
    auto c = Make<CCntP5Ac>();
    EXPECT_EQ(TableText(c.get(), 1), "奇=1 偶=0");
    EXPECT_EQ(TableText(c.get(), 5), "大=2 中=1 小=0");
    EXPECT_EQ(TableText(c.get(), 6), "0=0 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8");
    EXPECT_EQ(TableText(c.get(), 7), "1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9");
    EXPECT_STREQ(c->GetValueNames(5), "小,中,大") << "class names in value order";
    EXPECT_STREQ(c->GetValueNames(4), "0,1,2");
    EXPECT_EQ(c->GetValueNames(8), nullptr);
    Host().SetN(6);
    EXPECT_EQ(TableKeys(c.get(), 7).size(), 10u);
    Host().SetN(2);
    EXPECT_EQ(TableText(c.get(), 7), "1=1");
    Host().SetN(5);

    CUIntArray picks = Values({2});
    ASSERT_EQ(c->SetSubValues(5, &picks, TRUE, 0), 1);
    CString text;
    EXPECT_STREQ(*c->Describe(&text, 5), "大");
    picks = Values({3, 9});
    ASSERT_EQ(c->SetSubValues(7, &picks, TRUE, 0), 1);
    EXPECT_EQ(c->GetHeader()->items[1].extraLength, 100u);
    CUIntArray empty;
    EXPECT_EQ(c->SetSubValues(1, &empty, TRUE, 0), 0) << "an empty pick makes no item";
    EXPECT_EQ(c->GetHeader()->header.subCount, 2);
    picks = Values({10});
    EXPECT_EQ(c->SetSubValues(7, &picks, TRUE, 0), 0) << "10 is out of range for five positions";
    // The call returns 0 yet subCount falls from 2 to 1, so a refused pick can still change the
    // stored items.
    EXPECT_EQ(c->GetHeader()->header.subCount, 1) << "the refused item is dropped";
    EXPECT_EQ(c->SetSubValues(8, &picks, TRUE, 0), 0);
}

// Every item against the definition over the whole five-digit set, after the last published draw.
TEST_F(Ac, WholeSetAfterThePublishedHistory) {
    auto draws = PublishedPl5();
    // Without published draws, 38015 is the previous draw; its differences 1, 2, 3, 4, 5, 7 and 8
    // give AC 7.
    if (draws.empty())
        draws = DrawsOf({1269, 38015}, 5);
    UseDraws(draws, 5);
    const int previous = AcOf(draws.back(), 5);
    ExpectPasses(
        CCntP5Ac::FCID, 5,
        [](CBaseCondition* c) {
            // Map entries follow the table's order, not the value: for id 1 the first entry is 奇,
            // so {1, 0} keeps odd AC values. With false, the marked entries are excluded, so {1,
            // 1, 0} on id 4 leaves remainder 2.
            AddMap(c, 1, {1, 0});
            AddMap(c, 4, {1, 1, 0}, false);
            AddTyped(c, 6, "0-3");
            AddTyped(c, 7, "3-8");
        },
        [&](const std::array<BYTE, 8>& d) {
            const int a = AcOf(d, 5);
            // Of the AC values 1 to 9 only 5 is odd with remainder 2, so tickets pass only if the
            // previous AC lies within 2 to 8.
            return a % 2 == 1 && a % 3 == 2 && std::abs(a - previous) <= 3 && a >= 3 && a <= 8;
        });
    ExpectPasses(
        CCntP5Ac::FCID, 5,
        [](CBaseCondition* c) {
            // The first entry is 大, so this keeps 中 and 小; with the primes removed, AC 4 and 6
            // remain.
            AddMap(c, 5, {0, 1, 1});
            AddMap(c, 3, {0, 1});
        },
        [&](const std::array<BYTE, 8>& d) {
            const int a = AcOf(d, 5);
            return a <= 6 && !IsPrime(a);
        });
}

} // namespace
} // namespace fivetest
