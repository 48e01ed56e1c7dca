#pragma once
#include "components/filter/FilterModule.h"
#include "interfaces/IConHis.h"
#include "interfaces/IZovFilter.h"
#include "platform/Collections.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/Doubles/PubFuncDouble.h"
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/tests/condition/ConditionFakes.h"
#include <cstring>
#include <map>
#include <string>
#include <vector>

// Test-only condition: item p (1-8) holds a ten-byte map of the digits allowed at position p
// of the number in the analyser. Its values are the digits themselves, so it can also be a
// member of a history condition.
class CDigitCondition : public CBaseCondition {
public:
    enum : WORD { FCID = 0x7101 };
    CDigitCondition();
    int GetValue(ConditionItemCode code, int period) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int Save(HANDLE file) override;
    // One read of the analyser's numbers for all items, as the suite's conditions do.
    int TestAllSubs() override;
    // The settings dialog's answer: as the user pressed OK, unless a test says otherwise.
    int Edit() override { return s_editResult; }
    // Save fails while set, so that the filter's write checks can be seen.
    static bool s_failSave;
    static int s_editResult;
};

// Catalogue of the doubles: the digit condition (one group "数位", items 第1位..第5位) and the
// history conditions of the three-digit and positional families.
struct FilterCatalogue {
    FilterCatalogue();
    FilterCatalogue(const FilterCatalogue&) = delete;
    FilterCatalogue& operator=(const FilterCatalogue&) = delete;
    ConditionDescriptor digit{}, history3{}, history5{};
    ConditionGroupDescriptor digitGroup{}, history3Group{}, history5Group{};
    ConditionItemDescriptor digitItems[5]{}, history3Items[4]{}, history5Items[1]{};
};

// A configuration double with a Temp folder and an install name.
class FilterConfig : public doubles::ConfigDouble {
public:
    FilterConfig() { Temp(); }
    int GetInstallName(char* out) override {
        std::strcpy(out, m_installName.c_str());
        return 1;
    }
    int GetSoftwareType() override { return 1; }
    int GetInstallType() override { return 2; }
    std::string& Temp() { return m_paths[CFG_PATH_TEMP]; }
    std::string m_installName = "彩神";
};

// The public functions with the suite's own tolerance parser, so the engine reads tolerance
// texts exactly as it does in the suite.
class TolerancePubFunc : public doubles::PubFuncDouble {
public:
    BOOL ParseToleranceList(const char* text, CUIntArray* out, int count, char* error) override;
};

// The host the engine runs on in the tests: the doubles of the condition framework, a
// configuration with a catalogue, and in-process creation of the digit condition, the
// module's own components and the number set. It counts what is alive.
class FilterHost : public condfake::FakeHost {
public:
    FilterHost();
    ~FilterHost();
    void* GetInterface(int service) override;
    int CreateInstance(const ComponentKey* key, void** out) override;
    int ReleaseInstance(void** object) override;

    // Analysers to hand out instead of the fakes (services 50 and 51).
    IParse* m_main = nullptr;
    IParse* m_alt = nullptr;
    FilterConfig m_filterConfig;
    TolerancePubFunc m_pubFunc;
    bool m_pubFuncMissing = false; // service 7 not served
    FilterCatalogue m_catalogue;
    std::map<void*, int> m_live; // object -> kind
    int m_created = 0;
    // Keys whose creation fails, to see a missing component.
    std::vector<ComponentKey> m_refuse;
};

// Loads a three- or five-digit number into both analysers.
inline void LoadTicket(FilterHost& host, std::vector<int> digits) {
    BYTE n[16] = {};
    for (size_t i = 0; i < digits.size(); ++i)
        n[i] = BYTE(digits[i]);
    static_cast<IParse*>(host.GetInterface(HOST_SVC_PARSE_MAIN))->SetNumber(n);
    static_cast<IParse*>(host.GetInterface(HOST_SVC_PARSE_ALT))->SetNumber(n);
}

// A digit condition in group g allowing the given digits at position p (keep) with flags.
ICondition* AddDigit(IZovFilter* filter, int group, int position, std::vector<unsigned> digits,
                     BYTE flags = 0xE0, BYTE itemFlags = 0);

IZovFilter* MakeFilter(FilterHost& host, int mode);
void ReleaseFilter(FilterHost& host, IZovFilter*& filter);

// Bytes of a file, and a file made of bytes, in the system temp folder.
std::vector<BYTE> ReadAll(const std::string& path);
std::string FixturePath(const char* name);
