#pragma once
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// The suite's path and a plain loop doing the same work, timed alternately in every iteration
// so that both meet the same machine. Each is called as run(out) and writes its n results into
// out (1 = ticket kept, or a value); the run is refused unless both write the same. Reported:
// the suite's time per iteration (manual time; register with UseManualTime), the fastest
// iteration of both (suite_ns, plain_ns) and their ratio (ratio): on a shared machine other
// work only ever adds time, so the fastest runs show what each costs; the medians' ratio is
// reported too (median_ratio).
// reset runs after each iteration, untimed (to clear what the suite's run left, such as marks).
template <class Suite, class Plain, class Reset>
void TimeAgainstPlainLoop(benchmark::State& state, size_t n, Suite&& suite, Plain&& plain, Reset&& reset) {
    using Clock = std::chrono::steady_clock;
    std::vector<int> bySuite(n, -1), byPlain(n, -2);
    suite(bySuite.data());
    plain(byPlain.data());
    reset();
    if (bySuite != byPlain) {
        state.SkipWithError("the suite and the plain loop disagree");
        return;
    }
    long kept = 0;
    for (int v : bySuite)
        kept += v == 1;
    state.counters["kept"] = double(kept);
    std::vector<double> suiteNs, plainNs;
    suiteNs.reserve(1 << 16);
    plainNs.reserve(1 << 16);
    for (auto _ : state) {
        const auto t0 = Clock::now();
        suite(bySuite.data());
        const auto t1 = Clock::now();
        plain(byPlain.data());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        reset();
        const double s = std::chrono::duration<double, std::nano>(t1 - t0).count();
        const double p = std::chrono::duration<double, std::nano>(t2 - t1).count();
        state.SetIterationTime(s * 1e-9);
        if (suiteNs.size() < suiteNs.capacity()) {
            suiteNs.push_back(s);
            plainNs.push_back(p);
        }
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    if (suiteNs.empty())
        return;
    const double s = *std::min_element(suiteNs.begin(), suiteNs.end());
    const double p = *std::min_element(plainNs.begin(), plainNs.end());
    state.counters["suite_ns"] = s;
    state.counters["plain_ns"] = p;
    state.counters["ratio"] = p > 0 ? s / p : 0;
    const double ms = median(suiteNs), mp = median(plainNs);
    state.counters["median_ratio"] = mp > 0 ? ms / mp : 0;
}

template <class Suite, class Plain>
void TimeAgainstPlainLoop(benchmark::State& state, size_t n, Suite&& suite, Plain&& plain) {
    TimeAgainstPlainLoop(state, n, suite, plain, [] {});
}
