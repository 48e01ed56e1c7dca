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
#include "bench/PairTiming.h"
#include <algorithm>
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
        for (size_t i = 0; i < draws.size(); ++i)
            out << 1000000 + int(i) << "," << datamgr::DateOfDay(day + int(i)) << ",2115,0" << draws[i] / 100
                << " 0" << draws[i] / 10 % 10 << " 0" << draws[i] % 10 << ",\n";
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

// The suite's loop: each ticket into the analyser, then the condition's test.
auto SuiteLoop(ICondition* c) {
    return [c](int* kept) {
        BYTE n[3];
        for (int t = 0; t < 1000; ++t) {
            n[0] = BYTE(t / 100), n[1] = BYTE(t / 10 % 10), n[2] = BYTE(t % 10);
            Host().parse.SetNumber(n);
            kept[t] = c->TestTicket();
        }
    };
}

// A plain loop over the 1000 tickets judging each by its digits.
template <class Rule>
auto PlainLoop(Rule rule) {
    return [rule](int* kept) {
        for (int t = 0; t < 1000; ++t)
            kept[t] = rule(t / 100, t / 10 % 10, t % 10) ? 1 : 0;
    };
}

template <class Rule>
void Compare(benchmark::State& state, ICondition* c, Rule rule) {
    c->PrepareFilter();
    TimeAgainstPlainLoop(state, 1000, SuiteLoop(c), PlainLoop(rule));
    c->EndFilter();
}

constexpr BYTE kPrimeDigit[10] = {0, 1, 1, 1, 0, 1, 0, 1, 0, 0};
int Zone3(int v) { return v <= 2 ? 0 : v <= 6 ? 1 : 2; }

// The maps of the span's six items as the plain loop reads them.
struct SpanRules {
    BYTE parity[2], big[2], prime[2], mod3[3], zone[3], span[10];
};

// The span with all six items: odd spans, big or small, prime, residue 0 or 2, big or middle
// zone, span 1-8.
void BM_Span(benchmark::State& state) {
    static SpanRules r = {{1, 0}, {1, 1}, {1, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}};
    CCnt3DSpan c;
    c.Initialize(&Host(), CCnt3DSpan::FCID);
    Add(&c, 1, {r.parity[0], r.parity[1]}, {});
    Add(&c, 2, {r.big[0], r.big[1]}, {});
    Add(&c, 3, {r.prime[0], r.prime[1]}, {});
    Add(&c, 4, {r.mod3[0], r.mod3[1], r.mod3[2]}, {});
    Add(&c, 5, {r.zone[0], r.zone[1], r.zone[2]}, {});
    Add(&c, 6, {'1', '-', '8', 0}, std::vector<BYTE>(r.span, r.span + 10));
    benchmark::DoNotOptimize(&r);
    Compare(state, &c, [](int a, int b, int d) {
        const int s = std::max({a, b, d}) - std::min({a, b, d});
        return r.parity[1 - s % 2] && r.big[1 - (s > 4)] && r.prime[1 - kPrimeDigit[s]] && r.mod3[s % 3] &&
               r.zone[2 - Zone3(s)] && r.span[s];
    });
}
BENCHMARK(BM_Span)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
