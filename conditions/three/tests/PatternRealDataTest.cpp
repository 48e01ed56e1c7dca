/*
 * Checks the pattern conditions against the published pl3 draws, using digit arithmetic written
 * out here as the reference. Both tests point the shared host at a local history before making the
 * conditions, and put the host's simple data back at the end. The first compares the value of each
 * stored draw, the second the pass or fail of all 1000 tickets after the last draw.
 * SUITE_NEEDS_REALDATA stands first because everything after it depends on the data file.
 */
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/Cnt3DGenre.h"
#include "conditions/three/Cnt3DShape.h"
#include "conditions/three/Cnt3DSkip.h"
#include "conditions/three/tests/RealHistory.h"
#include "conditions/three/tests/TriTestSupport.h"
#include <algorithm>
#include "testing/RealDraws.h"

namespace tritest {
namespace {

// Position 0 is the hundreds, 1 the tens and anything else the units: 592 gives 5, 9 and 2.
int Digit(int n, int p) {
    return p == 0 ? n / 100 : p == 1 ? n / 10 % 10 : n % 10;
}
bool Holds(int n, int v) {
    return Digit(n, 0) == v || Digit(n, 1) == v || Digit(n, 2) == v;
}

// Over every published draw: the oblique counts against the draw before, the banker
// attributes and the neighbour flag, as the classes read them through the data manager, against
// the digits worked out here.
TEST(PatternRealData, ValuesOfThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl3.csv");
    std::vector<int> draws = PublishedPl3();
    ASSERT_FALSE(draws.size() < 1000) << "the published history is shorter than expected";
    ZovOdbcHistory history(draws);
    Host().draws.target = &history.Data();
    auto shape = Make<CCnt3DShape>();
    auto gall = Make<CCnt3DGall>();
    auto genre = Make<CCnt3DGenre>();
    int mismatches = 0;
    for (size_t i = 0; i < draws.size(); ++i) {
        const int n = draws[i];
        const int d[3] = {Digit(n, 0), Digit(n, 1), Digit(n, 2)};
        const int tail = (d[0] + d[1] + d[2]) % 10;
        const int span = std::max({d[0], d[1], d[2]}) - std::min({d[0], d[1], d[2]});
        // A banker attribute is 1 when the ticket itself contains the number. For 112 the sum tail
        // is 4 and the span 1, so the results are 0 and 1.
        const int sumBanker = Holds(n, tail) ? 1 : 0, spanBanker = Holds(n, span) ? 1 : 0;
        int left = COND_NO_VALUE, right = COND_NO_VALUE;
        // The first draw has nothing before it, so both counts keep COND_NO_VALUE.
        if (i > 0) {
            left = right = 0;
            for (int x : d) {
                left += Holds(draws[i - 1], (x + 1) % 10);
                // Adding 9 modulo 10 steps one digit down with 0 wrapping to 9. Repeated digits
                // count separately, so either total can reach 3.
                right += Holds(draws[i - 1], (x + 9) % 10);
            }
        }
        int s[3] = {d[0], d[1], d[2]};
        std::sort(s, s + 3);
        // After sorting, neighbours differ by 1; the last clause adds the pair 0 and 9.
        const int neighbours =
            s[1] - s[0] == 1 || s[2] - s[1] == 1 || (s[0] == 0 && (s[1] == 9 || s[2] == 9)) ? 1 : 0;
        const int period = int(i);
        bool ok = shape->GetValue(514, period) == left && shape->GetValue(515, period) == right &&
                  gall->GetValue(0x401, period) == sumBanker && gall->GetValue(0x402, period) == spanBanker &&
                  gall->GetValue(0x403, period) == (span == tail ? 1 : 0) &&
                  genre->GetValue(3, period) == neighbours;
        // Only the first three mismatches are reported one by one, while the total is still
        // checked after the loop.
        if (!ok && ++mismatches <= 3)
            ADD_FAILURE() << "draw " << i << " (" << n << ")";
    }
    EXPECT_EQ(mismatches, 0);
    // The history is a local object, so the shared host must stop pointing at it before the test
    // returns.
    Host().draws.target = &Host().simple;
}

// The whole set after the published history through an omission item of each class, against the
// omissions counted back here.
TEST(PatternRealData, OmissionFilterAfterThePublishedHistory) {
    SUITE_NEEDS_REALDATA("pl3.csv");
    std::vector<int> draws = PublishedPl3();
    ASSERT_FALSE(draws.size() < 1000) << "the published history is shorter than expected";
    ZovOdbcHistory history(draws);
    Host().draws.target = &history.Data();
    for (bool group : {true, false}) {
        SCOPED_TRACE(group);
        std::unique_ptr<CCnt3DSkip> c;
        if (group)
            c = Make<CCnt3DGSkip>();
        else
            c = Make<CCnt3DSSkip>();
        ASSERT_EQ(AddTyped(c.get(), 0x503, "0-20"), 1);
        std::vector<bool> pass = Passed(c.get());
        const int count = int(draws.size());
        for (int t = 0; t < 1000; ++t) {
            int sum = 0;
            for (int p = 0; p < 3; ++p) {
                int v = Digit(t, p), last = -1;
                // Searches backwards and stops at the latest hit. The group class accepts the
                // digit in any place, the single class only in its own.
                for (int i = count - 1; i >= 0 && last < 0; --i)
                    if (group ? Holds(draws[size_t(i)], v) : Digit(draws[size_t(i)], p) == v)
                        last = i;
                // A digit of the last draw adds 0, and one last seen two draws earlier adds 2. A
                // digit that was not drawn at all adds the full draw count. Repeated digits of a
                // ticket are added once per position.
                sum += last < 0 ? count : count - 1 - last;
            }
            ASSERT_EQ(pass[size_t(t)], sum <= 20) << t;
        }
    }
    Host().draws.target = &Host().simple;
}

} // namespace
} // namespace tritest
