/*
 * Keeps what a dialog writes to a grid, so that a test can read it back as the text a user would
 * see. The setters store a typed cell under its row and column. The getters fetch it through At,
 * and the type code decides whether a number is given and how it is formatted. Reset drops the
 * cells, while column names and widths stay. GetCellText returns its text in one shared buffer, so
 * a pointer from it holds only until the next such call.
 */
#pragma once
#include "interfaces/IZovGridCtrl.h"
#include "platform/Geometry.h"
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// The general grid as the validation dialog uses it: typed cells kept in memory and shown as
// the grid formats them. Everything else does nothing.
class GridCtrlDouble : public IZovGridCtrl {
public:
    // The type tells which value counts: i for the integer types, f for the float types, text for
    // the rest. The setters replace a cell whole, so nothing of an earlier value or type is left
    // behind.
    struct Cell {
        BYTE type = GRIDCTRL_CELL_EMPTY;
        int i = 0;
        float f = 0;
        std::string text;
    };
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ZovGridCtrlKey(); }
    // The row and column counts are kept to be reported back; the cell setters don't check against
    // them.
    int Create(const RECT* rect, CWnd*, UINT, int rows, int cols, BOOL) override {
        m_rows = rows;
        m_cols = cols;
        // Without a rectangle the grid keeps the one it has, at first 600 by 300.
        if (rect)
            m_rect = *rect;
        return 1;
    }
    void Destroy() override {}
    HWND GetHwnd() override { return nullptr; }
    void Reset(int rows, int cols) override {
        m_rows = rows;
        // A column count of 0 means "keep the columns": after Create with 3 columns, Reset(5, 0)
        // gives 5 rows and still 3 columns.
        if (cols)
            m_cols = cols;
        m_cells.clear();
        // Lets a test see how often the grid was refilled.
        ++resets;
    }
    int GetRowCount() override { return m_rows; }
    int GetColumnCount() override { return m_cols; }
    void MoveWindow(const RECT* rect) override { m_rect = *rect; }
    void GetWindowRect(RECT* out) override { *out = m_rect; }
    int SetColumnName(int col, const char* text) override {
        names[col] = text;
        // The length includes the closing zero: "abc" gives 4. The text must not be null, since a
        // string is built from it.
        return int(std::string(text).size()) + 1;
    }
    // A column never named gets an empty name entered here, so the result is "" and not null.
    const char* GetColumnName(int col) override { return names[col].c_str(); }
    int SetColumnWidth(int col, int width) override { return widths[col] = width; }
    // 60 is the width of a column that was never given one. Asking with count first keeps a mere
    // read from entering a width of 0.
    int GetColumnWidth(int col) override { return widths.count(col) ? widths[col] : 60; }
    void SetCellText(int row, int col, const char* text) override {
        m_cells[{row, col}] = Cell{GRIDCTRL_CELL_HEAP_TEXT, 0, 0, text ? text : ""};
    }
    // The caller's type is stored unchecked and decides the later reading: with 35 a value of 7 is
    // shown as "007", and with a type outside 32 to 42 GetCellInt gives -1.
    void SetCellInt(int row, int col, int value, BYTE type) override {
        m_cells[{row, col}] = Cell{type, value, 0, ""};
    }
    void SetCellFloat(int row, int col, float value, BYTE type) override {
        m_cells[{row, col}] = Cell{type, 0, value, ""};
    }
    // The type is written even when the cell holds no integer. A caller needs it to tell a stored
    // -1 from the -1 that means "no integer here".
    int GetCellInt(int row, int col, BYTE* type) override {
        Cell c = At(row, col);
        if (type)
            *type = c.type;
        return c.type >= 32 && c.type <= 42 ? c.i : -1;
    }
    // A cell holding text or an integer gives 0, since its f was never set.
    float GetCellFloat(int row, int col, BYTE* type) override { return At(row, col).f; }
    // The type carries the format as an offset. Above 32 it is the number of digits, padded with
    // zeros; above 64 the decimals; above 74 the decimals with a percent sign. So type 66 shows
    // 1.5 as "1.50" and type 76 shows 12.5 as "12.50 %". A type outside these ranges shows the
    // cell's text, which is empty for a cell never written.
    const char* GetCellText(int row, int col, BYTE* type) override {
        Cell c = At(row, col);
        char text[64] = {};
        if (c.type == GRIDCTRL_CELL_INT)
            std::snprintf(text, sizeof text, "%d", c.i);
        else if (c.type > 32 && c.type <= 42)
            std::snprintf(text, sizeof text, "%0*d", c.type - 32, c.i);
        else if (c.type > 64 && c.type <= 68)
            std::snprintf(text, sizeof text, "%.*f", c.type - 64, double(c.f));
        else if (c.type > 74 && c.type <= 78)
            std::snprintf(text, sizeof text, "%.*f %%", c.type - 74, double(c.f));
        else
            return (m_buffer = c.text).c_str();
        // The local array ends with the call, so the text is moved to the member before its
        // address goes out.
        return (m_buffer = text).c_str();
    }
    CString GetText(int) override { return CString(); }
    // Uses find, as indexing the map would add an empty cell for each place that is only looked
    // at.
    Cell At(int row, int col) const {
        auto it = m_cells.find({row, col});
        return it == m_cells.end() ? Cell{} : it->second;
    }
    // Returns a copy, so the texts of two cells can be held and compared although GetCellText has
    // only one buffer.
    std::string Text(int row, int col) { return GetCellText(row, col, nullptr); }
    int GetColumnTextLength(int col) override { return 0; }
    void SetColumnSortable(int col, BOOL enable, BOOL sortHere) override {}
    int SetAllColumnsSortable(BOOL enable, BOOL sortHere) override { return 0; }
    int SetAllColumnWidths(int width) override { return 0; }
    int AutoFitColumn(int col, int extra, int minWidth, int maxWidth) override { return 0; }
    int AutoFitAllColumns(int extra, int minWidth, int maxWidth) override { return 0; }
    void SetColumnData(int col, int value) override {}
    int GetColumnData(int col) override { return 0; }
    int SetColumnColors(int col, COLORREF text, COLORREF back) override { return 0; }
    void SetColumnShowsSelection(int col, BOOL show) override {}
    void SetColumnAlignment(int col, BYTE align, BYTE captionAlign) override {}
    void SetColumnStorage(int col, BYTE size) override {}
    int SetAllRowHeights(BYTE height) override { return 0; }
    int SetRowHeight(int row, BYTE height) override { return 0; }
    int GetRowHeight(int row) override { return 0; }
    void SetRowData(int row, int value) override {}
    int GetRowData(int row) override { return 0; }
    int SetRowColors(int row, COLORREF text, COLORREF back) override { return 0; }
    int SetFixedColumns(int left, int right) override { return 0; }
    int SetFixedRows(int top, int bottom) override { return 0; }
    void SetDefaultColors(COLORREF fixedText, COLORREF fixedBack, COLORREF text, COLORREF back) override {}
    void SetCellColors(int row, int col, COLORREF text, COLORREF back) override {}
    COLORREF GetCellColors(int row, int col, COLORREF* back) override { return 0; }
    int CompareCells(int row1, int col1, int row2, int col2) override { return 0; }
    void EnsureVisible(int row, int col, BOOL redraw) override {}
    void SetSelectionMode(int mode) override {}
    void SelectCell(int row, int col) override {}
    int GetSelection(int* col, int index) override { return 0; }
    int GetSelectionCount() override { return 0; }
    void SelectAll() override {}
    void ClearSelection() override {}
    void InvertSelection() override {}
    int IsCellSelected(int row, int col) override { return 0; }
    void SortByColumn(int col, BOOL ascending) override {}
    void AddSortKey(int col, BOOL ascending) override {}
    void SortByKeys() override {}
    void SetScrollPositions(int vertical, int horizontal) override {}
    int GetScrollPos(BOOL vertical) override { return 0; }
    int GetScrollLimit(BOOL vertical) override { return 0; }
    void Redraw() override {}
    void ExportToFile(const char* fileName, const char* ext) override {}
    void ExcludeRowFromText(int row) override {}
    void ExcludeColumnFromText(int col) override {}
    void BeginDelete(int mode) override {}
    void EndDelete() override {}
    void MarkForDelete(int first, int count) override {}
    // No group is made; the caller gets null as its handle.
    GridCtrlGroup* AddGroup(int first, int last, const char* caption, BOOL rows, BOOL expanded) override {
        return nullptr;
    }
    void SetGroupButtonCell(GridCtrlGroup* group, int row, int col) override {}
    void SetGroupColors(GridCtrlGroup* group, COLORREF line, COLORREF fill) override {}
    void RemoveGroup(GridCtrlGroup* group) override {}
    void RemoveAllGroups() override {}
    BOOL IsGroupCollapsed(GridCtrlGroup* group) override { return 0; }
    BOOL IsGroupButtonCell(int row, int col) override { return 0; }

    std::map<int, std::string> names;
    std::map<int, int> widths;
    int resets = 0;

private:
    int m_rows = 0, m_cols = 0;
    RECT m_rect{0, 0, 600, 300};
    // Keyed by row, then column. Only written cells have an entry.
    std::map<std::pair<int, int>, Cell> m_cells;
    std::string m_buffer;
};

#pragma GCC diagnostic pop
