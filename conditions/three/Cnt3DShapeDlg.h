#pragma once
#include "conditions/three/TabbedConditionDlg.h"

// Settings dialog of the shape condition (resource 7187): tabs 类型 (257-259), 形态 (1-3) and
// 斜连 (513-516), one row of value boxes per item.
class CCnt3DShapeDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7187 };
    explicit CCnt3DShapeDlg(CWnd* parent = nullptr);

    // An older 等差形 item (format 1) shows its bytes 0-4 in "0"-"4" and leaves "N" alone.
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    // Format 2 for ids 3 and 257-259.
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;
};
