#pragma once
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConditionRecords.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <vector>

class IInput;
class IZovPubFunc;

// Settings of one member condition of a history condition: which items of the member's type
// take part, with 保留 and 容错, its level tolerance and its history period count.
class CHisMemberDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 6069,
        IDC_TAB = 6042,
        IDC_LIST = 2001,
        IDC_LEVEL_BOX = 6024,
        IDC_LEVEL_EDIT = 6025,
        IDC_PERIODS = 6013
    };
    struct Entry {
        WORD id;
        char name[64];
        BYTE flags;
    };
    // record: the member (changed only on OK); periods: N in and out.
    CHisMemberDlg(ConditionRecord* record, ConditionDescriptor* type, int* periods, IInput* input,
                  IZovPubFunc* pubFunc, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // The tab's entries into the list.
    void ShowTab(int tab);
    const std::vector<std::vector<Entry>>& Entries() const { return m_entries; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int CountEntries(int* toleranceMembers) const;

    ConditionRecord* m_record;
    ConditionDescriptor* m_type;
    int* m_periods;
    IInput* m_input;
    IZovPubFunc* m_pubFunc;
    std::vector<std::vector<Entry>> m_entries; // per tab
    int m_tab = -1;
    CBaseTabCtrl m_tabs;
    CBaseListCtrl m_list;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseComboBox m_periodBox;
    CBaseButton m_ok, m_cancel;
    CString m_caption;
};
