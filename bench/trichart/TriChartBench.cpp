// Filling the trend grids of the three-digit engine for 7,700 draws: the grids of the first chart
// of the tree (digits, sum, sum tail, span) and, apart, every grid the trend maker knows.
#include "engines/three/tests/TriChartTestSupport.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
constexpr int kDraws = 7700;

struct Setup {
    Setup() {
        std::vector<tritest::Draw> draws;
        for (int i = 0; i < kDraws; ++i)
            draws.push_back(tritest::Draw{
                {uint8_t((i * 7 + 3) % 10), uint8_t((i * 3 + 1) % 10), uint8_t((i * i + 5) % 10)},
                {uint8_t(i % 10), uint8_t(i / 10 % 10), uint8_t(i / 100 % 10)}});
        rig.host.fixture.Use(draws);
    }
    void Fill(const std::vector<unsigned>& ids) {
        for (unsigned id : ids) {
            grid.Create(0, 0, kDraws + 1, 64, -1);
            rig.engine.FillTrendGrid(static_cast<ITrendGrid*>(&grid), id, 0x101);
        }
    }
    tritest::EngineRig rig;
    CTrendGrid grid;
};

void DefaultChartTrendGrids(benchmark::State& state) {
    Setup setup;
    const std::vector<unsigned> ids = {100, 200, 300, 600, 400, 500};
    for (auto _ : state)
        setup.Fill(ids);
    state.counters["grids"] = double(ids.size());
}
BENCHMARK(DefaultChartTrendGrids)->Unit(benchmark::kMillisecond);

void EveryTrendGrid(benchmark::State& state) {
    Setup setup;
    const std::vector<unsigned> ids = trichart::CTrendMaker::KnownGrids();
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
