// BallSift's per-ticket tests against plain loops doing the same comparisons, on 100,000 red
// combinations: the sum with its tail distance to the last draw, the odd/even count with an
// arrangement list, and an adjacent-gap row comparing with the last draw's gap.
#include "bench/BallBenchHost.h"
#include "bench/PairTiming.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/ball1/CntSSSum.h"

namespace {

using namespace ballbench;

// Adds one sub-condition holding text as a zero-terminated string. The length counts the
// terminator, so "0-4" takes 4 bytes, and the bytes must be in place before ParseSub reads them.
void Typed(CBaseCondition* c, int id, const char* text) {
    int k = 1;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->dataLength = DWORD(std::strlen(text) + 1);
    item->data = static_cast<BYTE*>(ZovAlloc(item->dataLength));
    std::memcpy(item->data, text, item->dataLength);
    c->ParseSub(item);
}

const BYTE* LastDraw() {
    // Index 199 stands for the last draw, so the host has to hold at least 200 draws.
    return TheHost().draws.GetDraw(199, 0)->GetNumbers();
}

void SumAndTailDistance(benchmark::State& state) {
    CCntSSSum sum;
    sum.Initialize(&TheHost(), CCntSSSum::FCID);
    Typed(&sum, 4, "80-130");
    Typed(&sum, 262, "0-4");
    sum.PrepareFilter();
    // The last draw's sum is worked out once, ahead of the timing, so the plain loop pays only for
    // its tickets.
    int lastTail = 0;
    for (int i = 0; i < 6; ++i)
        lastTail += LastDraw()[i];
    // The distance is taken between last digits and does not wrap: tails 9 and 0 are 9 apart, not
    // 1, and fail the limit of 4.
    lastTail %= 10;
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&sum, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets()) {
                int s = 0;
                for (BYTE b : t)
                    s += b;
                *out++ = s >= 80 && s <= 130 && std::abs(s % 10 - lastTail) <= 4;
            }
        },
        [] {});
    sum.EndFilter();
}
BENCHMARK(SumAndTailDistance)->UseManualTime();

void OddCountAndArrangement(benchmark::State& state) {
    CCntSSOddEven oe;
    oe.Initialize(&TheHost(), CCntSSOddEven::FCID);
    Typed(&oe, 1, "2-4");
    // As the plain loop spells it out, 1 is odd, 0 is even and * is either. The two patterns
    // together accept a ticket whose first or second ball is odd.
    Typed(&oe, 2, "1*****,01****");
    oe.PrepareFilter();
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&oe, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets()) {
                int odd = 0;
                for (BYTE b : t)
                    odd += b & 1;
                *out++ = odd >= 2 && odd <= 4 && ((t[0] & 1) || (t[1] & 1));
            }
        },
        [] {});
    oe.EndFilter();
}
BENCHMARK(OddCountAndArrangement)->UseManualTime();

void GapAmplitude(benchmark::State& state) {
    CCntSSSpace space;
    space.Initialize(&TheHost(), CCntSSSpace::FCID);
    // Position 2 counts from zero: it is the gap between the third and fourth balls, t[3] - t[2]
    // in the plain loop.
    CSpaceItemData row;
    row.m_item.position = 2;
    row.m_item.kind = 3;
    row.m_item.enabled = row.m_item.keep = 1;
    // Each flag admits one distance from the last gap. With a last gap of 5, a ticket gap of 8
    // passes (3) and one of 9 fails (4).
    for (int v = 0; v <= 3; ++v)
        row.m_item.flags[v] = 1;
    int k = 1;
    SubCondition* item = space.AddSubCondition(1, &k);
    item->dataLength = DWORD(row.Store(&item->data));
    space.PrepareFilter();
    const int lastGap = LastDraw()[3] - LastDraw()[2];
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&space, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets())
                *out++ = std::abs(t[3] - t[2] - lastGap) <= 3;
        },
        [] {});
    space.EndFilter();
}
BENCHMARK(GapAmplitude)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
