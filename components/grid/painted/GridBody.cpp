// The body of a painted grid: geometry, cells, frame and cell passes, statistics collection.
#include "components/grid/CellFormat.h"
#include "components/grid/painted/Grid.h"
#include "platform/Dc.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Text stays readable on a background when their brightness (as the eye weighs the channels)
// differs enough.
bool Readable(COLORREF text, COLORREF back) {
    // The weights add up to 1000, so the result stays within 0 to 255.
    auto brightness = [](COLORREF c) {
        return (GetRValue(c) * 299 + GetGValue(c) * 587 + GetBValue(c) * 114) / 1000;
    };
    // Light grey 0xC0C0C0 has brightness 192 and the default selection background 193, so that
    // text counts as unreadable; black on it differs by 193 and is readable.
    return std::abs(brightness(text) - brightness(back)) >= 40;
}
} // namespace

void CGridBody::Create(int rows, std::vector<GridColumn>* columns, int rowHeight) {
    m_rows = std::max(rows, 0);
    m_columns = columns;
    m_rowHeight = rowHeight;
    m_cells.assign(size_t(m_rows) * size_t(Columns()), GridCell{});
    // Cells hold indexes into the palette, so the two are always reset together.
    m_palette.clear();
    selectedRow = forecastRow = -1;
    m_dirty = true;
}

// Only heap texts are freed; the other text kinds lie in the cell or belong elsewhere. With no
// columns left, the drawing passes return at once.
void CGridBody::Destroy() {
    for (GridCell& cell : m_cells)
        if (cell.type == GRID_CELL_HEAP_TEXT)
            delete[] cell.heapText;
    m_cells.clear();
    m_palette.clear();
    images.clear();
    m_rows = 0;
    m_columns = nullptr;
    m_stats = nullptr;
}

void CGridBody::Layout() {
    if (!m_dirty)
        return;
    m_dirty = false;
    const int bw = border.width, gw = lines.width, cols = Columns();
    m_edges.assign(size_t(cols) + 1, 0);
    m_edges[0] = m_x + bw - gw;
    for (int j = 1; j <= cols; ++j) {
        const GridColumn& c = (*m_columns)[size_t(j) - 1];
        m_edges[size_t(j)] = m_edges[size_t(j) - 1] + c.width + c.separator;
    }
    // Three rows of 20 at y 0 give 60 + 2 + 4 - 1 = 65. The lowest border stroke is drawn at y 65
    // itself, just past the rectangle's exclusive bottom.
    const int bottom = m_y + m_rows * m_rowHeight + std::max(m_rows - 1, 0) * gw + 2 * bw - 1;
    m_rect = CRect(m_x, m_y, m_edges[size_t(cols)] + bw, bottom);
}

CRect CGridBody::CellRect(int row, int col) {
    Layout();
    const int gw = lines.width, bw = border.width;
    // Adding the line width undoes the shift of the edges, so column 0 starts right at the inside
    // of the border. The width leaves out the separator.
    const int left = m_edges[size_t(col)] + gw;
    const int top = m_y + bw + row * (m_rowHeight + gw);
    return CRect(left, top, left + (*m_columns)[size_t(col)].width, top + m_rowHeight);
}

void CGridBody::VisibleRange(int* firstRow, int* endRow, int* firstCol, int* endCol) {
    Layout();
    // The border is not taken off, so the row range is widened by one row at the top to make up
    // for it. With a step of 21, a view from 100 to 200 gives 4 - 1 = 3 and 9 + 1 = 10, that is
    // rows 3 to 9.
    const double step = double(m_rowHeight + lines.width);
    *firstRow = std::clamp(int(std::trunc((m_visible.top - m_y) / step)) - 1, 0, m_rows);
    *endRow = std::clamp(int(std::trunc((m_visible.bottom - m_y) / step)) + 1, 0, m_rows);
    const int cols = Columns();
    // Start values for a view past either side; both lead to an empty range.
    int first = cols + 1, last = -1;
    for (int j = 0; j <= cols; ++j) {
        // The column before the first edge right of the view's left side is the first one in view.
        // With edges 1, 32 and 63 and a view from 40 to 50, first is 2 and last is 1, which leaves
        // column 1 alone.
        if (first > cols && m_edges[size_t(j)] > m_visible.left)
            first = j;
        if (m_edges[size_t(j)] < m_visible.right)
            last = j;
    }
    *firstCol = std::max(first - 1, 0);
    *endCol = std::min(1 + last, cols);
}

// Finds the colour, newest first, or adds it; the result is its position plus 1, since 0 in a cell
// means no colour of its own.
int CGridBody::PaletteIndex(COLORREF colour) {
    for (size_t i = m_palette.size(); i-- > 0;)
        if (m_palette[i] == colour)
            return int(i) + 1;
    m_palette.push_back(colour);
    return int(m_palette.size());
}

// Indexes are one byte: a colour beyond the 255th leaves the cell's colour as it was.
void CGridBody::SetCellColors(int row, int col, COLORREF text, COLORREF back) {
    GridCell& cell = Cell(row, col);
    // COLORREF(-1) means leave this colour alone, so text and background can be set separately.
    if (text != COLORREF(-1)) {
        const int i = PaletteIndex(text);
        if (i <= 255)
            cell.text = BYTE(i);
    }
    if (back != COLORREF(-1)) {
        const int i = PaletteIndex(back);
        if (i <= 255)
            cell.back = BYTE(i);
    }
}

const char* CGridBody::CellText(const GridCell& cell) {
    const BYTE t = cell.type;
    if (t >= 17 && t <= 19)
        return cell.inlineText;
    if (t == GRID_CELL_ROW_TEXT || t == GRID_CELL_SHARED_TEXT)
        return cell.storedText;
    if (t == GRID_CELL_HEAP_TEXT)
        return cell.heapText;
    // All union members start at the same address, so the address of raw serves for whichever
    // number the type says is there.
    FormatNumberCell(t, &cell.raw, m_scratch, sizeof m_scratch);
    return m_scratch;
}

namespace {
// n parallel one-pixel strokes, each from (x0, y0) to (x1, y1) offset by i along the other axis.
void Strokes(CDC* dc, int n, int x0, int y0, int x1, int y1, bool horizontal) {
    // A count of 0, such as a separator of 0, draws nothing. LineTo leaves out its end point, so
    // the end coordinates are exclusive.
    for (int i = 0; i < n; ++i) {
        if (horizontal) {
            dc->MoveTo(x0, y0 + i);
            dc->LineTo(x1, y1 + i);
        } else {
            dc->MoveTo(x0 + i, y0);
            dc->LineTo(x1 + i, y1);
        }
    }
}
} // namespace

// Paints only the part in view: background first, then grid lines, then the border, whose sides
// are drawn only where the range reaches that side of the grid.
void CGridBody::DrawFrame(CDC* dc) {
    Layout();
    const int cols = Columns();
    if (cols == 0)
        return;
    int firstRow, endRow, firstCol, endCol;
    VisibleRange(&firstRow, &endRow, &firstCol, &endCol);
    const int bw = border.width, gw = lines.width, h = m_rowHeight;
    const bool top = firstRow == 0, bottom = endRow == m_rows, left = firstCol == 0, right = endCol == cols;
    const int areaTop = m_y + bw + firstRow * (h + gw), areaBottom = m_y + bw + endRow * (h + gw);
    const int xFirst = m_edges[size_t(firstCol)], xEnd = m_edges[size_t(endCol)];
    if (background) {
        const CRect area(xFirst, areaTop, xEnd, areaBottom);
        dc->FillRect(&area, background.get());
    }
    CPen gridPen(lines.style, 1, lines.colour);
    CPen* old = dc->SelectObject(&gridPen);
    for (int r = std::max(firstRow, 1); r <= endRow && r < m_rows; ++r) {
        const int y = m_y + bw + r * h + (r - 1) * gw;
        Strokes(dc, gw, xFirst - gw, y, xEnd, y, true);
    }
    for (int c = std::max(firstCol, 1); c <= endCol && c < cols; ++c) {
        const int s = (*m_columns)[size_t(c) - 1].separator;
        const int x = m_edges[size_t(c)] - s + gw;
        Strokes(dc, s, x, areaTop - gw, x, areaBottom, false);
    }
    CPen borderPen(border.style, 1, border.colour);
    dc->SelectObject(&borderPen);
    const int R = std::min(xEnd, m_rect.right - bw);
    const int vTop = top ? m_rect.top : areaTop - gw;
    const int vBottom = bottom ? m_rect.bottom : std::min(m_rect.bottom - bw, areaBottom);
    if (top)
        Strokes(dc, bw, xFirst - gw, m_rect.top, R, m_rect.top, true);
    if (bottom)
        Strokes(dc, bw, xFirst - gw, m_rect.bottom - bw + 1, R, m_rect.bottom - bw + 1, true);
    if (left)
        Strokes(dc, bw, m_x, vTop, m_x, vBottom, false);
    if (right)
        Strokes(dc, bw, R, vTop, R, vBottom, false);
    // Both pens are locals, so the old one has to be back in place before they are destroyed.
    dc->SelectObject(old);
}

// Called twice, first for backgrounds and then for texts and images, so that no fill covers a
// text. A cell's own background wins over the selection, and the selection over the forecast row.
void CGridBody::DrawCells(CDC* dc, bool textPass) {
    if (Columns() == 0 || m_rows == 0)
        return;
    int firstRow, endRow, firstCol, endCol;
    VisibleRange(&firstRow, &endRow, &firstCol, &endCol);
    // Collection covers rows out of view too, and has to come before the text pass, which prints
    // the omission counts it writes.
    if (!textPass && m_stats)
        CollectStatistics();
    dc->SetBkMode(TRANSPARENT);
    for (int r = firstRow; r < endRow; ++r)
        for (int c = firstCol; c < endCol; ++c) {
            if ((*m_columns)[size_t(c)].width == 0)
                continue;
            const GridCell& cell = Cell(r, c);
            const CRect rect = CellRect(r, c);
            if (!textPass) {
                if (cell.back)
                    dc->FillSolidRect(&rect, PaletteColour(cell.back));
                else if (r == selectedRow)
                    dc->FillSolidRect(&rect, selectedBack);
                else if (r == forecastRow)
                    dc->FillSolidRect(&rect, forecastBack);
                continue;
            }
            if (cell.type == GRID_CELL_EMPTY)
                continue;
            if (cell.type == GRID_CELL_IMAGE) {
                const int n = cell.intValue;
                // A negative index, one past the list or an empty image draws nothing.
                if (n >= 0 && size_t(n) < images.size() && images[size_t(n)]) {
                    CBitmap* image = images[size_t(n)].get();
                    const CSize size = image->GetBitmapDimension();
                    CDC source;
                    source.CreateCompatibleDC(dc);
                    CBitmap* oldBitmap = source.SelectObject(image);
                    // The added 1 puts an odd spare pixel on the left or top: in a cell from 33 to
                    // 63 an image 15 wide starts at 41, with 8 pixels before it and 7 after.
                    // Pixels in the key colour are not copied.
                    dc->TransparentBlt((rect.left + rect.right - size.cx + 1) / 2,
                                       (rect.top + rect.bottom - size.cy + 1) / 2, size.cx, size.cy, &source,
                                       0, 0, size.cx, size.cy, GRID_KEY_COLOUR);
                    source.SelectObject(oldBitmap);
                }
                continue;
            }
            COLORREF colour = cell.text ? PaletteColour(cell.text) : (r == selectedRow ? selectedText : 0);
            // A cell's own colour stays in the selected row unless it vanishes on the selection
            // (the chart's blue dates on its blue selection): then the selection's text colour.
            if (r == selectedRow && cell.text && !cell.back && !Readable(colour, selectedBack))
                colour = selectedText;
            CFont* font = fonts[0];
            if (cell.type == GRID_CELL_COUNT || cell.type == GRID_CELL_OMISSION) {
                if (cell.type == GRID_CELL_OMISSION) {
                    // Omission counts are written into the cells whatever the style; the style
                    // only decides whether they show, and so can change without a new collection.
                    if (!(style & GRID_STYLE_OMISSIONS))
                        continue;
                    colour = r == selectedRow ? selectedText : secondaryColour;
                }
                // 999 still uses fonts[1], 1000 uses fonts[2].
                font = cell.intValue < 1000 ? fonts[1] : fonts[2];
            }
            const char* text = CellText(cell);
            if (!*text)
                continue;
            CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
            dc->SetTextColor(colour);
            CRect area = rect;
            dc->DrawText(text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (oldFont)
                dc->SelectObject(oldFont);
        }
}

// Walks each labelled column from the first row down, keeping its open gap and open run. The rows
// hit, empty, empty, hit, hit give count 3, gaps 0, 2 and 0, average 2/3, longest omission 2,
// previous omission 0 and current run 2.
void CGridBody::CollectStatistics() {
    if (m_rows < 2)
        return;
    const int cols = Columns();
    // Clears the entries of unlabelled columns too, so nothing is left from an earlier collection.
    std::fill(m_stats, m_stats + cols, GridColumnStats{});
    std::vector<int> statColumns;
    for (int c = 0; c < cols; ++c)
        if ((*m_columns)[size_t(c)].label[0])
            statColumns.push_back(c);
    if (statColumns.empty()) {
        m_stats = nullptr;
        return;
    }
    // Rows from the forecast row on are not counted and keep their empty cells; without a valid
    // forecast row all rows count.
    const int counted = forecastRow >= 0 && forecastRow < m_rows ? forecastRow : m_rows;
    std::vector<uint32_t> omission(size_t(cols), 0), run(size_t(cols), 0);
    // Row by row through the cells; the pointers held in locals, since the cell stores may alias
    // the members they come from.
    GridCell* row = m_cells.data();
    GridColumnStats* const stats = m_stats;
    uint32_t* const omitted = omission.data();
    uint32_t* const running = run.data();
    const int* const statColumn = statColumns.data();
    const size_t statCount = statColumns.size(), stride = size_t(cols);
    for (int r = 0; r < counted; ++r, row += stride)
        for (size_t k = 0; k < statCount; ++k) {
            const size_t c = size_t(statColumn[k]);
            GridCell& cell = row[c];
            GridColumnStats& s = stats[c];
            // Only GRID_CELL_EMPTY is a miss. The cells changed here to omissions would count as
            // hits in another collection, so they have to be made empty again before a buffer is
            // handed over anew.
            if (cell.type == GRID_CELL_EMPTY) {
                const uint32_t o = ++omitted[c];
                cell.type = GRID_CELL_OMISSION;
                cell.intValue = int32_t(std::min<uint32_t>(o, INT32_MAX));
                s.longestRun = std::max(s.longestRun, running[c]);
                running[c] = 0;
            } else {
                const uint32_t o = omitted[c];
                s.previousOmission = o;
                s.longestOmission = std::max(s.longestOmission, o);
                // Consecutive hits add 0 but still count in the divisor.
                s.omissionTotal += float(o);
                omitted[c] = 0;
                ++s.count;
                ++running[c];
            }
        }
    for (int c : statColumns) {
        GridColumnStats& s = m_stats[c];
        // A column never hit keeps an average of 0 instead of dividing by zero.
        if (s.count > 0)
            s.omissionTotal = s.omissionTotal / float(s.count);
        s.currentOmission = omission[size_t(c)];
        s.currentRun = run[size_t(c)];
    }
    // Ends the hand-over, so later background passes paint without collecting.
    m_stats = nullptr;
}
