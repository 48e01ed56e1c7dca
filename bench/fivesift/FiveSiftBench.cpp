#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/five/CntP5012.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5Dzx.h"
#include "conditions/five/CntP5OddEven.h"
#include "conditions/five/CntP5PrimeHe.h"
#include "conditions/five/CntP5Span.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

// The whole five-digit set (100,000 tickets) through the module's conditions, each with items
// of every kind, the way the filter engine drives them (PrepareFilter, a ticket loaded, TestTicket).
namespace {

struct Bench {
    condfake::FakeHost host;
    zovcfg::Catalogue catalogue;
    CParse parse;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
    std::vector<std::unique_ptr<CBaseCondition>> conditions;

    Bench() {
        catalogue.Append(zovcfg::PositionalEntries(5));
        for (int i = 0; i < catalogue.Count(); ++i)
            host.m_config.m_entries.push_back(catalogue.At(i));
        host.m_drawData.m_numberCount = 5;
        parse.Bind(0x1000000, 5, 0, 9, 0);
        host.Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&parse));
        pubFunc->Initialize(&host);
        host.Serve(HOST_SVC_PUBFUNC, pubFunc);
        Add<CCntP5OddEven>({{1, "1-4"}, {2, "1****,0****,*1*0*"}});
        Add<CCntP5BigSmall>({{1, "1-4"}, {2, "1*0**,0****"}});
        Add<CCntP5PrimeHe>({{1, "0-3"}, {2, "1****,0*0**"}});
        Add<CCntP5Dzx>({{1, "0-3"}, {2, "0-4"}, {4, "0****,1****,2*0**"}, {5, "1**,2**,0**"}});
        Add<CCntP5012>({{1, "0-4"}, {3, "0-3"}, {4, "0****,1****,2*0**"}, {5, "1**,2**,0**"}});
        Add<CCntP5Span>({{6, "2-9"}});
    }
    template <class T> void Add(std::vector<std::pair<int, const char*>> items) {
        auto c = std::make_unique<T>();
        c->Initialize(&host, T::FCID);
        for (auto& [id, text] : items) {
            int keep = 1;
            SubCondition* item = c->AddSubCondition(id, &keep);
            size_t n = std::strlen(text) + 1;
            item->data = static_cast<BYTE*>(ZovAlloc(n));
            std::memcpy(item->data, text, n);
            item->dataLength = DWORD(n);
            c->ParseSub(item);
        }
        conditions.push_back(std::move(c));
    }
};

void BM_FiveDigitSetThroughSixConditions(benchmark::State& state) {
    Bench b;
    long long kept = 0;
    for (auto _ : state) {
        for (auto& c : b.conditions)
            c->PrepareFilter();
        for (int t = 0; t < 100000; ++t) {
            BYTE d[8] = {BYTE(t / 10000), BYTE(t / 1000 % 10), BYTE(t / 100 % 10), BYTE(t / 10 % 10),
                         BYTE(t % 10)};
            b.parse.SetNumber(d);
            for (auto& c : b.conditions)
                kept += c->TestTicket();
        }
        for (auto& c : b.conditions)
            c->EndFilter();
    }
    benchmark::DoNotOptimize(kept);
    state.counters["tickets"] = 100000;
}
BENCHMARK(BM_FiveDigitSetThroughSixConditions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
