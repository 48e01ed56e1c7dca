// BallSift's per-ticket tests against plain loops doing the same comparisons, on 100,000 red
// combinations: the sum with its tail distance to the last draw, the odd/even count with an
// arrangement list, and an adjacent-gap row comparing with the last draw's gap.
#include "bench/PairTiming.h"
#include "components/analysis/Parse.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/ball1/CntSSOddEven.h"
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/ball1/CntSSSum.h"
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

void Filter(ICondition* c, int* out) {
    BYTE n[16] = {};
    for (const Ticket& t : Tickets()) {
        std::memcpy(n, t.data(), 6);
        TheHost().parse.SetNumber(n);
        *out++ = c->TestTicket() == 1;
    }
}

void Typed(CBaseCondition* c, int id, const char* text) {
    int k = 1;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->dataLength = DWORD(std::strlen(text) + 1);
    item->data = static_cast<BYTE*>(ZovAlloc(item->dataLength));
    std::memcpy(item->data, text, item->dataLength);
    c->ParseSub(item);
}

const BYTE* LastDraw() {
    return TheHost().draws.GetDraw(199, 0)->GetNumbers();
}

void SumAndTailDistance(benchmark::State& state) {
    CCntSSSum sum;
    sum.Initialize(&TheHost(), CCntSSSum::FCID);
    Typed(&sum, 4, "80-130");
    Typed(&sum, 262, "0-4");
    sum.PrepareFilter();
    int lastTail = 0;
    for (int i = 0; i < 6; ++i)
        lastTail += LastDraw()[i];
    lastTail %= 10;
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&sum, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets()) {
                int s = 0;
                for (BYTE b : t)
                    s += b;
                *out++ = s >= 80 && s <= 130 && std::abs(s % 10 - lastTail) <= 4;
            }
        },
        [] {});
    sum.EndFilter();
}
BENCHMARK(SumAndTailDistance)->UseManualTime();

void OddCountAndArrangement(benchmark::State& state) {
    CCntSSOddEven oe;
    oe.Initialize(&TheHost(), CCntSSOddEven::FCID);
    Typed(&oe, 1, "2-4");
    Typed(&oe, 2, "1*****,01****");
    oe.PrepareFilter();
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&oe, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets()) {
                int odd = 0;
                for (BYTE b : t)
                    odd += b & 1;
                *out++ = odd >= 2 && odd <= 4 && ((t[0] & 1) || (t[1] & 1));
            }
        },
        [] {});
    oe.EndFilter();
}
BENCHMARK(OddCountAndArrangement)->UseManualTime();

void GapAmplitude(benchmark::State& state) {
    CCntSSSpace space;
    space.Initialize(&TheHost(), CCntSSSpace::FCID);
    CSpaceItemData row;
    row.m_item.position = 2;
    row.m_item.kind = 3;
    row.m_item.enabled = row.m_item.keep = 1;
    for (int v = 0; v <= 3; ++v)
        row.m_item.flags[v] = 1;
    int k = 1;
    SubCondition* item = space.AddSubCondition(1, &k);
    item->dataLength = DWORD(row.Store(&item->data));
    space.PrepareFilter();
    const int lastGap = LastDraw()[3] - LastDraw()[2];
    TimeAgainstPlainLoop(
        state, Tickets().size(), [&](int* out) { Filter(&space, out); },
        [&](int* out) {
            for (const Ticket& t : Tickets())
                *out++ = std::abs(t[3] - t[2] - lastGap) <= 3;
        },
        [] {});
    space.EndFilter();
}
BENCHMARK(GapAmplitude)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
