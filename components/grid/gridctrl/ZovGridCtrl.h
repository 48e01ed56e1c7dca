/*
 * Keeps a table of rows, columns and cells in memory and shows it in a scrolling window. Drawing
 * and mouse handling meet in one list of visible items: painting takes its items one by one, and a
 * hit test turns a point into an index into that same list. Dirty flags mark the view and the
 * scroll bars as stale, and a flag in each column marks its measured width as stale. Mouse work is
 * a small state machine, whose mode, resize column and drag start outlast the single messages. The
 * control owns its groups, while callers hold plain pointers to them.
 */
#pragma once
#include "components/grid/gridctrl/GridRecords.h"
#include "interfaces/IZovGridCtrl.h"
#include "platform/Gdi.h"
#include "platform/Wnd.h"
#include "toolkit/controls/BaseScrollBar.h"
#include <memory>
#include <vector>

// The general grid control: a window (class "ZOVGridCtrl") carrying its IZovGridCtrl part.
class CZovGridCtrl : public CWnd, public IZovGridCtrl {
public:
    // Mouse modes.
    enum MouseMode {
        // Zero and the starting mode, so a control that has had no mouse input is idle. Mode()
        // hands these values out as plain ints, so reordering them changes what its callers see.
        MouseNone,
        MouseSortCaption,
        MouseGroupButton,
        MouseEdge,
        MouseResizing,
        MouseParentSort
    };
    // The default colours of a control.
    struct GridCtrlColours {
        // COLORREF holds blue, green, red from the high byte down, the reverse of web notation:
        // 0xB99D7F is red 0x7F, green 0x9D, blue 0xB9.
        COLORREF line = 0xB99D7F;
        COLORREF normalLine = 0xC0C0C0;
        COLORREF captionText = 0x984E00;
        COLORREF text = 0x000000;
        COLORREF background = 0xFEFCFA;
        COLORREF fixedText = 0x984E00;
        COLORREF fixedBackground = 0xEEEEEE;
        COLORREF selectionBackground = 0xFBBCB7;
    };

    CZovGridCtrl();
    ~CZovGridCtrl() override;
    static const ComponentKey& Key();

    // IZovGridCtrl.
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Create(const RECT* rect, CWnd* parent, UINT id, int rows, int cols, BOOL showHeader) override;
    void Destroy() override;
    HWND GetHwnd() override;
    void Reset(int rows, int cols) override;
    // Reads the stored count, not m_rows.size(), so code that resizes the rows must keep both in
    // step.
    int GetRowCount() override { return m_rowCount; }
    int GetColumnCount() override { return m_colCount; }
    void MoveWindow(const RECT* rect) override;
    void GetWindowRect(RECT* out) override;
    int SetColumnName(int col, const char* text) override;
    const char* GetColumnName(int col) override;
    int SetColumnWidth(int col, int width) override;
    int GetColumnWidth(int col) override;
    int GetColumnTextLength(int col) override;
    void SetColumnSortable(int col, BOOL enable, BOOL sortHere) override;
    int SetAllColumnsSortable(BOOL enable, BOOL sortHere) override;
    int SetAllColumnWidths(int width) override;
    int AutoFitColumn(int col, int extra, int minWidth, int maxWidth) override;
    int AutoFitAllColumns(int extra, int minWidth, int maxWidth) override;
    void SetColumnData(int col, int value) override;
    int GetColumnData(int col) override;
    int SetColumnColors(int col, COLORREF text, COLORREF back) override;
    void SetColumnShowsSelection(int col, BOOL show) override;
    void SetColumnAlignment(int col, BYTE align, BYTE captionAlign) override;
    void SetColumnStorage(int col, BYTE size) override;
    int SetAllRowHeights(BYTE height) override;
    int SetRowHeight(int row, BYTE height) override;
    int GetRowHeight(int row) override;
    void SetRowData(int row, int value) override;
    int GetRowData(int row) override;
    int SetRowColors(int row, COLORREF text, COLORREF back) override;
    int SetFixedColumns(int left, int right) override;
    int SetFixedRows(int top, int bottom) override;
    void SetDefaultColors(COLORREF fixedText, COLORREF fixedBack, COLORREF text, COLORREF back) override;
    void SetCellColors(int row, int col, COLORREF text, COLORREF back) override;
    void SetCellText(int row, int col, const char* text) override;
    void SetCellInt(int row, int col, int value, BYTE type) override;
    void SetCellFloat(int row, int col, float value, BYTE type) override;
    COLORREF GetCellColors(int row, int col, COLORREF* back) override;
    int GetCellInt(int row, int col, BYTE* type) override;
    float GetCellFloat(int row, int col, BYTE* type) override;
    const char* GetCellText(int row, int col, BYTE* type) override;
    int CompareCells(int row1, int col1, int row2, int col2) override;
    void EnsureVisible(int row, int col, BOOL redraw) override;
    void SetSelectionMode(int mode) override;
    void SelectCell(int row, int col) override;
    int GetSelection(int* col, int index) override;
    int GetSelectionCount() override;
    void SelectAll() override;
    void ClearSelection() override;
    void InvertSelection() override;
    int IsCellSelected(int row, int col) override;
    void SortByColumn(int col, BOOL ascending) override;
    void AddSortKey(int col, BOOL ascending) override;
    void SortByKeys() override;
    void SetScrollPositions(int vertical, int horizontal) override;
    int GetScrollPos(BOOL vertical) override;
    int GetScrollLimit(BOOL vertical) override;
    void Redraw() override;
    void ExportToFile(const char* fileName, const char* ext) override;
    CString GetText(int flags) override;
    void ExcludeRowFromText(int row) override;
    void ExcludeColumnFromText(int col) override;
    void BeginDelete(int mode) override;
    void EndDelete() override;
    // Takes just a range and no mode, so what the range refers to has to come from the mode given
    // to BeginDelete before it.
    void MarkForDelete(int first, int count) override;
    GridCtrlGroup* AddGroup(int first, int last, const char* caption, BOOL rows, BOOL expanded) override;
    void SetGroupButtonCell(GridCtrlGroup* group, int row, int col) override;
    void SetGroupColors(GridCtrlGroup* group, COLORREF line, COLORREF fill) override;
    void RemoveGroup(GridCtrlGroup* group) override;
    void RemoveAllGroups() override;
    BOOL IsGroupCollapsed(GridCtrlGroup* group) override;
    BOOL IsGroupButtonCell(int row, int col) override;

    // Inside the control, and for its tests.
    int MeasureColumn(int col);
    int SumSizes(int flags);
    void Layout();
    void LayoutScrollBars();
    // The axis flag here is horizontal, as in the private scroll helpers, but GetScrollPos and
    // GetScrollLimit take vertical. The same axis therefore has opposite values in the two sets of
    // calls.
    void ScrollTo(int pos, bool horizontal, bool repaint);
    // Being const, it cannot rebuild m_items, so its answer is as fresh as the last layout. After
    // a change to rows, columns or scroll position the layout has to run before a point is tested.
    int HitTest(CPoint point) const; // index into the visible items, -1 for none
    // The list itself stays in place, but its elements do not: a pointer or index kept from it
    // goes stale once the layout refills the list.
    const std::vector<GridCtrlDrawItem>& VisibleItems() const { return m_items; }
    int FirstRowInView() const { return m_firstRow; }
    int FirstColumnInView() const { return m_firstCol; }
    int EndRowInView() const { return m_endRow; }
    int EndColumnInView() const { return m_endCol; }
    bool VerticalBarShown() const { return m_vbarShown; }
    bool HorizontalBarShown() const { return m_hbarShown; }
    int FixedTop() const { return m_fixedTop; }
    int FixedBottom() const { return m_fixedBottom; }
    int FixedLeft() const { return m_fixedLeft; }
    int FixedRight() const { return m_fixedRight; }
    int SelectionMode() const { return m_selMode; }
    int Mode() const { return m_mouseMode; }
    std::size_t PaletteSize() const { return m_palette.size(); }
    // Neither index is checked. The caller must keep row and col inside the current counts, and
    // the reference must not be kept across a Reset.
    const GridCtrlCell& Cell(int row, int col) const { return m_rows[row].cells[col]; }
    std::size_t SharedTextCount(int col) const;
    void SelectItem(int row, int col, bool toggle, bool notify);
    void SetGroupState(GridCtrlGroup* group, int state, int row, int col);
    void CopySelection();
    void Notify(int code, int row, int col);
    // Paints the whole control into dc (client coordinates), as WM_PAINT does.
    void PaintTo(CDC* dc);

protected:
    // Sees a message before it is dispatched to the window, so a key handled here never reaches
    // OnKeyDown.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnPaint() override;
    // TRUE tells Windows that the background is already erased, which avoids the flicker of a fill
    // before each paint. In return the painting has to cover the whole invalid area itself, or old
    // pixels stay visible.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    // Answers WM_GETDLGCODE. Inside a dialog this reply decides whether keys such as the arrows
    // come to the control or move the focus to another one.
    UINT OnGetDlgCode() override;

private:
    // GridCtrlAccess can reach the private members, so renaming or retyping one of them can break
    // code outside the class.
    friend struct GridCtrlAccess;
    // The writable twin of Cell, equally unchecked. It raises no dirty flag, so code that changes
    // a text or size through it must also call DirtyColumn or DirtyAll where the layout depends on
    // it.
    GridCtrlCell& At(int row, int col) { return m_rows[row].cells[col]; }
    void ReleaseCellText(GridCtrlCell& cell);
    void ReleaseColumnStorage(int col);
    void ReleaseAll();
    void MakeColumns(int cols);
    int PaletteIndex(COLORREF colour);
    // Marks the view and the scroll bars together, but leaves the columns' measured flags alone. A
    // change that can alter a text width needs DirtyColumn or DirtyAllColumns as well.
    void DirtyAll() { m_viewDirty = m_scrollDirty = true; }
    void DirtyColumn(int col) { m_cols[col].measured = false; }
    void DirtyAllColumns();
    void FocusSelf();
    void SetRowMarks(int row, bool on);
    void SetColumnMarks(int col, bool on);
    void MarkItem(int row, int col, bool on);
    int FirstFromPosition(int pos, bool horizontal);
    int ItemSize(int index, bool horizontal) const;
    void ScrollLine(bool horizontal, bool up);
    void ScrollPage(bool horizontal, bool up);
    void DrawItem(CDC* dc, const GridCtrlDrawItem& item);
    void DrawGroupButton(CDC* dc, const GridCtrlDrawItem& item, const GridCtrlGroup* group);
    // Takes a const pointer and gives back a writable one, so callers can go from a pointer they
    // were handed to the control's own group.
    GridCtrlGroup* FindGroup(const GridCtrlGroup* group) const;
    bool MarkCaptionColumn();
    bool WriteSpreadsheet(const char* path);
    int EdgeColumn(const GridCtrlDrawItem& caption, CPoint point) const;
    void MoveByKey(int row, int col);
    void SortRange(const std::vector<GridSortKey>& keys);

    CBaseScrollBar m_vbar, m_hbar;
    GridCtrlColours m_colours;
    CFont m_normalFont, m_mediumFont;
    CPen m_linePen, m_normalLinePen, m_whitePen; // made once: painting selects them per item
    CBitmap m_captionPicture;
    // Plain handles with no owning wrapper: unlike the fonts, pens and bitmap above, they are not
    // released by a member destructor.
    HCURSOR m_clickCursor = nullptr, m_edgeCursor = nullptr;
    std::vector<COLORREF> m_palette;
    // One buffer for the whole control, so a second number written here replaces the first. Any
    // 32-bit int fits in decimal: -2147483648 takes 11 characters and a terminator, 12 of the 16
    // bytes.
    char m_numberText[16] = {};

    int m_rowCount = 0, m_colCount = 0;
    int m_fixedTop = 0, m_fixedBottom = 0, m_fixedLeft = 0, m_fixedRight = 0;
    std::vector<GridCtrlRow> m_rows;
    std::vector<GridCtrlColumn> m_cols;
    // Owns the cells as one array, while Cell and At reach them through m_rows[row].cells.
    // Replacing this array without resetting the rows would leave those paths on freed memory.
    std::unique_ptr<GridCtrlCell[]> m_cells;

    // Both start true, so a new control counts as not yet laid out.
    bool m_viewDirty = true, m_scrollDirty = true;
    bool m_showHeader = true;
    CRect m_client;
    std::vector<GridCtrlDrawItem> m_items;
    // First and end are equal at the start, which makes the range in view empty until a layout has
    // run.
    int m_firstRow = 0, m_firstCol = 0, m_endRow = 0, m_endCol = 0;
    bool m_vbarShown = false, m_hbarShown = false;

    int m_selMode = GRIDCTRL_SEL_ROWS;
    std::vector<int> m_selRows, m_selCols;

    MouseMode m_mouseMode = MouseNone;
    // No column has index -1, so it stands for no resize under way.
    int m_resizeCol = -1;
    CPoint m_dragStart;
    int m_runningWidth = 0;

    std::vector<BYTE> m_rowIncluded; // empty while every row is included
    // Lives in the object because one deletion spans several calls, from BeginDelete through
    // MarkForDelete to EndDelete.
    int m_deleteMode = GRIDCTRL_DELETE_NONE;
    // Each group is allocated on its own, so growth of the vector moves the owning pointers and
    // not the groups. A GridCtrlGroup* stays good until its entry is removed.
    std::vector<std::unique_ptr<GridCtrlGroup>> m_groups;
};
