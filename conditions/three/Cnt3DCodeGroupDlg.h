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

// Settings dialog 7200 "号码组条件设置": groups typed on 组合输入 (lines "digits=counts") or
// 单一输入 (digits and counts) become list rows, one CCodeGroupSubData each.
class CCnt3DCodeGroupDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 7200,
        IDC_TAB = 8537,
        IDC_COMBO = 8830,
        IDC_DIGITS = 8394,
        IDC_CHOOSE = 1187,
        IDC_COUNTS = 1039,
        IDC_ONCE = 1132,
        IDC_MANY = 1133,
        IDC_KEEP = 8391,
        IDC_EXCLUDE = 8392,
        IDC_TOLERANCE = 8393,
        IDC_LEVEL_BOX = 1092,
        IDC_LEVEL_EDIT = 1093,
        IDC_LIST = 61441,
        CFG_REPEAT = 1103,
    };
    // The count buttons "0" to "3".
    static constexpr UINT kCountButtons[4] = {1153, 1149, 1150, 1151};
    CCnt3DCodeGroupDlg();
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    // The records the input makes (codes 3 and 4: the first entry only).
    int BuildItems(CPtrArray* items, bool modify);
    CListFltWnd& List() { return m_list; }
    CBaseTabCtrl& Tabs() { return m_tab; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A tab change moves 保留, 排除 and 容错 under the tab's own controls.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void PlaceChoices();
    LRESULT OnListNotify(int code, LPARAM lParam);
    void ResetInput();
    void InputChanged();
    void OpenPad(UINT id);

    CListFltWnd m_list;
    CBaseTabCtrl m_tab;
    CBaseScrollEdit m_combo;
    CBaseEdit m_digits, m_counts, m_levelEdit;
    CBaseButton m_choose, m_ok, m_cancel;
    CBaseCheckBox m_countBoxes[4], m_tolerance, m_levelBox;
    CBaseRadioButton m_once, m_many, m_keep, m_exclude;
    CBitmap m_pictures[4];
    bool m_created = false;
    int m_shown = 0;
};
