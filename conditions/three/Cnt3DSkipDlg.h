#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of both omission conditions (resource 7189): 遗漏 (items 1-5), the three
// 遗漏尾 pages (0x101-0x307), 排列 (0x401-0x403), 和值 (0x501-0x503) and 合值 (0x601-0x607).
class CCnt3DSkipDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7189 };
    // group: the group-selection condition (its caption).
    explicit CCnt3DSkipDlg(bool group, CWnd* parent = nullptr);

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;

protected:
    void ResetControls() override;
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    bool m_group;
};
