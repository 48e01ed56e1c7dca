// The draw and condition table and a number query on the real host over the published
// three-digit history.
#include "host/HostCore.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConditionOrder.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Dialog.h"
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryCore.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
namespace fs = std::filesystem;

// A fixed choice of condition items.
class FixedOrder final : public IConditionOrder {
public:
    // Each code carries the condition's fcid in the high word and the item id in the low word, as
    // Environment packs them.
    explicit FixedOrder(std::vector<DWORD> codes) : m_codes(std::move(codes)) {}
    // Hands out this same object and keeps no reference count.
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConditionOrderComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    // Shows no dialog and returns 2 at once, so a run never waits for input.
    int DoModal() override { return 2; }
    int GetCount() override { return int(m_codes.size()); }
    // The index is not checked; it must lie from 0 to GetCount() - 1.
    DWORD GetItem(int index) override { return m_codes[size_t(index)]; }
    // Does nothing because BM_DrawTable holds the object as a local variable, which ends with its
    // scope.
    void Destroy(int) override {}

private:
    std::vector<DWORD> m_codes;
};

// The host and its data, shared by both benchmarks. core can be set while ready is still false,
// when the start or the import failed, so the benchmarks test ready.
struct Env {
    CTempSuiteFolder folder;
    CHostCore* core = nullptr;
    bool ready = false;
    std::vector<DWORD> items;
};

// Sets everything up on the first call and returns the same object from then on. The pointer is
// stored before the work begins, so a failed setup is not tried again. The order matters: files
// are copied, the host starts, the lottery is chosen, and then the draws are imported.
Env& Environment() {
    static Env* env = nullptr;
    if (env)
        return *env;
    env = new Env;
    Env& e = *env;
    {
        const std::string source = SUITE_BENCH_DIR;
        for (const char* file :
             {"ZovCfg.so", "ZovOdbc.so", "Parse.so", "ZovCode.so", "ZovOther.so", "ZovGrid.so", "ZovFlt.so",
              "TriSift.so", "Query.so", "RXSystem.ini", "Config/ZovSys.cfg", "Data/Lottery.ini"})
            e.folder.CopyIn(source + "/" + file, file);
        std::ifstream in(fs::path(SUITE_REALDATA_DIR) / "fc3d.csv");
        std::string zov = "ZOVDATA 1\r\n[11000130]\r\n", line;
        // Drops the heading line of the CSV.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string issue, date, numbers;
            std::getline(fields, issue, ',');
            std::getline(fields, date, ',');
            std::getline(fields, numbers, ',');
            int a = 0, b = 0, c = 0;
            // A row is left out when its date is shorter than ten characters or its third field
            // does not hold three numbers.
            if (date.size() < 10 || std::sscanf(numbers.c_str(), "%d %d %d", &a, &b, &c) != 3)
                continue;
            char row[96];
            // Year, month and day are cut from offsets 0, 5 and 8, which drops the separators. The
            // numbers 1 2 3 become 01 02 03.
            std::snprintf(row, sizeof row, "%s,%s%s%s,2100,%02d %02d %02d,\r\n", issue.c_str(),
                          date.substr(0, 4).c_str(), date.substr(5, 2).c_str(), date.substr(8, 2).c_str(), a,
                          b, c);
            zov += row;
        }
        e.folder.WriteFile("fc3d.zov", zov);
        e.core = new CHostCore(FromOsPath(e.folder.Join("ZovMain")).GetString());
        // On failure ready stays false and items stays empty, while core remains set for main to
        // shut down.
        if (!e.core->Start())
            return e;
        IZovMain* host = &e.core->Host();
        auto* config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
        // Looks through at most 64 entries for the lottery with the wanted id, and switches only
        // if it is not the current one. Without a config the loop does not run.
        for (int i = 0; i < 64 && config; ++i)
            if (unsigned(config->GetLotteryId(i)) == query::kTestNumberLottery) {
                if (config->GetCurrentLottery() != i) {
                    config->SetCurrentLottery(i);
                    e.core->Host().OpenCurrentLottery();
                }
                break;
            }
        e.ready = e.core->ImportDraws(e.folder.Join("fc3d.zov").c_str()).ok;
        // Both benchmarks reach the host's services through QueryApp, so it is attached before
        // they run.
        QueryApp().Attach(host);
        // 30 items the TriSift module serves: those of its counting conditions.
        for (int d = 0; config && d < config->GetCatalogueCount() && e.items.size() < 30; ++d) {
            const ConditionDescriptor* desc = config->FindCatalogueEntry(0, d);
            // Comparing 16 characters takes in the terminator after the 11 of "TriSift.dll", so a
            // longer name with that beginning does not match.
            if (!desc || std::strncmp(desc->key.module, "TriSift.dll", 16) != 0)
                continue;
            // All the loops test the size, so the list stops at 30, or earlier if the catalogue
            // runs out. An fcid of 5 and an id of 3 give 0x00050003.
            for (int g = 0; g < desc->groupCount && e.items.size() < 30; ++g)
                for (int i = 0; i < desc->groups[g].itemCount && e.items.size() < 30; ++i)
                    e.items.push_back(DWORD(desc->fcid) << 16 | desc->groups[g].items[i].id);
        }
    }
    return e;
}

void BM_DrawTable(benchmark::State& state) {
    Env& e = Environment();
    if (!e.ready) {
        state.SkipWithError("the published history or the suite folder is not at hand");
        return;
    }
    IZovMain* host = &e.core->Host();
    DialogTemplate tpl{9100, "", 0, 0, 600, 400, WS_POPUP, 0, nullptr, 0, {}};
    CDialog parent;
    parent.CreateIndirect(&tpl);
    auto* grid = static_cast<IZovGridCtrl*>(QueryApp().Create("ZovGrid.dll", "IZovGridCtrl"));
    const RECT rect = {0, 0, 580, 380};
    grid->Create(&rect, &parent, 10001, 0, 0, TRUE);
    auto* parse = static_cast<IParse*>(host->GetInterface(HOST_SVC_PARSE_MAIN));
    FixedOrder order(e.items);
    // Keeps the shortest pass, reported as table_ms beside the library's own figure. The start
    // value is so large that the first pass replaces it.
    double best = 1e30;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(QueryApp().BuildDrawTable(grid, parse, &order, nullptr));
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["draws"] = grid->GetRowCount();
    state.counters["items"] = double(e.items.size());
    state.counters["table_ms"] = best;
    // The grid's window is destroyed first, then the object is released, and the parent goes last.
    grid->Destroy();
    QueryApp().Release(grid);
    parent.DestroyWindow();
}
BENCHMARK(BM_DrawTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// "1*3" in any order over every draw, as the three-digit input dialog runs it.
void BM_NumberQuery(benchmark::State& state) {
    Env& e = Environment();
    if (!e.ready) {
        state.SkipWithError("the published history or the suite folder is not at hand");
        return;
    }
    IDrawData* data = QueryApp().drawData;
    // Read once, outside the timing; the loop does not change the history.
    const int n = data->GetDrawCount(0);
    std::vector<int> results;
    double best = 1e30;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // The map is indexed by the three-digit value and made anew in each pass, so its cost is
        // part of the query time.
        std::array<bool, 1000> map{};
        query::BuildTriMap("1*3", true, map);
        // Clearing keeps the vector's capacity, so later passes need not allocate again.
        results.clear();
        for (int i = 0; i < n; ++i) {
            // The range test guards the index: values outside 0 to 999 are passed over. A draw of
            // 132 looks up map[132].
            const int v = data->GetDrawValue(i, 0);
            if (v >= 0 && v < 1000 && map[size_t(v)])
                results.push_back(i);
        }
        benchmark::DoNotOptimize(results.data());
        best = std::min(
            best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["draws"] = n;
    state.counters["answers"] = double(results.size());
    state.counters["query_ms"] = best;
}
BENCHMARK(BM_NumberQuery)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    // Shuts the host down while the QApplication still exists. If the command line selected no
    // benchmark, this call is the one that does the setup.
    Environment().core ? Environment().core->Shutdown() : void();
    ::benchmark::Shutdown();
    return 0;
}
