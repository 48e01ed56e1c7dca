#pragma once
#include "components/analysis/Parse.h"
#include "components/config/Catalogue.h"
#include "components/filter/FilterModule.h"
#include "components/services/pubfunc/PubFunc.h"
#include "conditions/three/TriSiftApp.h"
#include "interfaces/IZovFilter.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include "toolkit/tests/condition/ServiceFakes.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

// The module binds the first host for its whole life, as in a real process, so every test of
// this program shares one host, with the real analysers and public functions. Its draw-data service is one
// object that forwards to whichever history a test chose (a small double or the real data manager), and
// counts the three-state queries it passes on.
namespace tritest {

class ForwardDrawData : public IDrawData {
public:
    IDrawData* target = nullptr;
    int stateQueries = 0;

    int GetDrawCount(int v) override { return target->GetDrawCount(v); }
    IDrawRecord* GetDraw(int i, int v) override { return target->GetDraw(i, v); }
    int GetDrawValue(int i, int v) override { return target->GetDrawValue(i, v); }
    const char* GetDrawText(int i, int v, int a, int b) override { return target->GetDrawText(i, v, a, b); }
    int GetLotteryId() override { return target->GetLotteryId(); }
    int GetFamily(int v) override { return target->GetFamily(v); }
    const LotteryDescription* GetLotteryInfo() override { return target->GetLotteryInfo(); }
    const char* GetName(int w) override { return target->GetName(w); }
    const void* GetPlayType(int* id, char* n) override { return target->GetPlayType(id, n); }
    const void* GetAnalysisMode(int* id, char* n) override { return target->GetAnalysisMode(id, n); }
    int GetCodeType() override { return target->GetCodeType(); }
    int GetNumberCount(int v) override { return target->GetNumberCount(v); }
    int GetMinNumber(int v) override { return target->GetMinNumber(v); }
    int GetMaxNumber(int v) override { return target->GetMaxNumber(v); }
    unsigned GetIssueFormat() override { return target->GetIssueFormat(); }
    int GetNextIssue(int x) override { return target->GetNextIssue(x); }
    void SetCodeType(int p) override { target->SetCodeType(p); }
    void SetPlayType(const void* e) override { target->SetPlayType(e); }
    void SetAnalysisMode(const void* e) override { target->SetAnalysisMode(e); }
    void Reload(unsigned w) override { target->Reload(w); }
    IDrawRecord* GetSpecialDraw(int k) override { return target->GetSpecialDraw(k); }
    IDrawRecord* GetForecastRow() override { return target->GetForecastRow(); }
    void SetForecastRow(const uint8_t* n) override { target->SetForecastRow(n); }
    int GetDrawAttribute(unsigned c, int p, int i, const uint8_t* n) override {
        return target->GetDrawAttribute(c, p, i, n);
    }
    int GetAttributeSkip(unsigned c, unsigned p, int i, const uint8_t* n) override {
        ++stateQueries;
        return target->GetAttributeSkip(c, p, i, n);
    }
};

// The number pad double: records what each opening asked for.
class PadDouble : public condfake::FakeInput {
public:
    void AddKey(const char* caption, const char* insert) override {
        m_keys += std::string(caption) + "=" + insert + " ";
    }
    int SetAutoSeparator(const char* text, int width) override {
        m_separator = (text ? std::string(text) : std::string("(kept)")) + "/" + std::to_string(width);
        return width;
    }
    void Clear() {
        m_opened.clear();
        m_shows.clear();
        m_keys.clear();
        m_separator.clear();
    }
    std::string m_keys, m_separator;
};

class TriHost : public IZovMain {
public:
    TriHost() {
        catalogue.Append(zovcfg::ThreeDigitEntries());
        for (int i = 0; i < catalogue.Count(); ++i)
            config.m_entries.push_back(catalogue.At(i));
        draws.target = &simple;
        for (CParse* p : {&parseMain, &parseAlt})
            p->Bind(0x1000000, 3, 0, 9, 0);
        pubFunc->Initialize(this);
    }
    void* GetInterface(int service) override {
        switch (service) {
        case HOST_SVC_CONFIG:
            return &config;
        case HOST_SVC_DRAWDATA:
            return &draws;
        case HOST_SVC_PARSE_MAIN:
            return &parseMain;
        case HOST_SVC_PARSE_ALT:
            return &parseAlt;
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
    // The module's own components and the filter engine, as the component manager hands them out.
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
    condfake::FakeDrawData simple; // a digit lottery of three numbers, no history queries
    ForwardDrawData draws;
    CParse parseMain, parseAlt;
    // The real public functions and their parsers; they live as long as the program.
    IZovPubFunc* pubFunc = new zovother::CPubFunc;
    PadDouble input;
};

// The one host, with the simple history selected.
inline TriHost& Host() {
    static TriHost host;
    return host;
}

// A condition of class T made and initialised as the host does.
template <class T> std::unique_ptr<T> Make() {
    auto c = std::make_unique<T>();
    EXPECT_EQ(c->Initialize(&Host(), T::FCID), 1);
    return c;
}

// Loads a three-digit ticket (e.g. 592) into the main analyser.
inline void Load(int ticket) {
    BYTE n[3] = {BYTE(ticket / 100), BYTE(ticket / 10 % 10), BYTE(ticket % 10)};
    Host().parseMain.SetNumber(n);
}

// Adds or replaces item id with typed text (NUL counted), parsed as the dialog's OK does.
// Returns ParseSub's answer.
inline int AddTyped(CBaseCondition* c, int id, const char* text, bool keep = true, BYTE more = 0) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    size_t n = std::strlen(text) + 1;
    item->data = static_cast<BYTE*>(ZovAlloc(n));
    std::memcpy(item->data, text, n);
    item->dataLength = DWORD(n);
    item->flags |= more;
    return c->ParseSub(item);
}
// Adds or replaces item id with a byte map.
inline void AddMap(CBaseCondition* c, int id, std::vector<BYTE> map, bool keep = true) {
    int k = keep ? 1 : 0;
    SubCondition* item = c->AddSubCondition(id, &k);
    item->data = static_cast<BYTE*>(ZovAlloc(map.size()));
    std::memcpy(item->data, map.data(), map.size());
    item->dataLength = DWORD(map.size());
}

inline const SubCondition* Item(ICondition* c, int id) {
    ConditionRecord* r = c->GetHeader();
    for (int i = 0; i < r->header.subCount; ++i)
        if (r->items[i].id == id)
            return &r->items[i];
    return nullptr;
}

inline std::string DataText(const SubCondition* item) {
    return item && item->data ? std::string(reinterpret_cast<const char*>(item->data)) : std::string();
}

inline CUIntArray Values(std::initializer_list<UINT> list) {
    CUIntArray a;
    for (UINT v : list)
        a.Add(v);
    return a;
}

// Value names and values of a table, "name=value" joined by blanks.
inline std::string TableText(ICondition* c, int id) {
    ValueItem* table = nullptr;
    int n = c->GetValueTable(ConditionItemCode(id), &table);
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (i ? " " : "") + std::string(table[i].name) + "=" + std::to_string(table[i].value);
    c->FreeValueTable(&table);
    return text;
}

// Keys of a table joined.
inline std::string TableKeys(ICondition* c, int id) {
    ValueItem* table = nullptr;
    int n = c->GetValueTable(ConditionItemCode(id), &table);
    std::string keys;
    for (int i = 0; i < n; ++i)
        keys += table[i].key;
    c->FreeValueTable(&table);
    return keys;
}

// The tickets 000-999 the prepared condition passes.
inline std::vector<bool> Passed(ICondition* c) {
    std::vector<bool> pass(1000);
    c->PrepareFilter();
    for (int t = 0; t < 1000; ++t) {
        Load(t);
        pass[size_t(t)] = c->TestTicket() == 1;
    }
    c->EndFilter();
    return pass;
}

// The tickets 000-999 a one-condition set of the filter engine keeps. The engine makes the
// condition of type fcid from its catalogue key through the host, as a transfer of picked
// conditions does; setup gives it its items.
inline std::vector<bool> EnginePassed(WORD fcid, const std::function<void(CBaseCondition*)>& setup) {
    std::vector<bool> passed(1000);
    void* object = nullptr;
    ComponentKey key = ZovFilterComponentKey();
    if (!Host().CreateInstance(&key, &object)) {
        ADD_FAILURE() << "no filter engine";
        return passed;
    }
    auto* filter = static_cast<IZovFilter*>(object);
    filter->Initialize(&Host(), FILTER_MODE_FIXED);
    // The engine hands out the module's own class behind ICondition.
    auto* c = static_cast<CBaseCondition*>(filter->GetOrCreateCondition(fcid, 0, 0));
    if (c) {
        setup(c);
        char error[256] = {};
        EXPECT_NE(filter->Validate(error), 0) << error;
        EXPECT_NE(filter->PrepareFilter(), 0);
        for (int t = 0; t < 1000; ++t) {
            BYTE n[3] = {BYTE(t / 100), BYTE(t / 10 % 10), BYTE(t % 10)};
            Host().parseMain.SetNumber(n);
            Host().parseAlt.SetNumber(n);
            passed[size_t(t)] = filter->TestTicket() != 0;
        }
        filter->EndFilter();
    } else {
        ADD_FAILURE() << "the engine made no condition of type " << fcid;
    }
    Host().ReleaseInstance(&object);
    return passed;
}

} // namespace tritest
