// Targets: opening a lottery of 8,000 draws with view 0 built under 20 ms; one ticket
// query of GetAttributeSkip under 50 ns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "datamgr/DataMan.h"
#include "interfaces/Lottery.h"

namespace {

namespace fs = std::filesystem;
using datamgr::CDataMan;

constexpr int kDraws = 8000;

struct Store {
    fs::path dir;
    datamgr::MemorySettings settings;
    std::unique_ptr<CDataMan> dm;

    Store() {
        dir = fs::temp_directory_path() / ("datamgr-bench-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        CDataMan::Options o;
        o.descriptionFile = SUITE_LOTTERY_INI;
        o.databaseFile = dir / "ZovDraw.db";
        o.settings = &settings;
        dm = std::make_unique<CDataMan>(o);
        if (!dm->Initialize(nullptr))
            std::abort();
        fs::path zov = dir / "draws.zov";
        std::mt19937 rng(7);
        {
            std::ofstream out(zov);
            out << "ZOVDATA 1\n[11000130]\n";
            int day = datamgr::DayNumber(20040101);
            for (int i = 0; i < kDraws; ++i) {
                const int date = datamgr::DateOfDay(day + i);
                out << datamgr::DailyIssue(date) << "," << date << ",2115,0" << rng() % 10 << " 0"
                    << rng() % 10 << " 0" << rng() % 10 << "," << 1 + rng() % 2 << " " << 1 + rng() % 2 << " "
                    << rng() % 10 << rng() % 10 << rng() % 10 << "\n";
            }
        }
        int added = 0, refused = 0;
        if (!dm->ImportDraws(zov.c_str(), &added, &refused) || added != kDraws)
            std::abort();
        dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    }
    ~Store() {
        dm.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Store& Shared() {
    static Store store;
    return store;
}

void BM_OpenLottery8000(benchmark::State& state) {
    Store& s = Shared();
    for (auto _ : state) {
        int status = 0;
        s.dm->OpenLottery(int(LOTTERY_FC3D), &status);
        benchmark::DoNotOptimize(s.dm->GetDrawData()->GetDrawCount(0));
    }
}
BENCHMARK(BM_OpenLottery8000)->Unit(benchmark::kMillisecond);

void BM_ReloadView0(benchmark::State& state) {
    Store& s = Shared();
    s.dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    for (auto _ : state)
        s.dm->GetDrawData()->Reload(0);
}
BENCHMARK(BM_ReloadView0)->Unit(benchmark::kMillisecond);

// Tickets 000-999 against the coming draw, as the filter loop asks.
void TicketQuery(benchmark::State& state, unsigned code, unsigned selector) {
    Store& s = Shared();
    s.dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    IDrawData* d = s.dm->GetDrawData();
    const int next = d->GetDrawCount(0);
    uint8_t tickets[1000][3];
    for (int t = 0; t < 1000; ++t) {
        tickets[t][0] = uint8_t(t / 100);
        tickets[t][1] = uint8_t(t / 10 % 10);
        tickets[t][2] = uint8_t(t % 10);
    }
    d->GetAttributeSkip(code, selector, next, tickets[0]); // builds what the query needs once
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d->GetAttributeSkip(code, selector, next, tickets[t]));
        t = t == 999 ? 0 : t + 1;
    }
}

void BM_AttributeSkipTicket(benchmark::State& state) {
    TicketQuery(state, 0x80000001, 0xFFFF0100);
}
BENCHMARK(BM_AttributeSkipTicket);

void BM_AttributeSkipTicketPosition(benchmark::State& state) {
    TicketQuery(state, 0x80000002, 0xFFFF0002);
}
BENCHMARK(BM_AttributeSkipTicketPosition);

void BM_AttributeSkipTicketHotCold(benchmark::State& state) {
    TicketQuery(state, 0x80000004, 0xFFFF0200);
}
BENCHMARK(BM_AttributeSkipTicketHotCold);

void BM_DrawAttributeTicket(benchmark::State& state) {
    Store& s = Shared();
    s.dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    IDrawData* d = s.dm->GetDrawData();
    uint8_t ticket[3] = {1, 2, 3};
    for (auto _ : state) {
        benchmark::DoNotOptimize(d->GetDrawAttribute(0x80000001, 9, 0, ticket));
        ticket[2] = uint8_t((ticket[2] + 1) % 10);
    }
}
BENCHMARK(BM_DrawAttributeTicket);

} // namespace

BENCHMARK_MAIN();
