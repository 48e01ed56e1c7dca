#pragma once
#include "components/filter/ConditionButtons.h"
#include "interfaces/IZovConWnd.h"
#include "platform/CString.h"
#include "platform/Time.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenu.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <string>

class IZovFilter;
class IFilterWnd;
class CZovFilter;
struct CodeBlock;

// The condition window (dialog 6070): the group list or the fixed-condition list of one filter
// engine, condition buttons, the overall tolerance and, for a window with an owner, the autosave
// file of the Temp folder.
class CConditionWnd : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 6070,
        IDC_GROUPS = 6049,
        IDC_GROUP_CONDITIONS = 6050,
        IDC_FIXED = 2001,
        IDC_GROUPS_TITLE = 6059,
        IDC_CONDITIONS_TITLE = 6060,
        IDC_FIXED_TITLE = 6061,
        IDC_LINE = 6062,
        IDC_TAB = 6042,
        IDC_TOLERANCE_ON = 6024,
        IDC_TOLERANCE = 6025,
        IDC_FILE = 6058,
        IDC_TIME = 2007,
        IDC_SAVE = 6054,
        IDC_OPEN = 6055,
        IDC_DELETE = 6063,
        IDC_CLEAR = 6065,
        IDC_NEW = 6066,
        IDC_VALIDATE = 6006,
        IDC_COLLAPSE = 2004,
    };
    // Commands of the window.
    enum : UINT {
        ID_NEW_GROUP = 36881,
        ID_DELETE_GROUPS = 36882,
        ID_EDIT_GROUP = 36883,
        ID_CLEAR_GROUPS = 36884,
        ID_GROUP_FLAGS = 36885, // 36885-36893: 全选, 全不选, 反选 of columns 1, 3, 4
        ID_RENAME_CONDITION = 36897,
        ID_DELETE_CONDITIONS = 36898,
        ID_EDIT_CONDITION = 36899,
        ID_CLEAR_CONDITIONS = 36900,
        ID_CONDITION_FLAGS = 36901, // 36901-36909
        ID_DELETE_FIXED = 36913,
        ID_EDIT_FIXED = 36914,
        ID_CLEAR_FIXED = 36915,
        ID_FIXED_FLAGS = 36916, // 36916-36924
        ID_FIXED_UP = 37120,    // + k: up by k rows
        ID_FIXED_DOWN = 37376,
        ID_GROUP_UP = 37632,
        ID_GROUP_DOWN = 37888,
        ID_CONDITION_UP = 38144,
        ID_CONDITION_DOWN = 38400,
        ID_SAVE_FILE = 8000,
        ID_EXPORT_LIST = 8001,
        ID_OPEN_FIXED = 8010,
        ID_OPEN_COMBINATION = 8011,
        ID_ADD_FIXED = 8020,
        ID_ADD_COMBINATION = 8021,
    };
    // List columns.
    enum { COL_ENABLED = 1, COL_NAME = 2, COL_KEEP = 3, COL_MEMBER = 4, COL_GROUP_TOLERANCE = 5 };

    CConditionWnd();
    ~CConditionWnd() override;

    // Before the window exists: type 1-4, the engine (borrowed) and the owner. With an owner the
    // autosave path is built and an existing autosave file loaded into the engine.
    void Setup(int type, IZovFilter* filter, IFilterWnd* owner);
    BOOL Create(CWnd* parent);

    void CommitTolerance();
    // Re-reads the engine, selecting the last row; the autosave is pending.
    void Refresh();
    // Writes the autosave now (pending = false) or marks it pending.
    void Autosave(bool pending);
    void RunCommand(UINT id);

    int Type() const { return m_type; }
    IZovFilter* Filter() const { return m_filter; }
    const std::string& AutosavePath() const { return m_autosavePath; }
    int FirstHidden() const { return m_firstHidden; }
    bool Dirty() const { return m_dirty; }
    bool TailFlag() const { return m_tailFlag; }
    int SelectedGroup() const { return m_selGroup; }
    int SelectedCondition() const { return m_selCondition; }
    const conbtn::Buttons& CurrentButtons() const { return *m_currentButtons; }
    CBaseListCtrl& GroupList() { return m_groupList; }
    CBaseListCtrl& ConditionList() { return m_conditionList; }
    CBaseListCtrl& FixedList() { return m_fixedList; }
    CWnd& MoreButton() { return m_more; }
    // The context menu of a list as a right click at (row, column) builds it, tracked at screen.
    void ShowListMenu(UINT listId, int row, int column, CPoint screen);
    // The autosave file name for the engine's mode (empty without a draw data).
    static std::string BuildAutosavePath(int mode);
    // "今天 ..." / "昨天 ..." / "前天 ..." or the full date, for a time against today.
    static CString TimeText(const SYSTEMTIME& when, const SYSTEMTIME& today);

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor) override;
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) override;

private:
    bool IsGroupType() const { return m_type == CONWND_GROUPS || m_type == CONWND_GROUPS_DETAIL; }
    bool IsFixedType() const { return !IsGroupType(); }
    CZovFilter* Engine() const;
    void SetupControls();
    void SetupGroupColumns();
    void RebuildButtons();
    void Layout();
    void LayoutButtonArea(int w, int h);
    void LayoutBottom(int w, int h);
    void FillGroups();
    void FillConditions();
    void FillFixed();
    void FillAll();
    void UpdateButtons();
    void ShowToleranceFromEngine();
    void ResetToleranceBox();
    void UpdateTimeLabel();
    void InitTimeLabel();
    int ContentCount();
    void OnCheckCell(UINT listId, int row, int column);
    void OnInputHelper(UINT id);
    void TrackMenu(CBaseMenu& menu, CPoint screen);
    int SelectedRowCount(CBaseListCtrl& list) const;
    void WriteAutosave();

    // commands (ConditionWndCommands.cpp)
    void AddCondition(WORD type);
    void NewGroup();
    void DeleteGroups();
    void EditGroup();
    void ClearGroups();
    void SetAllGroupFlags(UINT id);
    void EditCondition(int group);
    void RenameCondition();
    void DeleteConditions(int group);
    void ClearConditions(int group, bool fixed);
    void SetAllConditionFlags(UINT id, UINT base, int group);
    void MoveRow(UINT id);
    void SortBy(UINT listId, int column);
    void ShowMoreMenu();
    void ArrangeButtons(UINT id);
    void Validate();
    void Collapse();
    void SaveFile();
    void OpenFile(UINT id);
    void ExportList();
    void WriteResultBlock(HANDLE file);
    void ReadResultBlock(HANDLE file);
    CString IssueLabel() const;

    int m_type = CONWND_FIXED_BUTTONS;
    IZovFilter* m_filter = nullptr;
    IFilterWnd* m_owner = nullptr;
    bool m_hasOwner = false;
    bool m_tailFlag = false;
    int m_selGroup = -1;
    int m_selCondition = -1;
    int m_firstHidden = 0;
    bool m_detailHidden = false;
    bool m_dirty = false;
    bool m_initialised = false;
    std::string m_autosavePath;
    SYSTEMTIME m_lastSaveTime{};
    CFont m_font;
    CMenu* m_currentMenu = nullptr;
    conbtn::Buttons m_wholeButtons, m_tailButtons;
    conbtn::Buttons* m_currentButtons = &m_wholeButtons;

    CBaseListCtrl m_groupList, m_conditionList, m_fixedList;
    CBaseTabCtrl m_tab;
    CBaseCheckBox m_toleranceOn;
    CBaseEdit m_tolerance;
    CBaseMenuButton m_save, m_open;
    CBaseButton m_delete, m_clear, m_new, m_validate, m_collapse, m_more;
};

// The result block a window with an owner appends after its condition files.
namespace resultblock {
// Reads the block at the file's position into block (data in storage). false, with block
// untouched, for a missing or other tag, a zero count or lengths beyond the end of the file.
bool Read(HANDLE file, CodeBlock* block, std::vector<BYTE>& storage);
// Tag -2, the counts and the records of block (a null block writes a zero count).
bool Write(HANDLE file, const CodeBlock* block);
} // namespace resultblock
