/*
 * Declares the page class shared by the five remainder sub-conditions and the tabbed dialog that
 * holds one page of each. The sub-condition id given to a page's constructor selects its controls,
 * its input and the type of row it makes.
 */
#pragma once
#include "conditions/ball2/Ball2ListPage.h"

// A page of the remainder dialog: the rows of one sub-condition (1 余数 to 5 其它余数).
class CRemainderPage : public ball2::CListPage {
public:
    // Some ids occur twice: 9231 is the gap box on page 4 and the box for remainder 5 on page 1.
    // This works because each page is a window of its own, so an id must be read together with
    // m_subId.
    enum : UINT {
        IDC_TYPE = 9212,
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
    static const ball2::NumberButtons& Divisors();        // 9214-9221: 4 to 11
    static const ball2::NumberButtons& RemainderBoxes();  // 9226-9236: 0 to 10 (id 1)
    static const ball2::NumberButtons& RemainderRadios(); // 9222, 9239-9248: 0 to 10 (id 2)
    explicit CRemainderPage(int subId);

    void Update() override;
    int Build(CPtrArray* items, bool modify) override;
    void ShowItem(CBaseSubData* item) override;
    void ResetInput() override;

protected:
    void SkinControls() override;
    bool PadFor(UINT edit, ball2::PadSpec* spec) override;
    // Page 4 has two edits, of which the gap edit is reported.
    UINT InputEdit() const override { return m_subId == 4 ? IDC_GAP_EDIT : IDC_EDIT; }
    CBaseSubData* NewRow() const override;
    void Flags(CBaseSubData* item, int** enabled, int** keep, int** tolerance) const override;
};

// Settings dialog of the remainder condition: five list pages on tab control 9247.
class CCntSSRemainderDlg : public ball2::CListTabDlg {
public:
    enum : UINT { IDD = 8348 };
    CCntSSRemainderDlg();
    // The cast holds because MakePages creates every page as a CRemainderPage.
    CRemainderPage* RemainderPage(int subId) const { return static_cast<CRemainderPage*>(PageOf(subId)); }

protected:
    void MakePages(std::vector<std::unique_ptr<CDialog>>* pages, std::vector<CString>* titles) override;
};
