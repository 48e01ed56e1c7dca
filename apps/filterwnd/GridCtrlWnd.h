/*
 * Declares a ticket grid in two layers: a dialog window that shows, pages and edits the tickets of
 * one code-data object, and a thin component that offers this window through an interface. Button
 * and menu commands share one id space, so RunCommand takes the id of either. The dialog keeps
 * plain pointers to the data, the grid control and the conditions, next to the page position that
 * its getters report. The component starts with no window and no data; Initialize is the call that
 * receives the host, the data and the parent window.
 */
#pragma once
#include "apps/filterwnd/TicketDialogs.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/IGridCtrlWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseMenuButton.h"
#include <vector>

// Both types are used here through pointers alone, so a forward declaration is enough.
class ICondition;
class IZovGridCtrl;

// Grid commands of the menu buttons and the context menu.
enum : UINT {
    // The values run from 0xFF01 to 0xFF31 and so fit the 16-bit id that WM_COMMAND carries; a
    // larger one would be cut by LOWORD.
    GRID_CMD_OPEN_FLT = 65281,
    GRID_CMD_OPEN_TXT = 65282,
    GRID_CMD_EXPORT_XLS = 65283,
    GRID_CMD_SAVE_FLT = 65284,
    GRID_CMD_SAVE_TXT = 65285,
    GRID_CMD_TO_EDITOR = 65296,
    GRID_CMD_TO_EDITOR_BY_SHAPE = 65297,
    GRID_CMD_TO_TEMP = 65298,
    // The three recycle transfers are the plain ones plus 5: 65296 gives 65301, 65297 gives 65302
    // and 65298 gives 65303.
    GRID_CMD_RECYCLE_TO_EDITOR = 65301,
    GRID_CMD_RECYCLE_TO_EDITOR_BY_SHAPE = 65302,
    GRID_CMD_RECYCLE_TO_TEMP = 65303,
    GRID_CMD_MODIFY = 65312,
    GRID_CMD_ADD = 65313,
    GRID_CMD_DELETE = 65314,
    GRID_CMD_RANDOM = 65315,
    GRID_CMD_SELECTED_TO_EDITOR = 65316,
    GRID_CMD_COLUMNS = 65328,
    GRID_CMD_OPTIONS = 65329,
};

// A page of a paged grid holds this many tickets.
inline constexpr int kGridPageSize = 1000;

// Page count and rows of a page: total tickets, 0-based page.
struct GridPage {
    int pageCount;
    int first;
    int rows;
};
// A free function of two numbers, so paging can be worked out without a CGridCtrlDlg.
GridPage ComputeGridPage(int total, int page);

// The ticket grid window (dialog 5001): the result grid or the recycle grid of a filter window.
class CGridCtrlDlg : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 5001,
        // 61441 is 0xF001: above the 5004 to 5028 block of the other controls and below the grid
        // commands at 0xFF01, so no id has two meanings.
        IDC_GRID = 61441,
        IDC_CLEAR = 5004,
        IDC_UNDO = 5005,
        IDC_REDO = 5006,
        IDC_PASS = 5007,
        IDC_OPEN = 5008,
        IDC_SAVE = 5009,
        IDC_PRINT = 5010,
        IDC_SETUP = 5011,
        IDC_CHART = 5012,
        IDC_FIRST = 5013,
        IDC_LAST = 5014,
        IDC_PREV = 5015,
        IDC_NEXT = 5016,
        IDC_GOTO = 5017,
        IDC_PAGE_EDIT = 5018,
        IDC_PAGE_LABEL = 5019,
        IDC_COUNT = 5020,
        IDC_COVER = 5021,
        IDC_GROUP = 5022,
        IDC_UNGROUP = 5023,
        IDC_EXTRA = 5024,
        IDC_LOTTO = 5025,
        IDC_RECYCLE_PASS = 5026,
        IDC_RECYCLE_COUNT = 5027,
        IDC_RESTORE = 5028,
    };
    CGridCtrlDlg(ICodeData* codes, BOOL isResult, CWnd* parent);
    ~CGridCtrlDlg() override;
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void SetConditionOrder(IConditionOrder* order);
    void Reload(BOOL saveUndo, BOOL resetScroll);
    void LoadCodesText(const char* text, BOOL replace);
    void FillGrid(BOOL resetScroll);
    void SortByColumn(int column);
    void ShowPage(int page);
    // Runs a command as its button or menu item does.
    void RunCommand(UINT id);

    IZovGridCtrl* Grid() const { return m_grid; }
    ICodeData* Codes() const { return m_codes; }
    int Page() const { return m_page; }
    int PageCount() const { return m_pageCount; }
    BOOL IsPaged() const { return m_paged; }
    BOOL IsCompound() const;
    // Hands out the live options by reference: a caller's change takes effect in m_options at
    // once, but this call redraws nothing.
    GridOptions& Options() { return m_options; }
    // Ticket files: false with the user told when the file cannot be read or written.
    bool SaveNumberFile(const char* path);
    bool SaveFilterFile(const char* path);
    bool OpenNumberFile(const char* path);
    bool OpenFilterFile(const char* path);

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void OnContextMenu(CWnd* wnd, CPoint screenPoint) override;

private:
    // A plain record without a destructor, so dropping an entry does not release its condition.
    struct ColumnCondition {
        ICondition* condition;
        WORD fcid;
        WORD subId;
    };
    void SetupColumns();
    void BuildColumnConditions();
    void ReleaseConditions();
    void ShowControls();
    void UpdateButtons();
    void LayoutControls();
    void SendCodes(UINT command);
    void AddTicket();
    void ModifyTicket();
    void DeleteTickets();
    void RandomPick();
    void SelectedToEditor();
    void Print();
    void AddExtraNumbers();
    void ToChart();
    void SelectRow(int index);
    bool AskLargeTransfer(int count);
    const void* AnalysisMode() const;

    // This pointer and m_isResult have no default value, so the constructor has to set both.
    ICodeData* m_codes;
    BOOL m_isResult;
    IZovGridCtrl* m_grid = nullptr;
    BOOL m_compound = FALSE;
    IConditionOrder* m_order = nullptr;
    BOOL m_paged = FALSE;
    // The starting state is one page, shown at 0-based index 0, which suits a grid that is not
    // paged.
    int m_pageCount = 1;
    int m_page = 0;
    std::vector<ColumnCondition> m_columns;
    // Raw pointers: clearing the vector frees no condition, so they have to be released before it
    // is emptied.
    std::vector<ICondition*> m_conditions;
    GridOptions m_options{};
    CBaseButton m_buttons[8];
    CBaseMenuButton m_pass, m_open, m_save, m_setup, m_recyclePass;
};

// The IGridCtrlWnd component.
class CGridCtrlWnd final : public IGridCtrlWnd {
public:
    ~CGridCtrlWnd() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, ICodeData* codes, HWND parent, int isResult) override;
    void DestroyWindow() override;
    HWND GetHwnd() override;
    // Returns the stored pointer as it is, which is null on a fresh component.
    ICodeData* GetCodeData() override { return m_codes; }
    void Refresh(int saveUndo) override;
    void LoadText(const char* text, int replace) override;
    void SetConditionOrder(IConditionOrder* order) override;
    void SetCodes(const CodeBlock* block) override;
    void GetCodes(CodeBlock* out) override;
    CGridCtrlDlg* Window() { return m_window; }

private:
    CGridCtrlDlg* m_window = nullptr;
    HWND m_parent = nullptr;
    ICodeData* m_codes = nullptr;
};
