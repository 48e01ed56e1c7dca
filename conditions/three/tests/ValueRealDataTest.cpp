/*
 * Recomputes by-position states, distances and sum amplitudes from the published three-digit
 * history and compares them with what the condition classes answer. The fixture points the shared
 * host at that history for the length of a test, so the conditions read the same draws as the
 * expected values. A draw is an int from 0 to 999, which the small helpers take apart by position.
 * Most checks go through GetValue with a draw index, while index -1 asks about the ticket loaded
 * just before.
 */
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"
#include <algorithm>
#include "testing/RealDraws.h"

namespace tritest {
namespace {

// Position 0 is the hundreds digit, so 407 gives 4, 0, 7. The hundreds are not reduced modulo 10,
// so n must stay below 1000.
int Digit(int n, int p) {
    return p == 0 ? n / 100 : p == 1 ? n / 10 % 10 : n % 10;
}
bool Holds(int n, int v) {
    return Digit(n, 0) == v || Digit(n, 1) == v || Digit(n, 2) == v;
}
int SumOf(int n) {
    return Digit(n, 0) + Digit(n, 1) + Digit(n, 2);
}
int SpanOf(int n) {
    int d[3] = {Digit(n, 0), Digit(n, 1), Digit(n, 2)};
    return *std::max_element(d, d + 3) - *std::min_element(d, d + 3);
}

// The host holds a bare pointer into history, which dies with the fixture. TearDown therefore has
// to switch the host back to its simple data before the members are destroyed.
class RealValues : public ::testing::Test {
protected:
    void SetUp() override {
        SUITE_NEEDS_REALDATA("pl3.csv");
        draws = PublishedPl3();
        ASSERT_FALSE(draws.size() < 1000) << "the published history is shorter than expected";
        history = std::make_unique<ZovOdbcHistory>(draws);
        Host().draws.target = &history->Data();
    }
    void TearDown() override { Host().draws.target = &Host().simple; }
    std::vector<int> draws;
    std::unique_ptr<ZovOdbcHistory> history;
};

// The by-position three-state classes of every published draw and position, read through the
// data manager, against the states worked out here from the draws before.
TEST_F(RealValues, ByPositionStatesOfThePublishedHistory) {
    auto bit = Make<CCnt3DBit>();
    // firstDraw is the first index with enough draws before it for the rule; below it the
    // condition must answer COND_NO_VALUE, and the rule is not called because it would index
    // before the start.
    struct State {
        int attribute;
        int firstDraw;
        int (*state)(const std::vector<int>&, size_t, int);
    };
    const State states[] = {
        {7, 1, // 升平降: against the same position of the draw before
         [](const std::vector<int>& d, size_t i, int p) {
             int v = Digit(d[i], p), before = Digit(d[i - 1], p);
             return v > before ? 0 : v == before ? 1 : 2;
         }},
        {9, 2, // 复隔中: in the draw before, in the one before that, or in neither
         [](const std::vector<int>& d, size_t i, int p) {
             int v = Digit(d[i], p);
             return Holds(d[i - 1], v) ? 0 : Holds(d[i - 2], v) ? 1 : 2;
         }},
        {10, 1, // 重斜跳: the digit, a neighbour, or neither in the draw before
         [](const std::vector<int>& d, size_t i, int p) {
             int v = Digit(d[i], p);
             // Neighbours do not wrap round: 9 and 0 are two apart from being adjacent here. After
             // 407, the 3 of 358 is absent but 4 is present, so its state is 1.
             return Holds(d[i - 1], v)                                            ? 0
                    : (v > 0 && Holds(d[i - 1], v - 1)) || Holds(d[i - 1], v + 1) ? 1
                                                                                  : 2;
         }},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.attribute);
        int mismatches = 0;
        for (size_t i = 0; i < draws.size(); ++i)
            for (int p = 0; p < 3; ++p) {
                int expected = int(i) >= s.firstDraw ? s.state(draws, i, p) : COND_NO_VALUE;
                // The code packs position and attribute: position 2 with attribute 9 is 521. All
                // differences are counted, but only the first three are reported.
                if (bit->GetValue(ConditionItemCode(p * 256 + s.attribute), int(i)) != expected &&
                    ++mismatches <= 3)
                    ADD_FAILURE() << "draw " << i << " position " << p;
            }
        EXPECT_EQ(mismatches, 0);
        // A ticket is classed as the next draw.
        std::vector<int> next = draws;
        // The extra slot holds the ticket at index draws.size(), so the same rules see the last
        // published draws as its predecessors.
        next.push_back(0);
        bit->RefreshDrawCount();
        for (int t : {0, 358, 589, 999}) {
            next.back() = t;
            for (int p = 0; p < 3; ++p) {
                Load(t);
                EXPECT_EQ(bit->GetValue(ConditionItemCode(p * 256 + s.attribute), -1),
                          s.state(next, draws.size(), p))
                    << "ticket " << t << " position " << p;
            }
        }
    }
}

// Distances and sum amplitudes of every published draw against the draw before.
TEST_F(RealValues, DistancesAndAmplitudesOfThePublishedHistory) {
    auto distance = Make<CCnt3DDistance>();
    auto sum = Make<CCnt3DSum>();
    int mismatches = 0;
    for (size_t i = 1; i < draws.size(); ++i) {
        int t = draws[i], b = draws[i - 1];
        int d[3] = {std::abs(Digit(t, 0) - Digit(b, 0)), std::abs(Digit(t, 1) - Digit(b, 1)),
                    std::abs(Digit(t, 2) - Digit(b, 2))};
        // For 358 after 407 the distances are 1, 5, 1 with total 7, and code 257 packs them as
        // 151. The sums 16 and 11 give a tail distance of 5 and an amplitude of 5; the spans 5 and
        // 7 give 2.
        int period = int(i);
        bool ok = distance->GetValue(1, period) == d[0] && distance->GetValue(2, period) == d[1] &&
                  distance->GetValue(3, period) == d[2] &&
                  distance->GetValue(4, period) == d[0] + d[1] + d[2] &&
                  distance->GetValue(5, period) == std::abs(SumOf(t) % 10 - SumOf(b) % 10) &&
                  distance->GetValue(6, period) == std::abs(SpanOf(t) - SpanOf(b)) &&
                  distance->GetValue(257, period) == d[0] * 100 + d[1] * 10 + d[2] &&
                  sum->GetValue(3, period) == std::abs(SumOf(t) - SumOf(b));
        if (!ok && ++mismatches <= 3)
            ADD_FAILURE() << "draw " << i << " (" << t << " after " << b << ")";
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(distance->GetValue(1, 0), COND_NO_VALUE) << "the first draw has none before it";
    EXPECT_EQ(sum->GetValue(3, 0), COND_NO_VALUE);
}

} // namespace
} // namespace tritest
