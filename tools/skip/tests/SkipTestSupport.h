/*
 * Runs the skip module inside a test program against a small host built from doubles. SkipHost
 * owns the draws, two parsers, the configuration, a catalogue of test conditions and a filter, and
 * hands most of them out through GetInterface. Components are made by CreateInstance, which tries
 * the tables here before the module's own entry point. The conditions and the filter read whatever
 * draw the main parser currently holds, so that parser must be loaded before they are asked.
 * Host() keeps one host for the whole program, so settings, draws and counters carry over from
 * test to test until a test resets them.
 */
#pragma once
#include "components/analysis/Parse.h"
#include "components/codedata/CodeData.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/DrawDataDouble.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "testing/RealDraws.h"
#include "toolkit/ComponentFactory.h"
#include "toolkit/condition/BaseCondition.h"
#include "tools/skip/SkipApp.h"
#include "tools/skip/SkipEngine.h"
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// The module's own factory functions; SkipHost falls back on them for keys and objects that its
// two tables don't take.
extern "C" int DllCreateInstance(const ComponentKey* key, void** out);
extern "C" int DllReleaseInstance(void** object, void*, const char*, const char*);

namespace skiptest {

// Configuration values by id (plain values and byte records) and the temporary folder.
class SkipConfig : public doubles::ConfigDouble {
public:
    // A null out asks for the plain value. Otherwise the stored bytes are copied, cut to size, and
    // the number copied is returned; an unknown id gives 0, and so does a plain value read into a
    // buffer.
    int GetValue(int id, void* out, int size) override {
        auto it = m_values.find(id);
        if (it == m_values.end())
            return 0;
        if (!out)
            return m_plain.count(id) ? m_plain[id] : 0;
        const int n = std::min(size, int(it->second.size()));
        std::memcpy(out, it->second.data(), size_t(n));
        return n;
    }
    // With null data the length argument is itself the value: SetValue(5, 42, nullptr) makes
    // GetValue(5, nullptr, 0) return 42.
    int SetValue(int id, int length, const void* data) override {
        if (!data) {
            m_plain[id] = length;
            // The empty record is needed because GetValue looks the id up in m_values first and
            // would report a plain value as unset without it.
            m_values[id] = {};
            return 1;
        }
        m_values[id].assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
        return 1;
    }
    // Empties the stored values only; the catalogue entries and paths that SkipHost put into the
    // base class stay.
    void Clear() {
        m_values.clear();
        m_plain.clear();
    }
    std::map<int, std::vector<uint8_t>> m_values;
    std::map<int, int> m_plain;
};

// A condition of the digits' sum, for condition items: values 0 to 27 named "%d", read from
// the main analyser. The FCID comes from the template so that one class serves the three-digit
// and the ball catalogue rows.
template <WORD Fcid> class SumCondition : public CBaseCondition {
public:
    SumCondition() { m_FCID = Fcid; }
    void GetKey(ComponentKey* out) override { *out = Key(); }
    // The name is built from the FCID, 0x1FF0 giving ISum1FF0, and has to match the entry in
    // ConditionTable or the host can't create the condition.
    static ComponentKey Key() {
        char name[16];
        std::snprintf(name, sizeof name, "ISum%04X", unsigned(Fcid));
        return ComponentKey::Make("SkipTest.dll", name);
    }
    // The period is ignored: the sum is that of the draw in the main parser, 3, 5, 7 giving 15. A
    // first number above 9, such as the 0xFF filler of an empty draw, gives 900000000 instead, and
    // typed overrides both.
    int GetValue(ConditionItemCode, int) override {
        ++valueCalls;
        const BYTE* n = parse->GetNumbers();
        return typed ? 900000001 : n[0] > 9 ? 900000000 : n[0] + n[1] + n[2];
    }
    // The caller owns the array and must hand it back to FreeValueTable. Index, value and name
    // agree, so the default 28 entries cover 0 to 9 + 9 + 9 = 27.
    int GetValueTable(ConditionItemCode, ValueItem** table) override {
        *table = new ValueItem[size_t(tableSize)]();
        for (int v = 0; v < tableSize; ++v) {
            (*table)[v].value = v;
            std::snprintf((*table)[v].name, sizeof(*table)[v].name, "%d", v);
        }
        return tableSize;
    }
    void FreeValueTable(ValueItem** table) override {
        delete[] * table;
        *table = nullptr;
    }
    const char* GetValueNames(ConditionItemCode) override { return "小,,大"; }

    // The factory makes conditions without arguments, so the tests reach them through statics.
    // Each FCID has its own set, so TriSum and BallSum count and switch separately. SkipHost sets
    // parse; GetValue dereferences it unchecked.
    static inline IParse* parse = nullptr;
    static inline int valueCalls = 0;
    // A test that changes tableSize or typed must put it back, as later conditions of the same
    // type share them.
    static inline int tableSize = 28;
    static inline bool typed = false; // no value for any draw, as a typed sub-condition
};
using TriSum = SumCondition<0x1FF0>;
using BallSum = SumCondition<0x3FF0>;

// A condition measured against the draw before, as 升平降 is: the first digit rose (0), stayed
// (1) or fell (2) from the newest draw (period -1) or from draw period - 1 (none for the first).
class RiseCondition : public CBaseCondition {
public:
    RiseCondition() { m_FCID = 0x1FF1; }
    void GetKey(ComponentKey* out) override { *out = Key(); }
    static ComponentKey Key() { return ComponentKey::Make("SkipTest.dll", "IRise1FF1"); }
    // The current draw comes from the parser and the one before from the draw data. With ten
    // draws, period -1 compares with index 9 and period 4 with index 3; when there is no earlier
    // record the result is 900000000.
    int GetValue(ConditionItemCode, int period) override {
        ++valueCalls;
        IDrawRecord* before = draws->GetDraw(period < 0 ? draws->GetDrawCount(0) - 1 : period - 1, 0);
        if (!before)
            return 900000000;
        const int from = before->GetNumbers()[0], to = parse->GetNumbers()[0];
        return to > from ? 0 : to == from ? 1 : 2;
    }
    // The order of the names must follow the results of GetValue: 0 rose, 1 stayed, 2 fell.
    int GetValueTable(ConditionItemCode, ValueItem** table) override {
        *table = new ValueItem[3]();
        const char* names[3] = {"升", "平", "降"};
        for (int v = 0; v < 3; ++v) {
            (*table)[v].value = v;
            std::snprintf((*table)[v].name, sizeof(*table)[v].name, "%s", names[v]);
        }
        return 3;
    }
    void FreeValueTable(ValueItem** table) override {
        delete[] * table;
        *table = nullptr;
    }
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }

    // Both pointers are set by the SkipHost constructor and must be in place before GetValue runs.
    static inline IParse* parse = nullptr;
    static inline IDrawData* draws = nullptr;
    static inline int valueCalls = 0;
};

// A data filter that lets through the numbers a predicate accepts, read from the main analyser.
class PredicateFilter : public IZovFilter {
public:
    // Must hold a callable, as CheckDraw invokes it without a test; the default accepts every
    // draw.
    std::function<bool(const BYTE*)> accept = [](const BYTE*) { return true; };
    // The answer of both Validate and ValidateEx, which leave the message buffer untouched.
    bool valid = true;
    // Grows with each CheckDraw call and isn't reset here, so a test should compare differences or
    // clear it first.
    int checks = 0;
    IParse* parse = nullptr;
    std::vector<ICondition*> conditions; // group 0, borrowed

    // Hands out the object itself without counting references; the filter is a member of SkipHost
    // and lives as long as the host.
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ZovFilterComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    int AddGroup() override { return 0; }
    int RemoveGroup(int) override { return 0; }
    void RemoveAllGroups() override {}
    FilterGroup* GetGroup(int) override { return nullptr; }
    const char* GetGroupSummary(int) override { return ""; }
    const char* GetGroupToleranceText(int) override { return nullptr; }
    int SetGroupName(const char*, int) override { return 0; }
    int SetGroupTolerance(const char*, int, int, char*) override { return 0; }
    void SetGroupFlags(int, BYTE, int) override {}
    int TestGroupFlags(BYTE, int) override { return 0; }
    int GetGroupCount() override { return 1; }
    // The group argument is ignored and an index out of range gives null. Conditions are reached
    // this way alone, since GetGroup returns null although one group is reported.
    ICondition* GetCondition(int index, int) override {
        return index >= 0 && index < int(conditions.size()) ? conditions[size_t(index)] : nullptr;
    }
    int RemoveAllConditions(int) override { return 0; }
    int RemoveCondition(int, int) override { return 0; }
    int AddCondition(WORD, int, int) override { return -1; }
    int GetConditionCount(int) override { return int(conditions.size()); }
    ICondition* GetOrCreateCondition(WORD, int, int) override { return nullptr; }
    int SetInterGroupTolerance(const char*, int, char*) override { return 0; }
    void SetInterGroupToleranceOn(int) override {}
    const char* GetInterGroupToleranceText() override { return ""; }
    int IsInterGroupToleranceOn() override { return 0; }
    int Validate(char*) override { return valid; }
    int ValidateEx(int, int, char*) override { return valid; }
    int PrepareFilter() override { return 1; }
    int TestTicket() override { return 1; }
    void EndFilter() override {}
    int PrepareCheck(int, int) override { return 1; }
    // The draw index is ignored and the result record is not filled in: the verdict depends on the
    // numbers in the parser, which the caller must have loaded for that draw.
    int CheckDraw(int, FilterResult*) override {
        ++checks;
        return accept(parse->GetNumbers()) ? 1 : 0;
    }
    void EndCheck() override {}
    int Load(HANDLE, char*, int, int, int) override { return 0; }
    int Save(HANDLE, char*, int, int) override { return 0; }
    int ExportText(const char*) override { return 0; }
    CString* Describe(CString* out) override { return out; }
    int GetMode() override { return 0; }
    int SaveTemp(int) override { return 0; }
    int RestoreTemp(int) override { return 0; }
    // Does nothing, because the host owns the filter and it must outlive a caller that destroys
    // it.
    void Destroy(BOOL) override {}
};

// The public functions: the folder choice answers folder (null: cancelled).
class SkipPubFunc : public doubles::PubFuncDouble {
public:
    // The title is recorded for the test to check. The returned pointer refers to the folder
    // member and holds until that string changes.
    const char* BrowseFolder(const char* title, CWnd*, const char*, const char*, int) override {
        lastTitle = title ? title : "";
        return folder.empty() ? nullptr : folder.c_str();
    }
    const char* GetIssueLabel(int) override { return "福彩3D-2026001期-"; }
    std::string folder, lastTitle;
};

// The components the engine makes: number sets, the test conditions and the module's own.
inline const toolkit::FactoryTable& CodeTable() {
    // Static, because the table keeps a pointer to the entries and is itself returned by
    // reference.
    static const toolkit::FactoryEntry entries[] = {
        toolkit::MakeFactoryEntry<CCodeData, ICodeData>("ICodeData")};
    static const toolkit::FactoryTable table = {"ZovCode.dll", entries, 1};
    return table;
}
inline const toolkit::FactoryTable& ConditionTable() {
    // The names must equal those in the Key() functions, and the count in the table below must
    // follow the number of entries.
    static const toolkit::FactoryEntry entries[] = {
        toolkit::MakeFactoryEntry<TriSum, ICondition>("ISum1FF0"),
        toolkit::MakeFactoryEntry<BallSum, ICondition>("ISum3FF0"),
        toolkit::MakeFactoryEntry<RiseCondition, ICondition>("IRise1FF1")};
    static const toolkit::FactoryTable table = {"SkipTest.dll", entries, 3};
    return table;
}

// Catalogue rows of the test conditions: item 1 with theoretical values, item 2 without.
struct TestCatalogue {
    // Entries point to groups and groups to items within the same object. A copy would still point
    // into the original, so the catalogue is built in place as a member of the host.
    ConditionItemDescriptor items[3][2] = {};
    ConditionGroupDescriptor groups[3] = {};
    ConditionDescriptor entries[3] = {};
    TestCatalogue() {
        // fcids and keys run in parallel: the same index must name the same condition in both.
        const WORD fcids[3] = {0x1FF0, 0x3FF0, 0x1FF1};
        const ComponentKey keys[3] = {TriSum::Key(), BallSum::Key(), RiseCondition::Key()};
        for (int c = 0; c < 3; ++c) {
            for (int i = 0; i < 2; ++i) {
                items[c][i].id = WORD(i + 1);
                items[c][i].flags = i == 1 ? CATALOGUE_NO_THEORY : 0;
                std::snprintf(items[c][i].name, sizeof items[c][i].name, "%s",
                              c == 2 ? "升平降"
                              : i    ? "和值无理论"
                                     : "和值");
            }
            groups[c].itemCount = 2;
            groups[c].items = items[c];
            entries[c].fcid = fcids[c];
            std::snprintf(entries[c].name, sizeof entries[c].name, "%s", c == 2 ? "升平降" : "和值");
            entries[c].key = keys[c];
            entries[c].groupCount = 1;
            entries[c].groups = &groups[c];
        }
    }
};

class SkipHost : public IZovMain {
public:
    // Wires the parts together: the configuration gets pointers to the catalogue entries, and the
    // conditions and the filter share the main parser. It ends as a lottery of three digits
    // without draws.
    SkipHost() {
        for (ConditionDescriptor& d : catalogue.entries)
            config.m_entries.push_back(&d);
        // The process id keeps test programs that run at the same time out of each other's folder.
        // The closing slash lets a file name be appended directly.
        static std::string temp =
            (std::filesystem::temp_directory_path() / ("skip-tests-" + std::to_string(::getpid()))).string() +
            "/";
        std::filesystem::create_directories(temp);
        config.m_paths[6] = temp;
        TriSum::parse = BallSum::parse = RiseCondition::parse = &parseMain;
        RiseCondition::draws = &draws;
        filter.parse = &parseMain;
        SetDigits(3);
    }
    // A digit lottery of n numbers 0-9.
    void SetDigits(int n) { SetLottery(FAMILY_DIGIT, n, 0, 9); }
    // The draw data and both parsers must agree on family, count and range, so they are changed
    // together here. Draws already stored are kept; call SetDraws when they no longer fit.
    void SetLottery(int family, int count, int low, int high) {
        draws.m_family = family;
        draws.m_numberCount = count;
        draws.m_min = low;
        draws.m_max = high;
        for (CParse* p : {&parseMain, &parseAlt})
            p->Bind(uint32_t(family), count, low, high, 0);
    }
    // Replaces the whole history. Each draw is padded to 16 bytes with 0xFF, so 3, 5, 7 is
    // followed by thirteen fillers, and numbers beyond the sixteenth are dropped.
    void SetDraws(const std::vector<std::vector<int>>& numbers) {
        draws.m_records.clear();
        for (const auto& d : numbers) {
            std::array<uint8_t, 16> n;
            n.fill(0xFF);
            for (size_t i = 0; i < d.size() && i < 16; ++i)
                n[i] = uint8_t(d[i]);
            draws.AddNumbers(n);
        }
    }
    std::string TempFolder() { return config.m_paths[6]; }

    void* GetInterface(int service) override {
        // Requests are logged before the lookup, so services answered with null appear in m_asked
        // too.
        m_asked.push_back(service);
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
            return &pubFunc;
        default:
            return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    // The tables are tried in turn and the first that makes the object ends the search; the module
    // comes last.
    int CreateInstance(const ComponentKey* key, void** out) override {
        *out = nullptr;
        // Counted before the attempt, so failed creations count as well. The length is bounded
        // because a 16-character name need not have a terminator.
        ++created[std::string(key->interface_, strnlen(key->interface_, 16))];
        return toolkit::CreateFromTable(CodeTable(), key, out) ||
               toolkit::CreateFromTable(ConditionTable(), key, out) || DllCreateInstance(key, out);
    }
    // Offers the object to the same factories in the same order until one accepts it. A null
    // pointer, or a pointer to null, returns 0.
    int ReleaseInstance(void** object) override {
        if (!object || !*object)
            return 0;
        return toolkit::ReleaseFromTable(CodeTable(), object) ||
               toolkit::ReleaseFromTable(ConditionTable(), object) ||
               DllReleaseInstance(object, nullptr, nullptr, nullptr);
    }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    // Must stay alive while config is used, since config holds pointers to its entries.
    TestCatalogue catalogue;
    SkipConfig config;
    doubles::DrawDataDouble draws;
    CParse parseMain, parseAlt;
    PredicateFilter filter;
    SkipPubFunc pubFunc;
    // Creation attempts by interface name, over the life of the host.
    std::map<std::string, int> created;
    std::vector<int> m_asked;
};

// One host for the program, bound to the module as the first window's Initialize would.
inline SkipHost& Host() {
    static SkipHost host;
    // Attached again on each call, so the module is bound to this host whenever a test has just
    // fetched it.
    SkipApp().AttachHost(&host);
    return host;
}

// A published history's main numbers, oldest first; empty when the folder is not at hand.
inline std::vector<std::vector<int>> Published(const char* file) {
    // The numbers are the third comma-separated field: from "a,b,3 5 7,c" the draw is 3, 5, 7. A
    // file that can't be opened fails both getline calls and gives an empty history.
    const std::string path = realdata::Path(file);
    std::vector<std::vector<int>> draws;
    std::ifstream in(path);
    std::string line;
    std::getline(in, line); // header
    while (std::getline(in, line)) {
        size_t a = line.find(',');
        // A line without a first comma passes npos on, so one check below skips lines with fewer
        // than two commas.
        size_t b = a == std::string::npos ? a : line.find(',', a + 1);
        if (b == std::string::npos)
            continue;
        size_t c = line.find(',', b + 1);
        // Without a third comma the field runs to the end of the line.
        std::string field = line.substr(b + 1, c == std::string::npos ? std::string::npos : c - b - 1);
        std::vector<int> numbers;
        size_t pos = 0;
        while (pos < field.size()) {
            char* end = nullptr;
            long v = std::strtol(field.c_str() + pos, &end, 10);
            // strtol skips leading spaces but consumes nothing at other text. Stopping there ends
            // the loop, which would otherwise stay at the same position.
            if (end == field.c_str() + pos)
                break;
            numbers.push_back(int(v));
            pos = size_t(end - field.c_str());
        }
        // Lines without numbers are left out, so an index in the result counts parsed draws and
        // not lines of the file.
        if (!numbers.empty())
            draws.push_back(numbers);
    }
    return draws;
}

} // namespace skiptest
