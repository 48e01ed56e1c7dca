#pragma once
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"

class CEspecialItemData;

// Settings dialog "特码和条件设置": the kind, its accepted sums, 保留/排除 and 容错 of the row
// being entered, the list window of the rows (each one instance of item 1), 本级容错.
class CCntP5EspecialDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 4014,
        IDC_KIND = 4640,
        IDC_VALUES = 4702,
        IDC_KEEP = 6000,
        IDC_EXCLUDE = 6001,
        IDC_TOLERANCE = 4703,
        IDC_LIST = 0xF001,
        IDC_LEVEL_BOX = 4413,
        IDC_LEVEL_EDIT = 4547
    };
    CCntP5EspecialDlg();
    ~CCntP5EspecialDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CListFltWnd& List() { return m_list; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    // A row from the inputs; null when the typed sums are refused.
    CEspecialItemData* BuildRow();
    void ResetInputs();
    void InputChanged();
    CEspecialItemData* CurrentRow() const;

    CListFltWnd m_list;
    CBaseComboBox m_kind;
    CBaseEdit m_values;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
