#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog "按位条件设置": one page "第n位" per position of the open lottery (N read
// when the dialog is made), eleven item rows each.
class CCntP5BitDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 4000, IDC_PAGES = 5507, IDC_INCLUDE = 4367, IDC_CHOOSE = 4649 };
    CCntP5BitDlg();
    // The page template (4118) and the rows of the page of position page + 1.
    static const DialogTemplate& PageTemplate();
    static std::vector<ItemRow> PageRows(int page);

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    // The level-tolerance edit opens no pad here.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int m_n;
};
