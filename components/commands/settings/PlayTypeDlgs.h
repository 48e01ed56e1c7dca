#pragma once
#include "interfaces/ConfigRecords.h"
#include "platform/CString.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenu.h"
#include <memory>
#include <vector>

class IDrawData;

namespace zovcmd {

// The positions of an entry as text: '1' + p per position, in the entry's order.
CString PositionsText(const PlayType& entry);
CString PositionsText(const BYTE* positions, int count);

// Offers every generated entry a play-type or analysis-mode table lacks (template 13007).
// On IDOK the checked candidates have been appended to the table.
class CAddPlayTypeDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 13007, IDC_LIST = 6000, IDC_HINT = 13012 };
    enum : UINT { ID_CHECK_ALL = 8001, ID_CHECK_NONE = 8002, ID_CHECK_INVERT = 8003 };
    CAddPlayTypeDlg(IDrawData* data, BOOL analysisMode, BYTE* count, PlayType* entries,
                    CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // The candidates in list order, those present in the table left out.
    std::vector<PlayType> BuildCandidates() const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;

private:
    enum { kWholeInOrder = -1, kWholeReversed = -2, kNone = -3 };
    void AddCandidate(std::vector<PlayType>& out, int first, int second, int third, bool tail,
                      const char* fixedName) const;
    bool InTable(const PlayType& candidate) const;

    IDrawData* m_data;
    BOOL m_analysis;
    BYTE* m_count;
    PlayType* m_entries;
    std::vector<std::unique_ptr<PlayType>> m_candidates; // row item data points here
    CBaseListCtrl m_list;
    CBaseButton m_ok, m_cancel;
};

// Renames an entry and changes the order of its positions (template 13009).
class CModifyPlayTypeDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 13009, IDC_NAME = 3007, IDC_POSITIONS = 3011 };
    CModifyPlayTypeDlg(BOOL analysisMode, PlayType* entry, CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    // Number of orderings of the entry's distinct positions below 8, and the n-th of them in
    // lexicographic order.
    int OrderingCount() const;
    std::vector<BYTE> Ordering(int index) const;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CString name; // the name text; after IDOK the new name

private:
    CString ItemText(const std::vector<BYTE>& ordering) const;
    // Adds the combo's items up to index last (all when -1); item data is the ordering's index.
    void FillUpTo(int last);
    int RankOfEntry() const;

    BOOL m_analysis;
    PlayType* m_entry;
    std::vector<BYTE> m_sorted; // the distinct positions, ascending
    int m_filled = 0;
    CBaseEdit m_name;
    CBaseComboBox m_positions;
    CBaseButton m_ok, m_cancel;
};

} // namespace zovcmd
