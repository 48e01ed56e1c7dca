/*
 * Presents two position lists and a table of relation rows for editing. The condition side works
 * through the GetSub and ShowSub overrides: m_rows answers for items 1 and 2, m_list for item 3,
 * with CurrentRow choosing the instance. The user's side comes in through OnCommand and
 * WindowProc, which lead to UpdateControls, InputChanged and OnListNotify.
 */
#pragma once
#include "conditions/three/ItemRows.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"

// A declaration is enough here, since only a pointer to the type is used.
class CNexusItemData;

// Settings dialog "关系条件设置": the positions of the largest and smallest digit (items 1 and 2),
// the relation row being entered and the list window of the rows (instances of item 3).
class CCntP5NexusDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 4081,
        IDC_FIRST = 4288,
        IDC_RELATION = 4289,
        IDC_SECOND = 4460,
        IDC_KEEP = 4290,
        IDC_EXCLUDE = 4291,
        IDC_TOLERANCE = 4292,
        IDC_LIST = 0xF001,
        IDC_LEVEL_BOX = 4413,
        IDC_LEVEL_EDIT = 4547
    };
    CCntP5NexusDlg();
    ~CCntP5NexusDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;
    CWnd* GetSubText(int subId) override;
    CListFltWnd& List() { return m_list; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    // Resets just the entry controls of a relation row; the rows in the list are not touched.
    void ResetRelation();
    void UpdateControls();
    void InputChanged();
    // Null before the list window exists or when no relation row has the current instance number.
    // The caller must not free the result.
    CNexusItemData* CurrentRow() const;

    CItemRows m_rows;
    CListFltWnd m_list;
    CBaseComboBox m_first, m_relation, m_second;
    CBaseCheckBox m_levelBox;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
};
