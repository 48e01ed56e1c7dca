#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// The 数字个数 page: the occurrences of each digit (items 1-10).
class CCntP5NumberCountPage : public CConditionPage {
public:
    enum : UINT { IDD = 4122 };
    CCntP5NumberCountPage();
    static const DialogTemplate& Template();
};

// The 相同数字 page: the largest occurrence (257), the repeat patterns (258) and the digits
// occurring k times (259-264); rows of k above N are hidden.
class CCntP5NumberSamePage : public CConditionPage {
public:
    enum : UINT { IDD = 4123 };
    CCntP5NumberSamePage();
    static const DialogTemplate& Template();

protected:
    BOOL OnInitDialog() override;
};

// Settings dialog "数字条件设置": tab 5507 with the two pages.
class CCntP5NumberDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 4119, IDC_PAGES = 5507 };
    CCntP5NumberDlg();

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
};
