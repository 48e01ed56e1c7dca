// BallSift2's per-ticket tests against plain loops doing the same comparisons: the AC distance to
// the previous draw and a repeat rule over five draws, on 100,000 red combinations.
#include "bench/PairTiming.h"
#include "components/analysis/Parse.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/ball2/CntSSAc.h"
#include "conditions/ball2/CntSSRepeat.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <array>
#include <cstring>
#include <set>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace {

using Ticket = std::array<BYTE, 6>;

struct Host : IZovMain {
    Host() {
        draws.m_numberCount = 6, draws.m_min = 1, draws.m_max = 33;
        draws.m_family = int(FAMILY_BALL), draws.m_lotteryId = LOTTERY_SSQ, draws.m_withInfo = false;
        // A fixed history: draw i holds 1 + (i * 7 + 5k) % 33 for k = 0..5, sorted.
        for (int i = 0; i < 200; ++i) {
            std::set<int> balls;
            for (int k = 0; balls.size() < 6; ++k)
                balls.insert(1 + (i * 7 + 5 * k) % 33);
            std::array<uint8_t, 16> n{};
            int j = 0;
            for (int b : balls)
                n[size_t(j++)] = uint8_t(b);
            draws.AddNumbers(n);
        }
        parse.Bind(FAMILY_BALL, 6, 1, 33, 0);
        pubFunc->Initialize(this);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &config;
        case HOST_SVC_DRAWDATA:
            return &draws;
        case HOST_SVC_PARSE_MAIN:
        case HOST_SVC_PARSE_ALT:
            return &parse;
        case HOST_SVC_PUBFUNC:
            return pubFunc;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey* key, void** out) override { return DllCreateInstance(key, out); }
    int ReleaseInstance(void** object) override {
        return DllReleaseInstance(object, nullptr, nullptr, nullptr);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    condfake::FakeConfig config;
    doubles::DrawDataDouble draws;
    CParse parse;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
};

Host& TheHost() {
    static Host host;
    return host;
}

const std::vector<Ticket>& Tickets() {
    static std::vector<Ticket> all = [] {
        std::vector<Ticket> t;
        Ticket c{};
        for (c[0] = 1; c[0] <= 28 && t.size() < 100000; ++c[0])
            for (c[1] = BYTE(c[0] + 1); c[1] <= 29 && t.size() < 100000; ++c[1])
                for (c[2] = BYTE(c[1] + 1); c[2] <= 30 && t.size() < 100000; ++c[2])
                    for (c[3] = BYTE(c[2] + 1); c[3] <= 31 && t.size() < 100000; ++c[3])
                        for (c[4] = BYTE(c[3] + 1); c[4] <= 32 && t.size() < 100000; ++c[4])
                            for (c[5] = BYTE(c[4] + 1); c[5] <= 33 && t.size() < 100000; ++c[5])
                                t.push_back(c);
        return t;
    }();
    return all;
}

int Filter(ICondition* c, int* out) {
    CParse& p = TheHost().parse;
    BYTE n[16] = {};
    for (const Ticket& t : Tickets()) {
        std::memcpy(n, t.data(), 6);
        p.SetNumber(n);
        *out++ = c->TestTicket() == 1;
    }
    return 0;
}

int PlainAc(const BYTE* t) {
    uint64_t seen = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            seen |= uint64_t(1) << (t[j] - t[i]);
    return __builtin_popcountll(seen) - 5;
}

void AcDistance(benchmark::State& state) {
    CCntSSAc ac;
    ac.Initialize(&TheHost(), CCntSSAc::FCID);
    int k = 1;
    SubCondition* item = ac.AddSubCondition(3, &k);
    item->data = static_cast<BYTE*>(ZovAlloc(4));
    std::memcpy(item->data, "0-2", 4);
    item->dataLength = 4;
    ac.ParseSub(item);
    ac.PrepareFilter();
    const int last = PlainAc(TheHost().draws.GetDraw(199, 0)->GetNumbers());
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&ac, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets())
                *out++ = std::abs(PlainAc(t.data()) - last) <= 2;
        },
        [] {});
    ac.EndFilter();
}
BENCHMARK(AcDistance)->UseManualTime();

void RepeatOverFiveDraws(benchmark::State& state) {
    CCntSSRepeat repeat;
    repeat.Initialize(&TheHost(), CCntSSRepeat::FCID);
    CRepeatItemData rule;
    rule.m_mode = 0;
    for (UINT o = 1; o <= 5; ++o)
        rule.m_offsets.Add(o);
    for (int i = 0; i < 10; ++i)
        rule.m_flags.Add(i >= 1 && i <= 3);
    int k = 1;
    SubCondition* item = repeat.AddSubCondition(1, &k);
    item->dataLength = DWORD(rule.Store(&item->data));
    item->format = 2;
    repeat.PrepareFilter();
    bool marked[100] = {};
    for (int d = 195; d < 200; ++d)
        for (int i = 0; i < 6; ++i)
            marked[TheHost().draws.GetDraw(d, 0)->GetNumbers()[i]] = true;
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&repeat, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets()) {
                int shared = 0;
                for (BYTE b : t)
                    shared += marked[b];
                *out++ = shared >= 1 && shared <= 3;
            }
        },
        [] {});
    repeat.EndFilter();
}
BENCHMARK(RepeatOverFiveDraws)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
