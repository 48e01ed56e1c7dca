#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the by-position condition (resource 7127): one page per position on the
// tabs 百位, 十位 and 个位; item id = position * 256 + attribute picks page and row.
class CCnt3DBitDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7127 };
    explicit CCnt3DBitDlg(CWnd* parent = nullptr);

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
};
