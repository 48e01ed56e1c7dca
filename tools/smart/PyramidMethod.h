#pragma once
#include "tools/smart/SmartMethod.h"

// 金字塔: the ten digits ranked by how often they came in the last N draws, laid out as a
// pyramid of 1, 2, 3 and 4 digits, read along six fixed paths, for four tie-break orders.
class CPyramidMethod final : public CSmartMethod {
public:
    struct DigitRecord {
        int digit, count, seen;
    };
    int GetMinDraws() override { return m_settings.pyramidPeriods; }
    int IsSingle() override { return m_settings.pyramidSingle; }
    int IsOverwrite() override { return m_settings.pyramidOverwrite; }
    void GetName(CString* out) override { *out = "金字塔选号"; }
    void Analyze(std::vector<unsigned>& result, int drawIndex) override;
    void SelectNumbers(BYTE* table, int drawIndex) override;

    const DigitRecord* Records() const { return m_digits; }

private:
    DigitRecord m_digits[10] = {};
};
