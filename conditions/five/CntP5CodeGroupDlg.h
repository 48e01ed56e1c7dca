/*
 * Declares a dialog whose rows live in a list window, while its edits and buttons hold just the
 * entry being typed. The base dialog reads and writes rows through the overridden virtual methods;
 * the list window talks back through messages that WindowProc passes to OnListNotify.
 */
#pragma once
#include "platform/Gdi.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"

// Settings dialog 4021 "号码组条件设置": groups typed on 组合输入 (lines "digits=counts") or
// 单一输入 (digits and counts) become list rows, one CCodeGroupItemData each.
class CCntP5CodeGroupDlg : public CBaseConditionDlg {
public:
    // The control ids tie the template to the wrappers attached in OnInitDialog. CFG_REPEAT is a
    // configuration key, not a control.
    enum : UINT {
        IDD = 4021,
        IDC_TAB = 5507,
        IDC_COMBO = 4576,
        IDC_DIGITS = 5479,
        IDC_COUNTS = 4367,
        IDC_ONCE = 5950,
        IDC_MANY = 5951,
        IDC_KEEP = 4414,
        IDC_EXCLUDE = 4415,
        IDC_TOLERANCE = 5487,
        IDC_LEVEL_BOX = 4413,
        IDC_LEVEL_EDIT = 4547,
        IDC_LIST = 61441,
        CFG_REPEAT = 1103,
    };
    // The count boxes "0" to "8".
    static constexpr UINT kCountButtons[9] = {4682, 4683, 4684, 4685, 4686, 4687, 4688, 4689, 4690};
    CCntP5CodeGroupDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    // The rows the input makes (modify: the first line only); 0 when none.
    int BuildItems(CPtrArray* items, bool modify);
    CListFltWnd& List() { return m_list; }
    CBaseTabCtrl& Tabs() { return m_tab; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    void ResetInput();
    void InputChanged();
    void OpenPad(UINT id);

    // Created in ResetControls, not attached to a template control, so its window handle must be
    // checked before early use.
    CListFltWnd m_list;
    CBaseTabCtrl m_tab;
    CBaseScrollEdit m_combo;
    CBaseEdit m_digits, m_counts, m_levelEdit;
    CBaseButton m_ok, m_cancel;
    CBaseCheckBox m_countBoxes[9], m_tolerance, m_levelBox;
    CBaseRadioButton m_once, m_many, m_keep, m_exclude;
    // Must live as long as the count boxes, which are given pointers to them.
    CBitmap m_pictures[9];
    // Set once the list window exists; keeps later resets from building the pages again.
    bool m_created = false;
};
