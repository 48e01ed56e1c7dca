#pragma once
#include "conditions/three/TabbedConditionDlg.h"

class CSumValuePage;

// Settings dialog of the sum condition (resource 7139): tab 和值 (page 7202: items 1-10, the
// zone items 4-9 in their records) and tab 合值 (page 7203: items 257-262).
class CCnt3DSumDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 7139 };
    explicit CCnt3DSumDlg(CWnd* parent = nullptr);

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    // Rows of items 1-3, 10 and 257-262; the zone items live in the 和值 page's records.
    CConditionPage* Route(int subId, int* row) const override;

private:
    CSumValuePage* Values() const;
};
