/*
 * Measures ExtractColumn for twenty codes, made by cycling through five values, against a hundred
 * bases of 1000 flags each.
 */
#include "tools/three/ConditionExtract.h"
#include <benchmark/benchmark.h>
#include <random>

namespace {
// 20 sub-conditions of the banker-digit and number-group conditions, 100 full big bases.
void ExtractionRun(benchmark::State& state) {
    const uint32_t subs[] = {0x10010101, 0x10010201, 0x10010501, 0x10010601, 0x10020101};
    std::vector<uint32_t> codes;
    for (int i = 0; i < 20; ++i)
        codes.push_back(subs[i % 5]);
    std::vector<ExtractBigBase> bases(100);
    // The fixed seed gives the same flags on every run, so timings stay comparable. Base 0 has
    // every flag set; the others get random ones.
    std::mt19937 random(7);
    for (size_t i = 0; i < bases.size(); ++i) {
        for (int n = 0; n < 1000; ++n)
            bases[i].flags[n] = i == 0 ? 1 : uint8_t(random() % 2);
        bases[i].fix = uint8_t(i % 2);
    }
    // These pointers refer into bases, which must not be resized from here on.
    std::vector<const ExtractBigBase*> chosen;
    for (const ExtractBigBase& b : bases)
        chosen.push_back(&b);
    // One row of 100 results per code: code 3 writes from index 300.
    std::vector<ExtractionResult> results(codes.size() * bases.size());
    for (auto _ : state) {
        for (size_t j = 0; j < codes.size(); ++j)
            ExtractColumn(codes[j], nullptr, chosen, results.data() + j * bases.size());
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["target_s"] = 2.0;
}
BENCHMARK(ExtractionRun)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
