#pragma once
#include "conditions/five/CntP5SinSkip.h"
#include "conditions/three/TabbedConditionDlg.h"
#include "platform/Gdi.h"
#include <memory>
#include <vector>

// 排列 page: the ordered and sorted tail arrangements (0xA01, 0xA02) and the any-tail record
// (0xA03) with its count boxes 0 to n.
class CCntP5SinSkipArrPage : public CConditionPage {
public:
    enum : UINT {
        IDD = 4127,
        IDC_ANY = 5933,
        IDC_ANY_KEEP = 5935,
        IDC_ANY_EXCLUDE = 5934,
        IDC_ANY_TOLERANCE = 5936,
        IDC_ANY_DIGITS = 4493,
        IDC_ONCE = 5950,
        IDC_MANY = 5951
    };
    static constexpr UINT kCounts[8] = {5338, 5344, 5350, 5347, 5339, 5345, 5352, 5346};
    CCntP5SinSkipArrPage();
    static const DialogTemplate& Template();
    void ResetControls() override;
    void UpdateControls() override;
    void ShowAnyItem(const AnyTailRecord& r);
    // The record of the inputs; false when the digits do not parse or no count is chosen.
    bool GetAnyItem(AnyTailRecord* out);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CBitmap m_pictures[8];
};

// Settings dialog "单选遗漏条件设置" (4023): a page per position, then 排列, 和值 and 合值.
class CCntP5SinSkipDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 4023, IDC_PAGES = 5507, IDC_LEVEL_BOX = 4299, IDC_LEVEL_EDIT = 4300 };
    CCntP5SinSkipDlg();

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    int Positions() const { return m_n; }
    CCntP5SinSkipArrPage* ArrPage() const { return static_cast<CCntP5SinSkipArrPage*>(Page(m_n)); }

protected:
    void ResetControls() override;
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    int m_n;
    std::vector<std::string> m_titles;
};
