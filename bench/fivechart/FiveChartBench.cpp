// Filling the trend grids of the positional engine for 7,700 five-digit draws: the grids of the
// default chart (the five positions, sum, sum tail and span) and, apart, every grid it knows.
#include "engines/positional/tests/PositionalTestSupport.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
constexpr int kDraws = 7700;

struct Setup {
    Setup() {
        std::vector<postest::Numbers> draws;
        for (int i = 0; i < kDraws; ++i)
            draws.push_back(
                {(i * 7 + 3) % 10, (i * 3 + 1) % 10, (i * i + 5) % 10, (i / 7) % 10, (i * 11 + i / 3) % 10});
        rig.host.data.Use(draws);
    }
    void Fill(const std::vector<unsigned>& ids) {
        for (unsigned id : ids) {
            grid.Create(0, 0, kDraws + 1, 64, -1);
            rig.engine.FillTrendGrid(static_cast<ITrendGrid*>(&grid), id, 0x101);
        }
    }
    postest::FiveRig rig;
    CTrendGrid grid;
};

void DefaultChartTrendGrids(benchmark::State& state) {
    Setup setup;
    const std::vector<unsigned> ids = {100, 200, 300, 400, 500, 1200, 1000, 1100};
    for (auto _ : state)
        setup.Fill(ids);
    state.counters["grids"] = double(ids.size());
}
BENCHMARK(DefaultChartTrendGrids)->Unit(benchmark::kMillisecond);

void EveryTrendGrid(benchmark::State& state) {
    Setup setup;
    const std::vector<unsigned> ids = fivechart::CTrendMaker::KnownGrids();
    for (auto _ : state)
        setup.Fill(ids);
    state.counters["grids"] = double(ids.size());
}
BENCHMARK(EveryTrendGrid)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
