#pragma once
#include "platform/Collections.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"

// Settings dialog of the custom combination condition (dialog 1012): patterns of state symbols
// typed into 1018 become list rows, one CComboSubData item each.
class CCnt3DCComboDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 1012,
        IDC_INPUT = 1018,
        IDC_ONE_LINE = 1420,
        IDC_SPLIT = 1421,
        IDC_KEEP = 1418,
        IDC_EXCLUDE = 1417,
        IDC_TOLERANCE = 1416,
        IDC_LEVEL_BOX = 1016,
        IDC_LEVEL_EDIT = 1017,
        IDC_LIST = 61441,
        CFG_PROCESSING = 1104,
    };
    CCnt3DCComboDlg(CWnd* parent = nullptr);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    // The items the input makes (codes 3 and 4): at most one for a modify.
    int BuildItems(CPtrArray* items, bool modify);
    // The input with half-width symbols made full-width and every symbol a letter 'A' + code,
    // every other character ",".
    static CString ToLetters(const CString& text);
    CListFltWnd& List() { return m_list; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(int code, LPARAM lParam);
    void ResetInput();
    void StoreProcessing();
    DWORD StoredLength(int subId, int instance) const;

    CListFltWnd m_list;
    CBaseScrollEdit m_input;
    CBaseCheckBox m_oneLine, m_split, m_tolerance, m_levelBox;
    CBaseRadioButton m_keep, m_exclude;
    CBaseEdit m_levelEdit;
    CBaseButton m_ok, m_cancel;
    bool m_created = false;
    int m_shown = 0; // stored items shown so far (their order in the record)
};
