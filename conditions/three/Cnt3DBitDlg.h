#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the by-position condition (resource 7127): one page per position on the
// tabs 百位, 十位 and 个位; item id = position * 256 + attribute picks page and row.
class CCnt3DBitDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7127 };
    explicit CCnt3DBitDlg(CWnd* parent = nullptr);

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages, std::vector<const char*>* titles) override;
};
