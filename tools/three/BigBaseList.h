#pragma once
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "tools/three/BaseTextEdit.h"
#include "tools/three/BigBaseItem.h"
#include "tools/three/ToolOptions.h"
#include <memory>
#include <vector>

class CDialog;
class CBaseMenu;

// Commands of the big-base list's menus.
enum : UINT {
    CMD_BASE_ACTION = 61441, // the window's own action (统计, 运算, 对奖)
    CMD_BASE_RENAME = 61442,
    CMD_BASE_REPLACE_SELECTED = 61443,
    CMD_BASE_REPLACE_ALL = 61444,
    CMD_BASE_FIND = 61457,
    CMD_BASE_FIND_MISSING = 61458,
    CMD_BASE_FILTER = 61473,
    CMD_BASE_SHOW_ALL = 61474,
    CMD_OPEN_TEXT = 65440,
    CMD_ADD_TEXT = 65441,
    CMD_OPEN_PRJ = 65442,
    CMD_ADD_PRJ = 65443,
    CMD_EXPORT_TEXT = 65445,
    CMD_SAVE_PRJ = 65446,
    CMD_TICK_ALL = 65456,
    CMD_TICK_NONE = 65457,
    CMD_TICK_INVERT = 65458,
};

// The controls of a window's big-base list. The statistics window's ids are the defaults; the
// windows that repeat the list pass their own.
struct BigBaseListIds {
    UINT list = 5031, input = 5030, report = 5032, numberBox = 5045;
    UINT add = 5049, modify = 5188, clearInput = 5050, remove = 5053, clearList = 5054;
    UINT sameSource = 5190, open = 5055, save = 5056, find = 5046, filter = 5191;
    UINT action = 5059, reportSave = 5185;
    // The list menu's own commands for the action, 修改名称 and 替换名称 选中 / 全部.
    UINT menuAction = CMD_BASE_ACTION, menuRename = CMD_BASE_RENAME;
    UINT menuReplaceSelected = CMD_BASE_REPLACE_SELECTED, menuReplaceAll = CMD_BASE_REPLACE_ALL;
};

// The columns after the hidden column 0 and 序号; folderWidth > 0 adds a "目录" column before the
// name (the prize check page).
struct BigBaseListColumns {
    int numberWidth = 40, tickWidth = 20;
    const char* nameCaption = "名称(双击修改)";
    int nameWidth = 220, countWidth = 40, folderWidth = 0;
    int Tick() const { return 2; }
    int Folder() const { return folderWidth > 0 ? 3 : -1; }
    int Name() const { return folderWidth > 0 ? 4 : 3; }
    int Count() const { return Name() + 1; }
};

// The big-base list of the tool windows: the big bases in insertion order, the rows showing
// some or all of them, and every operation on them. A window owns one, binds it to its controls
// in OnInitDialog and passes its commands and notifications on; what differs between windows
// is in the virtual operations.
class CBigBaseList {
public:
    // input: the input box, the lists' own text edit (no menu) unless a window gives another.
    explicit CBigBaseList(std::unique_ptr<CBaseScrollEdit> input = std::make_unique<CBaseTextEdit>())
        : m_ownInput(std::move(input)), m_input(*m_ownInput) {}
    virtual ~CBigBaseList() = default;
    CBigBaseList(const CBigBaseList&) = delete;
    CBigBaseList& operator=(const CBigBaseList&) = delete;

    // Subclasses the controls, makes the columns and fills the menu buttons.
    void Bind(CDialog* owner, ToolOptionBlock* options, const BigBaseListIds& ids = BigBaseListIds());
    // True when the command or notification was the list's.
    bool OnCommand(UINT id, UINT code);
    bool OnNotify(NMHDR* header);
    // The number pad for the number box (WM_INPUTHELPER); true when it was the number box.
    bool OnInputHelper(UINT controlId);

    BigBaseItems& Items() { return m_items; }
    // The big bases of the rows, in display order; the ticked ones; the selected rows' ones.
    std::vector<BigBaseItem*> Rows() const;
    std::vector<const BigBaseItem*> TickedRows() const;
    std::vector<const BigBaseItem*> SelectedRows() const;
    int TickedCount() const;

    BigBaseItem* Append(std::unique_ptr<BigBaseItem> item); // also shows it as the last row
    void RebuildRows();
    void ShowAll();
    void Clear();
    void UpdateButtons();
    const BigBaseFilter& Filter() const { return m_filter; }

    // Operations, as their commands run them.
    bool AddFromInput();
    void ModifyFromInput();
    void DeleteSelected();
    void Find(bool missing);
    void SameSource();
    void ApplyFilter(const BigBaseFilter& filter);
    void OpenTextFiles(bool clearFirst);
    void OpenBigBaseFiles(bool clearFirst);
    void ExportTexts();
    void SaveBigBases();
    void ShowSelected(int row);
    void Rename(int row);
    void ReplaceNames(bool selectedOnly);

    CBaseListCtrl& List() { return m_list; }
    CBaseScrollEdit& Input() { return m_input; }
    CBaseScrollEdit& Report() { return m_report; }

protected:
    // What differs between the windows that repeat the list.
    virtual bool FirstLineIsName() const { return false; }
    virtual int DisplayColumns() { return 0; }
    virtual bool Straight() const { return true; }
    virtual const char* ActionText() const { return "统计"; }
    virtual CString NewName(const CString& firstLine, int count);
    virtual CString SaveDefaultName();
    virtual const char* PrjFilter() const { return "大底文件(*.prj)|*.prj||"; }
    virtual bool SaveFile(const CString& path, const std::vector<const BigBaseItem*>& rows) {
        return SaveOlderForm(path, rows);
    }
    virtual void RunAction(bool selectedRows) { (void)selectedRows; }
    // The action item of the list menu.
    virtual void RunMenuAction() { RunAction(m_list.GetSelectedCount() >= 2); }
    // Whether an empty list still offers its menu (the separator and 替换名称 > 全部).
    virtual bool MenuWhenEmpty() const { return false; }
    virtual void AfterChange() {}
    virtual BigBaseListColumns Columns() const { return BigBaseListColumns(); }
    // What the find texts call a big base ("大底", the set tool "集合").
    virtual const char* SetWord() const { return "大底"; }
    virtual const char* TooFewDigitsText() const { return "输入错误! 输入文本框内的数字个数不够组成号码!"; }
    // A new name for a row; false refuses it (the set tool keeps names unique).
    virtual bool AcceptName(const BigBaseItem* item, const CString& name) {
        (void)item;
        (void)name;
        return true;
    }
    // A chosen text file that holds no number (skipped without a message here).
    virtual void FileWithoutNumbers(const CString& path) { (void)path; }
    // The texts of the save menu's two items, and items after the open menu's own.
    virtual const char* ExportMenuText() const { return "大底文本文件(txt)"; }
    virtual const char* SaveMenuText() const { return "大底系统文件(prj)"; }
    virtual void MoreOpenItems(CBaseMenu& menu) { (void)menu; }
    // The input box text of a selected big base.
    virtual std::string NumbersText(const BigBaseItem& item, int columns) {
        return BigBaseNumbersText(item.flags, columns);
    }
    // The number pad keyword of the number box.
    virtual const char* PadKeyword() const { return "TRITOOL_BIGPROJECT_CODE"; }
    // Whether a double click on a name renames it.
    virtual bool RenameOnDoubleClick() const { return true; }
    // Appends the big bases of one chosen big-base file.
    virtual void LoadPrj(const CString& path);
    // The enable state of the window's own controls, after the list's.
    virtual void MoreButtons() {}
    // Where the text export's folder dialog starts: the last export folder, none without options.
    virtual const char* ExportStartFolder() const { return m_options ? m_options->exportFolder : nullptr; }
    // Whether the text export asks before it replaces a file of the same name.
    virtual bool AsksBeforeReplacing() const { return true; }
    // The folder text of a row (the prize check page's 目录 column).
    virtual CString FolderText(const BigBaseItem* item) const {
        (void)item;
        return CString();
    }

    CDialog* m_owner = nullptr;
    ToolOptionBlock* m_options = nullptr;
    BigBaseListIds m_ids;
    BigBaseItems m_items;
    BigBaseFilter m_filter;
    CBaseListCtrl m_list;
    std::unique_ptr<CBaseScrollEdit> m_ownInput;
    CBaseScrollEdit& m_input;
    CBaseScrollEdit m_report;
    CBaseEdit m_numberBox;
    CBaseMenuButton m_open, m_save, m_find, m_filterButton;
    uint32_t m_nextId = 1;
    BigBaseListColumns m_cols;

    BigBaseItem* ItemOfRow(int row) const;
    void SetRow(int row, BigBaseItem* item);
    void Message(const char* text) const;
    void ContextMenu();
    void Renumber();
    CString IssueLabel() const;
    // "-<next issue>期-<count>注", the end of a new big base's name.
    CString IssueSuffix(int count) const;
};
