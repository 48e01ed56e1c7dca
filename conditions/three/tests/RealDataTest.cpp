/*
 * Compares what three condition classes report for a long run of draws with states worked out
 * again from the bare digits. The draws go into a real data manager, and the shared Host is
 * pointed at it before the conditions are asked for values. Each class is paired with a function
 * giving a state 0, 1 or 2 per digit position, from which the loop derives the expected single,
 * group and shape values.
 */
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"
#include "testing/RealDraws.h"

namespace tritest {
namespace {

int Digit(int n, int p) {
    return p == 0 ? n / 100 : p == 1 ? n / 10 % 10 : n % 10;
}
bool Holds(int n, int v) {
    return Digit(n, 0) == v || Digit(n, 1) == v || Digit(n, 2) == v;
}

// Every published draw's single and group arrangement and shape, as the three-state classes
// read them through the data manager, against the states counted back here draw by draw.
TEST(RealData, ThreeStateValuesOfThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl3.csv");
    std::vector<int> draws = PublishedPl3();
    ASSERT_FALSE(draws.size() < 1000) << "the published history is shorter than expected";
    ZovOdbcHistory history(draws);
    Host().draws.target = &history.Data();
    auto cxt = Make<CCnt3DCxt>();
    auto fgz = Make<CCnt3DFgz>();
    auto spj = Make<CCnt3DSpj>();
    struct Member {
        CCnt3DThreeState* cond;
        // fgz reads two draws back, so its index starts at 2; the others read one back.
        int firstDraw; // the first draw with a state
        int (*state)(const std::vector<int>&, size_t, int);
    } members[] = {
        {cxt.get(), 1,
         [](const std::vector<int>& d, size_t i, int p) {
             int v = Digit(d[i], p);
             // After 129, a 9 gives 0, a 3 gives 1 because 2 was drawn, and a 5 gives 2. Digits 9
             // and 0 are not neighbours.
             return Holds(d[i - 1], v)                                            ? 0
                    : (v > 0 && Holds(d[i - 1], v - 1)) || Holds(d[i - 1], v + 1) ? 1
                                                                                  : 2;
         }},
        {fgz.get(), 2,
         [](const std::vector<int>& d, size_t i, int p) {
             int v = Digit(d[i], p);
             return Holds(d[i - 1], v) ? 0 : Holds(d[i - 2], v) ? 1 : 2;
         }},
        {spj.get(), 1,
         [](const std::vector<int>& d, size_t i, int p) {
             int v = Digit(d[i], p), before = Digit(d[i - 1], p);
             return v > before ? 0 : v == before ? 1 : 2;
         }},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.cond->GetMember().interfaceName);
        int mismatches = 0;
        for (size_t i = 0; i < draws.size(); ++i) {
            int single = COND_NO_VALUE, group = COND_NO_VALUE, shape = COND_NO_VALUE;
            if (int(i) >= m.firstDraw) {
                int s[3], c[3] = {0, 0, 0};
                for (int p = 0; p < 3; ++p)
                    ++c[s[p] = m.state(draws, i, p)];
                // States 0, 2, 0 give single 20, group 201 (two 0s, no 1, one 2) and shape 4 - 2 =
                // 2.
                single = s[0] * 100 + s[1] * 10 + s[2];
                group = c[0] * 100 + c[1] * 10 + c[2];
                shape = 4 - ((c[0] > 0) + (c[1] > 0) + (c[2] > 0));
            }
            int period = int(i);
            // Every mismatch is counted, but the first three alone are printed.
            if ((m.cond->GetValue(5, period) != single || m.cond->GetValue(6, period) != group ||
                 m.cond->GetValue(4, period) != shape) &&
                ++mismatches <= 3)
                ADD_FAILURE() << "draw " << i << " (" << draws[i] << ")";
        }
        EXPECT_EQ(mismatches, 0);
    }
    // Host outlives this test while the history does not, so the pointer is put back here.
    Host().draws.target = &Host().simple;
}

} // namespace
} // namespace tritest
