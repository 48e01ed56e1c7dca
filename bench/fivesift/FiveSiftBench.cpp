#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/five/CntP5012.h"
#include "conditions/five/CntP5Ac.h"
#include "conditions/five/CntP5Arrange.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5Bit.h"
#include "conditions/five/CntP5Distance.h"
#include "conditions/five/CntP5Dzx.h"
#include "conditions/five/CntP5Editor.h"
#include "conditions/five/CntP5Gall.h"
#include "conditions/five/CntP5GroSkip.h"
#include "conditions/five/CntP5Media.h"
#include "conditions/five/CntP5Number.h"
#include "conditions/five/CntP5OddEven.h"
#include "conditions/five/CntP5PlaceDiff.h"
#include "conditions/five/CntP5PlaceSum.h"
#include "conditions/five/CntP5PrimeHe.h"
#include "conditions/five/CntP5Shape.h"
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/five/CntP5Span.h"
#include "conditions/five/CntP5Sum.h"
#include "conditions/five/CntP5ThreeState.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <string>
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
    int n;

    explicit Bench(int positions) : n(positions) {
        catalogue.Append(zovcfg::PositionalEntries(n));
        for (int i = 0; i < catalogue.Count(); ++i)
            host.m_config.m_entries.push_back(catalogue.At(i));
        host.m_drawData.m_numberCount = n;
        // Two draws before the tickets: the conditions that compare with the previous one.
        host.m_drawData.AddNumbers({1, 8, 4, 7, 9, 2, 6});
        host.m_drawData.AddNumbers({3, 8, 0, 1, 5, 5, 0});
        parse.Bind(0x1000000, n, 0, 9, 0);
        host.Serve(HOST_SVC_PARSE_MAIN, static_cast<IParse*>(&parse));
        pubFunc->Initialize(&host);
        host.Serve(HOST_SVC_PUBFUNC, pubFunc);
    }
    const char* Pattern(const char* five, const char* seven) const { return n == 7 ? seven : five; }
    // The ten conditions of the seven-digit run; the five-digit run adds ten more.
    void AddTen() {
        Add<CCntP5OddEven>({{1, "1-6"}, {2, Pattern("1****,0****,*1*0*", "1******,0******,*1*0***")}});
        Add<CCntP5BigSmall>({{1, "1-6"}});
        Add<CCntP5Dzx>({{1, "0-5"}, {2, "0-6"}, {5, "1**,2**,0**"}});
        Add<CCntP5Span>({{6, "2-9"}});
        Add<CCntP5Sum>({{11, "5-55"}, {10, "0-30"}, {262, "0-8"}});
        Add<CCntP5Ac>({{7, "2-10"}, {6, "0-6"}});
        Add<CCntP5Arrange>({{1, "4-9"}, {2, "1-8"}, {3, "0-5"}});
        Add<CCntP5Shape>({{3, "2-7"}, {4, "0,2,3,4"}, {9, "0-5"}});
        Add<CCntP5Bit>({{9, "0-8"}, {0x109, "1-9"}, {0x209, "0-7"}});
        Add<CCntP5Distance>({{0x101, "2-9"}, {0x303, "5-50"}, {0x201, Pattern("*****", "*******")}});
    }
    void AddMore() {
        Add<CCntP5PrimeHe>({{1, "0-4"}, {2, "1****,0*0**"}});
        Add<CCntP5012>({{1, "0-4"}, {3, "0-3"}, {4, "0****,1****,2*0**"}, {5, "1**,2**,0**"}});
        Add<CCntP5OddEven>({{3, ""}});
        Add<CCntP5Sum>({{262, "1-9"}, {263, "0-7"}});
        Add<CCntP5Ac>({{7, "3-9"}});
        Add<CCntP5Shape>({{1, "0,2,3"}, {10, "0-3"}});
        Add<CCntP5Distance>({{0x102, "0-2"}, {0x406, "0-8"}});
        Add<CCntP5Arrange>({{6, "3-9"}, {4, "5-16"}});
        Add<CCntP5Bit>({{0x309, "0-9"}, {0x409, "2-9"}});
        Add<CCntP5Span>({{6, "1-8"}});
    }
    // Twenty conditions of the three-state classes and the digits condition.
    void AddStatesAndDigits() {
        for (int round = 0; round < 3; ++round) {
            AddStates<CCntP5Spj>(round);
            AddStates<CCntP5Cxt>(round);
            AddStates<CCntP5Fgz>(round);
            AddStates<CCntP5Lgc>(round);
            AddStates<CCntP5Rwl>(round);
        }
        Add<CCntP5Number>({{1, "0-2"}, {257, "1-3"}, {258, "2,11"}});
        Add<CCntP5Number>({{2, "0-1"}, {259, "0-1"}});
        Add<CCntP5Number>({{10, "0-2"}, {260, "0"}});
        Add<CCntP5Number>({{258, "3,21,111"}});
        Add<CCntP5Number>({{5, "0-1"}, {6, "0-1"}, {257, "1-2"}});
    }
    // Banker conditions: three pattern sets each, as the picking window hands them over, and
    // two of the sum/span items.
    void AddBankers() {
        static const char* const sets[5][3] = {{"1,3,5=1,2", "11,22=2;7*7", "0,9,8=0;33"},
                                               {"2,4,6,8=1,2,3", "1*3;4**9", "55"},
                                               {"0,1,2,3,4=2,3", "12,34,56=0,1", "9*9*9"},
                                               {"7,8=0;6", "123,456=1", "**0"},
                                               {"3,6,9=1-3", "00;11;22;33=1", "5,6,7,8,9=2-4"}};
        for (int k = 0; k < 5; ++k) {
            auto c = std::make_unique<CCntP5Gall>();
            c->Initialize(&host, CCntP5Gall::FCID);
            auto code = [](int id) { return MakeConditionItemCode(CCntP5Gall::FCID, WORD(id)); };
            for (const char* text : sets[k])
                c->SetSubValues(code(1), nullptr, k % 2 ? FALSE : TRUE, intptr_t(text));
            CUIntArray same, classes;
            same.Add(1);
            for (UINT v : {0u, 1u, 2u, 5u})
                classes.Add(v);
            c->SetSubValues(code(257 + k % 3), &same, TRUE, 0);
            c->SetSubValues(code(261), &classes, TRUE, 0);
            conditions.push_back(std::move(c));
        }
    }
    template <class T> void AddStates(int round) {
        if (round == 0)
            Add<T>({{1, "0-4"}, {2, "0-3"}, {4, "0****,1****,2****"}});
        else if (round == 1)
            Add<T>({{3, "1-5"}, {5, "500,410,401,320,311,302,230,221"}});
        else
            Add<T>({{2, "0-5"}, {4, "*0*1*"}});
    }
    // Twenty omission conditions (single and group), the draw data answering every omission
    // from the digit.
    void AddOmissions() {
        host.m_drawData.m_drawAttribute = [](unsigned, int param, int index, const uint8_t* numbers) {
            const int o = numbers ? numbers[0] * 3 + param : index + param;
            return param == 9 ? 40 : param == 10 ? 0 : o;
        };
        for (int round = 0; round < 5; ++round) {
            const int p = round << 8;
            Add<CCntP5SinSkip>({{p | 6, "0-6"}, {p | 7, "1-8"}, {0x803, "5-60"}});
            Add<CCntP5GroSkip>({{p | 8, "0-30"}, {0x907, "0-7"}, {0xA01, "1****,*2***,**3**"}});
            Add<CCntP5SinSkip>({{0xA02, "00000,01234,55555"}, {p | 7, "0-9"}});
            Add<CCntP5GroSkip>({{0x906, "0-8"}, {p | 6, "1-9"}});
        }
    }
    // Positional-multiple conditions of four rows each: per position a few digits, and which
    // numbers of correct positions pass.
    void AddPositionalMultiples(int count) {
        for (int i = 0; i < count; ++i) {
            auto c = std::make_unique<CCntP5Media>();
            c->Initialize(&host, CCntP5Media::FCID);
            for (int r = 0; r < 4; ++r) {
                CMediaItemData row;
                MediaItem& m = row.m_item;
                m.enabled = m.keep = m.tolerance = 1;
                for (int p = 0; p < n; ++p)
                    for (int v = (p + r + i) % 3; v < 10; v += 2 + r % 2)
                        m.maps[p][v] = 1;
                for (int k = r % 2; k <= n; k += 2)
                    m.counts[k] = 1;
                int keep = r < 3 ? 1 : 0;
                SubCondition* item = c->AddSubCondition(0xFFFF, &keep);
                item->id = 1;
                item->dataLength = DWORD(row.Store(&item->data));
            }
            conditions.push_back(std::move(c));
        }
    }
    template <class T> void Add(std::vector<std::pair<int, const char*>> items) {
        auto c = std::make_unique<T>();
        c->Initialize(&host, T::FCID);
        for (auto& [id, text] : items) {
            int keep = 1;
            SubCondition* item = c->AddSubCondition(id, &keep);
            if (!*text) {
                // 奇偶连: any run state kept.
                static const BYTE all[4] = {1, 1, 1, 1};
                item->data = static_cast<BYTE*>(ZovAlloc(4));
                std::memcpy(item->data, all, 4);
                item->dataLength = 4;
                continue;
            }
            size_t len = std::strlen(text) + 1;
            item->data = static_cast<BYTE*>(ZovAlloc(len));
            std::memcpy(item->data, text, len);
            item->dataLength = DWORD(len);
            c->ParseSub(item);
        }
        conditions.push_back(std::move(c));
    }

    long long Run() {
        long long kept = 0;
        for (auto& c : conditions)
            c->PrepareFilter();
        int tickets = 1;
        for (int i = 0; i < n; ++i)
            tickets *= 10;
        BYTE d[8] = {};
        for (int t = 0; t < tickets; ++t) {
            for (int p = n - 1, v = t; p >= 0; --p, v /= 10)
                d[p] = BYTE(v % 10);
            parse.SetNumber(d);
            for (auto& c : conditions)
                kept += c->TestTicket();
        }
        for (auto& c : conditions)
            c->EndFilter();
        return kept;
    }
};

// Runs the set for the benchmark's iterations with its counters.
void Measure(benchmark::State& state, Bench& b, double tickets) {
    long long kept = 0;
    for (auto _ : state)
        kept += b.Run();
    benchmark::DoNotOptimize(kept);
    state.counters["conditions"] = double(b.conditions.size());
    state.counters["tickets"] = tickets;
}

// The whole five-digit set through 20 conditions of the module (target: under 20 ms).
void BM_FiveDigitSetThroughTwentyConditions(benchmark::State& state) {
    Bench b(5);
    b.AddTen();
    b.AddMore();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 three-state and digits conditions (target: under 20 ms).
void BM_FiveDigitSetThroughTwentyStateAndDigitConditions(benchmark::State& state) {
    Bench b(5);
    b.AddStatesAndDigits();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyStateAndDigitConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 5 banker conditions of 5 items each.
void BM_FiveDigitSetThroughBankerConditions(benchmark::State& state) {
    Bench b(5);
    b.AddBankers();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughBankerConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 omission conditions (target: under 20 ms).
void BM_FiveDigitSetThroughTwentyOmissionConditions(benchmark::State& state) {
    Bench b(5);
    b.AddOmissions();
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyOmissionConditions)->Unit(benchmark::kMillisecond);

// The whole five-digit set through 20 positional-multiple conditions of four rows each (a table
// look-up per ticket), and the seven-digit set through 10 of them (judged per ticket).
void BM_FiveDigitSetThroughTwentyPositionalMultiples(benchmark::State& state) {
    Bench b(5);
    b.AddPositionalMultiples(20);
    Measure(state, b, 100000);
}
BENCHMARK(BM_FiveDigitSetThroughTwentyPositionalMultiples)->Unit(benchmark::kMillisecond);

void BM_SevenDigitSetThroughTenPositionalMultiples(benchmark::State& state) {
    Bench b(7);
    b.AddPositionalMultiples(10);
    Measure(state, b, 10000000);
}
BENCHMARK(BM_SevenDigitSetThroughTenPositionalMultiples)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole seven-digit set (10^7 tickets) through 10 conditions (target: under 2 s).
void BM_SevenDigitSetThroughTenConditions(benchmark::State& state) {
    Bench b(7);
    b.AddTen();
    Measure(state, b, 10000000);
}
BENCHMARK(BM_SevenDigitSetThroughTenConditions)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole five-digit set through one number-list condition holding three imported-size lists
// of 20,000 numbers each (direct kept, direct excluded, group kept): a ticket is a binary search
// per list, not a scan of 60,000 numbers.
void BM_FiveDigitSetThroughLongNumberLists(benchmark::State& state) {
    Bench b(5);
    auto c = std::make_unique<CCntP5Editor>();
    c->Initialize(&b.host, CCntP5Editor::FCID);
    const ConditionItemCode list = MakeConditionItemCode(CCntP5Editor::FCID, CCntP5Editor::ITEM_LIST);
    for (int kind = 0; kind < 3; ++kind) {
        std::string text;
        for (int k = 0; k < 20000; ++k)
            text += std::to_string(10000 + (k * 7 + kind * 13) % 90000) + " ";
        c->SetSubValues(list, nullptr, kind != 1, intptr_t(text.c_str()));
    }
    // The third list in group form.
    SubCondition& item = c->GetHeader()->items[2];
    CEditorItemData group;
    group.Load(item.data, item.format, item.dataLength);
    group.m_group = 1;
    ZovFree(item.data);
    item.dataLength = DWORD(group.Store(&item.data));
    b.conditions.push_back(std::move(c));
    long long kept = 0;
    for (auto _ : state)
        kept += b.Run();
    benchmark::DoNotOptimize(kept);
    state.counters["listed"] = 60000;
    state.counters["tickets"] = 100000;
}
BENCHMARK(BM_FiveDigitSetThroughLongNumberLists)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
