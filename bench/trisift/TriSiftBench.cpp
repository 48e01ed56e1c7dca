#include "components/analysis/Parse.h"
#include "conditions/three/Cnt3DCxt.h"
#include "conditions/three/Cnt3DDistance.h"
#include "conditions/three/Cnt3DSpan.h"
#include "conditions/three/Cnt3DSum.h"
#include "datamgr/DataMan.h"
#include "datamgr/DrawCodec.h"
#include "datamgr/Settings.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDataMan.h"
#include "interfaces/IZovMain.h"
#include "interfaces/LotteryDescription.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// A reduction of the whole three-digit set through one condition of six items, the way the
// filter engine drives it, on the published history in the real data manager.
namespace {

namespace fs = std::filesystem;

class BenchHost : public IZovMain {
public:
    BenchHost() {
        dir = fs::temp_directory_path() / ("trisift-bench-" + std::to_string(getpid()));
        fs::create_directories(dir);
        datamgr::CDataMan::Options o;
        o.descriptionFile = SUITE_LOTTERY_INI;
        o.databaseFile = dir / "ZovDraw.db";
        o.settings = &settings;
        dm = std::make_unique<datamgr::CDataMan>(o);
        dm->Initialize(nullptr);
        int status = -1;
        dm->OpenLottery(int(LOTTERY_PL3), &status);
        // The published history, or a synthetic one when it is not at hand.
        std::vector<int> draws;
        std::ifstream in(fs::path(SUITE_REALDATA_DIR) / "pl3.csv");
        std::string line;
        std::getline(in, line); // issue,date,numbers,extra
        int d[3];
        while (std::getline(in, line)) {
            size_t b = line.find(',', line.find(',') + 1);
            if (b != std::string::npos &&
                std::sscanf(line.c_str() + b + 1, "%d %d %d", &d[0], &d[1], &d[2]) == 3)
                draws.push_back(d[0] * 100 + d[1] * 10 + d[2]);
        }
        for (int i = 0; draws.size() < 500; ++i)
            draws.push_back(i * 379 % 1000);
        std::ofstream out(dir / "draws.zov");
        out << "ZOVDATA 1\n[21000330]\n";
        int day = datamgr::DayNumber(20040101);
        for (size_t i = 0; i < draws.size(); ++i) {
            const int date = datamgr::DateOfDay(day + int(i));
            out << datamgr::DailyIssue(date) << "," << date << ",2115,0" << draws[i] / 100 << " 0"
                << draws[i] / 10 % 10 << " 0" << draws[i] % 10 << ",\n";
        }
        out.close();
        int added = 0, refused = 0;
        dm->ImportDraws((dir / "draws.zov").c_str(), &added, &refused);
        dm->DrawData().Reload(0);
        parse.Bind(0x1000000, 3, 0, 9, 0);
    }
    ~BenchHost() override {
        dm.reset();
        fs::remove_all(dir);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_DRAWDATA:
            return &dm->DrawData();
        case HOST_SVC_PARSE_MAIN:
        case HOST_SVC_PARSE_ALT:
            return &parse;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        return 0;
    }
    int ReleaseInstance(void**) override { return 0; }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    fs::path dir;
    datamgr::MemorySettings settings;
    std::unique_ptr<datamgr::CDataMan> dm;
    CParse parse;
};

BenchHost& Host() {
    static BenchHost host;
    return host;
}

// Item id with a byte map as data and, when given, a parsed extra.
void Add(CBaseCondition* c, int id, std::vector<BYTE> data, std::vector<BYTE> extra) {
    int keep = 1;
    SubCondition* item = c->AddSubCondition(id, &keep);
    item->data = static_cast<BYTE*>(ZovAlloc(data.size()));
    std::memcpy(item->data, data.data(), data.size());
    item->dataLength = DWORD(data.size());
    if (!extra.empty()) {
        item->extra = static_cast<BYTE*>(ZovAlloc(extra.size()));
        std::memcpy(item->extra, extra.data(), extra.size());
        item->extraLength = DWORD(extra.size());
    }
}

void RunAll(benchmark::State& state, ICondition* c) {
    c->PrepareFilter();
    for (auto _ : state) {
        int kept = 0;
        BYTE n[3];
        for (int t = 0; t < 1000; ++t) {
            n[0] = BYTE(t / 100), n[1] = BYTE(t / 10 % 10), n[2] = BYTE(t % 10);
            Host().parse.SetNumber(n);
            kept += c->TestTicket();
        }
        benchmark::DoNotOptimize(kept);
    }
    c->EndFilter();
    state.SetItemsProcessed(state.iterations() * 1000);
}

// Six three-state items, every one asking the draw data for every ticket.
void BM_ThreeStateWholeSet(benchmark::State& state) {
    CCnt3DCxt c;
    c.Initialize(&Host(), CCnt3DCxt::FCID);
    std::vector<BYTE> counts = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0};
    std::vector<BYTE> list = {3, 0, 0, 0, 12, 0, 0, 0, 111, 0, 0, 0, 222, 0, 0, 0}; // i32 count, values
    for (int id = 1; id <= 3; ++id)
        Add(&c, id, {'0', '-', '3', 0}, counts);
    Add(&c, 4, {1, 1, 1}, {});
    Add(&c, 5, {'*', '*', '*', 0}, list);
    Add(&c, 6, {'*', '*', '*', 0}, list);
    RunAll(state, &c);
}
BENCHMARK(BM_ThreeStateWholeSet);

// The span with all six items: analyser queries only.
void BM_SpanWholeSet(benchmark::State& state) {
    CCnt3DSpan c;
    c.Initialize(&Host(), CCnt3DSpan::FCID);
    Add(&c, 1, {1, 1}, {});
    Add(&c, 2, {1, 1}, {});
    Add(&c, 3, {1, 1}, {});
    Add(&c, 4, {1, 1, 1}, {});
    Add(&c, 5, {1, 1, 1}, {});
    Add(&c, 6, {'0', '-', '9', 0}, std::vector<BYTE>(10, 1));
    RunAll(state, &c);
}
BENCHMARK(BM_SpanWholeSet);

// The distance items of the positions, their sum and the sum-tail and span distances: each
// reads the last draw and loads it into the analyser and the ticket back.
void BM_DistanceWholeSet(benchmark::State& state) {
    CCnt3DDistance c;
    c.Initialize(&Host(), CCnt3DDistance::FCID);
    for (int id : {1, 2, 3, 5, 6})
        Add(&c, id, {'0', '-', '9', 0}, std::vector<BYTE>(10, 1));
    Add(&c, 4, {'0', '-', '2', '7', 0}, std::vector<BYTE>(100, 1));
    RunAll(state, &c);
}
BENCHMARK(BM_DistanceWholeSet);

// The sum items with the amplitude (one draw load per ticket) and two zone records.
void BM_SumWholeSet(benchmark::State& state) {
    CCnt3DSum c;
    c.Initialize(&Host(), CCnt3DSum::FCID);
    Add(&c, 1, {1, 1}, {});
    Add(&c, 2, {1, 1, 1}, {});
    Add(&c, 3, {'0', '-', '2', '7', 0}, std::vector<BYTE>(100, 1));
    Add(&c, 4, {1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}, {});
    Add(&c, 9, {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}, {});
    Add(&c, 10, {'0', '-', '2', '7', 0}, std::vector<BYTE>(100, 1));
    Add(&c, 261, {1, 1, 1}, {});
    RunAll(state, &c);
}
BENCHMARK(BM_SumWholeSet);

} // namespace

BENCHMARK_MAIN();
