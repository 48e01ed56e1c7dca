#pragma once
#include "conditions/three/ConditionPage.h"
#include "conditions/three/TabbedConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include <memory>
#include <vector>

class CPatternSet;

// The 胆码 page (4105): digit groups typed into 4572 become pattern sets, rows of its list window.
class CCntP5GallListPage : public CConditionPage {
public:
    enum : UINT {
        IDD = 4105,
        IDC_TEXT = 4572,
        IDC_ONE_LINE = 4676,
        IDC_SPLIT = 4677,
        IDC_ONCE = 5950,
        IDC_MANY = 5951,
        IDC_KEEP = 6000,
        IDC_EXCLUDE = 6001,
        IDC_TOLERANCE = 4413,
        IDC_LIST = 61441,
        CFG_REPEAT = 1103,
        CFG_LINES = 1104,
    };
    CCntP5GallListPage();
    ~CCntP5GallListPage() override;
    static const DialogTemplate& Template();

    void ResetControls() override;
    CListFltWnd& List() { return m_list; }
    // The sets the edit makes (modify: the first accepted only), appended to items; their count.
    int BuildPatternSets(CPtrArray* items, bool modify);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    void ShowSet(const CPatternSet* set);
    void InputChanged();
    void OnInputHelper();

    CListFltWnd m_list;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    bool m_created = false;
};

// The 胆合跨 page (4051): items 257-261.
class CCntP5GallSumSpanPage : public CConditionPage {
public:
    enum : UINT { IDD = 4051 };
    CCntP5GallSumSpanPage();
    static const DialogTemplate& Template();
};

// Settings dialog 4022 "胆码条件设置": tab 5507 with the 胆码 and 胆合跨 pages; every list row
// is one instance of item 1.
class CCntP5GallDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 4022, IDC_TAB = 5507, IDC_LEVEL_BOX = 4413, IDC_LEVEL_EDIT = 4547 };
    CCntP5GallDlg();
    static const DialogTemplate& Template();

    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int) override { return nullptr; }
    CCntP5GallListPage* ListPage() const { return static_cast<CCntP5GallListPage*>(Page(0)); }

protected:
    void ResetControls() override;
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    bool m_laidOut = false;
};
