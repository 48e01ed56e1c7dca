// Targets: opening a lottery of 8,000 draws with view 0 built under 20 ms; rebuilding view 0
// within 2.5 times a plain loop; one ticket query of GetAttributeSkip under 50 ns.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "bench/PairTiming.h"
#include "datamgr/DataMan.h"
#include "interfaces/Lottery.h"

namespace {

namespace fs = std::filesystem;
using datamgr::CDataMan;

constexpr int kDraws = 8000;

// A database of generated draws in a temporary folder of its own. The constructor writes a text
// file of draws, imports it and opens the lottery; a failed step aborts the run, as no timing over
// a partial history would mean anything.
struct Store {
    fs::path dir;
    // The manager is given a pointer to these settings, so they are declared before it and outlive
    // it.
    datamgr::MemorySettings settings;
    std::unique_ptr<CDataMan> dm;

    Store() {
        // The process id keeps runs at the same time apart; a folder left under the same id is
        // removed first.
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
        // The fixed seed gives the same digits on every run, which keeps timings comparable.
        std::mt19937 rng(7);
        {
            // The inner block closes the stream, so the whole file is written out before the
            // import reads it.
            std::ofstream out(zov);
            out << "ZOVDATA 1\n[11000130]\n";
            int day = datamgr::DayNumber(20040101);
            for (int i = 0; i < kDraws; ++i) {
                // Dates are stepped as day numbers and turned back into calendar form. The day 31
                // days after 20040101 comes out as 20040201, where adding to the written date
                // would give 20040132.
                const int date = datamgr::DateOfDay(day + i);
                out << datamgr::DailyIssue(date) << "," << date << ",2115,0" << rng() % 10 << " 0"
                    << rng() % 10 << " 0" << rng() % 10 << "," << 1 + rng() % 2 << " " << 1 + rng() % 2 << " "
                    << rng() % 10 << rng() % 10 << rng() % 10 << "\n";
            }
        }
        int added = 0, refused = 0;
        // The count is checked too, so an import that skips even one draw stops the run.
        if (!dm->ImportDraws(zov.c_str(), &added, &refused) || added != kDraws)
            std::abort();
        dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    }
    ~Store() {
        // The manager goes first, to be done with its database before the folder is deleted. The
        // error code form of remove_all reports a failure without throwing from the destructor.
        dm.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

// Built on the first call and then shared by all the benchmarks, so the import runs once. Each
// benchmark opens the lottery again itself and does not depend on which ran before it.
Store& Shared() {
    static Store store;
    return store;
}

void BM_OpenLottery8000(benchmark::State& state) {
    // Fetched ahead of the loop, so a first call that builds the store is not timed.
    Store& s = Shared();
    for (auto _ : state) {
        int status = 0;
        s.dm->OpenLottery(int(LOTTERY_FC3D), &status);
        benchmark::DoNotOptimize(s.dm->GetDrawData()->GetDrawCount(0));
    }
}
BENCHMARK(BM_OpenLottery8000)->Unit(benchmark::kMillisecond);

// Rebuilding view 0 (the records and their omission tables), against a plain loop copying the
// same records and computing the same tables. Both then give the omission sums, by position and
// anywhere, of every eighth draw. Records handed out stay valid across the next 32 reloads, so
// neither may write a rebuild's records over those of the last 32: the plain loop takes its
// record lists in turn from a ring of 33, as the suite keeps its earlier views. Target: ratio at
// most 2.5.
void BM_ReloadView0(benchmark::State& state) {
    Store& s = Shared();
    s.dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    IDrawData* d = s.dm->GetDrawData();
    const int n = d->GetDrawCount(DRAW_VIEW_LOTTERY);
    // Every eighth of the 8,000 draws is read back, which makes 1,000 outputs a pass.
    constexpr int k = 3, values = 10, step = 8;
    struct Record {
        uint8_t numbers[16];
        int issue, date, time;
    };
    // The source records are copied out once before the timing, so the plain loop does not pay for
    // calls to the draw interface.
    std::vector<Record> stored(static_cast<size_t>(n));
    // All 33 lists are allocated here, so the plain loop's time holds no allocation.
    std::vector<std::vector<Record>> views(33, std::vector<Record>(static_cast<size_t>(n)));
    size_t current = 0;
    for (int i = 0; i < n; ++i) {
        IDrawRecord* r = d->GetDraw(i, DRAW_VIEW_LOTTERY);
        std::memcpy(stored[size_t(i)].numbers, r->GetNumbers(), 16);
        stored[size_t(i)].issue = r->GetIssue();
        stored[size_t(i)].date = r->GetDate(nullptr, 0);
        stored[size_t(i)].time = r->GetTime();
    }
    std::vector<uint64_t> mask(static_cast<size_t>(n));
    std::vector<int32_t> omitSingle(static_cast<size_t>(n) * k), omitGroup(static_cast<size_t>(n) * k);
    auto suite = [&](int* out) {
        d->Reload(0);
        // Two sums are packed into one number: 30 by position and 4 anywhere give 400030. The sum
        // by position cannot exceed 3 * 7999 = 23,997, so it never reaches the part above 100,000.
        for (int j = 0; j < n / step; ++j)
            out[j] = d->GetDrawAttribute(1, 9, j * step, nullptr) + 100000 * d->GetDrawAttribute(16, 9, j * step, nullptr);
    };
    auto plain = [&](int* out) {
        int32_t lastSingle[k][values], lastGroup[values];
        // -1 stands for a digit not met yet, because 0 is a real draw index.
        std::fill(&lastSingle[0][0], &lastSingle[0][0] + k * values, -1);
        std::fill(lastGroup, lastGroup + values, -1);
        // A list comes round again only after 33 passes, which leaves the 32 before the current
        // one untouched.
        current = (current + 1) % views.size();
        std::vector<Record>& view = views[current];
        for (int i = 0; i < n; ++i) {
            Record& r = view[size_t(i)];
            r = stored[size_t(i)];
            // A digit drawn twice sets its bit once: 3 5 3 gives 8 + 32 = 40.
            uint64_t m = 0;
            for (int p = 0; p < k; ++p)
                m |= uint64_t(1) << r.numbers[p];
            mask[size_t(i)] = m;
            for (int p = 0; p < k; ++p) {
                const int v = r.numbers[p], ls = lastSingle[p][v], lg = lastGroup[v];
                // The omission is the number of draws in between: last seen at draw 4, a digit in
                // draw 10 has omission 5, and one repeated in the next draw has 0. A digit not met
                // before counts all i earlier draws.
                omitSingle[size_t(i) * k + size_t(p)] = ls < 0 ? i : i - 1 - ls;
                omitGroup[size_t(i) * k + size_t(p)] = lg < 0 ? i : i - 1 - lg;
            }
            // The last positions are updated only after all three omissions are read. Done in one
            // loop, the second 3 of a draw 3 3 5 would find its own draw and get -1 in the group
            // table.
            for (int p = 0; p < k; ++p) {
                lastSingle[p][r.numbers[p]] = i;
                lastGroup[r.numbers[p]] = i;
            }
        }
        for (int j = 0; j < n / step; ++j) {
            // Tables hold k entries a draw, so output j = 2 reads draw 16 from entry 48.
            const int32_t* single = &omitSingle[size_t(j) * step * k];
            const int32_t* group = &omitGroup[size_t(j) * step * k];
            out[j] = single[0] + single[1] + single[2] + 100000 * (group[0] + group[1] + group[2]);
        }
    };
    TimeAgainstPlainLoop(state, size_t(n / step), suite, plain);
}
BENCHMARK(BM_ReloadView0)->Unit(benchmark::kMillisecond)->UseManualTime();

// Tickets 000-999 against the coming draw, as the filter loop asks.
void TicketQuery(benchmark::State& state, unsigned code, unsigned selector) {
    Store& s = Shared();
    s.dm->OpenLottery(int(LOTTERY_FC3D), nullptr);
    IDrawData* d = s.dm->GetDrawData();
    // The count is one past the last index, the place of the coming draw, so the whole history
    // lies before it.
    const int next = d->GetDrawCount(0);
    uint8_t tickets[1000][3];
    for (int t = 0; t < 1000; ++t) {
        // Ticket 427 is stored as 4, 2, 7.
        tickets[t][0] = uint8_t(t / 100);
        tickets[t][1] = uint8_t(t / 10 % 10);
        tickets[t][2] = uint8_t(t % 10);
    }
    d->GetAttributeSkip(code, selector, next, tickets[0]); // builds what the query needs once
    int t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d->GetAttributeSkip(code, selector, next, tickets[t]));
        // Cycling through all 1,000 tickets keeps the query from being measured on a single one.
        // The comparison wraps 999 to 0 without a division, which matters beside a target of 50
        // ns.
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
        // Only the last digit moves, so ten tickets take turns: 1 2 3 up to 1 2 9, then 1 2 0 and
        // on.
        ticket[2] = uint8_t((ticket[2] + 1) % 10);
    }
}
BENCHMARK(BM_DrawAttributeTicket);

} // namespace

BENCHMARK_MAIN();
