/*
 * Checks a condition that adds up the ticket numbers belonging to one class, such as odd or even,
 * and tests whether that sum is allowed. The first test compares texts, parsing, the 0-99 limit
 * and record comparison with fixed answers. The second runs all twelve kinds over the combinations
 * and compares each verdict with PlainSums, which works the sums out separately. Filtering follows
 * one order: AddRule, PrepareFilter, then a number and TestTicket for each ticket, and EndFilter
 * last.
 */
#include "conditions/ball3/CntSS3PTESum.h"
#include "conditions/ball3/tests/Ball3TestSupport.h"
#include <set>

using namespace ball2test;
using ball3test::AddRule;

namespace {

SpecialSumItem Rule(int kind, std::vector<int> sums) {
    SpecialSumItem r{};
    r.enabled = r.keep = r.tolerance = 1;
    r.kind = BYTE(kind);
    for (int s : sums)
        r.allowed[s] = 1;
    return r;
}

// The twelve sums from the definitions.
std::array<int, 12> PlainSums(const Ticket& t) {
    std::array<int, 12> s{};
    // 1 counts as a prime here; leaving it out would move a ticket's 1 from slot 4 to slot 5.
    const std::set<int> primes{1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
    for (int v : t) {
        s[v % 2 ? 0 : 1] += v;
        s[v >= 17 ? 2 : 3] += v;
        s[primes.count(v) ? 4 : 5] += v;
        s[size_t(6 + v % 3)] += v;
        s[v >= 23 ? 9u : v >= 12 ? 10u : 11u] += v;
    }
    return s;
}

} // namespace

TEST(SpecialSum, SumsTextsAndLimits) {
    auto c = Make<CCntSS3PTESum>();
    Load({3, 8, 15, 20, 27, 31});
    // Slot 0 is 3 + 15 + 27 + 31 = 76 and slot 1 is 8 + 20 = 28. Null entries are not compared.
    const char* expected[12] = {"76", "28", nullptr, nullptr, nullptr, nullptr, "45", "31", "28"};
    for (int k = 0; k < 12; ++k)
        if (expected[k]) {
            Load({3, 8, 15, 20, 27, 31});
            EXPECT_STREQ(c->GetValueText(ConditionItemCode(257 + k), -1, 0), expected[k]) << k;
        }
    EXPECT_STREQ(c->GetValueText(ConditionItemCode(1), -1, 0), "");
    EXPECT_EQ(c->GetValue(ConditionItemCode(257), -1), 900000001);
    ValueItem* rows = nullptr;
    EXPECT_EQ(c->GetValueTable(ConditionItemCode(257), &rows), 0);
    CUIntArray picked;
    picked.Add(3);
    EXPECT_EQ(c->SetSubValues(ConditionItemCode(1), &picked, TRUE, 0), 0);

    BYTE allowed[100];
    CString error;
    ASSERT_EQ(CCntSS3PTESum::ParseSums(Host().pubFunc, "5-8,12", allowed, &error), 1);
    SpecialSumItem r = Rule(0, {});
    std::memcpy(r.allowed, allowed, 100);
    EXPECT_EQ(std::string(CCntSS3PTESum::RuleText(r).GetString()), "奇码和:05 06 07 08 12");
    ASSERT_EQ(CCntSS3PTESum::ParseSums(Host().pubFunc, "0", allowed, &error), 1)
        << "an empty class sums to 0";
    EXPECT_EQ(allowed[0], 1);
    EXPECT_EQ(CCntSS3PTESum::ParseSums(Host().pubFunc, "150", allowed, &error), 0);
    EXPECT_FALSE(error.IsEmpty()) << "the user learns of the 0-99 limit";

    // 168: no rule on 奇码和 can hit it.
    auto odd = Make<CCntSS3PTESum>();
    // With every sum from 0 to 99 allowed, only a sum above the range can miss.
    std::vector<int> all;
    for (int s = 0; s < 100; ++s)
        all.push_back(s);
    AddRule(odd.get(), Rule(0, all));
    ASSERT_NE(odd->PrepareFilter(), 0);
    Load({23, 25, 27, 29, 31, 33});
    EXPECT_EQ(odd->TestTicket(), 0);
    Load({3, 8, 15, 20, 27, 31});
    EXPECT_EQ(odd->TestTicket(), 1);
    odd->EndFilter();
    CSpecialSumItemData a, b;
    a.m_item = Rule(4, {30});
    b.m_item = a.m_item;
    b.m_item.enabled = 0;
    EXPECT_EQ(a.IsEqual(&b), 1);
}

// Every kind on every red combination, the run's class tables against the definitions.
TEST(SpecialSum, EveryKindOverAllCombinations) {
    for (int kind = 0; kind < 12; ++kind) {
        SCOPED_TRACE(kind);
        auto c = Make<CCntSS3PTESum>();
        std::vector<int> sums;
        // The allowed sums are 0, 3, 6 and so on up to 99. A class without numbers sums to 0 and
        // passes, while 102 must fail although it divides by 3.
        for (int s = 0; s < 100; s += 3)
            sums.push_back(s);
        AddRule(c.get(), Rule(kind, sums));
        ASSERT_NE(c->PrepareFilter(), 0);
        long mismatches = 0;
        BYTE n[16] = {};
        ForEachCombination([&](const Ticket& t) {
            for (size_t i = 0; i < 6; ++i)
                n[i] = BYTE(t[i]);
            Host().parseMain.SetNumber(n);
            const int s = PlainSums(t)[size_t(kind)];
            mismatches += (c->TestTicket() == 1) != (s <= 99 && s % 3 == 0);
        });
        c->EndFilter();
        EXPECT_EQ(mismatches, 0);
    }
}
