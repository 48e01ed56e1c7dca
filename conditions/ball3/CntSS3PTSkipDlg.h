#pragma once
#include "conditions/three/TabbedConditionDlg.h"
#include <string>

// The settings dialog of both omission conditions: a page per position (ids (k - 1) * 256 + m),
// 和值 (0x801-0x803) and 合值 (0x901-0x907).
class CCntSS3PTSkipDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 2003, IDC_TAB = 2004, IDC_LEVEL_BOX2 = 2001, IDC_LEVEL_EDIT2 = 2000 };
    CCntSS3PTSkipDlg();
    BOOL OnInitDialog() override;
    // Items of a position without a page read as not enabled.
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int Positions() const { return m_n; }

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    int m_n;
    std::vector<std::string> m_titles;
};
