#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CWnd;
struct RECT;
struct GridCtrlGroup; // a group record of one control; the handle callers hold

inline ComponentKey ZovGridCtrlKey() {
    return ComponentKey::Make("ZovGrid.dll", "IZovGridCtrl");
}

// Cell types; the high nibble is the class that sorting compares first.
enum : BYTE {
    GRIDCTRL_CELL_EMPTY = 0,
    GRIDCTRL_CELL_INLINE_TEXT = 16,   // + length 1-3: the text lives inside the cell
    GRIDCTRL_CELL_ROW_TEXT = 26,      // in the column's per-row buffer
    GRIDCTRL_CELL_SHARED_TEXT = 27,   // in the column's shared table
    GRIDCTRL_CELL_HEAP_TEXT = 31,     // a copy the cell owns; GetCellText reports every text as 31
    GRIDCTRL_CELL_INT = 32,           // "%d"
    GRIDCTRL_CELL_INT_PADDED = 32,    // + 1-10: "%0*d" with (type - 32) digits
    GRIDCTRL_CELL_FLOAT = 64,         // + 1-4: "%.1f" .. "%.4f"
    GRIDCTRL_CELL_INT_PERCENT = 74,   // "%d %%" of the float truncated toward zero
    GRIDCTRL_CELL_FLOAT_PERCENT = 74, // + 1-4: "%.1f %%" .. "%.4f %%"
    GRIDCTRL_CELL_GROUP_COLLAPSED = 128,
    GRIDCTRL_CELL_GROUP_EXPANDED = 129,
};

// Alignment codes of cells and captions; any other value aligns left.
enum : BYTE { GRIDCTRL_ALIGN_LEFT = 0, GRIDCTRL_ALIGN_RIGHT = 2, GRIDCTRL_ALIGN_CENTER = 6 };

// Column sort states: what a caption click does.
enum : BYTE {
    GRIDCTRL_SORT_NONE = 0,
    GRIDCTRL_SORT_NEXT_ASCENDING = 1,
    GRIDCTRL_SORT_NEXT_DESCENDING = 2,
    GRIDCTRL_SORT_NOTIFY = 255, // the parent sorts on LVN_COLUMNCLICK
};

// Column storage sizes (SetColumnStorage): 0 none, 4-254 a per-row buffer, 255 a shared table.
enum : BYTE { GRIDCTRL_STORE_NONE = 0, GRIDCTRL_STORE_SHARED = 255 };

// Selection modes; the ones ending in 1 keep several items.
enum : int {
    GRIDCTRL_SEL_CELL = 16,
    GRIDCTRL_SEL_CELLS = 17,
    GRIDCTRL_SEL_ROW = 32,
    GRIDCTRL_SEL_ROWS = 33,
    GRIDCTRL_SEL_COLUMN = 64,
    GRIDCTRL_SEL_COLUMNS = 65,
    GRIDCTRL_SEL_CROSS = 128,
    GRIDCTRL_SEL_CROSSES = 129,
};

// Deletion modes (BeginDelete).
enum : int { GRIDCTRL_DELETE_NONE = 0, GRIDCTRL_DELETE_ROWS = 1, GRIDCTRL_DELETE_COLUMNS = 17 };

// GetText flags: bit 0 asks for the caption line.
enum : int { GRIDCTRL_TEXT_CAPTIONS = 1 };

inline constexpr int GRIDCTRL_HEADER_HEIGHT = 20;
// Control ids of the control's two scroll bars.
inline constexpr UINT GRIDCTRL_VSCROLL_ID = 1000;
inline constexpr UINT GRIDCTRL_HSCROLL_ID = 1001;

// The general grid control: a child window of rows x columns of typed cells under a caption row,
// with fixed rows and columns at its four edges, a palette, selection modes, sorting, groups,
// deletion, clipboard copy and export. It notifies its parent with WM_NOTIFY carrying an
// NMLISTVIEW: NM_CLICK, NM_DBLCLK, NM_RCLICK, LVN_ITEMCHANGED and LVN_COLUMNCLICK.
// Rows and columns are 0-based; the caller keeps indexes inside the grid.
// Operations in their fixed order.
class IZovGridCtrl : public IComponent {
public:
    // Component and window.
    virtual int Create(const RECT* rect, CWnd* parent, UINT id, int rows, int cols, BOOL showHeader) = 0; // 2
    virtual void Destroy() = 0;                                                                           // 3
    virtual HWND GetHwnd() = 0;                                                                           // 4
    // cols 0 keeps the existing columns and their settings.
    virtual void Reset(int rows, int cols) = 0;    // 5
    virtual int GetRowCount() = 0;                 // 6
    virtual int GetColumnCount() = 0;              // 7
    virtual void MoveWindow(const RECT* rect) = 0; // 8
    virtual void GetWindowRect(RECT* out) = 0;     // 9

    // Columns.
    virtual int SetColumnName(int col, const char* text) = 0;                // 10: the text's length + 1
    virtual const char* GetColumnName(int col) = 0;                          // 11
    virtual int SetColumnWidth(int col, int width) = 0;                      // 12: 0 hides the column
    virtual int GetColumnWidth(int col) = 0;                                 // 13
    virtual int GetColumnTextLength(int col) = 0;                            // 14: bytes, after measuring
    virtual void SetColumnSortable(int col, BOOL enable, BOOL sortHere) = 0; // 15
    virtual int SetAllColumnsSortable(BOOL enable, BOOL sortHere) = 0;       // 16
    virtual int SetAllColumnWidths(int width) = 0;                           // 17
    virtual int AutoFitColumn(int col, int extra, int minWidth, int maxWidth) = 0; // 18
    virtual int AutoFitAllColumns(int extra, int minWidth, int maxWidth) = 0;      // 19
    virtual void SetColumnData(int col, int value) = 0;                            // 20
    virtual int GetColumnData(int col) = 0;                                        // 21
    virtual int SetColumnColors(int col, COLORREF text, COLORREF back) = 0;        // 22: -1 keeps a colour
    virtual void SetColumnShowsSelection(int col, BOOL show) = 0;                  // 23
    // captionAlign 0xFF: the caption takes align too.
    virtual void SetColumnAlignment(int col, BYTE align, BYTE captionAlign) = 0; // 24
    // Call after Reset and before the column's texts are set.
    virtual void SetColumnStorage(int col, BYTE size) = 0; // 25

    // Rows.
    virtual int SetAllRowHeights(BYTE height) = 0;                       // 26
    virtual int SetRowHeight(int row, BYTE height) = 0;                  // 27: 0 hides the row
    virtual int GetRowHeight(int row) = 0;                               // 28
    virtual void SetRowData(int row, int value) = 0;                     // 29
    virtual int GetRowData(int row) = 0;                                 // 30
    virtual int SetRowColors(int row, COLORREF text, COLORREF back) = 0; // 31

    // Fixed rows and columns, colours.
    virtual int SetFixedColumns(int left, int right) = 0; // 32: new left - old left
    virtual int SetFixedRows(int top, int bottom) = 0;    // 33: new top - old top
    virtual void SetDefaultColors(COLORREF fixedText, COLORREF fixedBack, COLORREF text,
                                  COLORREF back) = 0;                               // 34
    virtual void SetCellColors(int row, int col, COLORREF text, COLORREF back) = 0; // 35

    // Cells.
    virtual void SetCellText(int row, int col, const char* text) = 0;        // 36
    virtual void SetCellInt(int row, int col, int value, BYTE type) = 0;     // 37
    virtual void SetCellFloat(int row, int col, float value, BYTE type) = 0; // 38
    virtual COLORREF GetCellColors(int row, int col, COLORREF* back) = 0;    // 39: the text colour
    virtual int GetCellInt(int row, int col, BYTE* type) = 0;                // 40: -1 for non-integers
    virtual float GetCellFloat(int row, int col, BYTE* type) = 0;            // 41: 0.0 for non-floats
    // Numbers are formatted into a buffer valid until the next call.
    virtual const char* GetCellText(int row, int col, BYTE* type) = 0;    // 42
    virtual int CompareCells(int row1, int col1, int row2, int col2) = 0; // 43

    // View and selection.
    virtual void EnsureVisible(int row, int col, BOOL redraw) = 0; // 44: -1 last scrollable, -2 unchanged
    virtual void SetSelectionMode(int mode) = 0;                   // 45
    virtual void SelectCell(int row, int col) = 0;                 // 46
    virtual int GetSelection(int* col, int index) = 0;             // 47: index -1 the last item
    virtual int GetSelectionCount() = 0;                           // 48
    virtual void SelectAll() = 0;                                  // 49
    virtual void ClearSelection() = 0;                             // 50
    virtual void InvertSelection() = 0;                            // 51
    virtual int IsCellSelected(int row, int col) = 0;              // 52

    // Sorting.
    virtual void SortByColumn(int col, BOOL ascending) = 0; // 53
    virtual void AddSortKey(int col, BOOL ascending) = 0;   // 54
    virtual void SortByKeys() = 0;                          // 55

    // Scrolling and painting.
    virtual void SetScrollPositions(int vertical, int horizontal) = 0; // 56: -1 the end, -2 unchanged
    virtual int GetScrollPos(BOOL vertical) = 0;                       // 57: -1 while the bar is hidden
    virtual int GetScrollLimit(BOOL vertical) = 0;                     // 58
    virtual void Redraw() = 0;                                         // 59

    // Text and export. ext "txt" or "xlsx" (the older "xls" asks for the same workbook), or null
    // to let the user choose.
    virtual void ExportToFile(const char* fileName, const char* ext) = 0; // 60
    virtual CString GetText(int flags) = 0;                               // 61: CR LF lines, GBK
    virtual void ExcludeRowFromText(int row) = 0;                         // 62: -1 includes all again
    virtual void ExcludeColumnFromText(int col) = 0;                      // 63: -1 includes all again

    // Deletion.
    virtual void BeginDelete(int mode) = 0;               // 64
    virtual void EndDelete() = 0;                         // 65
    virtual void MarkForDelete(int first, int count) = 0; // 66: count <= 0 up to the end

    // Groups. A handle that is not one of this control's groups is ignored.
    virtual GridCtrlGroup* AddGroup(int first, int last, const char* caption, BOOL rows,
                                    BOOL expanded) = 0;                                  // 67
    virtual void SetGroupButtonCell(GridCtrlGroup* group, int row, int col) = 0;         // 68
    virtual void SetGroupColors(GridCtrlGroup* group, COLORREF line, COLORREF fill) = 0; // 69
    virtual void RemoveGroup(GridCtrlGroup* group) = 0;                                  // 70
    virtual void RemoveAllGroups() = 0;                                                  // 71
    virtual BOOL IsGroupCollapsed(GridCtrlGroup* group) = 0;                             // 72
    virtual BOOL IsGroupButtonCell(int row, int col) = 0;                                // 73

protected:
    ~IZovGridCtrl() override = default;
};
