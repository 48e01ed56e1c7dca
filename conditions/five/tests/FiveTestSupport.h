#pragma once
#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/filter/FilterModule.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/five/CntP5012.h"
#include "conditions/five/CntP5BigSmall.h"
#include "conditions/five/CntP5Dzx.h"
#include "conditions/five/CntP5OddEven.h"
#include "conditions/five/CntP5PrimeHe.h"
#include "conditions/five/CntP5Span.h"
#include "interfaces/IZovFilter.h"
#include "toolkit/ComponentFactory.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "testing/RealDraws.h"

// The module's own exports (Module.cpp is built into the tests).
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out);
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*);

// One host for the whole program, as in a real process: the real analyser and public
// functions over a draw-data double whose number count N a test sets.
namespace fivetest {

// The draw-data double with history classes a test defines (none: -1, as the plain double).
struct FiveDraws : condfake::FakeDrawData {
    std::function<int(unsigned kind, unsigned code, int index, const uint8_t* numbers)> skip;
    int GetAttributeSkip(unsigned kind, unsigned code, int index, const uint8_t* numbers) override {
        return skip ? skip(kind, code, index, numbers) : -1;
    }
};

class FiveHost : public IZovMain {
public:
    FiveHost() {
        catalogue.Append(zovcfg::PositionalEntries(7));
        for (int i = 0; i < catalogue.Count(); ++i)
            config.m_entries.push_back(catalogue.At(i));
        SetN(5);
    }
    // The public functions' services are process-wide: a test with a host of its own leaves
    // them bound to it, so each change of N binds them back here.
    void SetN(int n) {
        draws.m_numberCount = n;
        parse.Bind(0x1000000, n, 0, 9, 0);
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
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        return DllCreateInstance(key, out) || FilterCreateInstance(key, out);
    }
    int ReleaseInstance(void** object) override {
        return DllReleaseInstance(object, nullptr, nullptr, nullptr) || FilterReleaseInstance(object);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    zovcfg::Catalogue catalogue;
    condfake::FakeConfig config;
    FiveDraws draws;
    CParse parse;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
};

inline FiveHost& Host() {
    static FiveHost host;
    return host;
}

template <class T> std::unique_ptr<T> Make() {
    auto c = std::make_unique<T>();
    EXPECT_EQ(c->Initialize(&Host(), T::FCID), 1);
    return c;
}

// Ticket t of N digits, position 1 the most significant.
inline std::array<BYTE, 8> Digits(int t, int n) {
    std::array<BYTE, 8> d{};
    for (int p = n - 1; p >= 0; --p, t /= 10)
        d[size_t(p)] = BYTE(t % 10);
    return d;
}
inline void Load(int t, int n) {
    Host().parse.SetNumber(Digits(t, n).data());
}
inline int Power10(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

inline int AddTyped(CBaseCondition* c, int id, const char* text, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    size_t n = std::strlen(text) + 1;
    item->data = static_cast<BYTE*>(ZovAlloc(n));
    std::memcpy(item->data, text, n);
    item->dataLength = DWORD(n);
    return c->ParseSub(item);
}
inline void AddMap(CBaseCondition* c, int id, std::vector<BYTE> map, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->data = static_cast<BYTE*>(ZovAlloc(map.size()));
    std::memcpy(item->data, map.data(), map.size());
    item->dataLength = DWORD(map.size());
}
inline CUIntArray Values(std::initializer_list<UINT> list) {
    CUIntArray a;
    for (UINT v : list)
        a.Add(v);
    return a;
}

inline std::string TableText(ICondition* c, int id) {
    ValueItem* table = nullptr;
    int n = c->GetValueTable(ConditionItemCode(id), &table);
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? " " : "") + std::string(table[i].name) + "=" + std::to_string(table[i].value);
    c->FreeValueTable(&table);
    return text;
}
inline std::string TableKeys(ICondition* c, int id) {
    ValueItem* table = nullptr;
    int n = c->GetValueTable(ConditionItemCode(id), &table);
    std::string keys;
    for (int i = 0; i < n; ++i)
        keys += table[i].key[0];
    c->FreeValueTable(&table);
    return keys;
}

// Rows of the value table, -1 when there is none, 0 when one of them has a key letter.
inline int UnkeyedRows(ICondition* c, int id) {
    ValueItem* table = nullptr;
    const int n = c->GetValueTable(ConditionItemCode(id), &table);
    bool unkeyed = true;
    for (int i = 0; i < n; ++i)
        unkeyed &= table[i].key[0] == 0;
    c->FreeValueTable(&table);
    return n <= 0 ? -1 : unkeyed ? n : 0;
}

// The tickets of N digits the prepared condition passes.
inline std::vector<bool> Passed(ICondition* c, int n) {
    std::vector<bool> pass(size_t(Power10(n)));
    c->PrepareFilter();
    for (int t = 0; t < Power10(n); ++t) {
        Load(t, n);
        pass[size_t(t)] = c->TestTicket() == 1;
    }
    c->EndFilter();
    return pass;
}

// The tickets a one-condition set of the filter engine keeps; setup gives the condition its items.
inline std::vector<bool> EnginePassed(WORD fcid, int n, const std::function<void(CBaseCondition*)>& setup) {
    std::vector<bool> passed(size_t(Power10(n)));
    void* object = nullptr;
    ComponentKey key = ZovFilterComponentKey();
    if (!Host().CreateInstance(&key, &object)) {
        ADD_FAILURE() << "no filter engine";
        return passed;
    }
    auto* filter = static_cast<IZovFilter*>(object);
    filter->Initialize(&Host(), FILTER_MODE_FIXED);
    auto* c = static_cast<CBaseCondition*>(filter->GetOrCreateCondition(fcid, 0, 0));
    if (c) {
        setup(c);
        char error[256] = {};
        EXPECT_NE(filter->Validate(error), 0) << error;
        EXPECT_NE(filter->PrepareFilter(), 0);
        for (int t = 0; t < Power10(n); ++t) {
            Load(t, n);
            passed[size_t(t)] = filter->TestTicket() != 0;
        }
        filter->EndFilter();
    } else {
        ADD_FAILURE() << "the engine made no condition of type " << fcid;
    }
    Host().ReleaseInstance(&object);
    return passed;
}

// The published 排列五 draws, oldest first; empty when the folder is not at hand.
inline std::vector<std::array<BYTE, 8>> PublishedPl5() {
    const std::string file = realdata::Path("pl5.csv");
    std::vector<std::array<BYTE, 8>> draws;
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        size_t a = line.find(',');
        size_t b = a == std::string::npos ? a : line.find(',', a + 1);
        int d[5];
        if (b != std::string::npos &&
            std::sscanf(line.c_str() + b + 1, "%d %d %d %d %d", &d[0], &d[1], &d[2], &d[3], &d[4]) == 5) {
            std::array<BYTE, 8> n{};
            for (int i = 0; i < 5; ++i)
                n[size_t(i)] = BYTE(d[i]);
            draws.push_back(n);
        }
    }
    return draws;
}

// Appends an item of id with a fixed record as the dialogs store list rows: one item each,
// where AddSubCondition would reuse the first of its id.
inline void AddRecordItem(CBaseCondition* c, int id, const void* record, size_t size, bool keep = true) {
    ConditionRecord* r = c->GetHeader();
    const int n = r->header.subCount;
    auto* items = static_cast<SubCondition*>(ZovAlloc(sizeof(SubCondition) * size_t(n + 1)));
    if (n)
        std::memcpy(items, r->items, sizeof(SubCondition) * size_t(n));
    items[n] = SubCondition{};
    items[n].id = WORD(id);
    items[n].flags = BYTE(COND_ENABLED | (keep ? COND_KEEP : 0));
    items[n].format = 1;
    items[n].data = static_cast<BYTE*>(ZovAlloc(size));
    std::memcpy(items[n].data, record, size);
    items[n].dataLength = DWORD(size);
    ZovFree(r->items);
    r->items = items;
    r->header.subCount = BYTE(n + 1);
}

// The draw history of the double: each draw's first n digits.
inline void UseDraws(const std::vector<std::array<BYTE, 8>>& draws, int n) {
    Host().draws.m_records.clear();
    for (const auto& d : draws) {
        std::array<uint8_t, 16> numbers{};
        std::memcpy(numbers.data(), d.data(), size_t(n));
        Host().draws.AddNumbers(numbers);
    }
}
inline std::vector<std::array<BYTE, 8>> DrawsOf(std::initializer_list<int> tickets, int n) {
    std::vector<std::array<BYTE, 8>> draws;
    for (int t : tickets)
        draws.push_back(Digits(t, n));
    return draws;
}

// Compares the tickets a condition passes (alone and through the filter engine) with the
// expectation over every ticket of n digits; setup gives the condition its items.
inline void ExpectPasses(WORD fcid, int n, const std::function<void(CBaseCondition*)>& setup,
                         const std::function<bool(const std::array<BYTE, 8>&)>& expected) {
    std::vector<bool> want(size_t(Power10(n)));
    int kept = 0;
    for (int t = 0; t < Power10(n); ++t)
        kept += (want[size_t(t)] = expected(Digits(t, n)));
    EXPECT_GT(kept, 0) << "the fixture keeps some tickets";
    EXPECT_LT(kept, Power10(n)) << "and drops some";
    ConditionDescriptor* entry = Host().config.FindCatalogueEntry(fcid, -1);
    void* object = nullptr;
    ASSERT_TRUE(entry && Host().CreateInstance(&entry->key, &object));
    auto* c = static_cast<CBaseCondition*>(static_cast<ICondition*>(object));
    ASSERT_EQ(c->Initialize(&Host(), fcid), 1);
    setup(c);
    std::vector<bool> alone = Passed(c, n);
    Host().ReleaseInstance(&object);
    std::vector<bool> engine = EnginePassed(fcid, n, setup);
    int wrong = 0, wrongEngine = 0, first = -1;
    for (int t = 0; t < Power10(n); ++t) {
        wrong += alone[size_t(t)] != want[size_t(t)];
        wrongEngine += engine[size_t(t)] != want[size_t(t)];
        if (first < 0 && (alone[size_t(t)] != want[size_t(t)] || engine[size_t(t)] != want[size_t(t)]))
            first = t;
    }
    EXPECT_EQ(wrong, 0) << "first wrong ticket " << first;
    EXPECT_EQ(wrongEngine, 0) << "first wrong ticket " << first;
}

} // namespace fivetest
