/*
 * Declares one page class for all three kinds of zone rule and the tab dialog that holds a page of
 * each. The sub-condition id given to the constructor decides which controls a page has and how
 * its records are filled.
 */
#pragma once
#include "conditions/ball2/Ball2ListPage.h"

// A page of the zone dialog: the rows of one sub-condition (1 分区号码个数, 2 分区断区个数,
// 3 连续分区断区个数).
class CZonePage : public ball2::CListPage {
public:
    // The gap and run rows stand on the same page, so each needs its own set of ids. Pages are
    // separate windows, which is why 9231 can be a tick box here and a number button on the first
    // page.
    enum : UINT {
        IDC_KEEP = 9201,
        IDC_EXCLUDE = 9200,
        IDC_TOLERANCE = 9092,
        IDC_EDIT = 9198,
        IDC_GAP_BOX = 9231,
        IDC_GAP_EDIT = 9255,
        IDC_GAP_KEEP = 9261,
        IDC_GAP_EXCLUDE = 9262,
        IDC_GAP_TOLERANCE = 9263,
        IDC_RUN_BOX = 9260,
        IDC_RUN_EDIT = 9039,
        IDC_RUN_KEEP = 9100,
        IDC_RUN_EXCLUDE = 9101,
        IDC_RUN_TOLERANCE = 9095,
    };
    static const ball2::NumberButtons& ZoneCounts();  // 9222, 9232-9239: 3 to 11
    static const ball2::NumberButtons& ZoneIndexes(); // 9231, 9240-9249: 1 to 11 (id 1)
    explicit CZonePage(int subId);

    void Update() override;
    int Build(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;

protected:
    void SkinControls() override;
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
    // The third page has two edits, and the gap edit stands for both here.
    UINT InputEdit() const override { return m_subId == 3 ? IDC_GAP_EDIT : IDC_EDIT; }
    CBaseSubData* NewRow() const override;
    void Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const override;
};

// Settings dialog of the zone condition: three list pages on tab control 9247.
class CCntSSAreaDlg : public ball2::CListTabDlg {
public:
    enum : UINT { IDD = 8334 };
    CCntSSAreaDlg();
    // The downcast holds because MakePages creates nothing but CZonePage objects.
    CZonePage* ZonePage(int subId) const { return static_cast<CZonePage*>(PageOf(subId)); }

protected:
    void MakePages(std::vector<std::unique_ptr<CDialog>>* pages, std::vector<CString>* titles) override;
};
