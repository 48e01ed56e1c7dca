#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the sorted-order condition (dialog 8322): the pages 按位 (8321), 位和
// (8326), 位合 (8325) and 位差 (8324), one typed row per item.
class CCnt3DArrangeDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 8322, IDC_LEVEL_BOX = 1016, IDC_LEVEL_EDIT = 1017 };
    explicit CCnt3DArrangeDlg(CWnd* parent = nullptr);

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
};
