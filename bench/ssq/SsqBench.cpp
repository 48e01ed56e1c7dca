// The whole double-colour-ball candidate set through the filter engine as the filter window
// runs it (record fetch, both analysers loaded, TestTicket, marks, RemoveMarked), with the real
// conditions of the ball modules, the real analysers and the published history, against a plain
// loop judging the same ten red-ball rules from the ticket bytes.
//
// The rules: prime count in {1,2,3}; big count in {2,3,4}; odd count in {2,3,4}; AC 6-10;
// distinct tails 4-6 (the remainder condition's absent remainders under 10: 4-6 of ten tails
// absent); at most one consecutive pair (balls in runs 0 or 2); sum 80-130; each of the three
// zones 1-11, 12-22, 23-33 holds 1-3 balls; 0-2 balls shared with the last published draw.
// Targets: red set under 0.2 s, full set (with the blue ball) under 3 s, ratio at most 3.
#include "bench/PairTiming.h"
#include "components/analysis/Parse.h"
#include "components/codedata/CodeData.h"
#include "components/config/Catalogue.h"
#include "components/filter/FilterModule.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/ball1/CntSSBigSmall.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/CntSSPrimeHe.h"
#include "conditions/ball1/CntSSSum.h"
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSArea.h"
#include "conditions/ball2/CntSSLink.h"
#include "conditions/ball2/CntSSRemainder.h"
#include "conditions/ball2/CntSSRepeat.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/RealDraws.h"
#include "toolkit/ComponentFactory.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using toolkit::MakeFactoryEntry;

// The keys of the two modules whose conditions the run uses, as their module tables serve them.
const toolkit::FactoryEntry kBall1[] = {
    MakeFactoryEntry<CCntSSOddEven, ICondition>("ICntSSOddEven"),
    MakeFactoryEntry<CCntSSBigSmall, ICondition>("ICntSSBigSmall"),
    MakeFactoryEntry<CCntSSPrimeHe, ICondition>("ICntSSPrimeHe"),
    MakeFactoryEntry<CCntSSSum, ICondition>("ICntSSSum"),
};
const toolkit::FactoryEntry kBall2[] = {
    MakeFactoryEntry<CCntSSLink, ICondition>("ICntSSLink"),
    MakeFactoryEntry<CCntSSRepeat, ICondition>("ICntSSRepeat"),
    MakeFactoryEntry<CCntSSAc, ICondition>("ICntSSAc"),
    MakeFactoryEntry<CCntSSRemainder, ICondition>("ICntSSRemainder"),
    MakeFactoryEntry<CCntSSArea, ICondition>("ICntSSArea"),
};
const toolkit::FactoryTable kTables[] = {
    {"BallSift.dll", kBall1, sizeof kBall1 / sizeof kBall1[0]},
    {"BallSift2.dll", kBall2, sizeof kBall2 / sizeof kBall2[0]},
};

using Red = std::array<BYTE, 6>;

// The published red balls, oldest first.
std::vector<Red> PublishedSsq() {
    return realdata::MainNumbers<BYTE, 6>(realdata::Folder(SUITE_REALDATA_DIR) + "/ssq.csv");
}

class SsqDraws : public doubles::DrawDataDouble {
public:
    SsqDraws() {
        m_numberCount = 6, m_min = 1, m_max = 33;
        m_family = int(FAMILY_BALL), m_lotteryId = LOTTERY_SSQ;
        m_info.id = LOTTERY_SSQ;
        m_info.groupCount = 2;
        m_info.groups[0].count = 6, m_info.groups[0].lowest = 1, m_info.groups[0].highest = 33;
        m_info.groups[1].count = 1, m_info.groups[1].lowest = 1, m_info.groups[1].highest = 16;
    }
};

// The host the filter window's engine runs on: catalogue of the ball lotteries, the published
// history, both real analysers, the real public functions, the engine and the number sets.
class SsqHost : public IZovMain {
public:
    SsqHost() {
        catalogue.Append(zovcfg::BallEntries(6));
        for (int i = 0; i < catalogue.Count(); ++i)
            config.m_entries.push_back(catalogue.At(i));
        history = PublishedSsq();
        for (const Red& d : history) {
            std::array<uint8_t, 16> n{};
            std::memcpy(n.data(), d.data(), 6);
            draws.AddNumbers(n);
        }
        main.Bind(FAMILY_BALL, 6, 1, 33, 0);
        alt.Bind(FAMILY_BALL, 6, 1, 33, 1);
        pubFunc->Initialize(this);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return static_cast<IConfig*>(&config);
        case HOST_SVC_DRAWDATA:
            return static_cast<IDrawData*>(&draws);
        case HOST_SVC_PARSE_MAIN:
            return static_cast<IParse*>(&main);
        case HOST_SVC_PARSE_ALT:
            return static_cast<IParse*>(&alt);
        case HOST_SVC_PUBFUNC:
            return pubFunc;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        if (*key == ComponentKey::Make("ZovCode.dll", "ICodeData")) {
            *out = static_cast<ICodeData*>(new CCodeData);
            return 1;
        }
        for (const toolkit::FactoryTable& t : kTables)
            if (toolkit::CreateFromTable(t, key, out))
                return 1;
        return FilterCreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        for (const toolkit::FactoryTable& t : kTables)
            if (toolkit::ReleaseFromTable(t, object))
                return 1;
        return FilterReleaseInstance(object);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    zovcfg::Catalogue catalogue;
    condfake::FakeConfig config;
    SsqDraws draws;
    std::vector<Red> history;
    CParse main, alt;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
};

SsqHost& TheHost() {
    static SsqHost host;
    return host;
}

// One rule as the picking window sets it: item id, the values it keeps.
void Pick(IZovFilter* filter, WORD fcid, WORD id, std::vector<UINT> values) {
    ICondition* c = filter->GetOrCreateCondition(fcid, 0, 1);
    CUIntArray list;
    for (UINT v : values)
        list.Add(v);
    c->SetSubValues(MakeConditionItemCode(fcid, id), &list, TRUE, 0);
}

// A row of a list-type condition: a fixed record as the list window stores it.
template <class Record> void AddRow(ICondition* c, WORD id, const Record& record) {
    auto* base = dynamic_cast<CBaseCondition*>(c);
    const int keep = 1;
    SubCondition* item = base->AddSubCondition(200, &keep);
    item->id = id;
    item->data = static_cast<BYTE*>(ZovAlloc(sizeof record));
    std::memcpy(item->data, &record, sizeof record);
    item->dataLength = sizeof record;
}

std::vector<UINT> Range(UINT from, UINT to) {
    std::vector<UINT> v;
    for (UINT k = from; k <= to; ++k)
        v.push_back(k);
    return v;
}

// The ten rules on the engine.
void AddRules(IZovFilter* filter) {
    Pick(filter, CCntSSPrimeHe::FCID, 1, {1, 2, 3});
    Pick(filter, CCntSSBigSmall::FCID, 1, {2, 3, 4});
    Pick(filter, CCntSSOddEven::FCID, 1, {2, 3, 4});
    Pick(filter, CCntSSAc::FCID, 4, Range(6, 10));
    Pick(filter, CCntSSLink::FCID, 6, {0, 2});
    Pick(filter, CCntSSSum::FCID, 4, Range(80, 130));
    ICondition* zones = filter->GetOrCreateCondition(CCntSSArea::FCID, 0, 1);
    for (BYTE z = 1; z <= 3; ++z) {
        ZoneItem item{};
        item.a = 3, item.b = z;
        item.valueFlags[1] = item.valueFlags[2] = item.valueFlags[3] = 1;
        item.keep = item.enabled = 1;
        AddRow(zones, 1, item);
    }
    RemainderItem tails{};
    tails.divisor = 10;
    tails.valueFlags[4] = tails.valueFlags[5] = tails.valueFlags[6] = 1;
    tails.keep = tails.enabled = 1;
    AddRow(filter->GetOrCreateCondition(CCntSSRemainder::FCID, 0, 1), 3, tails);
    CRepeatItemData last;
    last.m_mode = 0;
    last.m_offsets.Add(1);
    for (int k = 0; k < 10; ++k)
        last.m_flags.Add(k <= 2 ? 1 : 0);
    auto* repeat = dynamic_cast<CBaseCondition*>(filter->GetOrCreateCondition(CCntSSRepeat::FCID, 0, 1));
    const int keep = 1;
    SubCondition* item = repeat->AddSubCondition(200, &keep);
    item->id = 1;
    item->format = 2;
    item->dataLength = DWORD(last.Store(&item->data));
}

// The same rules straight from the definitions, on the six red bytes of a record.
struct PlainRules {
    explicit PlainRules(const Red& lastDraw) {
        for (int p : {1, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
            prime[p] = 1;
        for (BYTE b : lastDraw)
            last[b] = 1;
    }
    bool Pass(const BYTE* t) const {
        int primes = 0, big = 0, odd = 0, sum = 0, shared = 0, zone[3] = {0, 0, 0};
        unsigned tails = 0;
        for (int i = 0; i < 6; ++i) {
            const int b = t[i];
            primes += prime[b];
            big += b >= 17;
            odd += b & 1;
            sum += b;
            shared += last[b];
            ++zone[(b - 1) / 11];
            tails |= 1u << (b % 10);
        }
        if (primes < 1 || primes > 3 || big < 2 || big > 4 || odd < 2 || odd > 4)
            return false;
        if (sum < 80 || sum > 130 || shared > 2)
            return false;
        for (int z : zone)
            if (z < 1 || z > 3)
                return false;
        const int distinct = __builtin_popcount(tails);
        if (distinct < 4 || distinct > 6)
            return false;
        int pairs = 0;
        for (int i = 0; i < 5; ++i)
            pairs += t[i + 1] == t[i] + 1;
        if (pairs > 1)
            return false;
        uint64_t gaps = 0;
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                gaps |= uint64_t(1) << (t[j] - t[i]);
        const int ac = __builtin_popcountll(gaps) - 5;
        return ac >= 6 && ac <= 10;
    }
    BYTE prime[40] = {};
    BYTE last[40] = {};
};

// One run of the window's loop over a set: the engine, the set and its recycle set.
struct SsqRun {
    explicit SsqRun(int blue) {
        SsqHost& host = TheHost();
        void* object = nullptr;
        ComponentKey key = ZovFilterComponentKey();
        host.CreateInstance(&key, &object);
        filter = static_cast<IZovFilter*>(object);
        filter->Initialize(&host, FILTER_MODE_FIXED);
        AddRules(filter);
        tickets = MakeSet(blue);
        recycle = MakeSet(blue);
    }
    ~SsqRun() {
        delete static_cast<CCodeData*>(tickets);
        delete static_cast<CCodeData*>(recycle);
        void* object = filter;
        TheHost().ReleaseInstance(&object);
    }
    SsqRun(const SsqRun&) = delete;
    SsqRun& operator=(const SsqRun&) = delete;

    static ICodeData* MakeSet(int blue) {
        void* object = nullptr;
        ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
        TheHost().CreateInstance(&key, &object);
        auto* set = static_cast<ICodeData*>(object);
        set->Initialize(&TheHost());
        set->Create(0, 0, blue, nullptr);
        return set;
    }
    bool Prepare(char* error) { return filter->Validate(error) && filter->PrepareFilter(); }
    // The window's loop: fetch, both analysers, the test, the mark.
    int TestAll(int* passed) {
        CParse& main = TheHost().main;
        CParse& alt = TheHost().alt;
        int rejected = 0;
        const int count = tickets->GetCount();
        for (int i = 0; i < count; ++i) {
            const uint8_t* numbers = tickets->GetRecord(i, nullptr);
            main.SetNumber(numbers);
            alt.SetNumber(numbers);
            const int pass = filter->TestTicket();
            if (passed)
                passed[i] = pass;
            if (!pass) {
                tickets->MarkRecord(i);
                ++rejected;
            }
        }
        return rejected;
    }
    int Finish() {
        filter->EndFilter();
        return tickets->RemoveMarked(recycle);
    }

    IZovFilter* filter = nullptr;
    ICodeData* tickets = nullptr;
    ICodeData* recycle = nullptr;
};

// The set through the engine, timed against the plain loop over a copy of the records that
// judges the same rules and marks the same rejects.
void Reduce(benchmark::State& state, int blue) {
    if (TheHost().history.empty()) {
        state.SkipWithError("the published history ssq.csv was not found");
        return;
    }
    SsqRun run(blue);
    const int all = run.tickets->MakeAll(0);
    char error[256] = {};
    if (all <= 0 || !run.Prepare(error)) {
        state.SkipWithError(all <= 0 ? "the set could not be made" : error);
        return;
    }
    const int width = 6 + blue;
    std::vector<uint8_t> records(size_t(all) * size_t(width));
    for (int i = 0; i < all; ++i)
        std::memcpy(&records[size_t(i) * size_t(width)], run.tickets->GetRecord(i, nullptr), size_t(width));
    const PlainRules rules(TheHost().history.back());
    std::vector<uint64_t> marks(size_t(all + 63) / 64);
    auto plain = [&](int* kept) {
        const uint8_t* t = records.data();
        for (int i = 0; i < all; ++i, t += width) {
            kept[i] = rules.Pass(t) ? 1 : 0;
            if (!kept[i])
                marks[size_t(i) / 64] |= uint64_t(1) << (i % 64);
        }
    };
    // The independent count, before any timing.
    std::vector<int> verdicts(static_cast<size_t>(all));
    plain(verdicts.data());
    long independent = 0;
    for (int v : verdicts)
        independent += v;
    std::fill(marks.begin(), marks.end(), 0);
    TimeAgainstPlainLoop(
        state, size_t(all), [&](int* kept) { run.TestAll(kept); }, plain,
        [&] {
            run.tickets->UnmarkAll();
            std::fill(marks.begin(), marks.end(), 0);
        });
    state.counters["independent"] = double(independent);
    state.counters["tickets"] = all;
    // The window's last step, after a last pass that leaves its marks: the rejects leave the
    // set, the kept count is what stays.
    run.TestAll(nullptr);
    const int removed = run.Finish();
    const int left = run.tickets->GetCount();
    state.counters["left"] = left;
    std::printf("%s: %d tickets, kept %d (independent count %ld), removed %d\n",
                blue ? "full set" : "red set", all, left, independent, removed);
    if (long(left) != independent)
        state.SkipWithError("the kept count differs from the independent count");
}

void BM_SsqRedSet(benchmark::State& state) {
    Reduce(state, 0);
}
void BM_SsqFullSet(benchmark::State& state) {
    Reduce(state, 1);
}

// The whole run as the window does it, removal included; the set is made again untimed.
void BM_SsqRedSetWithRemoval(benchmark::State& state) {
    SsqRun run(0);
    char error[256] = {};
    for (auto _ : state) {
        state.PauseTiming();
        run.tickets->MakeAll(0);
        run.recycle->Create(0, 0, 0, nullptr);
        state.ResumeTiming();
        if (!run.Prepare(error)) {
            state.SkipWithError(error);
            return;
        }
        run.TestAll(nullptr);
        benchmark::DoNotOptimize(run.Finish());
    }
    state.counters["left"] = run.tickets->GetCount();
}

} // namespace

BENCHMARK(BM_SsqRedSet)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2);
BENCHMARK(BM_SsqFullSet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SsqRedSetWithRemoval)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
