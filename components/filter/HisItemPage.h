#pragma once
#include "interfaces/IConHis.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseListCtrl.h"
#include <memory>
#include <vector>

struct ConditionDescriptor;

// Page "历史条件列表" of the history condition dialog: one row per history item of the
// catalogue with its enabled, 保留 and 容错 checks and a drop-down of its history period count.
class CHisItemPage : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 8421,
        IDC_LIST = 2001,
        IDC_PERIOD_FIRST = 3000,
        WM_PLACE_PERIODS = 1135,
        TIMER_WATCH = 1
    };
    enum { COL_NUMBER = 1, COL_NAME = 2, COL_KEEP = 3, COL_TOLERANCE = 4, COL_PERIODS = 5 };
    CHisItemPage();
    ~CHisItemPage() override;

    BOOL Create(CWnd* parent, HistoryConditionRecord* record, ConditionDescriptor* descriptor);
    // Enabled rows; adds those in the tolerance group to *toleranceCount; the row count when asked.
    int GetCounts(int* toleranceCount, int* rowCount);
    // Rebuilds the record's history items from the rows.
    void Commit();

    CBaseListCtrl& List() { return m_list; }
    CBaseComboBox* PeriodBox(int row) {
        return row >= 0 && row < int(m_periods.size()) ? m_periods[size_t(row)].get() : nullptr;
    }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void PlacePeriodBoxes();
    CRect WatchedCell();

    HistoryConditionRecord* m_record = nullptr;
    ConditionDescriptor* m_descriptor = nullptr;
    CBaseListCtrl m_list;
    std::vector<std::unique_ptr<CBaseComboBox>> m_periods;
    CRect m_lastCell;
};
