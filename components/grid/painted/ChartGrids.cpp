// The trend and distribution grids.
#include "components/grid/painted/ChartGrids.h"
#include "platform/Dc.h"
#include "toolkit/ComponentFactory.h"
#include <algorithm>

namespace {
// Fits the 16-bit entries of m_points, which leaves 0 to 65534 for real columns.
constexpr uint16_t kNoPoint = 0xFFFF;

// Empties the cells alone; the row's entry in m_points is left to the caller.
void ClearRow(IGrid& grid, int row) {
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        grid.SetCellInt(row, c, 0, GRID_CELL_EMPTY);
}
} // namespace

const ComponentKey& CTrendGrid::Key() {
    static const ComponentKey key = TrendGridKey();
    return key;
}

// The cast comes before the conversion to void* because the class has two bases at different
// addresses. The receiver must read the pointer as ITrendGrid*.
int CTrendGrid::QueryInterface(void** out) {
    *out = static_cast<ITrendGrid*>(this);
    return 1;
}

void CTrendGrid::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

BOOL CTrendGrid::Create(int x, int y, int rows, int cols, int style) {
    if (!CGrid::Create(x, y, rows, cols, style))
        return FALSE;
    // The clamp comes before the cast, since a negative count would turn into a huge size_t.
    m_points.assign(size_t(std::max(rows, 0)), kNoPoint);
    // Puts the pen back to its default, so SetLineStyle has to follow Create to have an effect.
    m_pen = GridPenRecord{PS_SOLID, 2, 0};
    return TRUE;
}

void CTrendGrid::Destroy() {
    // With no points left, SetTrendPoint refuses every row and Draw skips the line.
    m_points.clear();
    CGrid::Destroy();
}

void CTrendGrid::SetLineStyle(int width, COLORREF color, int style, int) {
    m_pen = GridPenRecord{style, width, color};
}

// Column 0xFFFF removes the point but leaves the cell's image. Image -1 means the column's own
// number: column 7 with -1 stores point 7 and shows image 7.
void CTrendGrid::SetTrendPoint(int row, int col, int image, int) {
    if (row < 0 || size_t(row) >= m_points.size())
        return;
    if (col == kNoPoint) {
        m_points[size_t(row)] = kNoPoint;
        return;
    }
    m_points[size_t(row)] = uint16_t(col);
    SetCellImage(row, col, image == -1 ? col : image);
}

// Works in column order, matching SetTrendPoint's use of the column number as image number. The
// labels are read now, so they must be set first.
void CTrendGrid::CreateColumnGlyphs(CDC* dc, COLORREF fill, COLORREF outline, COLORREF textColor) {
    for (int c = 0; c < GetColumnCount(); ++c)
        AddGlyph(dc, 18, 18, GetColumnTexts(c, nullptr, nullptr)->label, fill, outline, textColor);
}

void CTrendGrid::Draw(CDC* dc) {
    if (!(GetStyle() & GRID_STYLE_TREND_LINES)) {
        CGrid::Draw(dc);
        return;
    }
    // The line goes between two passes: these parts lie under it, the three masked out here are
    // drawn over it at the end.
    DrawParts(dc, UINT(-1) & ~UINT(0x2000 | 0x01 | 0x10));
    if (IsCreated() && !m_points.empty()) {
        int firstRow, endRow, firstCol, endCol;
        Body().VisibleRange(&firstRow, &endRow, &firstCol, &endCol);
        CPen pen(m_pen.style, m_pen.width, m_pen.colour);
        CPen* old = dc->SelectObject(&pen);
        // Each step joins row r - 1 to row r, so row 0 has no step. With firstRow 5 the segment
        // from row 4 is still drawn and enters from above.
        for (int r = std::max(firstRow, 1); r < std::min(endRow, GetRowCount()); ++r) {
            const uint16_t from = m_points[size_t(r) - 1], to = m_points[size_t(r)];
            if (from == kNoPoint || to == kNoPoint || from >= GetColumnCount() || to >= GetColumnCount())
                continue;
            const CRect a = Body().CellRect(r - 1, from), b = Body().CellRect(r, to);
            dc->MoveTo((a.left + a.right) / 2, (a.top + a.bottom) / 2);
            dc->LineTo((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        }
        // The pen must leave the device context before its destructor deletes it.
        dc->SelectObject(old);
    }
    DrawParts(dc, 0x2000 | 0x01 | 0x10);
}

void CTrendGrid::ToggleForecast(int col) {
    const int row = GetForecastRow();
    if (row < 0 || col < 0 || col >= GetColumnCount())
        return;
    // Read before ClearRow, after which the cell would always be empty. A click on the chosen
    // column thus clears it, and a click elsewhere moves the choice.
    const bool empty = GetCellType(row, col) == GRID_CELL_EMPTY;
    ClearRow(*this, row);
    if (empty)
        SetTrendPoint(row, col, -1, 0);
    else
        m_points[size_t(row)] = kNoPoint;
}

const ComponentKey& CDistributeGrid::Key() {
    static const ComponentKey key = DistributeGridKey();
    return key;
}

int CDistributeGrid::QueryInterface(void** out) {
    *out = static_cast<IDistributeGrid*>(this);
    return 1;
}

void CDistributeGrid::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

BOOL CDistributeGrid::Create(int x, int y, int rows, int cols, int style) {
    if (!CGrid::Create(x, y, rows, cols, style))
        return FALSE;
    m_cols = std::max(cols, 0);
    m_hits.assign(size_t(std::max(rows, 0)) * size_t(m_cols), 0);
    // The footer gets a bare pointer into m_hits, so the vector must not be resized while it is
    // held.
    Footer().HandHitCounts(m_hits.data(), std::max(rows, 0));
    return TRUE;
}

void CDistributeGrid::Destroy() {
    // Taken back before the vector is cleared, so the footer holds no stale pointer.
    Footer().HandHitCounts(nullptr, 0);
    m_hits.clear();
    m_cols = 0;
    CGrid::Destroy();
}

// Row and column must be in range. Counts are stored row by row: with 10 columns, row 2 column 3
// is entry 23. A count of 255 wraps to 0.
void CDistributeGrid::IncrementCount(int row, int col) {
    BYTE& hits = m_hits[size_t(row) * size_t(m_cols) + size_t(col)];
    hits = BYTE(hits + 1);
}

void CDistributeGrid::SetCount(int row, int col, BYTE count) {
    m_hits[size_t(row) * size_t(m_cols) + size_t(col)] = count;
}

void CDistributeGrid::ToggleForecast(int col) {
    const int row = GetForecastRow();
    if (row < 0 || col < 0 || col >= GetColumnCount())
        return;
    // Images per column: 30 images over 10 columns give 3, so column 4 shows image 12. Other cells
    // of the row stay as they are, so several can be chosen.
    const int k = GetColumnCount() > 0 ? ImageCount() / GetColumnCount() : 0;
    if (GetCellType(row, col) != GRID_CELL_EMPTY)
        SetCellInt(row, col, 0, GRID_CELL_EMPTY);
    else if (k > 0)
        SetCellImage(row, col, col * k);
}
