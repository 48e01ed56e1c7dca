/*
 * Times the history pass of CNeighbourMethod over the published draws. Test doubles stand in for
 * the host and its config and serve the draws, and SmartApp is bound to them before the method is
 * used. The hit records are built once, and the timed loop then runs ComputeHitHistory on them.
 */
#include "conditions/three/tests/RealHistory.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/HostDouble.h"
#include "tools/smart/DigitClassMethod.h"
#include "tools/smart/TriSmartApp.h"
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Every draw of the published history through the history pass of 邻孤传 in 组选条件 form.
void BM_DigitClassHistoryPass(benchmark::State& state) {
    const std::vector<int> draws = tritest::PublishedPl3();
    if (draws.empty()) {
        state.SkipWithError("the published history is not at hand");
        return;
    }
    tritest::ZovOdbcHistory history(draws);
    doubles::HostDouble host;
    doubles::ConfigDouble config;
    host.Serve(HOST_SVC_DRAWDATA, static_cast<IDrawData*>(&history.Data()));
    host.Serve(HOST_SVC_CONFIG, static_cast<IConfig*>(&config));
    SmartApp().BindHost(&host);
    // The braces zero every setting, so only the counts at 1, 5 and 9 are set.
    SmartSettings settings{};
    settings.neighbourCounts[1] = settings.neighbourCounts[5] = settings.neighbourCounts[9] = 1;
    CNeighbourMethod method;
    method.SetSettings(settings, 48);
    method.BuildHitRecords();
    double best = 1e30;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(method.ComputeHitHistory(nullptr));
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // Counted after the loop, so the figure describes the records as the last pass left them.
    int hits = 0;
    for (const DrawHitRecord& r : method.HitRecords())
        hits += r.hit;
    state.counters["draws"] = double(draws.size());
    state.counters["hits"] = hits;
    state.counters["pass_ms"] = best;
    // Unbinds before host, config and history leave scope, so SmartApp keeps no pointer to them.
    SmartApp().BindHost(nullptr);
}
BENCHMARK(BM_DigitClassHistoryPass)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
BENCHMARK_MAIN();
