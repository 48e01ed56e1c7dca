#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "tools/skip/SkipTypes.h"
#include <string>
#include <vector>

// The small pages the skip list window places above its grid. Each is a child of the window,
// answers the window's messages synchronously and sends its own to its parent.

// A page of one item kind: asked with WM_SKIP_STOREKINDPARAM, it clears the window's kind
// parameter block and writes its definition into it.
class CSkipKindPage : public CBaseChildDialog {
public:
    CSkipKindPage(const DialogTemplate& tpl, CWnd* parent, SkipKindParam* param)
        : CBaseChildDialog(tpl, parent), m_param(param) {}
    virtual void StoreKindParam() = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    SkipKindParam* m_param;
};

// Dialog 1015: which counts of drawn numbers inside an N-code set make a hit.
class CNCodeHitsPage : public CSkipKindPage {
public:
    enum : UINT { IDD = 1015, IDC_GROUP = 1113, IDC_COUNT0 = 1141, IDC_ONCE = 1189, IDC_SEVERAL = 1190 };
    CNCodeHitsPage(CWnd* parent, SkipKindParam* param);
    static const DialogTemplate& Template();
    void StoreKindParam() override;
    const uint8_t* Rule() const { return m_rule; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void SaveRule();
    uint8_t m_rule[NCODE_RULE_SIZE] = {};
    CBaseGroupBox m_group;
    CBaseCheckBox m_counts[8];
    CBaseRadioButton m_once, m_several;
};

// Dialog 1016: custom combinations of per-position attributes.
class CCustomCombinationPage : public CSkipKindPage {
public:
    enum : UINT {
        IDD = 1016,
        IDC_GROUP = 1113,
        IDC_HUNDREDS = 1142,
        IDC_TENS = 1143,
        IDC_UNITS = 1144,
        IDC_ALL = 1145,
        IDC_REPEAT = 1146,
        IDC_NO_REPEAT = 1147,
    };
    CCustomCombinationPage(CWnd* parent, SkipKindParam* param);
    static const DialogTemplate& Template();
    void StoreKindParam() override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void UpdateEnabling();
    CBaseGroupBox m_group;
    CBaseComboBox m_positions[3];
    CBaseCheckBox m_all;
    CBaseRadioButton m_repeat, m_noRepeat;
};

// The compounds of a compound text, 30 bytes each: one per line whose three positions end.
std::vector<uint8_t> ParseCompoundText(const char* text);

// Dialog 1017: custom compounds typed or opened as text.
class CCustomCompoundPage : public CSkipKindPage {
public:
    enum : UINT {
        IDD = 1017,
        IDC_EDIT = 1147,
        IDC_BUFFER = 1148,
        IDC_ADD = 1053,
        IDC_OPEN = 1005,
        IDC_CLEAR = 1017,
        IDC_SAVE = 1006,
        ID_SAVE_INPUT = 61441,
        ID_SAVE_LIST = 61442,
    };
    CCustomCompoundPage(CWnd* parent, SkipKindParam* param);
    static const DialogTemplate& Template();
    void StoreKindParam() override;
    // The rows the window lists now, for "列表区复式".
    void SetListedRows(const std::vector<const SkipRow*>* rows) { m_listed = rows; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    CBaseScrollEdit m_edit;
    CBaseEdit m_buffer;
    CBaseButton m_add, m_open, m_clear;
    CBaseMenuButton m_save;
    const std::vector<const SkipRow*>* m_listed = nullptr;
};

// Dialog 1021: the distribution view's rows shown, its sort and the data filter switches.
class CListSettingsPage : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 1021,
        IDC_GROUP = 1113,
        IDC_ROWS = 1139,
        IDC_SORT = 1140,
        IDC_ASCENDING = 1141,
        IDC_DESCENDING = 1142,
        IDC_DATA_FILTER = 1111,
        IDC_FILTER_SETTINGS = 1107,
        IDC_THEORY_AFTER_FILTER = 1188,
    };
    // sortCode and rowsShown are the window's settings the page edits.
    CListSettingsPage(CWnd* parent, int* sortCode, int* rowsShown);
    static const DialogTemplate& Template();
    BOOL DataFilterOn() const { return m_dataFilter.GetCheck() != 0; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void UpdateFilterControls();
    int* m_sortCode;
    int* m_rowsShown;
    CBaseGroupBox m_group;
    CBaseComboBox m_rows, m_sort;
    CBaseRadioButton m_ascending, m_descending;
    CBaseCheckBox m_dataFilter, m_theory;
    CBaseButton m_settings;
};
