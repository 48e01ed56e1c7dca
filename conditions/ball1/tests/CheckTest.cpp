/*
 * Checks three conditions against the published draw history by working out each verdict a second
 * time in plain code. The history goes to the host first, then the items are set, PrepareCheck
 * opens the run, CheckDraw judges one period at a time and EndCheck closes it. Mismatches are only
 * counted on the way and asserted at the end.
 */
#include "conditions/ball1/CntSSGall.h"
#include "conditions/ball1/CntSSShape.h"
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/ball1/CntSSSum.h"
#include "conditions/ball1/tests/BallSiftTestSupport.h"
#include "testing/RealDraws.h"

namespace balltest {
namespace {

using Checks = Fixture;

int Sum(const Ticket& t) {
    int s = 0;
    for (int v : t)
        s += v;
    return s;
}

// Draw by draw over the published history: what compares with the previous draw compares with the
// draw before the one explained.
TEST_F(Checks, DrawChecksCompareWithTheDrawBefore) {
    SUITE_NEEDS_REALDATA("ssq.csv");
    const std::vector<Ticket> history = PublishedSsq();
    ASSERT_GT(history.size(), 10u);
    Host().draws.Set(history);
    auto sum = Make<CCntSSSum>();
    ASSERT_EQ(AddTyped(sum.get(), 262, "0-4"), 1);
    auto shape = Make<CCntSSShape>();
    AddMap(shape.get(), 260, {1, 1});
    auto gall = Make<CCntSSGall>();
    ASSERT_EQ(gall->SetSubValues(ConditionItemCode(1), nullptr, TRUE, intptr_t("01,02,03,04,05,06=0-1;")), 1);
    for (ICondition* c : {static_cast<ICondition*>(sum.get()), static_cast<ICondition*>(shape.get()),
                          static_cast<ICondition*>(gall.get())})
        ASSERT_NE(c->PrepareCheck(1, 1), 0);
    long wrong = 0, failedTexts = 0;
    // Starts at 1 because period p is judged against p - 1, and the first draw has nothing before
    // it.
    for (int p = 1; p < int(history.size()); ++p) {
        const Ticket& t = history[size_t(p)];
        const Ticket& before = history[size_t(p - 1)];
        int left = 0, low = 0;
        for (int x : t) {
            // Counts previous numbers lying one above x, with 33 wrapping round to 1: x = 5 looks
            // for 6.
            for (int y : before)
                left += y == (x == 33 ? 1 : x + 1);
            low += x <= 6;
        }
        // Same order as the condition lists, since k picks the entry. Last digits are compared
        // without wrapping: sums 99 and 100 differ by 9 and fail.
        const bool expected[3] = {std::abs(Sum(t) % 10 - Sum(before) % 10) <= 4, left <= 1, low <= 1};
        int k = 0;
        for (ICondition* c : {static_cast<ICondition*>(sum.get()), static_cast<ICondition*>(shape.get()),
                              static_cast<ICondition*>(gall.get())}) {
            Load(t);
            FilterResult result{};
            const bool passed = c->CheckDraw(p, &result, TRUE) == 1;
            wrong += passed != expected[k++];
            failedTexts += !passed && std::string(result.text).find("条件") == std::string::npos;
        }
    }
    for (ICondition* c : {static_cast<ICondition*>(sum.get()), static_cast<ICondition*>(shape.get()),
                          static_cast<ICondition*>(gall.get())})
        c->EndCheck();
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(failedTexts, 0);
}

} // namespace
} // namespace balltest
