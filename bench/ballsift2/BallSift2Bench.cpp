// BallSift2's per-ticket tests against plain loops doing the same comparisons: the AC distance to
// the previous draw and a repeat rule over five draws, on 100,000 red combinations.
#include "bench/BallBenchHost.h"
#include "bench/PairTiming.h"
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSRepeat.h"
#include <set>

namespace {

using namespace ballbench;

// Sets one bit for each distinct difference between two balls, counts the bits and takes off 5.
// Balls 1 to 6 in a row have differences 1 to 5, giving 0; fifteen distinct differences give 10.
// The numbers must be ascending, since a negative shift is undefined, and differences up to 32 fit
// the 64 bits.
int PlainAc(const BYTE* t) {
    uint64_t seen = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            seen |= uint64_t(1) << (t[j] - t[i]);
    return __builtin_popcountll(seen) - 5;
}

void AcDistance(benchmark::State& state) {
    CCntSSAc ac;
    ac.Initialize(&TheHost(), CCntSSAc::FCID);
    int k = 1;
    SubCondition* item = ac.AddSubCondition(3, &k);
    item->data = static_cast<BYTE*>(ZovAlloc(4));
    // Four bytes are the three characters and their terminating zero.
    std::memcpy(item->data, "0-2", 4);
    item->dataLength = 4;
    ac.ParseSub(item);
    ac.PrepareFilter();
    const int last = PlainAc(TheHost().draws.GetDraw(199, 0)->GetNumbers());
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&ac, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets())
                *out++ = std::abs(PlainAc(t.data()) - last) <= 2;
        },
        [] {});
    ac.EndFilter();
}
BENCHMARK(AcDistance)->UseManualTime();

void RepeatOverFiveDraws(benchmark::State& state) {
    CCntSSRepeat repeat;
    repeat.Initialize(&TheHost(), CCntSSRepeat::FCID);
    CRepeatItemData rule;
    rule.m_mode = 0;
    // Offsets 1 to 5 reach back over the same draws that the plain loop marks, 195 to 199.
    for (UINT o = 1; o <= 5; ++o)
        rule.m_offsets.Add(o);
    // The index is the number of shared balls, so only tickets sharing 1, 2 or 3 are kept.
    for (int i = 0; i < 10; ++i)
        rule.m_flags.Add(i >= 1 && i <= 3);
    int k = 1;
    SubCondition* item = repeat.AddSubCondition(1, &k);
    item->dataLength = DWORD(rule.Store(&item->data));
    item->format = 2;
    repeat.PrepareFilter();
    // Marks form a union of the five draws: a ball drawn in three of them still adds one to a
    // ticket's shared count.
    bool marked[100] = {};
    for (int d = 195; d < 200; ++d)
        for (int i = 0; i < 6; ++i)
            marked[TheHost().draws.GetDraw(d, 0)->GetNumbers()[i]] = true;
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&repeat, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets()) {
                int shared = 0;
                for (BYTE b : t)
                    shared += marked[b];
                *out++ = shared >= 1 && shared <= 3;
            }
        },
        [] {});
    repeat.EndFilter();
}
BENCHMARK(RepeatOverFiveDraws)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
