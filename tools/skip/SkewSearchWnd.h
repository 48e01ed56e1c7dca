#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/skip/SkewSearch.h"
#include "tools/skip/SkipDataFilter.h"
#include "tools/skip/SkipEngine.h"
#include "tools/skip/SkipListLogic.h"
#include "tools/skip/SkipListWnd.h"
#include "tools/skip/SkipWindows.h"
#include <memory>
#include <vector>

class IZovGridCtrl;
class IConPickWnd;
class ICodeData;

// Dialog 1009: the item kinds and filter conditions of the condition search, five per row.
class CSkewConditionPage : public CBaseChildDialog {
public:
    enum : UINT { IDD = 1009, IDC_LIST = 1055, IDC_ALL = 1109, IDC_NONE = 1110, IDC_INVERT = 1111 };
    explicit CSkewConditionPage(CWnd* parent);
    static const DialogTemplate& Template();
    BOOL CollectChecked(uint16_t out[50]);
    void SetChecked(const uint16_t* ids);
    const std::vector<uint16_t>& EntryIds() const { return m_entryIds; }
    std::vector<std::string> EntryNames() const { return m_names; }
    void CheckAll(int mode); // 1 all, 0 none, -1 invert

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void BuildList();
    CBaseListCtrl m_list;
    CBaseButton m_all, m_none, m_invert;
    std::vector<uint16_t> m_entryIds;
    std::vector<std::string> m_names;
    int m_rowCount = 0;
};

// Dialogs 1024 (three positions) and 1010 (up to seven): rows shown, digits and bankers.
class CSkewCompoundPage : public CBaseChildDialog {
public:
    enum : UINT { IDC_ROWS = 1112 };
    CSkewCompoundPage(const DialogTemplate& tpl, CWnd* parent, int positions, bool several);
    BOOL ReadOptions(CompoundOptions* out);
    void ShowOptions(const CompoundOptions& in);
    int Positions() const { return m_positions; }

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    static const UINT kLabels[7], kLists[7], kBankerLabels[7], kEdits[7];
    static DialogTemplate MakeTemplate(UINT id, int rows);
    int m_positions;
    bool m_several;
    CBaseComboBox m_rows;
    CBaseComboBox m_counts[7];
    CBaseEdit m_bankers[7];
};

class CSkewCompoundPage3 final : public CSkewCompoundPage {
public:
    enum : UINT { IDD = 1024 };
    explicit CSkewCompoundPage3(CWnd* parent) : CSkewCompoundPage(Template(), parent, 3, false) {}
    static const DialogTemplate& Template();
};

class CSkewCompoundPageN final : public CSkewCompoundPage {
public:
    enum : UINT { IDD = 1010 };
    CSkewCompoundPageN(CWnd* parent, int positions)
        : CSkewCompoundPage(Template(), parent, positions, true) {}
    static const DialogTemplate& Template();
};

// Dialog 1008 "偏态搜索".
class CSkewSearchWnd final : public CSkipFeatureWnd {
public:
    bool Busy() const override { return m_searching; }
    enum : UINT {
        IDD = 1008,
        IDC_CLOSE = 1000,
        IDC_SEARCH = 1001,
        IDC_EXPORT = 1003,
        IDC_LIST_SETTINGS = 1004,
        IDC_OPEN = 1005,
        IDC_SAVE = 1006,
        IDC_SORT = 1105,
        IDC_REBOUND = 1106,
        IDC_FILTER_SETTINGS = 1107,
        IDC_INDICATOR_SETTINGS = 1108,
        IDC_SORT_SETTINGS = 1109,
        IDC_INDICATOR = 1110,
        IDC_DATA_FILTER = 1111,
        IDC_NOTE_GROUP = 1113,
        IDC_TAB = 1121,
        IDC_SEND_NUMBERS = 1187,
        IDC_THEORY_AFTER_FILTER = 1188,
        IDC_LEFT_FIXED = 1159,
        IDC_RIGHT_FIXED = 1160,
        IDC_RUN_LENGTH = 1161,
        IDC_GRID = 1055,
        ID_VIEW = 61441,
        ID_EXPORT_XLS = 61442,
        ID_EXPORT_TXT = 61443,
    };
    CSkewSearchWnd();
    ~CSkewSearchWnd() override;
    static const DialogTemplate& Template();

    BOOL CreateIn(CWnd* parent) override;
    void SetFunctionId(FunctionId id) override { m_functionId = id; }
    void RefreshData() override;

    // The searches; false when they did not start or failed. A cancelled search keeps the
    // previous results.
    BOOL Search();
    BOOL SearchConditions();
    BOOL SearchCompound();
    void FillConditionRows();
    void FillCompoundRows(int key, BOOL ascending);
    void ShowTab(int tab);
    void SendNumbers();
    void SendConditions(UINT command, IConPickWnd* target = nullptr);
    ICodeData* MakeTicketSet();
    bool SaveConditions(const char* path);
    bool OpenConditions(const char* path);
    std::string DefaultsFile() const;

    IZovGridCtrl* Grid() { return m_grid; }
    int CurrentTab() const { return m_tab; }
    CSkewConditionPage* ConditionPage() { return m_conditionPage.get(); }
    CSkewCompoundPage* CompoundPage() { return m_compoundPage.get(); }
    const std::vector<const SkipRow*>& ResultRows() const { return m_resultRows; }
    int64_t CompoundCount() const { return m_compoundCount; }
    SkewSearchRecord& Record() { return m_record; }
    void SetCheck(UINT id, bool on);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    bool Checked(UINT id);
    void UpdateEnabling();
    void UpdateRecordFromPages();
    void WriteDefaults();
    void LoadDefaults();
    void Layout();
    void ColumnClick(int column);
    void ShowMenu();
    void ShowDetails(int row);
    void StoreView();
    int DrawCount() const;

    CSkipEngine m_engine;
    CSkewExtremes m_extremes;
    SkipViewSetting m_view;
    SkewSearchRecord m_record{};
    SortKey m_sortKeys[SORT_KEY_COUNT] = {};
    IndicatorFilter m_indicatorFilter;
    std::string m_sortLabel, m_filterLabel;
    CSkipDataFilter m_dataFilter;
    IZovGridCtrl* m_grid = nullptr;
    int m_numberCount = 0;
    FunctionId m_functionId = 0;
    SkipRowTable m_rowTable;
    std::vector<const SkipRow*> m_resultRows;
    int64_t m_compoundCount = 0;
    int m_compoundRows = 0; // N of the search that filled m_extremes
    int m_compoundSortKey = 0;
    BOOL m_compoundAscending = 1;
    int m_tab = 0;
    bool m_searching = false, m_closing = false;
    std::unique_ptr<CSkewConditionPage> m_conditionPage;
    std::unique_ptr<CSkewCompoundPage> m_compoundPage;
    CBaseTabCtrl m_tabs;
    CBaseButton m_buttons[10];
    CBaseMenuButton m_export;
    CBaseCheckBox m_checks[6];
    CBaseComboBox m_leftFixed, m_rightFixed, m_runLength;
};
