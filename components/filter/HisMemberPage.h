#pragma once
#include "interfaces/IConHis.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <vector>

class IInput;
class IZovPubFunc;

// Page "缩水条件对应的历史条件列表": the member conditions of a history condition. It works on
// copies of the member records and writes them back only through Commit.
class CHisMemberPage : public CBaseChildDialog {
public:
    enum : UINT { IDD = 6063, IDC_LIST = 2001, IDC_HINT = 6047 };
    enum : UINT { ID_EDIT = 257, ID_DELETE = 258, ID_CLEAR = 259, ID_RENAME = 260 };
    enum { COL_NUMBER = 1, COL_NAME = 2, COL_KEEP = 3, COL_TOLERANCE = 4, COL_PERIODS = 5, COL_SUMMARY = 6 };
    CHisMemberPage();
    ~CHisMemberPage() override;

    BOOL Create(CWnd* parent, HistoryConditionRecord* record, IInput* input, IZovPubFunc* pubFunc);
    // Enabled rows (or members, before the page has a window); adds those in the tolerance group.
    int GetCounts(int* toleranceCount, unsigned* rowCount);
    // Replaces the history condition's members by the page's copies, with the rows' checks.
    void Commit();

    // The right-click menu at a screen point; runs the chosen command.
    void ShowContextMenu(CPoint screen);
    // 257-260, or a condition type to add.
    void RunCommand(UINT id);
    // The condition types "增加条件" offers.
    const std::vector<WORD>& OfferedTypes() const { return m_types; }
    CBaseListCtrl& List() { return m_list; }
    const std::vector<ConditionRecord>& PageRecords() const { return m_pageRecords; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnDestroy() override;

private:
    void CollectTypes();
    void ShowRow(int row, bool checksFromRecord);
    int FirstPeriods(const ConditionRecord& r) const;
    int Selected() const;
    void Add(WORD type);
    void EditSelected();
    void DeleteSelected();
    void Clear();
    void Rename();
    void FreeCopies();

    HistoryConditionRecord* m_record = nullptr;
    IInput* m_input = nullptr;
    IZovPubFunc* m_pubFunc = nullptr;
    std::vector<ConditionRecord> m_pageRecords;
    std::vector<WORD> m_types;
    CBaseListCtrl m_list;
};
