/*
 * Builds twenty conditions with fixed items and measures two separate costs: filtering tickets 000
 * to 999 through them, and preparing and ending them. TwentyConditions assembles the set through
 * Made, Flags and Blob, and the returned vector owns every condition. The filtering benchmark
 * prepares the set once before its timed passes, whereas the preparation benchmark repeats the
 * PrepareFilter and EndFilter cycle on the same objects.
 */
#include "bench/TriBenchHost.h"
#include "conditions/three2/Cnt3DEditor.h"
#include "conditions/three2/Cnt3DEspecial.h"
#include "conditions/three2/Cnt3DMedia.h"
#include "conditions/three2/Cnt3DPPSum.h"
#include "conditions/three2/Cnt3DPlace.h"
#include "conditions/three2/Cnt3DProduct.h"
#include "conditions/three2/Cnt3DRemainder.h"
#include "conditions/three2/Cnt3DSpace.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The whole three-digit set through twenty prepared TriSift2 conditions, the way the filter
// engine drives them, on the published history in the real data manager.
namespace {

namespace fs = std::filesystem;

using tribench::Add;
using tribench::BenchHost;

BenchHost& Host() {
    static BenchHost host("trisift2");
    return host;
}

// Builds a table of zeros with ones at the listed indexes, in whatever order they are given. Each
// index must lie below size, as nothing checks it.
std::vector<BYTE> Flags(int size, std::initializer_list<int> on) {
    std::vector<BYTE> f(size_t(size), 0);
    for (int v : on)
        f[size_t(v)] = 1;
    return f;
}

// Turns an item's data into bytes that Add can take. The copy is made before ZovFree releases the
// stored buffer, so the result is independent of the item, which may then be changed and stored
// again.
std::vector<BYTE> Blob(CBaseSubData& item) {
    BYTE* bytes = nullptr;
    const int n = item.Store(&bytes);
    std::vector<BYTE> out(bytes, bytes + n);
    ZovFree(bytes);
    return out;
}

// Hands the new condition to the vector and returns a borrowed pointer, so the caller can add an
// item in the same expression.
template <class T> T* Made(std::vector<std::unique_ptr<CBaseCondition>>* all) {
    auto* c = new T;
    c->Initialize(&Host(), T::FCID);
    all->emplace_back(c);
    return c;
}

std::vector<std::unique_ptr<CBaseCondition>> TwentyConditions() {
    std::vector<std::unique_ptr<CBaseCondition>> all;
    const std::vector<BYTE> text = {'1', 0};
    Add(Made<CCnt3DProduct>(&all), 1, {1, 1, 0});
    Add(Made<CCnt3DProduct>(&all), 3, {1, 1, 0, 1});
    Add(Made<CCnt3DPPSum>(&all), 1, {0, 1});
    Add(Made<CCnt3DPPSum>(&all), 261, {1, 1, 0});
    Add(Made<CCnt3DRPPSum>(&all), 2, {1, 0, 1});
    Add(Made<CCnt3DEspecial>(&all), 1, text, Flags(100, {0, 1, 3, 5, 7, 9, 11, 13, 15}));
    Add(Made<CCnt3DEspecial>(&all), 3, text, Flags(100, {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    Add(Made<CCnt3DSpace>(&all), 1, text, Flags(100, {5, 6, 7, 8, 9, 10, 11, 12}));
    Add(Made<CCnt3DSpace>(&all), 257, text, Flags(10, {4, 5, 6, 7, 8, 9}));
    Add(Made<CCnt3DPlaceSum>(&all), 513, text, Flags(10, {0, 1, 2, 3, 4, 5, 6, 7}));
    Add(Made<CCnt3DPlaceSum>(&all), 769, text, Flags(10, {0, 1, 2, 3, 4, 5, 6}));
    Add(Made<CCnt3DPlaceDiff>(&all), 515, text, Flags(10, {0, 1, 2, 3, 4, 5, 6, 7}));
    Add(Made<CCnt3DPlaceDiff>(&all), 1026, text, Flags(10, {0, 1, 2}));
    Add(Made<CCnt3DPProduct>(&all), 257, text, Flags(10, {0, 2, 4, 6, 8, 1, 3}));
    Add(Made<CCnt3DPProduct>(&all), 513, text, Flags(10, {0, 1, 2, 3, 4, 5, 6}));
    CRemainderSubData remainder;
    remainder.m.enabled = remainder.m.keep = 1;
    remainder.m.divisor = 3;
    remainder.m.values[0] = remainder.m.values[1] = 1;
    Add(Made<CCnt3DRemainder>(&all), 1, Blob(remainder));
    // Reuses the same object: enabled and keep carry over from the first item, whose bytes were
    // already copied by Blob.
    remainder.m.source = 0;
    remainder.m.divisor = 5;
    // Sets the flags 0 to 12 except 3, 7 and 11, overwriting the two set for the first item.
    for (int v = 0; v <= 12; ++v)
        remainder.m.values[v] = v % 4 != 3;
    Add(Made<CCnt3DRemainder>(&all), 3, Blob(remainder));
    CMediaSubData compound;
    compound.m.enabled = compound.m.keep = 1;
    // Gives each position seven consecutive digits, shifted by three and wrapping after 9: 0-6 for
    // the first, 3-9 for the second, and 6-9 with 0-2 for the third.
    for (int p = 0; p < 3; ++p)
        for (int d = 0; d < 7; ++d)
            compound.m.allowed[p][(d + 3 * p) % 10] = 1;
    compound.m.counts[1] = compound.m.counts[2] = compound.m.counts[3] = 1;
    Add(Made<CCnt3DMedia>(&all), 1, Blob(compound));
    CEditorSubData list;
    list.m.enabled = list.m.keep = 1;
    // Flags every third ticket from 000 to 999, 334 in all.
    for (int t = 0; t < 1000; t += 3)
        list.m.flags[t] = 1;
    list.m.direct = 0;
    Add(Made<CCnt3DEditor>(&all), 2, Blob(list));
    const std::vector<BYTE> counts = {3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    Add(Made<CCnt3DEditor>(&all), 4, text, counts);
    return all;
}

void BM_TwentyConditions(benchmark::State& state) {
    auto all = TwentyConditions();
    for (auto& c : all)
        c->PrepareFilter();
    using Clock = std::chrono::steady_clock;
    double fastest = 1e18;
    long kept = 0;
    for (auto _ : state) {
        // The clock covers one full pass and nothing else. SetIterationTime must be called in
        // every iteration, because the benchmark is registered with UseManualTime.
        const auto t0 = Clock::now();
        kept = 0;
        BYTE n[3];
        for (int t = 0; t < 1000; ++t) {
            n[0] = BYTE(t / 100), n[1] = BYTE(t / 10 % 10), n[2] = BYTE(t % 10);
            Host().parse.SetNumber(n);
            bool pass = true;
            for (auto& c : all)
                if (c->TestTicket() != 1) {
                    pass = false;
                    break;
                }
            kept += pass;
        }
        benchmark::DoNotOptimize(kept);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        fastest = std::min(fastest, s);
        state.SetIterationTime(s);
    }
    for (auto& c : all)
        c->EndFilter();
    state.counters["kept"] = double(kept);
    // The fastest pass in milliseconds, which is less disturbed by other load than the mean that
    // the library reports.
    state.counters["set_ms"] = fastest * 1e3;
}
BENCHMARK(BM_TwentyConditions)->UseManualTime();

// The preparation of the twenty (history counts, reference draws, verdict tables) once.
void BM_PrepareTwenty(benchmark::State& state) {
    // Construction and item set-up happen once, outside the timing. Each iteration prepares all
    // twenty before ending any, so their prepared states exist side by side, and the measured time
    // includes EndFilter.
    auto all = TwentyConditions();
    for (auto _ : state) {
        for (auto& c : all)
            c->PrepareFilter();
        for (auto& c : all)
            c->EndFilter();
    }
}
BENCHMARK(BM_PrepareTwenty)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
