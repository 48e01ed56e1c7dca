#pragma once
#include "conditions/ball1/BallListDlg.h"
#include "conditions/ball1/CntSSSpace.h"
#include "conditions/three/TabbedConditionDlg.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseRadioButton.h"

// Page "邻位间距" (3009): the position, five input rows and the list of single-gap tests.
class CCntSSSpacePage : public CConditionPage, protected CBallListRows::Client {
public:
    enum : UINT { IDD = 3009, IDC_POSITION = 3053 };
    CCntSSSpacePage();
    CBallListRows& List() { return m_list; }
    void ResetControls() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FillColumns(ListFltRow* row) override;
    int BuildItems(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;
    CBaseSubData* NewItem() override { return new CSpaceItemData; }
    bool HasKeepCell(const CBaseSubData* item) const override;

private:
    CBallListRows m_list;
    CBaseComboBox m_position;
};

// Page "其它邻位间距" (3010): rows 257-261 and the 任意间距 row (262) with its counts and the
// count-once choice.
class CCntSSSpaceOtherPage : public CConditionPage {
public:
    enum : UINT {
        IDD = 3010,
        IDC_ANY_ROW = 3090,
        IDC_ANY_GAPS = 3086,
        IDC_ANY_KEEP = 3087,
        IDC_ANY_EXCLUDE = 3088,
        IDC_ANY_TOLERANCE = 3089,
        IDC_ANY_COUNTS = 3186,
        IDC_ONCE = 3092,
        IDC_MANY = 3093
    };
    CCntSSSpaceOtherPage();
    void ResetControls() override;
    void UpdateControls() override;
    void ShowAny(const BYTE* data, DWORD length);
    int AnyState(int* keep, int* inTolerance);
    // The 任意间距 record from the row.
    int AnyData(BYTE** data);
    // While the row is ticked: false when its gap or count text does not parse, with the parser's
    // message and the edit holding the text.
    bool AnyTextsParse(CString* error, CWnd** edit);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CBaseEdit m_counts;
    CBaseRadioButton m_once, m_many;
};

// The settings dialog of the adjacent-gap condition.
class CCntSSSpaceDlg : public CTabbedConditionDlg {
public:
    enum { IDD = 3007 };
    CCntSSSpaceDlg();
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    // A ticked 任意间距 row whose texts do not parse is refused before the items are collected.
    void OnOK() override;
    CCntSSSpacePage* Gaps() const { return static_cast<CCntSSSpacePage*>(Page(0)); }
    CCntSSSpaceOtherPage* Others() const { return static_cast<CCntSSSpaceOtherPage*>(Page(1)); }

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    CConditionPage* Route(int subId, int* row) const override;

private:
    int m_shown = 0;
};
