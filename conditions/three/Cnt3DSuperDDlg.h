#pragma once
#include "conditions/three/SetRecords.h"
#include "toolkit/condition/BaseConditionDlg.h"
#include "toolkit/condition/ListFltWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"

// Settings dialog 1011 "超级分布": the input area builds one set (numbers or positional
// patterns, the hit-count rules, the flags) and the list window holds the sets, one
// CSuperDSubData per row, with batch import and save of text and big-base files.
class CCnt3DSuperDDlg : public CBaseConditionDlg {
public:
    enum : UINT {
        IDD = 1011,
        IDC_GROUP = 1003,
        IDC_DATA = 1284,
        IDC_NAME = 1296,
        IDC_IMPORT = 1140,
        IDC_FIRST_LINE = 1289,
        IDC_ITEM_TOLERANCE = 1275,
        IDC_TOLERANCE_LIST = 1271,
        IDC_DIRECT = 1272,
        IDC_MULTISET = 1273,
        IDC_KEEP = 8391,
        IDC_EXCLUDE = 8392,
        IDC_TOLERANCE = 1288,
        IDC_LEVEL_BOX = 1092,
        IDC_LEVEL_EDIT = 1093,
        IDC_LIST = 61441,
        kOptionSize = 1060,
        kFirstLineOption = 521,
    };
    // Per hit count d = 0-3: the rule box, its accepted counts, its 容错 box and the hidden edit.
    static constexpr UINT kRuleBoxes[4] = {1268, 1264, 1260, 1256};
    static constexpr UINT kRuleEdits[4] = {1269, 1265, 1261, 1257};
    static constexpr UINT kRuleTolerance[4] = {1276, 1277, 1278, 1279};
    static constexpr UINT kReserved[4] = {1280, 1281, 1282, 1283};

    CCnt3DSuperDDlg();
    ~CCnt3DSuperDDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    void ResetControls() override;
    int GetSubInstanceCount(int subId, int* count) override;
    void ShowSub(int subId, int enabled, int keep, int inTolerance, const BYTE* data, BYTE format) override;
    int GetSubState(int subId, int* keep, int* inTolerance) override;
    int GetSubData(int subId, BYTE** data, BYTE* format) override;

    void UpdateControls();
    void ResetInputs();
    void ShowItem(const CSuperDSubData* item);
    // The set of the data text: kind-1 lines and numbers, expanded into ascending numbers.
    static int ParseSetText(CSuperDSubData* item, const CString& text, CString* error);
    // Flags and rules from the input area.
    int BuildRules(CSuperDSubData* item, CString* error);
    int BuildListItem(CPtrArray* items);
    int ModifyItems(CPtrArray* items);
    // Batch import (codes 10, 11): 1 done, 0 cancelled, -1 the input area's rules are invalid.
    int ImportTextFiles(CPtrArray* items);
    int ImportBigBaseFiles(CPtrArray* items);
    void SaveTextFiles();
    void SaveBigBaseFile();
    // The file name a row is saved under: its name as one plain name (no folders).
    static CString PlainFileName(const char* name);

    CListFltWnd& List() { return m_list; }
    const BYTE* Options() const { return m_options; }
    const CString& OptionPath() const { return m_optionPath; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnListNotify(WPARAM wParam, LPARAM lParam);
    void OnFirstLineName();
    void OnImport();
    void PlaceList();
    void InputChanged();
    void OpenPad(UINT id);
    CString DefaultName(int entries) const;

    CListFltWnd m_list;
    CBaseGroupBox m_group;
    CBaseScrollEdit m_data;
    CBaseEdit m_name, m_ruleEdits[4], m_reserved[4], m_toleranceList, m_levelEdit;
    CBaseButton m_import, m_ok, m_cancel;
    CBaseCheckBox m_firstLine, m_ruleBoxes[4], m_ruleTolerance[4], m_itemTolerance, m_tolerance, m_levelBox;
    CBaseRadioButton m_direct, m_multiset, m_keep, m_exclude;
    BYTE m_options[kOptionSize] = {};
    CString m_optionPath;
    bool m_created = false;
    int m_shown = 0;
};
