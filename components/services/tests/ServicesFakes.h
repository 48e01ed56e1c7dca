#pragma once
#include <algorithm>
#include <array>
#include <memory>
#include <cstring>
#include <string>
#include <vector>
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/Time.h"

// Doubles of the host and the two services the module reads: draw data of a few draws and a
// configuration that only answers folders.
namespace servicesfake {

struct FakeDraw {
    int issue = 0;
    CTime when;
    std::array<uint8_t, 16> numbers{};
    std::string text;
};

class FakeDrawRecord : public IDrawRecord {
public:
    explicit FakeDrawRecord(const FakeDraw* draw) : m_draw(draw) {}
    const uint8_t* GetNumbers() override { return m_draw->numbers.data(); }
    int GetTime() override { return m_draw->when.GetHour() * 100 + m_draw->when.GetMinute(); }
    int GetDate(CTime* out, int) override {
        if (out)
            *out = m_draw->when;
        return (m_draw->when.GetYear() * 100 + m_draw->when.GetMonth()) * 100 + m_draw->when.GetDay();
    }
    int GetIssue() override { return m_draw->issue; }
    const FakeDraw* m_draw;
};

class FakeDrawData : public IDrawData {
public:
    // view 1 holds every draw; view 0 the first analysisCount of them (all when -1).
    void AddDraw(int issue, const CTime& when, std::string text, std::array<uint8_t, 16> numbers = {}) {
        m_draws.push_back({issue, when, numbers, std::move(text)});
    }
    int Count(int view) const {
        int all = int(m_draws.size());
        return view == 0 && m_analysisCount >= 0 ? std::min(m_analysisCount, all) : all;
    }
    int GetDrawCount(int view) override { return Count(view); }
    IDrawRecord* GetDraw(int index, int view) override {
        if (index == -2)
            index = Count(view) - 1;
        if (index < 0 || index >= Count(view))
            return nullptr;
        m_records.assign(1, FakeDrawRecord(&m_draws[size_t(index)]));
        return &m_records[0];
    }
    int GetDrawValue(int, int) override { return -1; }
    const char* GetDrawText(int index, int, int, int) override {
        m_text = index >= 0 && index < int(m_draws.size()) ? m_draws[size_t(index)].text : "";
        return m_text.c_str();
    }
    int GetLotteryId() override { return int(m_lotteryId); }
    int GetFamily(int) override { return m_family; }
    const LotteryDescription* GetLotteryInfo() override { return &m_desc; }
    const char* GetName(int) override { return m_name.c_str(); }
    const void* GetPlayType(int* id, char*) override {
        if (id)
            *id = m_playType;
        return m_playType ? m_playEntry : nullptr;
    }
    const void* GetAnalysisMode(int* id, char*) override {
        if (id)
            *id = m_analysisMode;
        return m_analysisMode ? m_playEntry : nullptr;
    }
    int GetCodeType() override { return m_codeType; }
    int GetNumberCount(int) override { return m_numberCount; }
    int GetMinNumber(int) override { return m_min; }
    int GetMaxNumber(int) override { return m_max; }
    unsigned GetIssueFormat() override { return m_issueFormat; }
    int GetNextIssue(int) override { return m_nextIssue; }
    void SetCodeType(int) override {}
    void SetPlayType(const void*) override {}
    void SetAnalysisMode(const void*) override {}
    void Reload(unsigned) override {}
    IDrawRecord* GetSpecialDraw(int kind) override {
        if (kind != 2 || !m_hasTestDraw)
            return nullptr;
        m_special = std::make_unique<FakeDrawRecord>(&m_testDraw);
        return m_special.get();
    }
    IDrawRecord* GetForecastRow() override { return nullptr; }
    void SetForecastRow(const uint8_t*) override {}
    int GetDrawAttribute(unsigned, int, int, const uint8_t*) override { return -1; }
    int GetAttributeSkip(unsigned, unsigned, int, const uint8_t*) override { return -1; }

    std::vector<FakeDraw> m_draws;
    std::vector<FakeDrawRecord> m_records;
    std::unique_ptr<FakeDrawRecord> m_special;
    FakeDraw m_testDraw;
    bool m_hasTestDraw = false;
    int m_analysisCount = -1;
    std::string m_text;
    std::string m_name = "福彩3D";
    LotteryDescription m_desc{};
    uint32_t m_lotteryId = LOTTERY_FC3D;
    int m_family = int(FAMILY_DIGIT);
    int m_codeType = 0;
    int m_playType = 0;
    int m_analysisMode = 0;
    BYTE m_playEntry[46] = {};
    int m_numberCount = 3;
    int m_min = 0;
    int m_max = 9;
    unsigned m_issueFormat = 7u << 16;
    int m_nextIssue = 0;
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
    const char* GetPath(int kind) override {
        if (kind == CFG_PATH_CONFIG)
            return m_configFolder.c_str();
        if (kind == CFG_PATH_TEMP)
            return m_tempFolder.c_str();
        return nullptr;
    }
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
    int GetCatalogueCount() override { return 0; }
    ConditionDescriptor* FindCatalogueEntry(int, int) override { return nullptr; }
    ConditionItemDescriptor* FindCatalogueItem(int, int, ConditionGroupDescriptor**, ConditionDescriptor**) override {
        return nullptr;
    }

    std::string m_configFolder;  // system paths ending in '\'
    std::string m_tempFolder;
};

class FakeHost : public IZovMain {
public:
    void* GetInterface(int service) override {
        m_asked.push_back(service);
        switch (service) {
        case HOST_SVC_CONFIG: return &m_config;
        case HOST_SVC_DRAWDATA: return &m_drawData;
        case HOST_SVC_PUBFUNC: return m_pubFunc;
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
    void* m_pubFunc = nullptr;
    std::vector<int> m_asked;
};

}  // namespace servicesfake
