#include "bench/PairTiming.h"
#include "components/filter/tests/ReduceRun.h"
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <new>

// Allocations are counted so the run can show that testing a ticket allocates nothing.
namespace {
std::atomic<long> g_allocations{0};
}
void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

const std::vector<unsigned> kOdd{1, 3, 5, 7, 9}, kSmall{0, 1, 2, 3, 4}, kNoZero{1, 2, 3, 4, 5, 6, 7, 8, 9};

// The whole set through five digit conditions, against a plain loop over a copy of the same
// tickets judging the same digit maps (and, with tolerance, passing up to two failed rules) and
// marking the rejects.
// One iteration tests and marks every ticket; the marks are cleared between iterations outside
// the timing. Target: ratio at most 3; no allocation per ticket (allocs_per_ticket).
void Reduce(benchmark::State& state, int digits, const char* tolerance, bool allPass = false) {
    const std::vector<unsigned> any{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<ReduceBench::Rule> rules{{1, kOdd},
                                         {2, kSmall},
                                         {3, kNoZero},
                                         {digits == 5 ? 4 : 1, {0, 5, 1, 3}},
                                         {digits == 5 ? 5 : 2, {2, 3, 4, 7}}};
    if (allPass)
        for (ReduceBench::Rule& r : rules)
            r.digits = any;
    ReduceBench run(digits, rules, tolerance);
    const int all = run.Fill();
    char error[256] = {};
    if (!run.Prepare(error)) {
        state.SkipWithError(error);
        return;
    }
    // The plain loop's input: the tickets as bytes, the rules as maps.
    std::vector<uint8_t> numbers(size_t(all) * 5);
    for (int i = 0; i < all; ++i)
        std::memcpy(&numbers[size_t(i) * 5], run.tickets->GetRecord(i, nullptr), size_t(digits));
    struct Map {
        int position;
        uint8_t allowed[10];
    };
    std::vector<Map> maps;
    for (const ReduceBench::Rule& r : rules) {
        Map m{r.position - 1, {}};
        for (unsigned d : r.digits)
            m.allowed[d] = 1;
        maps.push_back(m);
    }
    const int maxFailed = *tolerance ? 2 : 0;
    benchmark::DoNotOptimize(maps.data());
    long allocations = 0;
    auto suite = [&](int* kept) {
        const long before = g_allocations.load();
        run.TestAll(kept);
        allocations += g_allocations.load() - before;
    };
    // The same work as the reduce: the verdict of each ticket and a mark for each reject.
    std::vector<uint64_t> marks(size_t(all + 63) / 64);
    auto plain = [&](int* kept) {
        const uint8_t* t = numbers.data();
        for (int i = 0; i < all; ++i, t += 5) {
            int failed = 0;
            for (const Map& m : maps)
                if (!m.allowed[t[m.position]] && ++failed > maxFailed)
                    break;
            kept[i] = failed <= maxFailed ? 1 : 0;
            if (!kept[i])
                marks[size_t(i) / 64] |= uint64_t(1) << (i % 64);
        }
    };
    TimeAgainstPlainLoop(state, size_t(all), suite, plain, [&] {
        run.tickets->UnmarkAll();
        std::fill(marks.begin(), marks.end(), 0);
    });
    state.counters["tickets"] = all;
    state.counters["allocs_per_ticket"] =
        double(allocations) / (double(all) * double(state.iterations() + 1));
    run.Finish();
}

void BM_ReduceFiveDigitSet(benchmark::State& state) {
    Reduce(state, 5, "");
}
void BM_ReduceFiveDigitSetWithTolerance(benchmark::State& state) {
    Reduce(state, 5, "012");
}
// The worst case: every ticket passes, so all five conditions run for each.
void BM_ReduceFiveDigitSetAllPass(benchmark::State& state) {
    Reduce(state, 5, "", true);
}
void BM_ReduceThreeDigitSet(benchmark::State& state) {
    Reduce(state, 3, "");
}

// The whole run as the window does it: prepare, test and mark every ticket, end, move the
// rejects into the recycle set. The set is made again outside the timing.
void BM_ReduceFiveDigitSetWithRemoval(benchmark::State& state) {
    ReduceBench run(5, {{1, kOdd}, {2, kSmall}, {3, kNoZero}, {4, {0, 5, 1, 3}}, {5, {2, 3, 4, 7}}}, "");
    char error[256] = {};
    for (auto _ : state) {
        state.PauseTiming();
        run.Fill();
        state.ResumeTiming();
        if (!run.Prepare(error)) {
            state.SkipWithError(error);
            return;
        }
        run.TestAll();
        benchmark::DoNotOptimize(run.Finish());
    }
}

} // namespace

BENCHMARK(BM_ReduceFiveDigitSet)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReduceFiveDigitSetWithTolerance)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReduceFiveDigitSetAllPass)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_ReduceThreeDigitSet)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_ReduceFiveDigitSetWithRemoval)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
