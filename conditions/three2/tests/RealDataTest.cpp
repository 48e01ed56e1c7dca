/*
 * Runs two conditions that depend on the previous draw over the published history and compares
 * each verdict with a rule worked out on the spot. The host's draw source is switched to that
 * history for the length of the test, and each draw is loaded into the analyser before it is
 * checked under its own period number.
 */
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three2/Cnt3D1D.h"
#include "conditions/three2/Cnt3DCCombo.h"
#include "conditions/three2/tests/Tri2TestSupport.h"
#include "testing/RealDraws.h"

namespace tri2test {
namespace {

struct UseHistory {
    explicit UseHistory(IDrawData& data) { Host().draws.target = &data; }
    ~UseHistory() { Host().draws.target = &Host().simple; }
};

// The published draws checked one by one: each period's item values are the ones fixed for that
// period (its previous draw), not the last draw's.
TEST(RealData, CheckedDrawsAgainstTheirPreviousDraw) {
    SUITE_NEEDS_REALDATA("pl3.csv");
    std::vector<int> draws = PublishedPl3();
    ASSERT_FALSE(draws.size() < 100) << "the published history is shorter than expected";
    ZovOdbcHistory history(draws);
    UseHistory use(history.Data());
    // For 456 the neighbouring sums end in 9 and 1, and those add up to 10, which gives 0.
    auto derived = [](int t) { // single positive 1D
        int a = t / 100, b = t / 10 % 10, c = t % 10;
        return ((a + b) % 10 + (b + c) % 10) % 10;
    };
    auto oneD = Make<CCnt3D1D>();
    ASSERT_EQ(AddTyped(oneD.get(), 6, "0,1"), 1);
    auto combo = Make<CCnt3DCCombo>();
    const std::vector<BYTE> rise = {1, 1, 0, 0, 3, 0, 0, 0, 13, 0, 0};
    AddMap(combo.get(), 1, rise);
    for (ICondition* c : {static_cast<ICondition*>(oneD.get()), static_cast<ICondition*>(combo.get())}) {
        ASSERT_NE(c->PrepareCheck(0, 1), 0);
        int mismatches = 0;
        for (int p = 0; p < int(draws.size()); ++p) {
            Load(draws[size_t(p)]);
            FilterResult out{};
            bool passed = c->CheckDraw(p, &out, TRUE) == 1;
            bool expected = false;
            // The first draw has no predecessor and must fail under both rules. The distance is a
            // plain one: 0 and 9 are nine apart, not neighbours.
            if (p > 0)
                expected = c == oneD.get()
                               ? std::abs(derived(draws[size_t(p)]) - derived(draws[size_t(p - 1)])) <= 1
                               : draws[size_t(p)] / 100 > draws[size_t(p - 1)] / 100;
            mismatches += passed != expected;
        }
        c->EndCheck();
        EXPECT_EQ(mismatches, 0);
    }
    // A filter run against the last published draw.
    const int last = draws.back();
    std::vector<bool> kept(1000);
    for (int t = 0; t < 1000; ++t)
        kept[size_t(t)] = std::abs(derived(t) - derived(last)) <= 1;
    // Run after EndCheck on the same object, so values left over from the last checked period
    // would show up here.
    EXPECT_EQ(Passed(oneD.get()), kept);
}

} // namespace
} // namespace tri2test
