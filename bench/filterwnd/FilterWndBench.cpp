// The filter window's reduce of the whole five-digit set (100,000 tickets) through 20 history
// conditions, progress dialog and grid refresh included, against the engine's bare loop over
// the same conditions, both timed in one run. Runs on the suite folder (SUITE_DIR) and the
// published histories (REALDATA_DIR).
#include "apps/filterwnd/FilterWnd.h"
#include "apps/filterwnd/tests/FilterHost.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IConHis.h"
#include "interfaces/ICondition.h"
#include "interfaces/IMakeCodeWnd.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// Fills one history condition by writing straight into its record: the item list is swapped for a
// new one-item list, and n, which the benchmark runs from 10 to 200 in steps of 10, travels in
// extraLength.
void AddHistory(IZovFilter* filter, int n) {
    ICondition* c = filter->GetOrCreateCondition(HISTORY_FCID_FIVE, 0, 0);
    if (!c)
        return;
    auto* r = reinterpret_cast<HistoryConditionRecord*>(c->GetHeader());
    auto* item = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition)));
    item->id = 1;
    item->flags = COND_ENABLED;
    item->extraLength = DWORD(n);
    // The old list goes before its pointer is overwritten, or it would leak. The new one comes
    // from ZovAlloc, the partner of ZovFree, and subCount must then match its length of one.
    ZovFree(r->base.items);
    r->base.items = item;
    r->base.header.subCount = 1;
    c->SetFlags(TRUE, COND_ENABLED);
}

void BM_FilterWindowAgainstBareLoop(benchmark::State& state) {
    filtertest::FilterHost host(0x21000250);
    if (!host.Ready()) {
        state.SkipWithError("no suite folder or published history");
        return;
    }
    IZovFilter* filter = host.FixedFilter();
    for (int k = 1; k <= 20; ++k)
        AddHistory(filter, 10 * k);
    host.Fixed()->Refresh();
    ICodeData* result = host.Result();
    auto* main = static_cast<IParse*>(host.Host()->GetInterface(HOST_SVC_PARSE_MAIN));
    auto* alt = static_cast<IParse*>(host.Host()->GetInterface(HOST_SVC_PARSE_ALT));
    using Clock = std::chrono::steady_clock;
    double windowSeconds = 0, bareSeconds = 0;
    int kept = 0;
    for (auto _ : state) {
        // The full set is rebuilt before either pass, outside the timed span. Without the second
        // rebuild the bare loop would start from the tickets the window had left.
        result->Create(0, 0, 0, nullptr);
        result->MakeAll(0);
        const auto a = Clock::now();
        host.Send(WM_MAKECODE_NOTIFY, MAKECODE_NOTIFY_FILTER, 0);
        const auto b = Clock::now();
        kept = result->GetCount();

        result->Create(0, 0, 0, nullptr);
        result->MakeAll(0);
        const auto c = Clock::now();
        filter->PrepareFilter();
        const int n = result->GetCount();
        // Failing tickets are only marked here and go in one RemoveMarked call after the loop,
        // which is still inside the timed span, so n can stay the bound throughout.
        for (int i = 0; i < n; ++i) {
            const uint8_t* bytes = result->GetRecord(i, nullptr);
            // TestTicket takes no argument, so the ticket has to be loaded first, into the main
            // and the alternate parser alike.
            main->SetNumber(bytes);
            alt->SetNumber(bytes);
            if (!filter->TestTicket())
                result->MarkRecord(i);
        }
        filter->EndFilter();
        result->RemoveMarked(host.Recycle());
        const auto d = Clock::now();
        windowSeconds += std::chrono::duration<double>(b - a).count();
        bareSeconds += std::chrono::duration<double>(d - c).count();
        benchmark::DoNotOptimize(kept);
    }
    const double runs = double(state.iterations());
    // The sums are in seconds over the whole run: 0.15 s in 3 iterations is reported as 50 ms.
    state.counters["window_ms"] = windowSeconds / runs * 1000;
    state.counters["bare_ms"] = bareSeconds / runs * 1000;
    state.counters["ratio"] = bareSeconds > 0 ? windowSeconds / bareSeconds : 0;
    state.counters["kept"] = kept;
    std::printf("filter window %.1f ms, bare loop %.1f ms, ratio %.2f (target at most 2)\n",
                windowSeconds / runs * 1000, bareSeconds / runs * 1000, windowSeconds / bareSeconds);
}
BENCHMARK(BM_FilterWindowAgainstBareLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // The last argument 0 leaves a value already set in the environment alone. Both variables must
    // be in place before QApplication starts, as Qt picks its platform plugin there.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SUITE_DIR", SUITE_DIR_BUILT, 0);  // the window's modules come from the built suite
    // Qt takes its own options out of argc and argv first, and the benchmark library then parses
    // what is left.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
