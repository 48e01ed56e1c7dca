#include "components/codedata/CodeSet.h"
#include "components/codedata/Wheel.h"
#include "interfaces/Lottery.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>

namespace {
// A lottery of a fixed format.
class FixedLottery : public ILotteryContext {
public:
    FixedLottery(LotteryFormat format, int codeTypes) : m_format(format), m_codeTypes(codeTypes) {}
    bool GetFormat(LotteryFormat* out) override {
        *out = m_format;
        return true;
    }
    bool IsPlayTypeSet() override { return false; }
    int GetCodeType() override { return 0; }
    int GetCodeTypeCount() override { return m_codeTypes; }
    bool GetCodeFormat(uint32_t, int, CodeFormatText*) override { return false; }

private:
    LotteryFormat m_format;
    int m_codeTypes;
};

// The double-colour-ball lottery: 6 of 33 red balls and 1 of 16 blue balls.
class Ssq : public FixedLottery {
public:
    Ssq() : FixedLottery({FAMILY_BALL, 6, 1, 33, 1, 1, 16}, 2) {}
};

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// Target: under 1 s and under 250 MB.
void BM_MakeAllSsqWithBlue(benchmark::State& state) {
    Ssq lottery;
    int count = 0;
    for (auto _ : state) {
        CodeSet set(&lottery);
        set.Create(0, 0, 1, nullptr);
        count = set.MakeAll(false);
        benchmark::DoNotOptimize(set.Store().At(0));
        state.PauseTiming();
        set.Free();
        state.ResumeTiming();
    }
    state.counters["tickets"] = count;
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_MakeAllSsqWithBlue)->Unit(benchmark::kMillisecond)->Iterations(3);

// Target: under 0.5 s. Every other ticket is marked, the marked ones go to a recycle set.
void BM_RemoveMarkedSsqWithBlue(benchmark::State& state) {
    Ssq lottery;
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CodeSet set(&lottery), recycle(&lottery);
        set.Create(0, 0, 1, nullptr);
        set.MakeAll(false);
        for (int i = 0; i < set.Count(); i += 2)
            set.Mark(i);
        state.ResumeTiming();
        removed = set.RemoveMarked(&recycle);
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        set.Free();
        recycle.Free();
        state.ResumeTiming();
    }
    state.counters["removed"] = removed;
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_RemoveMarkedSsqWithBlue)->Unit(benchmark::kMillisecond)->Iterations(3);

// The history condition ranks every ticket of a filter run: GetIndex over all 6-of-33 tickets.
void BM_GetIndexSixOf33(benchmark::State& state) {
    Ssq lottery;
    CodeSet set(&lottery);
    set.Create(0, 0, 0, nullptr);
    set.MakeAll(false);
    int64_t sum = 0;
    for (auto _ : state)
        for (int i = 0; i < set.Count(); ++i)
            sum += set.Index(i, nullptr);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(int64_t(state.iterations()) * set.Count());
}
BENCHMARK(BM_GetIndexSixOf33)->Unit(benchmark::kMillisecond);

// Reading a number file of 1,107,568 tickets with its marker, duplicates removed.
void BM_LoadTextSixOf33(benchmark::State& state) {
    Ssq lottery;
    CodeSet all(&lottery);
    all.Create(0, 0, 0, nullptr);
    all.MakeAll(false);
    const std::string text = std::string(CodeSet::MarkerText()) + "00001536\r\n" + all.Text(5, 1);
    all.Free();
    int count = 0;
    for (auto _ : state) {
        CodeSet set(&lottery);
        set.Create(0, 0, 0, nullptr);
        count = set.LoadText(text.c_str(), false, true, true);
    }
    state.counters["tickets"] = count;
}
BENCHMARK(BM_LoadTextSixOf33)->Unit(benchmark::kMillisecond)->Iterations(1);

// The frequency text of every 6 + 1 ticket, each once: the hardest case (17,721,088 groups).
// Target: under 3 s.
void BM_FrequencyTextSsqWithBlue(benchmark::State& state) {
    Ssq lottery;
    CodeSet set(&lottery);
    set.Create(0, 0, 1, nullptr);
    set.MakeAll(false);
    size_t length = 0;
    for (auto _ : state)
        length = set.FrequencyText(5).size();
    state.counters["text_MB"] = double(length) / 1e6;
    state.counters["peak_rss_MB"] = PeakRssMb();
}
BENCHMARK(BM_FrequencyTextSsqWithBlue)->Unit(benchmark::kMillisecond)->Iterations(1);

// A three-digit text of 24,000,000 tickets, each of the 1,000 taken 24,000 times.
// Target: under 1 s.
void BM_FrequencyTextThreeDigits(benchmark::State& state) {
    FixedLottery lottery({FAMILY_DIGIT, 3, 0, 9, 0, 0, 0}, 1);
    CodeSet all(&lottery);
    all.Create(0, 0, 0, nullptr);
    all.MakeAll(false);
    CodeSet set(&lottery);
    set.Create(0, 0, 0, nullptr);
    for (int i = 0; i < 24000; ++i)
        set.Append(all, false);
    size_t length = 0;
    for (auto _ : state)
        length = set.FrequencyText(5).size();
    state.counters["tickets"] = set.Count();
    state.counters["text_MB"] = double(length) / 1e6;
}
BENCHMARK(BM_FrequencyTextThreeDigits)->Unit(benchmark::kMillisecond)->Iterations(1);

// Covering sizes of the wheel generator beside the smallest coverings known.
void BM_Wheel(benchmark::State& state) {
    const int v = int(state.range(0)), k = int(state.range(1)), t = int(state.range(2)),
              known = int(state.range(3));
    size_t size = 0;
    for (auto _ : state)
        size = Wheel::Make(v, k, t).size();
    state.counters["size"] = double(size);
    state.counters["best_known"] = known;
    state.counters["lower_bound"] = double(Wheel::LowerBound(v, k, t));
    state.SetLabel("C(" + std::to_string(v) + "," + std::to_string(k) + "," + std::to_string(t) + ")");
}
// Best known sizes: La Jolla Covering Repository.
BENCHMARK(BM_Wheel)
    ->Args({10, 6, 5, 50})
    ->Args({12, 6, 4, 41})
    ->Args({15, 5, 4, 294})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
} // namespace

BENCHMARK_MAIN();
