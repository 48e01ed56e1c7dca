/*
 * Times individual filter conditions against hand-written equivalents over all tickets 000 to 999,
 * then times twenty conditions together. In a paired benchmark, the same flag tables fill the
 * condition's items through Add and feed a plain digit rule, and Compare runs both loops between
 * PrepareFilter and EndFilter. Rules that depend on history derive their tables from the last draw
 * or the analyser's bindings before timing starts. The benchmarks share one host and its analyser,
 * so every ticket must be set with SetNumber before a condition is tested.
 */
#include "bench/PairTiming.h"
#include "bench/TriBenchHost.h"
#include "conditions/three/Cnt3D012.h"
#include "conditions/three/Cnt3DBigSmall.h"
#include "conditions/three/Cnt3DBit.h"
#include "conditions/three/Cnt3DCodeGroup.h"
#include "conditions/three/Cnt3DCombination.h"
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DFgz.h"
#include "conditions/three/Cnt3DGall.h"
#include "conditions/three/Cnt3DGenre.h"
#include "conditions/three/Cnt3DLgc.h"
#include "conditions/three/Cnt3DOddEven.h"
#include "conditions/three/Cnt3DRwl.h"
#include "conditions/three/Cnt3DShape.h"
#include "conditions/three/Cnt3DSkip.h"
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/Cnt3DSpj.h"
#include "conditions/three/Cnt3DSum.h"
#include "conditions/three/Cnt3DSuperD.h"
#include "conditions/three/SetRecords.h"
#include "interfaces/IDrawData.h"
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// A reduction of the whole three-digit set through one condition of six items, the way the
// filter engine drives it, on the published history in the real data manager.
namespace {

namespace fs = std::filesystem;

using tribench::Add;
using tribench::BenchHost;

// The host is built on the first call and then reused by every benchmark in the program, so its
// loading cost is paid once, and a number left in its analyser by one benchmark is still there
// when the next one starts.
BenchHost& Host() {
    static BenchHost host("trisift");
    return host;
}

// The suite's loop: each ticket into the analyser, then the condition's test; the analyser held
// through its interface, as the engine holds it.
auto SuiteLoop(ICondition* c) {
    // Only two raw pointers are captured, so the condition must outlive the returned loop. Compare
    // meets this by using the loop before it returns.
    IParse* parse = &Host().parse;
    return [c, parse](int* kept) {
        BYTE n[3];
        for (int t = 0; t < 1000; ++t) {
            // Splits the ticket index into hundreds, tens and units: 407 becomes 4, 0, 7. The
            // index doubles as the slot in kept, so both loops store the verdict of one ticket at
            // the same place.
            n[0] = BYTE(t / 100), n[1] = BYTE(t / 10 % 10), n[2] = BYTE(t % 10);
            parse->SetNumber(n);
            kept[t] = c->TestTicket();
        }
    };
}

// A plain loop over the 1000 tickets judging each by its digits.
template <class Rule> auto PlainLoop(Rule rule) {
    // The rule is copied into the loop. Its result becomes exactly 1 or 0, while the suite's loop
    // stores whatever integer TestTicket returns.
    return [rule](int* kept) {
        for (int t = 0; t < 1000; ++t)
            kept[t] = rule(t / 100, t / 10 % 10, t % 10) ? 1 : 0;
    };
}

// Runs one pairing. The caller must have initialised the condition and added its items, since
// preparation happens here, ahead of the timed loops, and EndFilter closes it afterwards. The 1000
// matches the number of verdicts each loop writes.
template <class Rule> void Compare(benchmark::State& state, ICondition* c, Rule rule) {
    c->PrepareFilter();
    TimeAgainstPlainLoop(state, 1000, SuiteLoop(c), PlainLoop(rule));
    c->EndFilter();
}

// 1 counts as prime here and 0 does not, so the prime digits are 1, 2, 3, 5 and 7.
constexpr BYTE kPrimeDigit[10] = {0, 1, 1, 1, 0, 1, 0, 1, 0, 0};
// Splits a value of 0 to 9 into 0 for 0-2, 1 for 3-6 and 2 for 7-9. Callers index their flags with
// 2 minus this result, because the flags list the big zone first.
int Zone3(int v) {
    return v <= 2 ? 0 : v <= 6 ? 1 : 2;
}

// The maps of the span's six items as the plain loop reads them.
struct SpanRules {
    // The two-way flags put the named property first: odd, big and prime sit at index 0, their
    // opposites at 1. Zones run big, middle, small, while mod3 and span are indexed directly by
    // the residue and the span.
    BYTE parity[2], big[2], prime[2], mod3[3], zone[3], span[10];
};

// The span with all six items: odd spans, big or small, prime, residue 0 or 2, big or middle
// zone, span 1-8.
void BM_Span(benchmark::State& state) {
    // Static storage lets the rule below read the table without a capture, which keeps it a plain
    // lambda of three digits.
    static SpanRules r = {{1, 0}, {1, 1}, {1, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}};
    CCnt3DSpan c;
    c.Initialize(&Host(), CCnt3DSpan::FCID);
    Add(&c, 1, {r.parity[0], r.parity[1]}, {});
    Add(&c, 2, {r.big[0], r.big[1]}, {});
    Add(&c, 3, {r.prime[0], r.prime[1]}, {});
    Add(&c, 4, {r.mod3[0], r.mod3[1], r.mod3[2]}, {});
    Add(&c, 5, {r.zone[0], r.zone[1], r.zone[2]}, {});
    // The text and the ten flags state the same choice: flags 1 to 8 are set, 0 and 9 are clear.
    Add(&c, 6, {'1', '-', '8', 0}, std::vector<BYTE>(r.span, r.span + 10));
    // Letting the address escape keeps the compiler from folding the flags into the plain loop as
    // constants, which would make the comparison unfair.
    benchmark::DoNotOptimize(&r);
    Compare(state, &c, [](int a, int b, int d) {
        const int s = std::max({a, b, d}) - std::min({a, b, d});
        // Ticket 015 has span 5: odd, big, prime, residue 2, middle zone and flag 5 set, so it is
        // kept. Ticket 407 has span 7 and fails at mod3[1], because 7 % 3 is 1.
        return r.parity[1 - s % 2] && r.big[1 - (s > 4)] && r.prime[1 - kPrimeDigit[s]] && r.mod3[s % 3] &&
               r.zone[2 - Zone3(s)] && r.span[s];
    });
}
BENCHMARK(BM_Span)->UseManualTime();

// The digits of the last draw.
std::array<int, 3> LastDraw() {
    // Counts and indexes within the same analysis view, so count - 1 is that view's newest draw.
    // The history must hold at least one draw.
    IDrawData& data = Host().dm->DrawData();
    const uint8_t* n =
        data.GetDraw(data.GetDrawCount(DRAW_VIEW_ANALYSIS) - 1, DRAW_VIEW_ANALYSIS)->GetNumbers();
    return {n[0], n[1], n[2]};
}

// Linear search, adequate for the short lists used here; an empty list matches nothing.
bool Listed(const std::vector<int>& list, int v) {
    for (int x : list)
        if (x == v)
            return true;
    return false;
}

// A list extra of i32 values (count first), or of u8 / u16 values.
std::vector<BYTE> ListOf(const std::vector<int>& v, int size = 4) {
    std::vector<BYTE> out(size_t(size) * (v.size() + 1));
    auto put = [&](size_t at, int x) {
        for (int b = 0; b < size; ++b)
            out[at * size_t(size) + size_t(b)] = BYTE(x >> (8 * b));
    };
    put(0, int(v.size()));
    for (size_t i = 0; i < v.size(); ++i)
        put(i + 1, v[i]);
    return out;
}

// The state of each digit at each position for the coming draw, as the plain loop's input:
// the draw data's state of the value, or (升平降) the digit against the last draw's.
void DigitStates(unsigned kind, int (&stateOf)[3][10]) {
    // For kind 16 the state is 0 above the last draw's digit, 1 equal and 2 below: after a 5,
    // digit 7 gives 0, 5 gives 1 and 3 gives 2. For other kinds the lookup takes the digit and not
    // the position, and its result may be negative, which the rules must test before using it as
    // an index.
    IDrawData& data = Host().dm->DrawData();
    const int count = data.GetDrawCount(DRAW_VIEW_ANALYSIS);
    const std::array<int, 3> last = LastDraw();
    for (int p = 0; p < 3; ++p)
        for (int d = 0; d < 10; ++d)
            stateOf[p][d] = kind == 16 ? (d > last[size_t(p)]    ? 0
                                          : d == last[size_t(p)] ? 1
                                                                 : 2)
                                       : data.GetAttributeSkip(kind, unsigned(d), count, nullptr);
}

// A three-state condition with all six items.
template <class Condition> void ThreeState(benchmark::State& state) {
    // counts[i][n] tells whether state i may occur n times among the three digits. single holds
    // the states in position order as a decimal code, and group holds the three occurrence counts
    // coded the same way, so 3 means all digits in state 2.
    struct Rules {
        BYTE counts[3][10];
        BYTE shape[3];
        std::vector<int> single, group;
    };
    // These statics exist once per Condition type, so the five instantiations do not share a state
    // table.
    static Rules r = {{{1, 1, 1, 0}, {1, 1, 1, 1}, {0, 1, 1, 1}},
                      {1, 1, 0},
                      {12, 21, 102, 120, 201, 210, 222, 221},
                      {12, 21, 102, 120, 201, 210, 3}};
    Condition c;
    c.Initialize(&Host(), Condition::FCID);
    for (int id = 1; id <= 3; ++id)
        Add(&c, id, {'*', 0}, std::vector<BYTE>(r.counts[id - 1], r.counts[id - 1] + 10));
    Add(&c, 4, {r.shape[0], r.shape[1], r.shape[2]}, {});
    Add(&c, 5, {'*', 0}, ListOf(r.single));
    Add(&c, 6, {'*', 0}, ListOf(r.group));
    static int stateOf[3][10];
    // Refilled on every call, since the benchmark library may run this function several times. The
    // kind comes from the condition itself, which keeps the plain rule on the same attribute.
    DigitStates(c.GetMember().kind, stateOf);
    benchmark::DoNotOptimize(&r);
    benchmark::DoNotOptimize(stateOf);
    Compare(state, &c, [](int a, int b, int d) {
        const int s0 = stateOf[0][a], s1 = stateOf[1][b], s2 = stateOf[2][d];
        // This test must precede the counting, because a negative state would index outside
        // counts.
        if (s0 < 0 || s1 < 0 || s2 < 0) // undetermined: no item hits
            return false;
        int counts[3] = {0, 0, 0};
        ++counts[s0], ++counts[s1], ++counts[s2];
        // Three different states give shape 1, two give 2 and one gives 3.
        const int shape = 4 - ((counts[0] > 0) + (counts[1] > 0) + (counts[2] > 0));
        // States 2, 2, 1 give counts 0, 1, 2, shape 2, single code 221 and group code 12, all
        // accepted, so the ticket is kept. States 2, 2, 2 are listed in both lists but fail on
        // shape 3, whose flag is 0.
        return r.counts[0][counts[0]] && r.counts[1][counts[1]] && r.counts[2][counts[2]] &&
               r.shape[shape - 1] && Listed(r.single, s0 * 100 + s1 * 10 + s2) &&
               Listed(r.group, counts[0] * 100 + counts[1] * 10 + counts[2]);
    });
}
// 重斜跳, 复隔中, 邻孤传, 热温冷, 升平降.
void BM_ThreeStateCxt(benchmark::State& state) {
    ThreeState<CCnt3DCxt>(state);
}
void BM_ThreeStateFgz(benchmark::State& state) {
    ThreeState<CCnt3DFgz>(state);
}
void BM_ThreeStateLgc(benchmark::State& state) {
    ThreeState<CCnt3DLgc>(state);
}
void BM_ThreeStateRwl(benchmark::State& state) {
    ThreeState<CCnt3DRwl>(state);
}
void BM_ThreeStateSpj(benchmark::State& state) {
    ThreeState<CCnt3DSpj>(state);
}
BENCHMARK(BM_ThreeStateCxt)->UseManualTime();
BENCHMARK(BM_ThreeStateFgz)->UseManualTime();
BENCHMARK(BM_ThreeStateLgc)->UseManualTime();
BENCHMARK(BM_ThreeStateRwl)->UseManualTime();
BENCHMARK(BM_ThreeStateSpj)->UseManualTime();

// 奇偶: the count of odd digits and the odd/even pattern.
void BM_OddEven(benchmark::State& state) {
    // Indexed by the number of odd digits, so one or two are accepted. The remaining entries are
    // zero and only fill the ten bytes the item is given.
    static BYTE counts[10] = {0, 1, 1, 0};
    // Each decimal place is 1 for an odd digit: ticket 347 gives 101. The two patterns left out,
    // 000 and 111, are the ones the counts already reject.
    static std::vector<int> patterns = {100, 10, 1, 110, 11, 101};
    CCnt3DOddEven c;
    c.Initialize(&Host(), CCnt3DOddEven::FCID);
    Add(&c, 1, {'*', 0}, std::vector<BYTE>(counts, counts + 10));
    Add(&c, 2, {'*', 0}, ListOf(patterns, 1));
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(&patterns);
    Compare(state, &c, [](int a, int b, int d) {
        const int pa = a % 2, pb = b % 2, pd = d % 2;
        return counts[pa + pb + pd] && Listed(patterns, pa * 100 + pb * 10 + pd);
    });
}
BENCHMARK(BM_OddEven)->UseManualTime();

// 012路 with all six items.
void BM_Routes(benchmark::State& state) {
    // Row r, column n accepts n digits with remainder r modulo 3. Row 1 starts with 0, so at least
    // one digit must leave remainder 1.
    static BYTE counts[3][10] = {{1, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    static BYTE shape[3] = {1, 1, 0};
    static std::vector<int> single = {12,  21,  102, 120, 201, 210, 11,  22,
                                      110, 111, 112, 121, 211, 122, 212, 221};
    static std::vector<int> group = {111, 120, 21, 201, 12, 210, 102};
    CCnt3D012 c;
    c.Initialize(&Host(), CCnt3D012::FCID);
    for (int id = 1; id <= 3; ++id)
        Add(&c, id, {'*', 0}, std::vector<BYTE>(counts[id - 1], counts[id - 1] + 10));
    Add(&c, 4, {shape[0], shape[1], shape[2]}, {});
    // The two lists use different element widths, one byte for the single codes and two for the
    // group codes; the plain rule reads the original int vectors.
    Add(&c, 5, {'*', 0}, ListOf(single, 1));
    Add(&c, 6, {'*', 0}, ListOf(group, 2));
    benchmark::DoNotOptimize(counts);
    benchmark::DoNotOptimize(shape);
    Compare(state, &c, [](int a, int b, int d) {
        const int r0 = a % 3, r1 = b % 3, r2 = d % 3;
        int c3[3] = {0, 0, 0};
        ++c3[r0], ++c3[r1], ++c3[r2];
        // Uses the numbering of the shape flags: 1 for all different, 2 for a pair, 3 for all
        // equal.
        const int form = (r0 == r1 && r1 == r2) ? 3 : (r0 != r1 && r0 != r2 && r1 != r2) ? 1 : 2;
        // Ticket 142 has remainders 1, 1, 2 and counts 0, 2, 1. Its form is 2, its single code 112
        // and its group code 21, all accepted, so it is kept.
        return counts[0][c3[0]] && counts[1][c3[1]] && counts[2][c3[2]] && shape[form - 1] &&
               Listed(single, r0 * 100 + r1 * 10 + r2) && Listed(group, c3[0] * 100 + c3[1] * 10 + c3[2]);
    });
}
BENCHMARK(BM_Routes)->UseManualTime();

// By position: odd hundreds, big or small tens, units 2-7, hundreds 重 or 斜.
void BM_Position(benchmark::State& state) {
    static BYTE parity[2] = {1, 0}, size[2] = {1, 1}, units[10] = {0, 0, 1, 1, 1, 1, 1, 1, 0, 0},
                states[3] = {1, 1, 0};
    CCnt3DBit c;
    c.Initialize(&Host(), CCnt3DBit::FCID);
    // The item id carries the position in its high byte, 0 for hundreds to 2 for units, and the
    // item number in its low byte. The tens item below is therefore 258 and the units item 518.
    Add(&c, 0 * 256 + 1, {parity[0], parity[1]}, {});
    Add(&c, 1 * 256 + 2, {size[0], size[1]}, {});
    Add(&c, 2 * 256 + 6, {'*', 0}, std::vector<BYTE>(units, units + 10));
    Add(&c, 0 * 256 + 10, {states[0], states[1], states[2]}, {});
    static int stateOf[3][10];
    DigitStates(8, stateOf);
    benchmark::DoNotOptimize(parity);
    benchmark::DoNotOptimize(stateOf);
    Compare(state, &c, [](int a, int b, int d) {
        const int s = stateOf[0][a];
        // The order matters: s >= 0 guards states[s] against an undetermined digit. Both size
        // flags are set, so the tens digit rejects no ticket, yet the test is still carried out.
        return parity[1 - a % 2] && size[1 - (b > 4)] && units[d] && s >= 0 && states[s];
    });
}
BENCHMARK(BM_Position)->UseManualTime();

// The distance items of the positions, their sum and the sum-tail and span distances against
// the last draw.
void BM_Distance(benchmark::State& state) {
    struct Rules {
        // The distance sum runs from 0 to 27, three distances of at most 9, hence 28 flags; the
        // other distances stay within 0 to 9.
        BYTE position[3][10], tail[10], span[10], sum[28];
    };
    static Rules r = {
        {{1, 1, 1, 1, 1, 1, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {1, 1, 1, 1, 1, 0, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
        {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    CCnt3DDistance c;
    c.Initialize(&Host(), CCnt3DDistance::FCID);
    for (int id : {1, 2, 3})
        Add(&c, id, {'*', 0}, std::vector<BYTE>(r.position[id - 1], r.position[id - 1] + 10));
    Add(&c, 4, {'*', 0}, std::vector<BYTE>(r.sum, r.sum + 28));
    Add(&c, 5, {'*', 0}, std::vector<BYTE>(r.tail, r.tail + 10));
    Add(&c, 6, {'*', 0}, std::vector<BYTE>(r.span, r.span + 10));
    static std::array<int, 3> last;
    // Assigned separately from the static declaration so that each call takes the current last
    // draw; a static initialiser would run only once.
    last = LastDraw();
    static int lastTail, lastSpan;
    lastTail = (last[0] + last[1] + last[2]) % 10;
    lastSpan = std::max({last[0], last[1], last[2]}) - std::min({last[0], last[1], last[2]});
    benchmark::DoNotOptimize(&r);
    benchmark::DoNotOptimize(&last);
    Compare(state, &c, [](int a, int b, int d) {
        // If the last draw were 381, ticket 526 would have distances 2, 6 and 5 with sum 13, tail
        // distance |3 - 2| = 1 and span distance |4 - 7| = 3. All those flags are set, so it would
        // be kept.
        const int d0 = std::abs(a - last[0]), d1 = std::abs(b - last[1]), d2 = std::abs(d - last[2]);
        const int tail = std::abs((a + b + d) % 10 - lastTail);
        const int span = std::abs(std::max({a, b, d}) - std::min({a, b, d}) - lastSpan);
        return r.position[0][d0] && r.position[1][d1] && r.position[2][d2] && r.sum[d0 + d1 + d2] &&
               r.tail[tail] && r.span[span];
    });
}
BENCHMARK(BM_Distance)->UseManualTime();

// The sum items: parity, residue, the amplitude against the last draw, three and eight zones,
// the sum and the tail's zone.
void BM_Sum(benchmark::State& state) {
    struct Rules {
        BYTE parity[2], mod3[3], amplitude[28], zones3[3], zones8[8], sum[28], tailZone[3];
    };
    static Rules r = {{1, 1},
                      {1, 1, 0},
                      {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      {1, 1, 0},
                      {0, 1, 1, 1, 1, 1, 1, 0},
                      {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0},
                      {1, 1, 1}};
    CCnt3DSum c;
    c.Initialize(&Host(), CCnt3DSum::FCID);
    Add(&c, 1, {r.parity[0], r.parity[1]}, {});
    Add(&c, 2, {r.mod3[0], r.mod3[1], r.mod3[2]}, {});
    Add(&c, 3, {'*', 0}, std::vector<BYTE>(r.amplitude, r.amplitude + 28));
    // In both zone items the flags start at byte 3, after three leading bytes. The eight-zone item
    // is enlarged to 12 bytes before its flags are written, and the byte left over stays zero.
    std::vector<BYTE> zones3 = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, zones8 = {1, 1, 0};
    for (int z = 0; z < 3; ++z)
        zones3[3 + size_t(z)] = r.zones3[z];
    zones8.resize(12);
    for (int z = 0; z < 8; ++z)
        zones8[3 + size_t(z)] = r.zones8[z];
    Add(&c, 4, zones3, {});
    Add(&c, 9, zones8, {});
    Add(&c, 10, {'*', 0}, std::vector<BYTE>(r.sum, r.sum + 28));
    // 261 is 256 + 5, an id with a non-zero high byte like those of the position items.
    Add(&c, 261, {r.tailZone[0], r.tailZone[1], r.tailZone[2]}, {});
    static int lastSum, zone3Of[28], zone8Of[28];
    const std::array<int, 3> last = LastDraw();
    lastSum = last[0] + last[1] + last[2];
    // The zone split of the sum range 0-27 as the analyser's binding lays it out.
    for (int s = 0; s < 28; ++s) {
        // 0 means that no zone contains the sum. The rule tests for it before subtracting 1 to get
        // the flag index.
        zone3Of[s] = zone8Of[s] = 0;
        for (int k = 1; k <= 8; ++k) {
            // A binding packs the lower bound in the low 16 bits and the upper bound in the high
            // 16, both inclusive: 0x00120009 would cover sums 9 to 18. A zero binding is skipped;
            // otherwise it would claim sum 0.
            const uint32_t b3 = Host().parse.GetSumZone(3, k), b8 = Host().parse.GetSumZone(8, k);
            if (k <= 3 && b3 && s >= int(b3 & 0xFFFF) && s <= int(b3 >> 16))
                zone3Of[s] = k;
            if (b8 && s >= int(b8 & 0xFFFF) && s <= int(b8 >> 16))
                zone8Of[s] = k;
        }
    }
    benchmark::DoNotOptimize(&r);
    Compare(state, &c, [](int a, int b, int d) {
        const int s = a + b + d, tail = s % 10;
        // Zone flags are indexed upwards from zone 1, unlike the tail's zone flags, which start
        // with the big zone. The amplitude is the absolute distance from the last sum, so it stays
        // within 0 to 27.
        return r.parity[1 - s % 2] && r.mod3[s % 3] && r.amplitude[std::abs(s - lastSum)] && zone3Of[s] &&
               r.zones3[zone3Of[s] - 1] && zone8Of[s] && r.zones8[zone8Of[s] - 1] && r.sum[s] &&
               r.tailZone[2 - Zone3(tail)];
    });
}
BENCHMARK(BM_Sum)->UseManualTime();

// The whole set through twenty prepared conditions of this module at once, each with items of
// its own, as the engine's ticket loop asks them; target: under 1 ms a pass.
void BM_TwentyConditions(benchmark::State& state) {
    std::vector<std::unique_ptr<CBaseCondition>> conditions;
    // The vector takes ownership, and the typed pointer returned is only borrowed for adding
    // items. It stays valid as the vector grows, because only the unique_ptrs move, not the
    // conditions.
    auto make = [&](auto* c, WORD fcid) {
        c->Initialize(&Host(), fcid);
        conditions.emplace_back(c);
        return c;
    };
    auto* genre = make(new CCnt3DGenre, CCnt3DGenre::FCID);
    Add(genre, 1, {1, 1, 1, 1, 1, 0, 1, 1}, {});
    auto* shape = make(new CCnt3DShape, CCnt3DShape::FCID);
    Add(shape, 1, {1, 1, 1, 0, 1}, {});
    Add(shape, 513, {1, 1, 1, 1, 1, 0, 0}, {});
    for (bool group : {true, false}) {
        // The cast gives both branches the common base type that the conditional operator needs.
        CCnt3DSkip* skip = group ? static_cast<CCnt3DSkip*>(make(new CCnt3DGSkip, CCnt3DGSkip::FCID))
                                 : make(new CCnt3DSSkip, CCnt3DSSkip::FCID);
        Add(skip, 0x101, {1, 1}, {});
        Add(skip, 0x503, {'*', 0},
            ListOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    }
    auto* gall = make(new CCnt3DGall, CCnt3DGall::FCID);
    Add(gall, 0x401, {1, 1}, {});
    auto* groups = make(new CCnt3DCodeGroup, CCnt3DCodeGroup::FCID);
    CCodeGroupSubData g;
    g.r.digits[1] = g.r.digits[2] = g.r.digits[3] = 1;
    g.r.counts[0] = g.r.counts[1] = g.r.counts[2] = 1;
    BYTE* stored = nullptr;
    // Store hands back a buffer and its length. The bytes are copied into a vector for Add, and
    // the buffer is then released with ZovFree, the pattern repeated for the next item.
    int size = g.Store(&stored);
    Add(groups, 1, std::vector<BYTE>(stored, stored + size), {});
    ZovFree(stored);
    auto* superd = make(new CCnt3DSuperD, CCnt3DSuperD::FCID);
    CSuperDSubData set;
    // Steps of 7 from 0 to 994 give 143 tickets, stored digit by digit: 7 becomes 0, 0, 7.
    for (int n = 0; n < 1000; n += 7) {
        CSuperDSubData::Entry e{};
        e.digits[0] = BYTE(n / 100), e.digits[1] = BYTE(n / 10 % 10), e.digits[2] = BYTE(n % 10);
        set.entries.push_back(e);
    }
    CSuperDSubData::Rule rule{};
    rule.hits = 3;
    rule.accepted[0] = rule.accepted[1] = 1;
    set.rules.push_back(rule);
    size = set.Store(&stored);
    Add(superd, 1, std::vector<BYTE>(stored, stored + size), {});
    // Changes the item's format after Add has created it and before PrepareFilter reads the
    // finished set.
    superd->GetHeader()->items[0].format = 2;
    ZovFree(stored);
    auto* group = make(new CCnt3DGroCom, CCnt3DGroCom::FCID);
    Add(group, 1, {1}, {});
    group->GetHeader()->items[0].flags = COND_ENABLED; // an excluded item that never matches
    auto* span = make(new CCnt3DSpan, CCnt3DSpan::FCID);
    Add(span, 1, {1, 1}, {});
    auto* odd = make(new CCnt3DOddEven, CCnt3DOddEven::FCID);
    Add(odd, 1, {'*', 0}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    auto* routes = make(new CCnt3D012, CCnt3D012::FCID);
    Add(routes, 4, {1, 1, 1}, {});
    auto* position = make(new CCnt3DBit, CCnt3DBit::FCID);
    Add(position, 1, {1, 1}, {});
    auto* distance = make(new CCnt3DDistance, CCnt3DDistance::FCID);
    Add(distance, 1, {'*', 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0});
    auto* sum = make(new CCnt3DSum, CCnt3DSum::FCID);
    Add(sum, 1, {1, 1}, {});
    auto* big = make(new CCnt3DBigSmall, CCnt3DBigSmall::FCID);
    Add(big, 1, {'*', 0}, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0});
    auto* cxt = make(new CCnt3DCxt, CCnt3DCxt::FCID);
    Add(cxt, 4, {1, 1, 0}, {});
    auto* fgz = make(new CCnt3DFgz, CCnt3DFgz::FCID);
    Add(fgz, 4, {1, 1, 1}, {});
    auto* lgc = make(new CCnt3DLgc, CCnt3DLgc::FCID);
    Add(lgc, 4, {1, 1, 1}, {});
    auto* rwl = make(new CCnt3DRwl, CCnt3DRwl::FCID);
    Add(rwl, 4, {1, 1, 1}, {});
    auto* spj = make(new CCnt3DSpj, CCnt3DSpj::FCID);
    Add(spj, 4, {1, 1, 1}, {});
    // Preparation stays outside the timed loop, so the result covers only the ticket passes.
    for (auto& c : conditions)
        c->PrepareFilter();
    IParse* parse = &Host().parse;
    int kept = 0;
    // Each ticket is set once and then shown to the conditions in creation order until one rejects
    // it. That order affects the cost but not the count, because a ticket must pass all twenty.
    for (auto _ : state) {
        kept = 0;
        BYTE n[3];
        for (int t = 0; t < 1000; ++t) {
            n[0] = BYTE(t / 100), n[1] = BYTE(t / 10 % 10), n[2] = BYTE(t % 10);
            parse->SetNumber(n);
            bool pass = true;
            for (auto& c : conditions)
                if (!c->TestTicket()) {
                    pass = false;
                    break;
                }
            kept += pass;
        }
        benchmark::DoNotOptimize(kept);
    }
    for (auto& c : conditions)
        c->EndFilter();
    state.counters["conditions"] = double(conditions.size());
    // Holds the count of the last pass; it restarts at zero in each pass, so it does not grow with
    // the iterations.
    state.counters["kept"] = kept;
    // Reported next to the result for reading only; no code here compares the time with it.
    state.counters["target_ms"] = 1.0;
}
BENCHMARK(BM_TwentyConditions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
