/*
 * Declares the dialogs and plain helpers through which the name filter, the indicator ranges and
 * the sort keys of a skip table are edited. Each dialog holds its data in its own members and
 * hands it out through an accessor such as Result, Setting, Filter or Keys, so the caller must
 * read it while the dialog object still exists. CIndicatorRangeDlg works on a single
 * IndicatorSetting, while CIndicatorFilterDlg holds one row of controls per indicator. The free
 * functions change a range list or a sort block as bare data, without needing any control.
 * CSkipEngine::SelectRows and CSkipEngine::ApplySort take settings and keys in these same forms.
 */
#pragma once
#include "platform/ListCtrl.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "tools/skip/SkipListLogic.h"
#include <string>
#include <vector>

class IZovGridCtrl;

// Dialog 1026 "按名称筛选".
class CNameFilterDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 1026,
        IDC_NAME_ON = 1160,
        IDC_POSITION_ON = 1161,
        IDC_NAMES = 1162,
        IDC_PATTERNS = 1163,
        IDC_NAME_KEEP = 1164,
        IDC_NAME_DROP = 1165,
        IDC_POSITION_KEEP = 1166,
        IDC_POSITION_DROP = 1167,
    };
    CNameFilterDlg(CWnd* parent, std::vector<std::string> elementNames);
    static const DialogTemplate& Template();
    // The reference points into the dialog, so copy the filter before the dialog goes out of
    // scope.
    const NameFilter& Result() const { return m_result; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void UpdateEnabling();
    // Held by value, so the names stay valid whatever the caller does with its own vector.
    std::vector<std::string> m_elementNames;
    NameFilter m_result;
    CBaseCheckBox m_nameOn, m_positionOn;
    CBaseEdit m_names, m_patterns;
    CBaseRadioButton m_nameKeep, m_nameDrop, m_positionKeep, m_positionDrop;
    CBaseButton m_ok, m_cancel;
};

// Range list editing of one indicator row; false when all 100 places are taken.
bool AddIndicatorRange(IndicatorSetting* setting, const IndicatorRange& range);
void DeleteIndicatorRange(IndicatorSetting* setting, int index);
int IndicatorRangeCount(const IndicatorSetting& setting);

// Dialog 1005: the value ranges of one indicator.
class CIndicatorRangeDlg : public CBaseDialog {
public:
    enum : UINT {
        IDD = 1005,
        IDC_LOWER = 1044,
        IDC_NAME = 1045,
        // The operators read with the bound on the left: lower 3 with "less" means 3 < value, as
        // LowerPasses in the engine evaluates it.
        IDC_LOWER_LESS = 1046,
        IDC_LOWER_LESS_EQUAL = 1047,
        IDC_UPPER_LESS = 1049,
        IDC_UPPER_LESS_EQUAL = 1050,
        IDC_UPPER_EQUAL = 1051,
        IDC_UPPER = 1052,
        IDC_ADD = 1053,
        IDC_MODIFY = 1054,
        IDC_DELETE = 1016,
        IDC_CLEAR = 1017,
        IDC_LIST = 1055,
    };
    CIndicatorRangeDlg(CWnd* parent, const IndicatorSetting& setting, const char* name, bool integerRow);
    static const DialogTemplate& Template();
    const IndicatorSetting& Setting() const { return m_setting; }
    // The range the controls describe; false (with the message) when neither bound is given.
    bool ReadRange(IndicatorRange* out);
    void OnAdd();
    void OnModify();
    void OnDelete();
    void ShowRange(int line);
    int SelectedLine();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void FillList(int select);
    void UpdateEqual();
    // A member of its own rather than a reference; the constructor takes the caller's setting as
    // const, so the caller has to fetch the edited one through Setting().
    IndicatorSetting m_setting;
    std::string m_name;
    bool m_integer;
    CBaseEdit m_lower, m_upper;
    // Only the upper bound has a button for "equal", although the engine's LowerPasses understands
    // RANGE_OP_EQUAL for a lower bound too.
    CBaseRadioButton m_lowerLess, m_lowerLessEqual, m_upperLess, m_upperLessEqual, m_upperEqual;
    CBaseButton m_add, m_modify, m_delete, m_clear, m_ok, m_cancel;
    CBaseListCtrl m_list;
};

// Dialog 1003 "指标筛选设置": one row per indicator.
class CIndicatorFilterDlg : public CBaseDialog {
public:
    // The ids 3, 4 and 5 come after the standard IDOK (1) and IDCANCEL (2) and so do not collide
    // with them.
    enum : UINT { IDD = 1003, IDC_LABEL = 1102, IDC_SAVE = 3, IDC_OPEN = 4, IDC_CLEAR = 5 };
    // The control ids of one indicator's row, one for each of the five control arrays below.
    struct RowIds {
        UINT check, edit, choose, keep, drop;
    };
    // Has the same length as the control arrays and the filter, so a new indicator needs an entry
    // here as well.
    static const RowIds kRows[SKIP_INDICATOR_COUNT];
    CIndicatorFilterDlg(CWnd* parent, const IndicatorSetting* filter, const char* label);
    static const DialogTemplate& Template();
    const IndicatorSetting* Filter() const { return m_filter; }
    // Writing through this pointer changes the stored settings directly and updates no control by
    // itself.
    IndicatorSetting* Filter() { return m_filter; }
    const std::string& Label() const { return m_label; }
    void RefreshRows();
    bool SaveTo(const char* path);
    bool OpenFrom(const char* path);
    void ClearAll();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void UpdateEnabling();
    IndicatorFilter m_filter;
    std::string m_label;
    CBaseCheckBox m_checks[SKIP_INDICATOR_COUNT];
    CBaseEdit m_edits[SKIP_INDICATOR_COUNT];
    CBaseButton m_choose[SKIP_INDICATOR_COUNT];
    CBaseRadioButton m_keep[SKIP_INDICATOR_COUNT], m_drop[SKIP_INDICATOR_COUNT];
    CBaseButton m_save, m_open, m_clearButton, m_ok, m_cancel;
};

// The sort block (50 keys, 400 bytes): editing and the ".sor" files.
inline constexpr int kMaxSortKeys = SORT_KEY_COUNT - 1;
// kMaxSortKeys is one less than the block size, so even a full list of 49 keys leaves a last entry
// with columnId 0, the mark at which CSkipEngine::ApplySort stops.
int SortKeyCount(const SortKey* keys);
// Adds columnId as the last key, descending; false when it is a key already or the block is full.
bool AddSortKey(SortKey* keys, uint32_t columnId);
// Moves key from to place to, the keys between shifting by one.
void MoveSortKey(SortKey* keys, int from, int to);
void RemoveSortKey(SortKey* keys, int index);
// Exactly 400 bytes, every key after the end zero and every direction 0 or 1; else refused.
bool ReadSortFile(const char* path, SortKey* keys);
bool WriteSortFile(const char* path, const SortKey* keys);

// Dialog 1001 "高级排序设置".
class CAdvancedSortDlg : public CBaseDialog {
public:
    // Some values, such as 1016, 1017 and 1102, also occur in the dialogs above; control ids only
    // have to be unique within one dialog.
    enum : UINT {
        IDD = 1001,
        IDC_COLUMNS = 1008,
        IDC_KEYS = 1009,
        IDC_ADD = 1015,
        IDC_TOP = 1012,
        IDC_UP = 1010,
        IDC_DOWN = 1011,
        IDC_BOTTOM = 1013,
        IDC_DELETE = 1016,
        IDC_CLEAR = 1017,
        IDC_SAVE = 3,
        IDC_OPEN = 4,
        IDC_LABEL = 1102,
    };
    CAdvancedSortDlg(CWnd* parent, IZovGridCtrl* grid, const char* label, const SortKey* keys);
    static const DialogTemplate& Template();
    const SortKey* Keys() const { return m_keys; }
    const std::string& Label() const { return m_label; }
    void ShowKeys(int select = -1);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;

private:
    void ApplyButtonRules();
    void ReadChecks();
    int SelectedKey();
    // A plain pointer that this class does not own by its type; the grid has to outlive the
    // dialog.
    IZovGridCtrl* m_grid;
    // Zeroed at construction, which already is a valid empty list because columnId 0 ends it.
    SortKey m_keys[SORT_KEY_COUNT] = {};
    std::string m_label;
    CBaseListCtrl m_columns, m_keyList;
    CBaseButton m_buttons[11];
};
