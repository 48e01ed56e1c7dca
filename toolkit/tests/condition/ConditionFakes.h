#pragma once
#include <array>
#include <cstring>
#include <map>
#include <vector>
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"

// Doubles of the services a condition reads: a host handing out a configuration with a
// catalogue, draw data of a few draws and two analysers. Header-only so that other test
// programs (the filter engine's) can use them with the toy condition.
namespace condfake {

class FakeParse : public IParse {
public:
    int QueryInterface(void** out) override { *out = this; return 1; }
    void GetKey(ComponentKey* out) override { *out = ComponentKey::Make("Parse.dll", "IParse"); }
    int Initialize(IZovMain*) override { return 1; }
    int Bind(uint32_t, int count, int, int, int) override { m_count = count; return 1; }
    void SetNumber(const BYTE* numbers) override {
        ++m_loads;
        std::memcpy(m_numbers, numbers, size_t(m_count));
    }
    const BYTE* GetNumbers() override { return m_numbers; }
    const char* GetText() override { return ""; }
    int GetAttribute(AttributeCode code) override { return int(code); }
    int GetParity(AttributeCode) override { return 0; }
    int GetBigSmall(AttributeCode) override { return 0; }
    int GetPrime(AttributeCode) override { return 0; }
    int GetMod3(AttributeCode) override { return 0; }
    int GetZone3(AttributeCode) override { return 0; }
    int GetModulo(AttributeCode, int) override { return 0; }
    int CountParity(int) override { return 0; }
    int CountBigSmall(int) override { return 0; }
    int CountPrime(int) override { return 0; }
    int CountZone3(int) override { return 0; }
    int CountMod3(int) override { return 0; }
    int CountValue(int) override { return 0; }
    int CountRepeated(int) override { return 0; }
    int GetRunStats(int, int) override { return 0; }
    int GetParityPattern() override { return 0; }
    int GetBigSmallPattern() override { return 0; }
    int GetPrimePattern() override { return 0; }
    int GetZone3Pattern(int) override { return 0; }
    int GetMod3Pattern(int) override { return 0; }
    int GetModuloPattern(int) override { return 0; }
    int GetZone3Shape() override { return 0; }
    int GetMod3Shape() override { return 0; }
    int GetGroupShape() override { return 0; }
    uint32_t GetNumberZone(int, int) override { return 0; }
    uint32_t GetSumZone(int, int) override { return 0; }
    int FindZone(int, int) override { return 0; }
    int CountInZone(int, int) override { return 0; }
    int GetDigitGroup(int, AttributeCode) override { return 0; }
    int CountGroupMatches(int, int) override { return 0; }
    int GetGroupPattern(int, int) override { return 0; }
    int ContainsAll(const BYTE*, int) override { return 0; }
    int CountCommon(const BYTE*) override { return 0; }
    int CountNeighbours(const BYTE*, int) override { return 0; }
    int GetMaxDistance(const BYTE*) override { return 0; }
    int GetPairValue(int, int, int) override { return 0; }
    int GetConsecutiveRuns(char*) override { return 0; }
    int FindConsecutiveRuns(int, char*) override { return 0; }
    void SetDigitGroups(const char*, const char*, const char*, const char*) override {}
    void SetProductOptions(int, const BYTE*, const BYTE*) override {}

    // Loads a three-digit number, hundreds first.
    void Set3(int a, int b, int c) {
        BYTE n[3] = {BYTE(a), BYTE(b), BYTE(c)};
        SetNumber(n);
    }

    BYTE m_numbers[16] = {};
    int m_count = 3;
    int m_loads = 0;
};

class FakeDrawRecord : public IDrawRecord {
public:
    explicit FakeDrawRecord(std::array<uint8_t, 16> numbers) : m_numbers(numbers) {}
    const uint8_t* GetNumbers() override { return m_numbers.data(); }
    int GetTime() override { return 0; }
    int GetDate(CTime*, int) override { return 0; }
    int GetIssue() override { return 0; }
    std::array<uint8_t, 16> m_numbers;
};

class FakeDrawData : public IDrawData {
public:
    // Three-digit draws, oldest first.
    void SetDraws(const std::vector<std::array<int, 3>>& draws) {
        m_records.clear();
        m_records.reserve(draws.size());
        for (const auto& d : draws) {
            std::array<uint8_t, 16> n;
            n.fill(0xFF);
            for (int i = 0; i < 3; ++i)
                n[size_t(i)] = uint8_t(d[size_t(i)]);
            m_records.emplace_back(n);
        }
    }
    int GetDrawCount(int) override { return int(m_records.size()); }
    IDrawRecord* GetDraw(int index, int) override {
        if (index == -2)
            index = int(m_records.size()) - 1;
        return index >= 0 && index < int(m_records.size()) ? &m_records[size_t(index)] : nullptr;
    }
    int GetDrawValue(int, int) override { return -1; }
    const char* GetDrawText(int, int, int, int) override { return ""; }
    int GetLotteryId() override { return int(LOTTERY_FC3D); }
    int GetFamily(int) override { return m_family; }
    const LotteryDescription* GetLotteryInfo() override { return nullptr; }
    const char* GetName(int) override { return ""; }
    const void* GetPlayType(int* id, char*) override { if (id) *id = 0; return nullptr; }
    const void* GetAnalysisMode(int* id, char*) override { if (id) *id = 0; return nullptr; }
    int GetCodeType() override { return 0; }
    int GetNumberCount(int) override { return m_numberCount; }
    int GetMinNumber(int) override { return 0; }
    int GetMaxNumber(int) override { return 9; }
    unsigned GetIssueFormat() override { return 0; }
    int GetNextIssue(int) override { return 0; }
    void SetCodeType(int) override {}
    void SetPlayType(const void*) override {}
    void SetAnalysisMode(const void*) override {}
    void Reload(unsigned) override {}
    IDrawRecord* GetSpecialDraw(int) override { return nullptr; }
    IDrawRecord* GetForecastRow() override { return nullptr; }
    void SetForecastRow(const uint8_t*) override {}
    int GetDrawAttribute(unsigned, int, int, const uint8_t*) override { return -1; }
    int GetAttributeSkip(unsigned, unsigned, int, const uint8_t*) override { return -1; }

    std::vector<FakeDrawRecord> m_records;
    int m_family = int(FAMILY_DIGIT);
    int m_numberCount = 3;
};

class FakeConfig : public IConfig {
public:
    int QueryInterface(void** out) override { *out = this; return 1; }
    void GetKey(ComponentKey* out) override { *out = ConfigComponentKey(); }
    int Initialize(IZovMain*, const char*) override { return 1; }
    int Save() override { return 1; }
    int OpenLottery(DWORD, DWORD, int) override { return 1; }
    int Import(const char*) override { return 0; }
    int Export(const char*) override { return 0; }
    const char* GetPath(int) override { return nullptr; }
    int GetValue(int, void*, int) override { return 0; }
    int SetValue(int, int, const void*) override { return 1; }
    int GetSystemValue(int, void*, int) override { return 0; }
    int IsFlagSet(int) override { return 0; }
    void SetFlag(int, int) override {}
    int GetFamilyConfigBase() override { return 0; }
    int GetInstallName(char* out) override { if (out) *out = 0; return 0; }
    int GetVersion(char*, char*) override { return 0; }
    int GetUpdateDate(char*) override { return 0; }
    const char* GetPickingName() override { return nullptr; }
    int GetVariantFlags() override { return 0; }
    int GetSoftwareType() override { return 0; }
    int GetInstallType() override { return 0; }
    int GetLotteryCount() override { return 0; }
    DWORD GetLotteryId(int) override { return 0; }
    int GetCurrentLottery() override { return 0; }
    void SetCurrentLottery(int) override {}
    int GetLotteryInfo(LotteryInfo*, int, int) override { return 0; }
    int SetLotteryInfo(const LotteryInfo*, int, int) override { return 0; }
    int GetLotterySelection(DWORD, LotterySelection*) override { return 0; }
    int SetLotterySelection(DWORD, const LotterySelection*) override { return 0; }
    int GetLotteryValue(void*, int) override { return 0; }
    int SetLotteryValue(const void*, int) override { return 0; }
    int GetFamilyRecord(int, void*, int, int) override { return 0; }
    int SetFamilyRecord(const void*, int) override { return 0; }
    int GetCatalogueCount() override { return int(m_entries.size()); }
    ConditionDescriptor* FindCatalogueEntry(int fcid, int index) override {
        if (index >= 0)
            return index < int(m_entries.size()) ? m_entries[size_t(index)] : nullptr;
        for (ConditionDescriptor* d : m_entries)
            if (d->fcid == (fcid & 0xFFFF))
                return d;
        return nullptr;
    }
    ConditionItemDescriptor* FindCatalogueItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                               ConditionDescriptor** descriptor) override {
        ConditionDescriptor* d = FindCatalogueEntry(fcid, -1);
        for (int g = 0; d && g < d->groupCount; ++g)
            for (int i = 0; i < d->groups[g].itemCount; ++i)
                if (d->groups[g].items[i].id == (itemId & 0xFFFF)) {
                    if (group)
                        *group = &d->groups[g];
                    if (descriptor)
                        *descriptor = d;
                    return &d->groups[g].items[i];
                }
        return nullptr;
    }

    std::vector<ConditionDescriptor*> m_entries;
};

// A host that hands out the doubles and records which services were asked for.
class FakeHost : public IZovMain {
public:
    void* GetInterface(int service) override {
        m_asked.push_back(service);
        switch (service) {
        case HOST_SVC_CONFIG: return &m_config;
        case HOST_SVC_DRAWDATA: return &m_drawData;
        case HOST_SVC_PARSE_MAIN: return &m_parseMain;
        case HOST_SVC_PARSE_ALT: return &m_parseAlt;
        default: return nullptr;
        }
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override { *out = nullptr; return 0; }
    int ReleaseInstance(void** object) override { if (object) *object = nullptr; return 0; }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }

    FakeConfig m_config;
    FakeDrawData m_drawData;
    FakeParse m_parseMain;
    FakeParse m_parseAlt;
    std::vector<int> m_asked;
};

}  // namespace condfake
