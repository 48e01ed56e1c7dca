#pragma once
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/Time.h"
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace doubles {

// One draw. Its time and date are the fixed values unless m_fromWhen, then read from m_when
// (and only then handed out as a CTime).
struct DrawDouble : IDrawRecord {
    DrawDouble() = default;
    explicit DrawDouble(const std::array<uint8_t, 16>& numbers) : m_numbers(numbers) {}

    const uint8_t* GetNumbers() override { return m_numbers.data(); }
    int GetTime() override { return m_fromWhen ? m_when.GetHour() * 100 + m_when.GetMinute() : m_time; }
    int GetDate(CTime* out, int) override {
        if (out && m_fromWhen)
            *out = m_when;
        return m_fromWhen ? (m_when.GetYear() * 100 + m_when.GetMonth()) * 100 + m_when.GetDay() : m_date;
    }
    int GetIssue() override { return m_issue; }

    int m_issue = 0;
    CTime m_when;
    std::array<uint8_t, 16> m_numbers{};
    std::string m_text;
    int m_time = 0;
    int m_date = 0;
    bool m_fromWhen = false;
};

// Draw data of a given history, oldest first, and a lottery described by plain values: three
// digits 0-9 unless a test says otherwise.
class DrawDataDouble : public IDrawData {
public:
    // Three-digit draws; the unused positions hold 0xFF.
    void SetDraws(const std::vector<std::array<int, 3>>& draws) {
        m_records.clear();
        for (const auto& d : draws) {
            std::array<uint8_t, 16> n;
            n.fill(0xFF);
            for (size_t i = 0; i < 3; ++i)
                n[i] = uint8_t(d[i]);
            AddNumbers(n);
        }
    }
    void AddNumbers(const std::array<uint8_t, 16>& numbers) { m_records.emplace_back(numbers); }
    // A draw whose time and date come from when.
    void AddDraw(int issue, const CTime& when, std::string text, std::array<uint8_t, 16> numbers = {}) {
        DrawDouble& d = m_records.emplace_back(numbers);
        d.m_issue = issue;
        d.m_when = when;
        d.m_text = std::move(text);
        d.m_fromWhen = true;
    }
    // view 1 holds every draw; view 0 the first m_analysisCount of them (all when -1).
    int Count(int view) const {
        int all = int(m_records.size());
        return view == 0 && m_analysisCount >= 0 ? std::min(m_analysisCount, all) : all;
    }

    int GetDrawCount(int view) override { return Count(view); }
    // -2 is the latest draw.
    IDrawRecord* GetDraw(int index, int view) override {
        if (index == -2)
            index = Count(view) - 1;
        return index >= 0 && index < Count(view) ? &m_records[size_t(index)] : nullptr;
    }
    int GetDrawValue(int, int) override { return -1; }
    const char* GetDrawText(int index, int, int, int) override {
        return index >= 0 && index < int(m_records.size()) ? m_records[size_t(index)].m_text.c_str() : "";
    }
    int GetLotteryId() override { return int(m_lotteryId); }
    int GetFamily(int) override { return m_family; }
    const LotteryDescription* GetLotteryInfo() override { return m_withInfo ? &m_info : nullptr; }
    const char* GetName(int) override { return m_name.c_str(); }
    // The entry of a chosen play type or analysis mode (id not 0), else none.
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
    // Kind 2 is the test-only draw.
    IDrawRecord* GetSpecialDraw(int kind) override {
        return kind == 2 && m_hasTestDraw ? &m_testDraw : nullptr;
    }
    IDrawRecord* GetForecastRow() override { return nullptr; }
    void SetForecastRow(const uint8_t*) override {}
    // The omission requests: m_drawAttribute's answer, -1 without one.
    int GetDrawAttribute(unsigned code, int param, int index, const uint8_t* numbers) override {
        return m_drawAttribute ? m_drawAttribute(code, param, index, numbers) : -1;
    }
    std::function<int(unsigned, int, int, const uint8_t*)> m_drawAttribute;
    // The state requests of the three-state conditions: m_attributeSkip's answer, -1 without one.
    int GetAttributeSkip(unsigned code, unsigned param, int index, const uint8_t* numbers) override {
        return m_attributeSkip ? m_attributeSkip(code, param, index, numbers) : -1;
    }
    std::function<int(unsigned, unsigned, int, const uint8_t*)> m_attributeSkip;

    std::vector<DrawDouble> m_records;
    DrawDouble m_testDraw;
    bool m_hasTestDraw = false;
    int m_analysisCount = -1;
    std::string m_name;
    LotteryDescription m_info{};
    bool m_withInfo = true;
    uint32_t m_lotteryId = LOTTERY_FC3D;
    int m_family = int(FAMILY_DIGIT);
    int m_codeType = 0;
    int m_playType = 0;
    int m_analysisMode = 0;
    BYTE m_playEntry[46] = {};
    int m_numberCount = 3;
    int m_min = 0;
    int m_max = 9;
    unsigned m_issueFormat = 0;
    int m_nextIssue = 0;
};

} // namespace doubles
