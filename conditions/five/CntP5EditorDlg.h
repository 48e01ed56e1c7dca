#pragma once
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"

class CEditorItemData;

// Settings dialog 4032 "号码条件设置": the editor item (1) above, the number lists (2) typed or
// imported below, one list row (CEditorItemData) each.
class CCntP5EditorDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 4032,
        IDC_EDITOR = 5670,
        IDC_EDITOR_KEEP = 5671,
        IDC_EDITOR_EXCLUDE = 5672,
        IDC_EDITOR_TOLERANCE = 5675,
        IDC_NUMBERS = 5678,
        IDC_DIRECT = 4720,
        IDC_GROUP = 4721,
        IDC_KEEP = 4697,
        IDC_EXCLUDE = 4698,
        IDC_TOLERANCE = 4699,
        IDC_LEVEL_BOX = 4413,
        IDC_LEVEL_EDIT = 4547,
        IDC_LIST = 61441,
    };
    CCntP5EditorDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    // A list from text with the input area's settings; null when the text holds no number.
    CEditorItemData* MakeItem(const char* text) const;
    CListFltWnd& List() { return m_list; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(WPARAM wParam, LPARAM lParam);
    void ResetInput();
    void ApplyEnabling();
    void InputChanged();
    void OpenPad();
    // One list per chosen text file that holds numbers: their count, -1 when the choice was
    // cancelled.
    int ImportLists(CPtrArray* items);

    CListFltWnd m_list;
    CBaseScrollEdit m_numbers;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    CBaseCheckBox m_editor, m_editorTolerance, m_tolerance, m_levelBox;
    CBaseRadioButton m_editorKeep, m_editorExclude, m_direct, m_group, m_keep, m_exclude;
    bool m_created = false;
};
