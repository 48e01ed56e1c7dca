/*
 * Declares a tabbed settings dialog for distance conditions and two of its page classes. The
 * dialog overrides the calls that show and read back a sub-condition by its id, and Route turns
 * such an id into a page plus a row number. Each page holds its own controls and moves values
 * between them and a distance record.
 */
#pragma once
#include "conditions/five/CntP5Distance.h"
#include "conditions/three/TabbedConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"

// 按位距离 page: the position, its distances, 保留/排除 and 容错 make rows of the list window,
// each a per-position item.
class CCntP5DistanceBitPage : public CConditionPage {
public:
    enum : UINT {
        IDD = 4053,
        IDC_POSITION = 4543,
        IDC_DISTANCES = 4546,
        IDC_KEEP = 4414,
        IDC_EXCLUDE = 4415,
        IDC_TOLERANCE = 4413,
        // Far from the other ids here, so the list's messages can't be mistaken for theirs, and
        // still within 16 bits.
        IDC_LIST = 0xF001
    };
    CCntP5DistanceBitPage();
    static const DialogTemplate& Template();
    void ResetControls() override;
    void ClearInput();
    CListFltWnd& List() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    bool BuildRecord(DistanceBitRecord* out);
    // Owns the controls; members are destroyed in reverse order, so m_list goes before these.
    std::vector<std::unique_ptr<CWnd>> m_controls;
    CListFltWnd m_list;
};

// 排列 page: the distance arrangement (0x201) and the any-distance record (0x202).
class CCntP5DistanceArrangePage : public CConditionPage {
public:
    enum : UINT {
        IDD = 4055,
        IDC_ANY = 5933,
        IDC_ANY_KEEP = 5935,
        IDC_ANY_EXCLUDE = 5934,
        IDC_ANY_TOLERANCE = 5936,
        IDC_ANY_DISTANCES = 4493,
        IDC_ANY_COUNTS = 4367,
        IDC_ONCE = 5950,
        IDC_MANY = 5951
    };
    CCntP5DistanceArrangePage();
    static const DialogTemplate& Template();
    void ResetControls() override;
    void UpdateControls() override;
    void ShowAnyItem(const DistanceAnyRecord& r);
    // The record of the inputs; false when a text does not parse.
    bool GetAnyItem(DistanceAnyRecord* out);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

// Settings dialog "距离条件设置": five pages on tab 5507.
class CCntP5DistanceDlg : public CTabbedConditionDlg {
public:
    enum : UINT { IDD = 4026, IDC_PAGES = 5507 };
    CCntP5DistanceDlg();

    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    int GetSubInstanceCount(int subId, int* count) override;

    // The cast is unchecked: the page at index 0 has to be a CCntP5DistanceBitPage, so reordering
    // what MakePages supplies means changing this index too.
    CCntP5DistanceBitPage* BitPage() const { return static_cast<CCntP5DistanceBitPage*>(Page(0)); }
    // Same unchecked dependence on page order, here for index 2.
    CCntP5DistanceArrangePage* ArrangePage() const {
        return static_cast<CCntP5DistanceArrangePage*>(Page(2));
    }

protected:
    void MakePages(std::vector<std::unique_ptr<CConditionPage>>* pages,
                   std::vector<const char*>* titles) override;
    // Hands back two results: the page as return value and the row through the pointer.
    CConditionPage* Route(int subId, int* row) const override;
};
