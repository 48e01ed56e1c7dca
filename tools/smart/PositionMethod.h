#pragma once
#include "tools/smart/SmartMethod.h"

// 单选定位: digit values in four classes (small even, small odd, big even, big odd), counted per
// position over the last N draws for the digit, its sum with the previous draw's digit and their
// difference; per position the classes whose arrival would change the count shape are chosen.
class CPositionMethod final : public CSmartMethod {
public:
    int GetMinDraws() override { return m_settings.positionPeriods; }
    int IsSingle() override { return m_settings.positionSingle; }
    int IsOverwrite() override { return m_settings.positionOverwrite; }
    void GetName(CString* out) override { *out = "单选定位"; }
    void Analyze(std::vector<unsigned>& result, int drawIndex) override;
    void SelectNumbers(BYTE* table, int drawIndex) override;
    void FillStatGrid(IZovGridCtrl* grid, int drawIndex) override;

    static int ClassOf(int value);
    const std::vector<unsigned>& Changes() const { return m_changes; }

private:
    std::vector<unsigned> m_classes; // N rows of 9, oldest first
    std::vector<unsigned> m_counts, m_changes, m_result;
    std::vector<int> m_issues, m_numbers;
};
