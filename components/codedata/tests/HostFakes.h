#pragma once
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include <cstring>

// The draw data of a double-colour-ball lottery: 6 of 33 and 1 of 16.
class FakeDrawData final : public IDrawData {
public:
    LotteryDescription info{};
    const void* playType = nullptr;
    int codeType = 0;
    FakeDrawData() {
        info.id = LOTTERY_SSQ;
        info.groupCount = 2;
        info.groups[0].count = 6;
        info.groups[0].lowest = 1;
        info.groups[0].highest = 33;
        info.groups[1].count = 1;
        info.groups[1].lowest = 1;
        info.groups[1].highest = 16;
    }
    int GetDrawCount(int) override { return 0; }
    IDrawRecord* GetDraw(int, int) override { return nullptr; }
    int GetDrawValue(int, int) override { return -1; }
    const char* GetDrawText(int, int, int, int) override { return ""; }
    int GetLotteryId() override { return int(info.id); }
    int GetFamily(int) override { return FAMILY_BALL; }
    const LotteryDescription* GetLotteryInfo() override { return &info; }
    const char* GetName(int) override { return ""; }
    const void* GetPlayType(int*, char*) override { return playType; }
    const void* GetAnalysisMode(int*, char*) override { return nullptr; }
    int GetCodeType() override { return codeType; }
    int GetNumberCount(int) override { return 6; }
    int GetMinNumber(int) override { return 1; }
    int GetMaxNumber(int) override { return 33; }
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
};

// A configuration that answers only the CodeFormat records.
class FakeConfig final : public IConfig {
public:
    CodeFormat text{}, editor{};
    FakeConfig() {
        text.family = editor.family = FAMILY_BALL;
        std::strcpy(text.recordSeparator, ",");
        std::strcpy(text.numberSeparator, " ");
        std::strcpy(text.extraSeparator, "+");
        std::strcpy(editor.recordSeparator, "\r\n");
        std::strcpy(editor.numberSeparator, ",");
        std::strcpy(editor.extraSeparator, " | ");
    }
    int GetFamilyRecord(int family, void* out31, int id, int) override {
        if (family != FAMILY_BALL || (id != 220 && id != 221))
            return 0;
        std::memcpy(out31, id == 220 ? &text : &editor, sizeof(CodeFormat));
        return 1;
    }
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConfigComponentKey(); }
    int Initialize(IZovMain*, const char*) override { return 1; }
    int Save() override { return 1; }
    int OpenLottery(DWORD, DWORD, int) override { return 1; }
    int Import(const char*) override { return 0; }
    int Export(const char*) override { return 0; }
    const char* GetPath(int) override { return ""; }
    int GetValue(int, void*, int) override { return 0; }
    int SetValue(int, int, const void*) override { return 0; }
    int GetSystemValue(int, void*, int) override { return 0; }
    int IsFlagSet(int) override { return 0; }
    void SetFlag(int, int) override {}
    int GetFamilyConfigBase() override { return 0; }
    int GetInstallName(char*) override { return 0; }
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
    int SetFamilyRecord(const void*, int) override { return 0; }
    int GetCatalogueCount() override { return 0; }
    ConditionDescriptor* FindCatalogueEntry(int, int) override { return nullptr; }
    ConditionItemDescriptor* FindCatalogueItem(int, int, ConditionGroupDescriptor**,
                                               ConditionDescriptor**) override {
        return nullptr;
    }
};

// A host that hands out the two services a number set asks for.
class FakeHost final : public IZovMain {
public:
    FakeDrawData draws;
    FakeConfig config;
    void* GetInterface(int service) override {
        if (service == HOST_SVC_DRAWDATA)
            return static_cast<IDrawData*>(&draws);
        if (service == HOST_SVC_CONFIG)
            return static_cast<IConfig*>(&config);
        return nullptr;
    }
    HWND GetWindow(int) override { return nullptr; }
    intptr_t RunCommand(const char*, intptr_t) override { return 0; }
    int CreateInstance(const ComponentKey*, void** out) override {
        *out = nullptr;
        return 0;
    }
    int ReleaseInstance(void**) override { return 0; }
    void BeginLotteryChange() override {}
    void EndLotteryChange() override {}
    void NotifyDataChanged() override {}
    void NotifySettingsChanged() override {}
    int IsChartRunning() override { return 0; }
};
