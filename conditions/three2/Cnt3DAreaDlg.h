#pragma once
#include "conditions/three/TabbedConditionDlg.h"

class CAreaListPage;

// Settings dialog of the zone condition (dialog 8334): the split pages 二分区 to 五分区 and the
// list pages 分区组号 (1025) and 分区组合 (1281), whose rows become one sub-condition each.
class CCnt3DAreaDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 8334, IDC_LEVEL_BOX = 1016, IDC_LEVEL_EDIT = 1017 };
    explicit CCnt3DAreaDlg(CWnd* parent = nullptr);

    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    // The list page of 1025 or 1281, else null.
    CAreaListPage* ListPage(int subId) const;

protected:
    BOOL OnInitDialog() override;
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    int m_shown[2] = {}; // stored list items shown so far, per list
};
