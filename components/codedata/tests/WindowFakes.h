#pragma once
#include "components/codedata/tests/HostFakes.h"
#include "platform/Dialog.h"
#include <cstdio>
#include <string>
#include <vector>

// A lottery with a short draw history: a double-colour ball (6 of 33 + 1 of 16) or three digits.
class HistoryDrawData final : public IDrawData {
public:
    struct Draw final : IDrawRecord {
        uint8_t numbers[16];
        int issue = 0;
        std::string text;
        const uint8_t* GetNumbers() override { return numbers; }
        int GetTime() override { return 2115; }
        int GetDate(CTime*, int) override { return 20240101; }
        int GetIssue() override { return issue; }
    };
    LotteryDescription info{};
    std::vector<Draw> draws;

    static HistoryDrawData* Balls() {
        auto* d = new HistoryDrawData;
        d->info.id = LOTTERY_SSQ;
        d->info.groupCount = 2;
        d->info.groups[0] = {};
        d->info.groups[0].count = 6;
        d->info.groups[0].lowest = 1;
        d->info.groups[0].highest = 33;
        d->info.groups[1].count = 1;
        d->info.groups[1].lowest = 1;
        d->info.groups[1].highest = 16;
        d->info.issueDigits = 7;
        return d;
    }
    static HistoryDrawData* ThreeDigits() {
        auto* d = new HistoryDrawData;
        d->info.groupCount = 1;
        d->info.groups[0].count = 3;
        d->info.groups[0].lowest = 0;
        d->info.groups[0].highest = 9;
        d->info.issueDigits = 7;
        return d;
    }
    void AddDraw(int issue, std::vector<uint8_t> numbers) {
        Draw d;
        std::fill(std::begin(d.numbers), std::end(d.numbers), 0xFF);
        std::copy(numbers.begin(), numbers.end(), d.numbers);
        d.issue = issue;
        const bool balls = info.groups[0].highest > 9;
        for (size_t i = 0; i < numbers.size(); ++i) {
            char part[8];
            std::snprintf(part, sizeof part, balls ? "%02d" : "%d", numbers[i]);
            if (i)
                d.text += i == size_t(info.groups[0].count) ? "+" : (balls ? " " : "");
            d.text += part;
        }
        draws.push_back(d);
    }
    bool IsBalls() const { return info.groups[0].highest > 9; }

    int GetDrawCount(int) override { return int(draws.size()); }
    IDrawRecord* GetDraw(int index, int) override {
        return index >= 0 && index < int(draws.size()) ? &draws[size_t(index)] : nullptr;
    }
    int GetDrawValue(int, int) override { return -1; }
    const char* GetDrawText(int index, int, int, int) override {
        return index >= 0 && index < int(draws.size()) ? draws[size_t(index)].text.c_str() : "";
    }
    int GetLotteryId() override { return int(info.id); }
    int GetFamily(int) override { return IsBalls() ? FAMILY_BALL : FAMILY_DIGIT; }
    const LotteryDescription* GetLotteryInfo() override { return &info; }
    const char* GetName(int) override { return ""; }
    const void* GetPlayType(int*, char*) override { return nullptr; }
    const void* GetAnalysisMode(int*, char*) override { return nullptr; }
    int GetCodeType() override { return 0; }
    int GetNumberCount(int) override { return info.groups[0].count; }
    int GetMinNumber(int) override { return info.groups[0].lowest; }
    int GetMaxNumber(int) override { return info.groups[0].highest; }
    unsigned GetIssueFormat() override { return unsigned(info.issueDigits) << 16; }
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

// A host serving that history and the CodeFormat records.
class HistoryHost final : public IZovMain {
public:
    explicit HistoryHost(HistoryDrawData* draws) : draws_(draws) {}
    ~HistoryHost() { delete draws_; }
    HistoryDrawData& Draws() { return *draws_; }
    FakeConfig config;
    void* GetInterface(int service) override {
        if (service == HOST_SVC_DRAWDATA)
            return static_cast<IDrawData*>(draws_);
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

private:
    HistoryDrawData* draws_;
};

// A top-level window standing in for the filter window: it keeps the notices it receives.
class NoticeParent : public CDialog {
public:
    NoticeParent() {
        tpl = {9001, "缩水", 0, 0, 520, 300, WS_POPUP | WS_CAPTION, 0, nullptr, 0, {}};
        CreateIndirect(&tpl);
        ShowWindow(SW_SHOW);
    }
    ~NoticeParent() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == 1056)
            notices.push_back(int(wParam));
        return CDialog::WindowProc(message, wParam, lParam);
    }
    DialogTemplate tpl;
    std::vector<int> notices;
};
