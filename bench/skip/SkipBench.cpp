#include "tools/skip/CoOccurrence.h"
#include "tools/skip/SkewSearch.h"
#include "tools/skip/tests/SkipTestSupport.h"
#include <benchmark/benchmark.h>

// Omission computations over the published histories, universe and indicators included.
namespace {

using namespace skiptest;

void Load(const char* file, int family, int count, int low, int high, size_t keep) {
    auto draws = Published(file);
    if (draws.size() > keep)
        draws.erase(draws.begin(), draws.end() - long(keep));
    for (auto& d : draws)
        d.resize(size_t(count));
    Host().config.Clear();
    Host().SetLottery(family, count, low, high);
    Host().SetDraws(draws);
}

void Run(benchmark::State& state, SkipItemId kind) {
    CSkipEngine engine;
    SkipRowTable rows;
    for (auto _ : state) {
        engine.Reset();
        rows.clear();
        if (!engine.Compute(kind, &rows, nullptr, nullptr)) {
            state.SkipWithError("the computation failed (is the published history at hand?)");
            return;
        }
        benchmark::DoNotOptimize(rows.data());
    }
    size_t bytes = 0;
    for (const HitSeries& s : engine.series)
        bytes += s.capacity();
    const double draws = double(Host().draws.GetDrawCount(0));
    state.counters["items"] = engine.itemCount;
    state.counters["draws"] = draws;
    // Series memory against the bound of one byte per item and draw.
    state.counters["series_per_item_draw"] = double(bytes) / (double(engine.itemCount) * draws);
}

// All straight items of the three-digit lottery over the whole published history (7,000+ draws).
void BM_ThreeDigitStraightItems(benchmark::State& state) {
    Load("fc3d.csv", FAMILY_DIGIT, 3, 0, 9, 100000);
    Run(state, SkipItemId(state.range(0)));
}
BENCHMARK(BM_ThreeDigitStraightItems)
    ->Arg(SKIP_STRAIGHT_SINGLE)
    ->Arg(SKIP_STRAIGHT_PAIR)
    ->Arg(SKIP_STRAIGHT_TRIPLE)
    ->Unit(benchmark::kMillisecond);

// The k-number items of the 6-of-33 red balls over 3,500 draws (theory: one pass over the
// 1,107,568 tickets).
void BM_BallNumberItems(benchmark::State& state) {
    Load("ssq.csv", FAMILY_BALL, 6, 1, 33, 3500);
    Run(state, SkipItemId(SKIP_NUMBER_FIRST + state.range(0) - 1));
}
BENCHMARK(BM_BallNumberItems)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The universe alone: the 6-of-33 number set made and walked once.
void BM_BallUniverse(benchmark::State& state) {
    Load("ssq.csv", FAMILY_BALL, 6, 1, 33, 3500);
    for (auto _ : state) {
        auto* set = static_cast<ICodeData*>(skip::CreateComponent("ZovCode.dll", "ICodeData"));
        set->Initialize(&Host());
        set->Create(0, 0, 0, nullptr);
        set->MakeAll(0);
        unsigned sum = 0;
        if (state.range(0))
            for (int t = 0; t < set->GetCount(); ++t)
                sum += set->GetRecord(t, nullptr)[0];
        benchmark::DoNotOptimize(sum);
        skip::ReleaseComponent(set);
    }
}
BENCHMARK(BM_BallUniverse)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// The compound skew search for counts 5, 5, 5 (252^3 = 16,003,008 compounds) over 1,000 draws.
namespace {
void BM_CompoundSkewSearch555(benchmark::State& state) {
    auto draws = skiptest::Published("fc3d.csv");
    if (draws.size() < 1000) {
        state.SkipWithError("the published history is not at hand");
        return;
    }
    draws.erase(draws.begin(), draws.end() - 1000);
    CompoundSearchInput in;
    for (const auto& d : draws)
        in.values.push_back(d[0] * 100 + d[1] * 10 + d[2]);
    in.options.rows = 10;
    for (int p = 0; p < 3; ++p)
        in.options.digitCounts[p] = 5;
    in.runLength = 3;
    int64_t steps = 0;
    for (auto _ : state) {
        CSkewExtremes out;
        const int64_t found = RunCompoundSearch(in, &out, [&](int64_t, int64_t) { return ++steps > 0; });
        benchmark::DoNotOptimize(found);
        state.counters["compounds"] = double(found);
    }
}
BENCHMARK(BM_CompoundSkewSearch555)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

// Co-occurrence of the C(33, 6) groups over 3,500 draws.
namespace {
void BM_CoOccurrence336(benchmark::State& state) {
    auto published = skiptest::Published("ssq.csv");
    if (published.empty()) {
        state.SkipWithError("the published history is not at hand");
        return;
    }
    // 3,500 draws, the published history taken again from its start where it is shorter.
    std::vector<std::vector<int>> draws;
    for (size_t i = 0; draws.size() < 3500; ++i)
        draws.push_back(published[i % published.size()]);
    for (auto& d : draws)
        d.resize(6);
    for (auto _ : state) {
        std::vector<XSXKGroup> groups = MakeGroups(33, 6);
        TallyGroups(&groups, 6, 33, draws, [](size_t, size_t) { return true; });
        benchmark::DoNotOptimize(groups.data());
        state.counters["groups"] = double(groups.size());
    }
}
BENCHMARK(BM_CoOccurrence336)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace

BENCHMARK_MAIN();
