/*
 * Supplies the shared lottery host and the short helpers with which the single-number tests build,
 * feed and read conditions. Make ties a new condition to TheHost(), AddTyped or AddMap gives it an
 * item, Load puts a candidate into the main parser, and Passed runs the candidates through one
 * filter cycle. Host hands out its services by number and creates components from the linked
 * modules. Its history and parser are shared state: a change made by UseHistory lasts until the
 * next call.
 */
#pragma once
// One host for the whole program (the module binds its first host for life): a single-number
// lottery of 1-N over a small history, with the real analyser, public functions and catalogue.
// The history answers omissions as the data manager defines them, computed here independently.
#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/filter/FilterModule.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/single/DigSiftApp.h"
#include "interfaces/IZovFilter.h"
#include "testing/Doubles/InputDouble.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace digtest {

// Draws of one number each; omissions by the definition: for draw i holding v, the draws
// i-1, i-2, ... before the first holding v, or i when none does; given numbers count as draw
// "draw count".
class History : public condfake::FakeDrawData {
public:
    void Set(const std::vector<int>& draws, int top) {
        // Replaces the earlier history instead of adding to it. Each record holds its number in
        // slot 0 and 0xFF in the unused slots, the same layout that Load gives the parser.
        m_records.clear();
        for (int v : draws) {
            std::array<uint8_t, 16> n{};
            n.fill(0xFF);
            n[0] = uint8_t(v);
            AddNumbers(n);
        }
        m_draws = draws;
        m_numberCount = 1;
        m_min = 1;
        m_max = top;
        m_family = 0x2000000;
    }
    static int Omission(const std::vector<int>& draws, int i, int v) {
        // Starts at i - 1, so i may equal the draw count, which asks about the next draw. For
        // draws 1, 2, 1 the number at index 2 was seen at index 0, giving 2 - 1 - 0 = 1; at index
        // 0 the loop does not run and the result is 0.
        for (int j = i - 1; j >= 0; --j)
            if (draws[size_t(j)] == v)
                return i - 1 - j;
        return i;
    }
    int GetDrawAttribute(unsigned code, int param, int index, const uint8_t* numbers) override {
        // Counted before any argument is checked, so refused queries show up in the total too.
        ++queries;
        if ((code & 0xFF) != 1 || param != 1)
            return -1;
        // The top bit of the code selects the given numbers, judged as the next draw; otherwise
        // index names a stored draw. Missing numbers, an index out of range or another attribute
        // answer -1.
        if (code & 0x80000000u)
            return numbers ? Omission(m_draws, int(m_draws.size()), numbers[0]) : -1;
        return index >= 0 && index < int(m_draws.size()) ? Omission(m_draws, index, m_draws[size_t(index)])
                                                         : -1;
    }
    std::vector<int> m_draws;
    int queries = 0;
};

class Host : public IZovMain {
public:
    Host() {
        catalogue.Append(zovcfg::SingleNumberEntries());
        for (int i = 0; i < catalogue.Count(); ++i)
            config.m_entries.push_back(catalogue.At(i));
        // Tests depend on positions in this list: 16 first and last, 07 at index 1, and 07 again
        // at index 7 right after 31.
        UseHistory({16, 7, 23, 16, 9, 10, 31, 7, 2, 16, 28, 5, 17, 36, 1, 23, 16}, 36);
        pubFunc->Initialize(this);
        input.m_showOpens = true;
    }
    // Changes the draws and the parser's range together, so that both agree on the top number.
    // Conditions that already exist may still hold the old draw count until RefreshDrawCount.
    void UseHistory(const std::vector<int>& draws, int top) {
        history.Set(draws, top);
        parse.Bind(0x2000000, 1, 1, top, 0);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &config;
        case HOST_SVC_DRAWDATA:
            return &history;
        case HOST_SVC_PARSE_MAIN:
            return &parse;
        // A separate parser object: numbers given to the main one by Load do not appear here.
        case HOST_SVC_PARSE_ALT:
            return &alt;
        case HOST_SVC_PUBFUNC:
            return pubFunc;
        case HOST_SVC_INPUT:
            return &input;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        // Tries the condition module first and the filter module when that returns 0. Release
        // below goes through the modules in the same order.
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
    History history;
    CParse parse, alt;
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
    doubles::InputDouble input;
};

// Built on the first call and kept until the program ends, so pointers to it stay valid for each
// condition made during the tests.
inline Host& TheHost() {
    static Host host;
    return host;
}

template <class T> std::unique_ptr<T> Make() {
    auto c = std::make_unique<T>();
    // A failed Initialize is reported but the object is still returned, so the test goes on.
    EXPECT_EQ(c->Initialize(&TheHost(), T::FCID), 1);
    return c;
}

inline void Load(int n) {
    BYTE b[16];
    std::memset(b, 0xFF, sizeof b);
    b[0] = BYTE(n);
    TheHost().parse.SetNumber(b);
}
inline int Held() {
    return TheHost().parse.GetNumbers()[0];
}

inline int AddTyped(CBaseCondition* c, int id, const char* text, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    // The terminator is stored and counted in dataLength: "1-3" takes 4 bytes. The result is that
    // of ParseSub, which the tests expect to be above 0 for a usable list.
    size_t n = std::strlen(text) + 1;
    item->data = static_cast<BYTE*>(ZovAlloc(n));
    std::memcpy(item->data, text, n);
    item->dataLength = DWORD(n);
    return c->ParseSub(item);
}
// Class items carry one byte per choice and are stored as given, without the parsing step that
// typed lists need.
inline void AddMap(CBaseCondition* c, int id, std::vector<BYTE> map, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->data = static_cast<BYTE*>(ZovAlloc(map.size()));
    std::memcpy(item->data, map.data(), map.size());
    item->dataLength = DWORD(map.size());
}
// Returns the first item with the id, or null. The pointer leads into the condition's own record,
// so use it before the items change.
inline const SubCondition* Item(ICondition* c, int id) {
    ConditionRecord* r = c->GetHeader();
    for (int i = 0; i < r->header.subCount; ++i)
        if (r->items[i].id == id)
            return &r->items[i];
    return nullptr;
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
    // The names were copied into the text above, so the table can be released before returning.
    if (table)
        c->FreeValueTable(&table);
    return text;
}
// The candidates 1-N the prepared condition keeps.
inline std::vector<bool> Passed(ICondition* c) {
    const int top = TheHost().history.m_max;
    // One extra slot lets the number itself be the index; slot 0 stays false.
    std::vector<bool> pass(size_t(top) + 1);
    // TestTicket is called between PrepareFilter and EndFilter, with the candidate loaded just
    // before it. Afterwards the parser still holds the top number.
    c->PrepareFilter();
    for (int n = 1; n <= top; ++n) {
        Load(n);
        pass[size_t(n)] = c->TestTicket() == 1;
    }
    c->EndFilter();
    return pass;
}

} // namespace digtest
