/*
 * Paints a grid of typed cells as three parts: a title band, a body and a footer band. The body
 * and the bands point to a column vector they don't own, so changed widths reach them at the next
 * layout. Moves and style changes only mark a part dirty; its rectangle is worked out when next
 * needed. Statistics travel one way: the body's first background pass fills the buffer handed to
 * it and turns empty cells into omission counts, and the footer turns the buffer into cells when
 * it is drawn. The body therefore has to be painted before the footer.
 */
#pragma once
#include "interfaces/IGrid.h"
#include "platform/Gdi.h"
#include "platform/Geometry.h"
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Statistics of one column. The counters are 32-bit: a game drawn 84 times a day passes 65,535
// draws in about two years.
struct GridColumnStats {
    uint32_t count = 0;
    // Raised when a hit closes a gap; a gap still open at the last counted row is in
    // currentOmission alone.
    uint32_t longestOmission = 0;
    float omissionTotal = 0; // the average omission once collection ends
    // The gap just before the latest hit, 0 when that hit directly followed another.
    uint32_t previousOmission = 0;
    uint32_t currentOmission = 0;
    // Raised when an empty row ends a run; a run still going on at the last counted row is in
    // currentRun alone.
    uint32_t longestRun = 0;
    uint32_t currentRun = 0;
};

// The type decides which union member is live. A heap text belongs to its cell, yet there is no
// destructor: whoever overwrites or drops such a cell has to delete[] the text first, and a plain
// copy shares the pointer.
struct GridCell {
    BYTE type = GRID_CELL_EMPTY;
    BYTE back = 0; // palette index + 1, 0 none
    BYTE text = 0; // palette index + 1, 0 black
    union {
        // Handed out as a C string, so it holds at most three bytes and the terminator.
        char inlineText[4];
        const char* storedText;
        char* heapText;
        int32_t intValue;
        float floatValue;
        void* raw = nullptr;
    };
    bool IsText() const { return (type & 0xF0) == 0x10; }
};

// A frame line set: style, width and colour.
struct GridPenRecord {
    int style = PS_SOLID;
    // Painted as this many parallel one-pixel strokes, not as the width of the pen.
    int width = 1;
    COLORREF colour = 0;
};

class CGrid;

// Rows x columns of cells with their frame: the grid's body, and the statistics rows of a band.
class CGridBody {
public:
    // Keeps the columns pointer, so the vector has to outlive the body or its Destroy. The cells
    // are overwritten without freeing heap texts: a body that holds some needs Destroy first.
    void Create(int rows, std::vector<GridColumn>* columns, int rowHeight);
    void Destroy();
    int Rows() const { return m_rows; }
    // Read live from the vector and used as the row stride of the cells. Adding or removing
    // columns after Create would shift every index in Cell.
    int Columns() const { return m_columns ? int(m_columns->size()) : 0; }
    void MoveTo(int x, int y) { m_x = x, m_y = y, m_dirty = true; }
    void SetVisibleRect(const CRect& rect) { m_visible = rect, m_dirty = true; }
    // Needed after a change to column widths or to the public border and lines, since none of
    // these sets the flag itself.
    void MarkDirty() { m_dirty = true; }
    void Layout();
    const CRect& Rect() {
        Layout();
        return m_rect;
    }
    CRect CellRect(int row, int col);
    // Reads the stored edges without a layout, so Layout must have run since the last change.
    int Edge(int j) const { return m_edges[size_t(j)]; }
    // Both ranges are half-open: the end row and end column are the first ones not to paint.
    void VisibleRange(int* firstRow, int* endRow, int* firstCol, int* endCol);

    // Row-major and unchecked: the caller keeps row and col in range.
    GridCell& Cell(int row, int col) { return m_cells[size_t(row) * size_t(Columns()) + size_t(col)]; }
    int PaletteIndex(COLORREF colour);
    // Indexes start at 1. Index 0 and anything past the palette give black.
    COLORREF PaletteColour(int index) const {
        return index > 0 && size_t(index) <= m_palette.size() ? m_palette[size_t(index) - 1] : 0;
    }
    void SetCellColors(int row, int col, COLORREF text, COLORREF back);
    // The result points into the cell, to its text, or to the body's scratch buffer, which the
    // next number cell overwrites. Use it before asking for another.
    const char* CellText(const GridCell& cell);

    void DrawFrame(CDC* dc);
    void DrawCells(CDC* dc, bool textPass);

    // Statistics: collected once per hand-over of the buffer, at the first background pass.
    void HandStatistics(GridColumnStats* stats) { m_stats = stats; }
    // Non-null while a hand-over still waits to be collected.
    GridColumnStats* Statistics() const { return m_stats; }
    void CollectStatistics();

    GridPenRecord border{PS_SOLID, 2, 0};
    GridPenRecord lines{PS_SOLID, 1, 0x404040};
    std::unique_ptr<CBrush> background;
    // Not owned. Index 0 is for texts, 1 for counts and omissions below 1000, 2 for those from
    // 1000 up.
    CFont* fonts[3] = {};
    COLORREF secondaryColour = 0x808080;
    COLORREF selectedText = 0;
    COLORREF selectedBack = 0xFBBCB7;
    COLORREF forecastBack = 0xF0F0F0;
    int selectedRow = -1;
    int forecastRow = -1;
    int style = 0;
    std::vector<std::unique_ptr<CBitmap>> images; // null entries are empty images
    std::vector<GridCell> m_cells;

private:
    int m_x = 0, m_y = 0, m_rows = 0, m_rowHeight = 20;
    std::vector<GridColumn>* m_columns = nullptr;
    // One more entry than there are columns; the last one is where the right border starts.
    std::vector<int> m_edges;
    CRect m_visible, m_rect;
    bool m_dirty = true;
    GridColumnStats* m_stats = nullptr;
    std::vector<COLORREF> m_palette;
    char m_scratch[24] = {};
};

// The title part and the footer: title row, caption row and (footer only) the statistics rows.
class CGridBand {
public:
    // The footer flag selects which style bits count and which way up the band is laid out. Merged
    // gives the statistics rows a single column that spans the band.
    void Create(bool footer, bool merged, std::vector<GridColumn>* columns, int captionHeight,
                CFont* fonts[3]);
    void Destroy();
    void SetStyle(int style);
    void MoveTo(int x, int y) { m_x = x, m_y = y, m_dirty = true; }
    // Passed on because the statistics rows clip themselves by their own visible rectangle. The
    // position is not passed on here: Layout places them.
    void SetVisibleRect(const CRect& rect) {
        m_visible = rect, m_dirty = true;
        m_stats.SetVisibleRect(rect);
    }
    void MarkDirty() { m_dirty = true; }
    void Layout();
    const CRect& Rect() {
        Layout();
        return m_rect;
    }
    // Comes to 0 while no row of the band is switched on.
    int Height() {
        Layout();
        return m_rect.Height();
    }
    void Draw(CDC* dc);
    // The buffer needs one entry per column and has to stay alive until the band has been drawn in
    // view, which is when it is read.
    void HandStatistics(GridColumnStats* stats) { m_statsBuffer = stats; }
    // The distribution grid's hit counts (rows x columns): a value drawn n times counts n times.
    void HandHitCounts(const BYTE* counts, int rows) { m_hitCounts = counts, m_hitRows = rows; }
    // The statistics rows from the buffer, then the buffer is released from the band.
    void FillStatistics();
    CGridBody& StatisticsRows() { return m_stats; }
    bool ShowsStatistics() const { return (m_flags & 0x10) != 0; }
    void ShowStatistics(bool show);

    // Only the pointer is held, so the text has to stay valid for as long as the band is drawn.
    const char* title = "";
    CFont* titleFont = nullptr;
    COLORREF titleColour = 0;
    UINT titleFormat = 37;
    CFont* captionFont = nullptr;
    COLORREF captionColour = 0;
    UINT captionFormat = 37;
    GridPenRecord border{PS_SOLID, 2, 0};
    GridPenRecord lines{PS_SOLID, 1, 0};
    std::unique_ptr<CBrush> background;

private:
    bool m_footer = false, m_merged = false, m_dirty = true;
    // Bits of m_flags: 0x01 title row, 0x02 caption row, 0x10 statistics rows.
    int m_x = 0, m_y = 0, m_flags = 0, m_captionHeight = 20;
    std::vector<GridColumn>* m_columns = nullptr;
    // The statistics rows point to this member when merged, so a band moved elsewhere would leave
    // them pointing at the old place.
    std::vector<GridColumn> m_mergedColumn;
    CGridBody m_stats;
    GridColumnStats* m_statsBuffer = nullptr;
    const BYTE* m_hitCounts = nullptr;
    int m_hitRows = 0;
    CRect m_visible, m_rect, m_titleRect;
};

// The painted grid.
class CGrid : public IGrid {
public:
    CGrid();
    ~CGrid() override;

    BOOL Create(int x, int y, int rows, int cols, int style) override;
    void Destroy() override;
    int GetStyle() override { return m_style; }
    void SetStyle(int style) override;
    int GetRowCount() override { return m_rowCount; }
    int GetColumnCount() override { return m_colCount; }
    void SetRowHeight(int height) override { m_rowHeight = height; }
    int GetRowHeight() override { return m_rowHeight; }
    void SetTitle(const char* text, CFont* font, COLORREF color, UINT format) override;
    const char* GetTitle() override { return m_title; }
    void SetCaptionStyle(CFont* font, COLORREF color, UINT format) override;
    void SetColumnTexts(int col, const char* caption, const char* label, const char* note) override;
    const GridColumn* GetColumnTexts(int col, char* labelOut, char* noteOut) override;
    void SetColumnWidth(int col, short width, BYTE separator) override;
    int GetColumnWidth(int col, BYTE* separatorOut) override;
    void SetColumnData(int col, int value) override { m_columns[size_t(col)].data = value; }
    int GetColumnData(int col) override { return m_columns[size_t(col)].data; }
    void SetColumnStorage(int col, BYTE size) override;
    void AutoFitColumn(int col) override;
    void AutoFitAllColumns() override;
    void HideEmptyColumns(int flags, int keep) override;
    void EnableForecast(BOOL on) override { m_forecastEnabled = on != 0; }
    BOOL IsForecastColumn(int col) override;
    void DisableStatistics(BOOL on) override;
    BOOL IsStatisticsDisabled() override { return m_blank; }
    void ShowStatistics(BOOL show) override;
    // All bits set, so every pass and part is asked for.
    void Draw(CDC* dc) override { DrawParts(dc, UINT(-1)); }
    int HitTest(int x, int y, int* row, int* col) override;
    void SetFonts(CFont* f1, CFont* f2, CFont* f3) override;
    void SetSecondaryNumberStyle(COLORREF color, CFont* font) override;
    void SetBorder(int width, COLORREF color, int style) override;
    void SetGridLines(int width, COLORREF color, int style) override;
    int GetForecastRow() override { return m_body.forecastRow; }
    int GetSelectedRow() override { return m_body.selectedRow; }
    RECT* GetRect(RECT* out, int part) override;
    void GetClassName(CString* out) override { *out = "CGrid"; }
    void SetBackground(COLORREF color, UINT bitmapId, int parts) override;
    void MoveTo(int x, int y) override;
    RECT* SetVisibleRect(RECT* oldOut, const RECT* rect) override;
    void PinTitleAndFooter(BOOL title, BOOL footer) override {
        m_pinTitle = title != 0, m_pinFooter = footer != 0;
    }
    void SetForecastRow(int row, COLORREF back) override;
    void SelectRow(int row, COLORREF back, COLORREF text) override;
    int GetCellType(int row, int col) override;
    COLORREF GetCellTextColor(int row, int col, int ignored) override;
    int GetCellInt(int row, int col, BYTE* typeOut) override;
    float GetCellFloat(int row, int col, BYTE* typeOut) override;
    const char* GetCellText(int row, int col, BYTE* typeOut) override;
    RECT* GetCellRect(RECT* out, int row, int col) override;
    void SetCellColors(int row, int col, COLORREF text, COLORREF back) override {
        m_body.SetCellColors(row, col, text, back);
    }
    void SetCellText(int row, int col, const char* text) override;
    void SetCellInt(int row, int col, int value, BYTE type) override;
    void SetCellFloat(int row, int col, float value, BYTE type) override;
    void SetCellImage(int row, int col, int image) override;
    int AddGlyph(CDC* dc, int width, int height, CString text, COLORREF fill, COLORREF outline,
                 COLORREF textColor) override;
    int AddBitmap(UINT bitmapId) override;
    void ToggleForecast(int) override {}

    // The painting passes: 0x100 body frame, 0x1000 cell backgrounds (statistics first), 0x2000
    // cell texts and images, 0x01 title part, 0x10 footer.
    void DrawParts(CDC* dc, UINT flags);
    bool IsCreated() const { return m_created; }
    // After collection omissionTotal holds the average, not the sum.
    const GridColumnStats& Stats(int col) const { return m_stats[size_t(col)]; }
    CGridBand& Footer() { return m_footer; }
    CGridBody& Body() { return m_body; }
    int ImageCount() const { return int(m_body.images.size()); }

private:
    void ReleaseCell(GridCell& cell);
    void ReleaseStorage(GridColumn& column);
    void Relayout();
    // Widens the labelled columns of a grid showing statistics to its largest possible count.
    void FitStatisticsColumns();

    int m_x = 0, m_y = 0, m_rowCount = 0, m_colCount = 0, m_rowHeight = 20;
    std::vector<GridColumnStats> m_stats;
    std::vector<GridColumn> m_columns;
    char m_title[64] = {};
    CRect m_visible;
    CFont m_titleFont, m_fonts[3];
    CGridBand m_top, m_footer;
    CGridBody m_body;
    bool m_created = false;
    int m_style = 0;
    bool m_pinTitle = false, m_pinFooter = false, m_blank = false, m_forecastEnabled = true;
};
