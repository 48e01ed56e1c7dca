#pragma once
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "tools/three/BigBaseList.h"
#include "tools/three/PrizeCheck.h"
#include "tools/three/ToolDialog.h"

class IZovGridCtrl;
class CBigBaseCheckPage;

// Messages of the prize check pages to their container, always sent.
enum : UINT {
    WM_BIGBASE_TOTRACKING = 2025, // wParam 1 classify by name; lParam the BigBaseCheckArray
    WM_BIGBASE_SAVEOPTIONS = 2026,
};
struct BigBaseCheckArray {
    const BigBaseCheckRecord* records;
    int count;
};

// The prize check page's big-base list: the 目录 column, names with the draw's issue.
class CBigBaseCheckList : public CBigBaseList {
public:
    // The page's input box has the edit menu of every text box.
    explicit CBigBaseCheckList(CBigBaseCheckPage* page)
        : CBigBaseList(std::make_unique<CBaseScrollEdit>()), m_page(page) {}
    CBaseMenuButton& ActionButton() { return m_filterButton; }
    // 修改 with the page's rules; false when the input holds no number.
    bool ModifySelected();
    void UpdateFolderColumn();
    // A double click checks the one selected big base instead of renaming it.
    void CheckSelectedAlone();

protected:
    bool FirstLineIsName() const override;
    bool RenameOnDoubleClick() const override { return false; }
    int DisplayColumns() override { return 10; }
    bool Straight() const override;
    const char* ActionText() const override { return "对奖"; }
    CString NewName(const CString& firstLine, int count) override;
    CString SaveDefaultName() override;
    bool SaveFile(const CString& path, const std::vector<const BigBaseItem*>& rows) override;
    void RunAction(bool selectedRows) override;
    // 对奖 of the list menu checks the selected rows, in list order.
    void RunMenuAction() override;
    bool MenuWhenEmpty() const override { return true; }
    BigBaseListColumns Columns() const override;
    const char* TooFewDigitsText() const override { return "输入区内的数字不能组成号码！"; }
    CString FolderText(const BigBaseItem* item) const override;
    // The page's export starts where its big bases are kept.
    const char* ExportStartFolder() const override { return m_options ? m_options->baseFolder : nullptr; }
    bool AsksBeforeReplacing() const override { return false; } // the page replaces its files
    void MoreButtons() override;
    std::string NumbersText(const BigBaseItem& item, int columns) override;

private:
    CBigBaseCheckPage* m_page;
};

// Writes the current big-base form with each big base's folder in its reserved field.
bool SaveWithFolders(const CString& path, const std::vector<const BigBaseItem*>& items);

// "大底对奖" page (5008): big bases checked against the draws, the result grid, the staging area.
class CBigBaseCheckPage : public CToolDialog {
public:
    enum : UINT {
        IDD = 5008,
        IDC_ADD = 5001,
        IDC_MODIFY = 5003,
        IDC_DELETE = 5004,
        IDC_CLEAR = 5005,
        IDC_FOLDER = 5006,
        IDC_STAGE_CLEAR = 5007,
        IDC_REFRESH = 5008,
        IDC_LIST = 5031,
        IDC_STRAIGHT = 5033,
        IDC_BOX = 5034,
        IDC_CHECK = 5059,
        IDC_OPEN = 5061,
        IDC_SAVE = 5062,
        IDC_SETTINGS = 5063,
        IDC_TO_STAGE = 5064,
        IDC_STAGE_OPEN = 5065,
        IDC_STAGE_SAVE = 5066,
        IDC_EXPORT = 5067,
        IDC_FORMAT = 5068,
        IDC_TO_TRACKING = 5069,
        IDC_CATEGORY_LABEL = 5075,
        IDC_INPUT = 5100,
        IDC_TAB = 5101,
        IDC_STAGE = 5102,
        IDC_FOLDER_TEXT = 5103,
        IDC_FIRST_LINE_NAME = 5106,
        IDC_SUBFOLDERS = 5107,
        IDC_BY_NAME_ISSUE = 5111,
        IDC_CATEGORY_POS = 5168,
        IDC_TOGGLE = 5180,
        IDC_GRID = 90001,
        // Hidden in this page: the list's number box and find button.
        IDC_NUMBER = 5190,
        IDC_FIND = 5191,
    };
    enum : UINT {
        CMD_EXPORT_TXT = 10005,
        CMD_EXPORT_XLS = 10006,
        CMD_ALL_BY_NAME = 10030,
        CMD_ALL_PLAIN = 10031,
        CMD_CHOSEN_BY_NAME = 10032,
        CMD_CHOSEN_PLAIN = 10033,
        CMD_MENU_CHECK = 10040,
        CMD_MENU_RENAME = 10041,
        CMD_MENU_REPLACE_SELECTED = 10042,
        CMD_MENU_REPLACE_ALL = 10043,
    };
    CBigBaseCheckPage(CWnd* parent, ToolOptionBlock* options);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // One record per big base, in the order given, against the last draw or the name's issue.
    void CheckBigBases(const std::vector<const BigBaseItem*>& bases);
    // 1 with a record, 0 for a draw index outside the draws.
    int CheckBigBase(const BigBaseItem& base, BigBaseCheckRecord* out, int drawIndex);
    int FindDrawByIssue(const char* text);
    void BuildResultColumns();
    void FillResultGrid();
    void LoadFolder(const CString& folder, bool subfolders);
    void ToStaging();
    // Records for tracking (all, or the selected grid rows) sent to the container.
    void SendToTracking(bool chosen, bool byName);
    void ShowTab(int tab);
    void UpdateButtons() { m_list.UpdateButtons(); }
    // The result grid's right-click menu.
    void GridMenu();

    CBigBaseCheckList& List() { return m_list; }
    const std::vector<BigBaseCheckRecord>& Results() const { return m_results; }
    IZovGridCtrl* Grid() const { return m_grid; }
    CString AutoSavePath() const { return m_autoSave; }
    ToolOptionBlock* Options() const { return m_options; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    friend class CBigBaseCheckList;
    void Layout(int cx, int cy);
    void SaveOptions();
    void ChooseFolder();
    void ShowFolderTips();
    void ShowFolder(const char* folder);
    int LastIssue() const;
    std::vector<int> ShownItems(int* left, int* right) const;

    ToolOptionBlock* m_options;
    CBigBaseCheckList m_list{this};
    std::vector<BigBaseCheckRecord> m_results;
    IZovGridCtrl* m_grid = nullptr;
    CBaseTabCtrl m_tab;
    CBaseScrollEdit m_stage;
    CBaseComboBox m_category;
    CBaseMenuButton m_export, m_toTracking;
    CBaseButton m_toStage, m_folder, m_refresh, m_toggle;
    CString m_autoSave;
    bool m_leftShown = true;
    bool m_ready = false;
};

// "大底对奖" (86): the prize check and tracking pages on two tabs, sharing the tool options.
class CBigBaseCheckDlg : public CToolDialog {
public:
    enum : UINT { IDD = 5007, IDC_TAB = 5101 };
    explicit CBigBaseCheckDlg(CWnd* parent);
    ~CBigBaseCheckDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Refresh() override;

    CBigBaseCheckPage* CheckPage() const { return m_check.get(); }
    CWnd* TrackPage() const { return m_track.get(); }
    int CurrentTab() { return m_tab.GetCurSel(); }
    const ToolOptionBlock& Options() const { return m_options; }

protected:
    void OnSize(UINT type, int cx, int cy) override;

private:
    void LayoutPages();
    void ShowCurrentPage();

    ToolOptionBlock m_options = DefaultToolOptions();
    CBaseTabCtrl m_tab;
    std::unique_ptr<CBigBaseCheckPage> m_check;
    std::unique_ptr<CToolDialog> m_track;
    CString m_path;
};
