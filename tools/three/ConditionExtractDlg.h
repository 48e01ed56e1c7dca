#pragma once
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/three/ConditionExtract.h"
#include "tools/three/ToolDialog.h"
#include "tools/three/ToolOptions.h"
#include <memory>
#include <vector>

class IZovGridCtrl;
class IConditionOrder;

// "文本框" (5015): a cell's text, each "; " shown as a line break.
class CTextBoxDlg : public CBaseDialog {
public:
    enum : UINT { IDD = 5015, IDC_BODY = 5110 };
    CTextBoxDlg(CWnd* parent, const CString& caption, const CString& body);
    static const DialogTemplate& Template();
    BOOL OnInitDialog() override;

private:
    CString m_caption, m_body;
};

// "条件提取" (87): big bases described by the values chosen sub-conditions take on them.
class CConditionExtractDlg : public CToolDialog {
public:
    enum : UINT {
        IDD = 5013,
        IDC_CLOSE = 5000,
        IDC_ADD = 5001,
        IDC_MODIFY = 5003,
        IDC_DELETE = 5004,
        IDC_CLEAR_LIST = 5005,
        IDC_FOLDER = 5006,
        IDC_CLEAR_TEMP = 5007,
        IDC_REFRESH = 5008,
        IDC_STRAIGHT = 5033,
        IDC_BOX = 5034,
        IDC_FIX = 5035,
        IDC_KILL = 5036,
        IDC_OPEN = 5061,
        IDC_SAVE = 5062,
        IDC_OPEN_TEMP = 5063,
        IDC_SAVE_TEMP = 5064,
        IDC_SAVE_RESULTS = 5065,
        IDC_TO_CONDITION = 5066,
        IDC_TO_TEMP = 5067,
        IDC_INPUT = 5100,
        IDC_TAB = 5101,
        IDC_TEMP = 5102,
        IDC_LIST = 5171,
        IDC_EXTRACT = 5173,
        IDC_OPTIONS = 5176,
        IDC_SETTINGS = 5177,
        IDC_PATH = 5178,
        IDC_SUBFOLDERS = 5179,
        IDC_TOGGLE = 5180,
        IDC_GRID = 90001,
        CMD_EXTRACT = 10030,
        CMD_RENAME = 10031,
        CMD_REPLACE_SELECTED = 10032,
        CMD_REPLACE_ALL = 10033,
        CMD_SAVE_TXT = 10005,
        CMD_SAVE_XLS = 10006,
        CMD_OPEN_TEXT = 65440,
        CMD_ADD_TEXT = 65441,
        CMD_OPEN_PRJ = 65442,
        CMD_ADD_PRJ = 65443,
        CMD_EXPORT_TEXT = 65445,
        CMD_SAVE_PRJ = 65446,
    };
    explicit CConditionExtractDlg(CWnd* parent);
    ~CConditionExtractDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The condition set and the result grid.
    int LoadConditionSet();
    void BuildResultColumns();
    bool Extract(const std::vector<int>& bases);
    void FillResultGrid(const std::vector<int>& bases);
    void OnToCondition();
    void OnToTemporary();
    void ShowTab(int tab);
    void OnToggleLeft();
    void LayoutControls();

    // The list of big bases.
    int ParseInput(const char* text, ExtractBigBase& record) const;
    void ShowBigBase(const ExtractBigBase& record);
    void RebuildList();
    void UpdateButtons();
    bool OnAdd();
    bool OnModify();
    void OnDelete();
    void OnClearList();
    void LoadFolder(const CString& folder, bool withSubfolders);
    void LoadBigBases(const CString& path, bool checkNames = true);
    bool SaveBigBases(const CString& path) const;
    void RunExtraction(const std::vector<int>& bases);
    std::vector<int> TickedBases() const;

    std::vector<ExtractBigBase>& BigBases() { return m_bases; }
    std::vector<ExtractCondition>& Conditions() { return m_conditions; }
    const std::vector<ExtractionResult>& Results() const { return m_results; }
    IZovGridCtrl* Grid() const { return m_grid; }
    CBaseListCtrl& List() { return m_list; }
    ToolOptionBlock& Options() { return m_options; }
    bool LeftShown() const { return m_leftShown; }
    CString AutoSavePath() const { return m_autoSave; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    void SetListRow(int row, const ExtractBigBase& record, int index);
    void ReorderFromList();
    void ListMenu(int column);
    void ResultMenu();
    void OnOpenText(bool clearFirst);
    void OnOpenBigBase(bool clearFirst);
    void OnExportText();
    void OnSaveBigBase();
    void OnChooseFolder();
    void OnRename();
    void OnReplaceNames(bool selectedOnly);
    void OnOpenTemporary();
    void NewRecordFlags(ExtractBigBase& record) const;
    int SelectedCount() const { return int(m_list.GetSelectedCount()); }
    int LastIssue() const;

    std::vector<ExtractBigBase> m_bases;
    std::vector<ExtractCondition> m_conditions;
    std::vector<ExtractionResult> m_results;
    int m_resultBases = 0; // big bases of the run the results hold
    IZovGridCtrl* m_grid = nullptr;
    IConditionOrder* m_order = nullptr;
    ToolOptionBlock m_options = DefaultToolOptions();
    CString m_optionFile, m_autoSave;
    bool m_leftShown = true;
    bool m_formula = false;
    bool m_ready = false;
    CBaseScrollEdit m_input, m_temp;
    CBaseListCtrl m_list;
    CBaseTabCtrl m_tab;
    CBaseMenuButton m_open, m_save, m_saveResults;
    CBaseButton m_toTemp, m_toggle;
};
