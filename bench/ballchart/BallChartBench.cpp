// Filling the trend grids of the ball engine for 3,500 double-colour-ball draws (the published
// history, repeated when it is shorter): the grids of the default red-ball chart (the six
// positions with their classes and amplitudes, first plus last, span) and, apart, every grid it knows.
#include "engines/ball/BallChartEngine.h"
#include "engines/positional/tests/PositionalTestSupport.h"
#include "interfaces/Lottery.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
constexpr int kDraws = 3500;

struct Setup {
    Setup() {
        std::vector<postest::Numbers> history = postest::Published("ssq.csv", 6);
        std::vector<postest::Numbers> draws;
        for (int i = 0; i < kDraws; ++i)
            draws.push_back(history.empty() ? postest::Numbers{1 + i % 5, 8 + i % 7, 15 + i % 3, 19 + i % 4,
                                                               24 + i % 2, 27 + i % 7}
                                            : history[size_t(i) % history.size()]);
        rig.host.Lottery(FAMILY_BALL, 6, 1, 33);
        rig.host.data.Use(draws);
        rig.Reinitialize();
    }
    void Fill(const std::vector<unsigned>& ids) {
        for (unsigned id : ids) {
            grid.Create(0, 0, kDraws + 1, 66, -1);
            rig.engine.FillTrendGrid(static_cast<ITrendGrid*>(&grid), id, 0x100101);
        }
    }
    postest::Rig<ballchart::CBallChartEngine> rig;
    CTrendGrid grid;
};

void DefaultChartTrendGrids(benchmark::State& state) {
    Setup setup;
    std::vector<unsigned> ids;
    for (unsigned p = 1; p <= 6; ++p)
        for (unsigned e = 0; e <= 6; ++e)
            ids.push_back(50000 + 100 * p + e);
    ids.push_back(51000), ids.push_back(51300);
    for (auto _ : state)
        setup.Fill(ids);
    state.counters["grids"] = double(ids.size());
}
BENCHMARK(DefaultChartTrendGrids)->Unit(benchmark::kMillisecond);

void EveryTrendGrid(benchmark::State& state) {
    Setup setup;
    const std::vector<unsigned> ids = ballchart::CTrendMaker::KnownGrids();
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
