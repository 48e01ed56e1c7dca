#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the remainder condition: a page per divisor (4, 5, 6), four typed rows each
// (number, tail, sum, span); item id = page * 256 + row.
class CCntSZRemDlg : public CTabbedConditionDlg {
public:
    CCntSZRemDlg();
    static const DialogTemplate& Template();
    static const DialogTemplate& PageTemplate(int page);
    static std::vector<ItemRow> PageRows(int page);

    int GetSubState(int subId, int* keep, int* inTolerance) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
};
