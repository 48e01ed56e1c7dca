#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the distance condition (resource 7141): tabs 距离 (items 1-6), 排列
// (257, 258 and 任意距离 259) and 最大最小 (513, 514).
class CCnt3DDistanceDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7141 };
    explicit CCnt3DDistanceDlg(CWnd* parent = nullptr);

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    // No control is focused for 任意距离.
    CWnd* GetSubText(int subId) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    // Every item has the row of its own id; 任意距离 (259) is shown and read as its record.
    CConditionPage* Route(int subId, int* row) const override;
};
