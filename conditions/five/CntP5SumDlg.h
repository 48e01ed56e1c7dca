#pragma once
#include "conditions/three/SumZonePage.h"
#include "conditions/three/TabbedConditionDlg.h"

// The 和值 page: 奇偶 (1), 012路 (2), 振幅 (10), 和值 (11) and the zone schemes of 3 to 9 zones
// (items 3-9), one record per scheme.
class CCntP5SumPage : public CSumZonePage {
public:
    enum : UINT {
        IDD = 4048,
        IDC_SCHEME_TAB = 4683,
        IDC_SCHEME = 4684,
        IDC_AMPLITUDE = 5743,
        IDC_SUM = 4561
    };
    CCntP5SumPage();
    static const DialogTemplate& Template();
    static const SumZoneLayout kZones;
};

// The 合值 page: the tail's classes (257-261), the tail (262) and its distance (263).
class CCntP5SumTailPage : public CConditionPage {
public:
    enum : UINT { IDD = 4049 };
    CCntP5SumTailPage();
    static const DialogTemplate& Template();
};

// Settings dialog "和值条件设置": tab 5507 with the 和值 and 合值 pages.
class CCntP5SumDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 4024, IDC_PAGES = 5507 };
    CCntP5SumDlg();

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    CCntP5SumPage* Values() const;
};
