#pragma once
#include "tools/smart/SmartMethod.h"

// 魔数: each of the last N draws gives six magic values, three pair sums mod 10 (蓝区 columns
// M0-M2) and three pair differences (红区 M3-M5); numbers are read off the N x 6 table along
// fixed three-cell shapes whose kinds the level chooses and whose zones the three boxes allow.
class CMagicMethod final : public CSmartMethod {
public:
    struct Row {
        unsigned issue, number, m[6];
    };
    int GetMinDraws() override { return m_settings.magicPeriods; }
    int IsSingle() override { return m_settings.magicSingle; }
    int IsOverwrite() override { return m_settings.magicOverwrite; }
    void GetName(CString* out) override { *out = "魔数选号"; }
    void Analyze(std::vector<unsigned>& result, int drawIndex) override;
    void SelectNumbers(BYTE* table, int drawIndex) override;
    void FillStatGrid(IZovGridCtrl* grid, int drawIndex) override;

    const std::vector<Row>& Table() const { return m_rows; }

private:
    std::vector<Row> m_rows; // oldest first
};
