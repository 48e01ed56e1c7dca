// The painted grid: shape, columns, cells, geometry and hit testing, images.
#include "components/grid/painted/Grid.h"
#include "components/grid/GlyphBitmap.h"
#include "platform/Dc.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Text that is too long is cut to size - 1 bytes and the field is terminated in either case: a
// 33-byte field keeps at most 32 bytes. The size must be at least 1.
void CopyField(char* field, size_t size, const char* text) {
    const size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(field, text, n);
    field[n] = 0;
}

// A positive height is that of the character cell, a negative one that of the characters without
// internal leading. The old font is deleted first because a CFont that still holds a handle cannot
// take another.
void MakeFont(CFont& font, int height, int width, int weight) {
    font.DeleteObject();
    font.CreateFont(height, width, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_STRING_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
}

// Copies the description, not the handle, so the grid keeps a font of its own and the caller may
// delete the one passed in. A null source changes nothing. The description is read before the
// delete, so a font can even be copied onto itself.
void CopyFont(CFont& into, CFont* from) {
    LOGFONT lf{};
    if (from && from->GetLogFont(&lf)) {
        into.DeleteObject();
        into.CreateFontIndirect(&lf);
    }
}
} // namespace

CGrid::CGrid() {
    MakeFont(m_titleFont, 14, 0, 700);
    MakeFont(m_fonts[0], -13, 0, 400);
    MakeFont(m_fonts[1], 12, 0, 400);
    MakeFont(m_fonts[2], 12, 5, 400);
}

CGrid::~CGrid() {
    Destroy();
}

BOOL CGrid::Create(int x, int y, int rows, int cols, int style) {
    // A grid may be created again at any time; the old cells and column storage are dropped first,
    // while the old counts still describe them.
    Destroy();
    m_forecastEnabled = true;
    m_pinTitle = m_pinFooter = m_blank = false;
    m_rowCount = std::max(rows, 0);
    m_colCount = std::max(cols, 0);
    GridColumn blank{};
    blank.width = 20;
    blank.separator = 1;
    m_columns.assign(size_t(m_colCount), blank);
    m_stats.assign(size_t(m_colCount), GridColumnStats{});
    CFont* fonts[3] = {&m_fonts[0], &m_fonts[1], &m_fonts[2]};
    CString name;
    // GetClassName is virtual, so a derived grid reports its own name here, and a name containing
    // "CodeTable", as CCodeTable's does, changes how the footer is created.
    GetClassName(&name);
    m_top.Create(false, false, &m_columns, m_rowHeight, fonts);
    m_body.Create(m_rowCount, &m_columns, m_rowHeight);
    m_body.background = std::make_unique<CBrush>(RGB(255, 255, 255));
    m_footer.Create(true, name.Find("CodeTable") >= 0, &m_columns, m_rowHeight, fonts);
    // Body and footer share one statistics array through a raw pointer, so m_stats must keep its
    // size until the next Create or Destroy.
    m_body.HandStatistics(m_stats.data());
    m_footer.HandStatistics(m_stats.data());
    for (int i = 0; i < 3; ++i)
        m_body.fonts[i] = fonts[i];
    for (CGridBand* band : {&m_top, &m_footer}) {
        band->title = m_title;
        band->titleFont = &m_titleFont;
        band->titleColour = 0;
        band->titleFormat = 37;
        band->captionFont = &m_titleFont;
        band->captionColour = 0;
        band->captionFormat = 37;
    }
    // Must be set before SetStyle and MoveTo, because MoveTo does nothing on a grid that is not
    // created.
    m_created = true;
    SetStyle(style);
    m_x = x + 1; // MoveTo acts only on a change
    MoveTo(x, y);
    return TRUE;
}

// The column storage is released first: ReleaseStorage reads the body's cells and needs both
// counts. On a grid that was never created, or is already destroyed, the method returns at once,
// so the destructor can call it freely.
void CGrid::Destroy() {
    if (!m_created)
        return;
    for (GridColumn& c : m_columns)
        ReleaseStorage(c);
    m_body.Destroy();
    m_top.Destroy();
    m_footer.Destroy();
    m_columns.clear();
    m_stats.clear();
    m_rowCount = m_colCount = 0;
    m_created = false;
}

void CGrid::SetStyle(int style) {
    m_style = style;
    m_body.style = style;
    m_top.SetStyle(style);
    m_footer.SetStyle(style);
    Relayout();
}

void CGrid::Relayout() {
    m_body.MarkDirty();
    m_top.MarkDirty();
    m_footer.MarkDirty();
    const int x = m_x, y = m_y;
    // Makes the stored position differ from the wanted one so that MoveTo lays out all three parts
    // again at the same place.
    m_x = x + 1;
    MoveTo(x, y);
}

void CGrid::SetTitle(const char* text, CFont* font, COLORREF color, UINT format) {
    if (text)
        CopyField(m_title, sizeof m_title, text);
    // A null text or font keeps the present one, whereas colour and format are replaced on each
    // call.
    CopyFont(m_titleFont, font);
    for (CGridBand* band : {&m_top, &m_footer}) {
        band->titleColour = color;
        band->titleFormat = format;
    }
}

void CGrid::SetCaptionStyle(CFont* font, COLORREF color, UINT format) {
    for (CGridBand* band : {&m_top, &m_footer}) {
        // Unlike the title font, this one is kept by pointer, so the caller's font has to live as
        // long as the bands use it.
        if (font)
            band->captionFont = font;
        band->captionColour = color;
        band->captionFormat = format;
    }
}

// A null argument leaves that text alone. As in the other column methods, col must be a valid
// index; it is not checked.
void CGrid::SetColumnTexts(int col, const char* caption, const char* label, const char* note) {
    GridColumn& c = m_columns[size_t(col)];
    if (caption)
        CopyField(c.caption, sizeof c.caption, caption);
    if (label)
        CopyField(c.label, sizeof c.label, label);
    if (note)
        CopyField(c.note, sizeof c.note, note);
}

// Each buffer passed in must hold the whole label or note field, since the full field is copied
// and not just the text. The returned pointer is good until the columns are made again or
// destroyed.
const GridColumn* CGrid::GetColumnTexts(int col, char* labelOut, char* noteOut) {
    const GridColumn& c = m_columns[size_t(col)];
    if (labelOut)
        std::memcpy(labelOut, c.label, sizeof c.label);
    if (noteOut)
        std::memcpy(noteOut, c.note, sizeof c.note);
    return &c;
}

void CGrid::SetColumnWidth(int col, short width, BYTE separator) {
    m_columns[size_t(col)].width = width;
    m_columns[size_t(col)].separator = separator;
    Relayout();
}

int CGrid::GetColumnWidth(int col, BYTE* separatorOut) {
    if (separatorOut)
        *separatorOut = m_columns[size_t(col)].separator;
    return m_columns[size_t(col)].width;
}

// Heap text is the one kind a cell owns. Row and shared texts belong to the column's storage and
// short texts lie in the cell, so those are simply forgotten.
void CGrid::ReleaseCell(GridCell& cell) {
    if (cell.type == GRID_CELL_HEAP_TEXT)
        delete[] cell.heapText;
    cell.type = GRID_CELL_EMPTY;
    cell.raw = nullptr;
}

void CGrid::ReleaseStorage(GridColumn& column) {
    // Cells pointing into the storage keep copies of their own, so none points at freed memory.
    const int col = int(&column - m_columns.data());
    if (column.storage && col >= 0 && col < m_colCount)
        for (int r = 0; r < m_rowCount; ++r) {
            GridCell& cell = m_body.Cell(r, col);
            if (cell.type == GRID_CELL_ROW_TEXT || cell.type == GRID_CELL_SHARED_TEXT) {
                const size_t n = std::strlen(cell.storedText);
                char* copy = new char[n + 1];
                std::memcpy(copy, cell.storedText, n + 1);
                cell.heapText = copy;
                cell.type = GRID_CELL_HEAP_TEXT;
            }
        }
    // The size also tells what the storage is: 255 stands for a set of strings, any other value
    // for a char array or none. The delete must match what SetColumnStorage allocated.
    if (column.storageSize == 255)
        delete static_cast<std::set<std::string>*>(column.storage);
    else
        delete[] static_cast<char*>(column.storage);
    column.storage = nullptr;
    column.storageSize = 0;
}

// Sizes 4 to 254 reserve one slot of size + 1 bytes per row, so size 10 with 100 rows takes 1100
// bytes. Size 255 keeps each distinct text once in a set, and sizes below 4 mean no storage. Texts
// already in the column survive the change as heap copies.
void CGrid::SetColumnStorage(int col, BYTE size) {
    GridColumn& c = m_columns[size_t(col)];
    ReleaseStorage(c);
    if (size < 4 || m_rowCount == 0)
        return;
    if (size == 255)
        c.storage = new std::set<std::string>();
    else
        c.storage = new char[size_t(m_rowCount) * (size_t(size) + 1)];
    c.storageSize = size;
}

void CGrid::SetCellText(int row, int col, const char* text) {
    GridCell& cell = m_body.Cell(row, col);
    ReleaseCell(cell);
    const size_t n = text ? std::strlen(text) : 0;
    if (n == 0)
        return;
    GridColumn& c = m_columns[size_t(col)];
    // Up to three characters and their terminator go into the cell itself, and the type carries
    // the length: "ab" gets type 18. Columns with fixed slots skip this and use their slot even
    // for short texts.
    if ((c.storageSize == 0 || c.storageSize == 255) && n <= 3) {
        std::memcpy(cell.inlineText, text, n + 1);
        cell.type = BYTE(16 + n);
    } else if (c.storageSize == 255 && c.storage) {
        auto* table = static_cast<std::set<std::string>*>(c.storage);
        // A set never moves its elements, so the pointer stays valid while other texts are added,
        // and cells with equal text share one copy.
        cell.storedText = table->emplace(text, n).first->c_str();
        cell.type = GRID_CELL_SHARED_TEXT;
    } else if (c.storageSize >= 4 && c.storageSize < 255 && n <= c.storageSize && c.storage) {
        // Each row has its own slot: with size 10, row 3 starts at byte 33. Writing a cell again
        // reuses the same slot.
        char* slot = static_cast<char*>(c.storage) + size_t(row) * (size_t(c.storageSize) + 1);
        std::memcpy(slot, text, n + 1);
        cell.storedText = slot;
        cell.type = GRID_CELL_ROW_TEXT;
    } else {
        // Taken when the text is longer than the column's slot, or has more than three characters
        // in a column without storage. ReleaseCell frees it.
        cell.heapText = new char[n + 1];
        std::memcpy(cell.heapText, text, n + 1);
        cell.type = GRID_CELL_HEAP_TEXT;
    }
}

namespace {
// A number under a text type would later be read as a pointer: such a cell stays empty.
bool NumberType(BYTE type) {
    return (type & 0xF0) != 0x10;
}
} // namespace

void CGrid::SetCellInt(int row, int col, int value, BYTE type) {
    GridCell& cell = m_body.Cell(row, col);
    // The old content goes even when the type is then refused, so a refused call leaves an empty
    // cell.
    ReleaseCell(cell);
    if (!NumberType(type))
        return;
    cell.type = type;
    cell.intValue = value;
}

void CGrid::SetCellFloat(int row, int col, float value, BYTE type) {
    GridCell& cell = m_body.Cell(row, col);
    ReleaseCell(cell);
    if (!NumberType(type))
        return;
    cell.type = type;
    cell.floatValue = value;
}

void CGrid::SetCellImage(int row, int col, int image) {
    SetCellInt(row, col, image, GRID_CELL_IMAGE);
}

int CGrid::GetCellType(int row, int col) {
    // An index out of range gives 0 here; the other cell getters need a valid row and column.
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_colCount)
        return 0;
    return m_body.Cell(row, col).type;
}

COLORREF CGrid::GetCellTextColor(int row, int col, int) {
    return m_body.PaletteColour(m_body.Cell(row, col).text);
}

int CGrid::GetCellInt(int row, int col, BYTE* typeOut) {
    const GridCell& cell = m_body.Cell(row, col);
    if (typeOut)
        *typeOut = cell.type;
    // A result of -1 can also be a stored value; typeOut tells the two apart.
    return cell.type == GRID_CELL_IMAGE || (cell.type >= 32 && cell.type <= 44) ? cell.intValue : -1;
}

float CGrid::GetCellFloat(int row, int col, BYTE* typeOut) {
    const GridCell& cell = m_body.Cell(row, col);
    if (typeOut)
        *typeOut = cell.type;
    return cell.type >= 65 && cell.type <= 78 ? cell.floatValue : 0.0f;
}

const char* CGrid::GetCellText(int row, int col, BYTE* typeOut) {
    const GridCell& cell = m_body.Cell(row, col);
    // Inline texts have types that depend on their length. They are reported as heap text, so a
    // caller need not know about them.
    if (typeOut)
        *typeOut = cell.type >= 17 && cell.type <= 30 ? BYTE(GRID_CELL_HEAP_TEXT) : cell.type;
    if (cell.type == GRID_CELL_EMPTY || cell.type == GRID_CELL_IMAGE)
        return "";
    return m_body.CellText(cell);
}

RECT* CGrid::GetCellRect(RECT* out, int row, int col) {
    *out = m_body.CellRect(row, col);
    return out;
}

BOOL CGrid::IsForecastColumn(int col) {
    // A column counts as a forecast column when it has a label. CCodeTable replaces this test with
    // its own.
    return m_forecastEnabled && m_columns[size_t(col)].label[0] != 0;
}

void CGrid::DisableStatistics(BOOL on) {
    m_blank = on != 0;
    if (m_blank) {
        m_body.HandStatistics(nullptr);
        m_footer.HandStatistics(nullptr);
    }
}

void CGrid::ShowStatistics(BOOL show) {
    m_footer.ShowStatistics(show != 0);
    if (!show)
        m_body.HandStatistics(nullptr);
    Relayout();
}

// The font objects are refilled in place, so the pointers handed to the bands and the body in
// Create still point at the fonts in use.
void CGrid::SetFonts(CFont* f1, CFont* f2, CFont* f3) {
    CopyFont(m_fonts[0], f1);
    CopyFont(m_fonts[1], f2);
    CopyFont(m_fonts[2], f3);
}

void CGrid::SetSecondaryNumberStyle(COLORREF color, CFont*) {
    m_body.secondaryColour = color;
}

void CGrid::SetBorder(int width, COLORREF color, int style) {
    // The border may not be thinner than the grid lines, and SetGridLines keeps the same rule from
    // its side. To go from 1 to 2 for both, set the border first; to go back, set the lines first.
    // A call that breaks the rule changes nothing.
    if (!m_created || width < m_body.lines.width)
        return;
    m_body.border = {style, width, color};
    m_top.border = m_footer.border = {style, width, color};
    Relayout();
}

void CGrid::SetGridLines(int width, COLORREF color, int style) {
    if (!m_created || width > m_body.border.width)
        return;
    m_body.lines = {style, width, color};
    m_top.lines = m_footer.lines = {style, width, color};
    Relayout();
}

RECT* CGrid::GetRect(RECT* out, int part) {
    switch (part) {
    case GRID_PART_ALL: {
        // The bottom is worked out from the body and the footer's height, not from the footer's
        // rectangle, because DrawParts may have moved a pinned footer up over the body.
        const CRect& body = m_body.Rect();
        *out = CRect(m_x, m_y, body.right, body.bottom + m_footer.Height());
        break;
    }
    case GRID_PART_TITLE:
        *out = m_top.Rect();
        break;
    case GRID_PART_BODY:
        *out = m_body.Rect();
        break;
    case GRID_PART_FOOTER:
        *out = m_footer.Rect();
        break;
    default:
        *out = CRect();
        break;
    }
    return out;
}

void CGrid::SetBackground(COLORREF color, UINT bitmapId, int parts) {
    auto make = [&]() -> std::unique_ptr<CBrush> {
        if (bitmapId == 0)
            return std::make_unique<CBrush>(color);
        return nullptr; // the module carries no bitmap resources: no fill
    };
    // The three tests are independent, so one call can set several parts, and make runs once for
    // each so that no brush has two owners.
    if (parts & 0x10)
        m_body.background = make();
    if (parts & 0x01)
        m_top.background = make();
    if (parts & 0x100)
        m_footer.background = make();
}

void CGrid::FitStatisticsColumns() {
    if (!m_footer.ShowsStatistics() || m_blank || m_rowCount <= 0)
        return;
    // A column counts at most one hit per row: the row count has as many digits as its largest
    // count, drawn in the footer's font for that size (the narrow one from 1000 on).
    char widest[16];
    const int digits = std::snprintf(widest, sizeof widest, "%d", m_rowCount);
    std::memset(widest, '8', size_t(digits));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(&m_fonts[m_rowCount < 1000 ? 1 : 2]);
    const int need = dc.GetTextExtent(widest, digits).cx + 4;
    dc.SelectObject(old);
    // Columns without a label carry no need for the room, and a width of 0 means hidden and must
    // stay 0.
    for (GridColumn& c : m_columns)
        if (c.label[0] && c.width > 0 && c.width < need)
            c.width = short(std::min(need, 0x7FFF));
}

void CGrid::MoveTo(int x, int y) {
    if (!m_created || (x == m_x && y == m_y))
        return;
    // Columns may become wider here, so this comes before the parts are placed.
    FitStatisticsColumns();
    m_x = x;
    m_y = y;
    // Each part is placed at the bottom edge of the one above it, so the order is title, body,
    // footer.
    m_top.MoveTo(x, y);
    m_body.MoveTo(x, m_top.Rect().bottom);
    m_footer.MoveTo(x, m_body.Rect().bottom);
    // When the grid is scrolled above the top edge, the title is held at 0. This comes after the
    // body has been placed from the title's true position: at y = -50 with a title 20 high, the
    // body starts at -30 and the title is then put back at 0.
    if (y < 0)
        m_top.MoveTo(x, 0);
}

RECT* CGrid::SetVisibleRect(RECT* oldOut, const RECT* rect) {
    if (oldOut)
        *oldOut = m_visible;
    m_visible = *rect;
    m_top.SetVisibleRect(m_visible);
    m_body.SetVisibleRect(m_visible);
    m_footer.SetVisibleRect(m_visible);
    return oldOut;
}

void CGrid::SetForecastRow(int row, COLORREF back) {
    // A row outside the grid switches the forecast row off. A colour of -1 keeps the present one.
    m_body.forecastRow = row >= 0 && row < m_rowCount ? row : -1;
    if (back != COLORREF(-1))
        m_body.forecastBack = back;
}

void CGrid::SelectRow(int row, COLORREF back, COLORREF text) {
    // The forecast row cannot be selected and a try leaves the selection as it was. A negative row
    // is accepted in any case and clears the selection, even while forecastRow is -1 too. The
    // colours are taken over either way.
    if (row != m_body.forecastRow || row < 0)
        m_body.selectedRow = row;
    if (back != COLORREF(-1))
        m_body.selectedBack = back;
    if (text != COLORREF(-1))
        m_body.selectedText = text;
}

int CGrid::HitTest(int x, int y, int* row, int* col) {
    const CPoint p(x, y);
    const CRect top = m_top.Rect();
    // The title is tested first because it can lie over the body when it is held at the top.
    if (top.PtInRect(p))
        return GRID_HIT_TITLE;
    const CRect body = m_body.Rect();
    if (body.PtInRect(p)) {
        // Rows repeat every row height plus one line width: with the body at 20, a border of 1,
        // rows of 18 and lines of 1, y = 60 gives 39 / 19 = row 2.
        const int r = (y - m_body.border.width - body.top) / (m_rowHeight + m_body.lines.width);
        int firstRow, endRow, firstCol, endCol;
        m_body.VisibleRange(&firstRow, &endRow, &firstCol, &endCol);
        if (r < firstRow || r >= endRow || r >= m_rowCount)
            return GRID_HIT_NONE;
        if (row)
            *row = r;
        // Widths differ from column to column, so the column is found by trying each cell. A point
        // on a line or the border matches none: the result is then GRID_HIT_BODY, with row set and
        // col untouched.
        for (int c = 0; c < m_colCount; ++c)
            if (m_body.CellRect(r, c).PtInRect(p)) {
                if (col)
                    *col = c;
                return r == m_body.forecastRow ? GRID_HIT_FORECAST : GRID_HIT_CELL;
            }
        return GRID_HIT_BODY;
    }
    if (m_footer.Rect().PtInRect(p))
        return GRID_HIT_FOOTER;
    return GRID_HIT_NONE;
}

void CGrid::AutoFitColumn(int col) {
    // n is the widest content in characters. Numbers are gathered as a largest and a smallest
    // value, both starting from 0, and turned into text once after the loop.
    int n = 0;
    long long maxInt = 0, minInt = 0;
    float maxFloat = 0, minFloat = 0;
    bool percent = false;
    for (int r = 0; r < m_rowCount; ++r) {
        const GridCell& cell = m_body.Cell(r, col);
        const BYTE t = cell.type;
        if (t == GRID_CELL_IMAGE || t == GRID_CELL_COUNT || t == GRID_CELL_OMISSION)
            n = std::max(n, 3);
        else if (cell.IsText())
            n = std::max(n, int(std::strlen(m_body.CellText(cell))));
        else if (t >= 33 && t <= 42)
            n = std::max(n, int(t) - 32);
        else if (t == GRID_CELL_INT)
            maxInt = std::max<long long>(maxInt, cell.intValue),
            minInt = std::min<long long>(minInt, cell.intValue);
        else if (t >= 65 && t <= 78 && std::isfinite(cell.floatValue)) {
            maxFloat = std::max(maxFloat, cell.floatValue), minFloat = std::min(minFloat, cell.floatValue);
            percent = percent || t >= 74;
        }
    }
    // Numbers are formatted when no cell has needed more than 15 characters so far. Each extreme
    // is measured because a minus sign takes room: -100 is longer than 250. Floats count with four
    // decimals, so 12.5 takes 7.
    if (n <= 15) {
        char b[64];
        if (maxInt > 0)
            n = std::max(n, std::snprintf(b, sizeof b, "%lld", maxInt));
        if (minInt < 0)
            n = std::max(n, std::snprintf(b, sizeof b, "%lld", minInt));
        if (maxFloat > 0)
            n = std::max(n, std::snprintf(b, sizeof b, "%.4f", double(maxFloat)));
        if (minFloat < 0)
            n = std::max(n, std::snprintf(b, sizeof b, "%.4f", double(minFloat)));
    }
    // Types from 74 on are treated as percentages and get two more characters.
    if (percent)
        n += 2;
    const GridColumn& c = m_columns[size_t(col)];
    // The text that is measured is the caption when it has more characters than the content,
    // otherwise n zeros.
    const std::string sample =
        int(std::strlen(c.caption)) > n ? std::string(c.caption) : std::string(size_t(n), '0');
    int width = 0;
    if (!sample.empty()) {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CFont* old = dc.SelectObject(&m_fonts[0]);
        CRect r(0, 0, 0, 0);
        dc.DrawText(sample.c_str(), int(sample.size()), &r, DT_CALCRECT | DT_SINGLELINE);
        dc.SelectObject(old);
        width = r.Width();
    }
    width += 8;
    // Narrow columns are raised to 20, and a width that would not fit the short field falls back
    // to 20 as well.
    if (width < 20 || width > 0x7FFF)
        width = 20;
    m_columns[size_t(col)].width = short(width);
    Relayout();
}

void CGrid::AutoFitAllColumns() {
    for (int c = 0; c < m_colCount; ++c)
        AutoFitColumn(c);
}

void CGrid::HideEmptyColumns(int flags, int keep) {
    // keep is the number of columns that have to remain, so nothing can be hidden when it reaches
    // the column count.
    if (keep >= m_colCount)
        return;
    enum Kind { NoCaption, HasImage, Hideable };
    std::vector<Kind> kinds(static_cast<size_t>(m_colCount));
    int hideable = 0;
    for (int c = 0; c < m_colCount; ++c) {
        // A column can be hidden when it has a caption and no image in any row. Those without a
        // caption are left alone but still count towards keep.
        Kind k = m_columns[size_t(c)].caption[0] ? Hideable : NoCaption;
        if (k == Hideable)
            for (int r = 0; r < m_rowCount; ++r)
                if (m_body.Cell(r, c).type == GRID_CELL_IMAGE) {
                    k = HasImage;
                    break;
                }
        kinds[size_t(c)] = k;
        hideable += k == Hideable;
    }
    int n = hideable;
    // Of 10 columns with 8 hideable and keep = 5, just 2 would remain, so n is cut to 5. All
    // passes below share this counter and stop when it reaches 0.
    if (m_colCount - hideable < keep)
        n = m_colCount - keep;
    auto hide = [&](int c) {
        m_columns[size_t(c)].width = 0;
        m_columns[size_t(c)].separator = 1;
        --n;
    };
    // Hides from the left edge inwards and stops at the first column with an image; flag 0x02 does
    // the same from the right.
    if (flags & 0x01)
        for (int c = 0; c < m_colCount && n > 0 && kinds[size_t(c)] != HasImage; ++c)
            if (kinds[size_t(c)] == Hideable)
                hide(c);
    if (flags & 0x02)
        for (int c = m_colCount - 1; c >= 0 && n > 0 && kinds[size_t(c)] != HasImage; --c)
            if (kinds[size_t(c)] == Hideable && m_columns[size_t(c)].width != 0)
                hide(c);
    // Hides from left to right across the image columns too. Columns already at width 0 are
    // skipped so that they do not use up the counter twice.
    if (flags & 0x10)
        for (int c = 0; c < m_colCount && n > 0; ++c)
            if (kinds[size_t(c)] == Hideable && m_columns[size_t(c)].width != 0)
                hide(c);
    Relayout();
}

int CGrid::AddGlyph(CDC* dc, int width, int height, CString text, COLORREF fill, COLORREF outline,
                    COLORREF textColor) {
    // An empty text still takes an index, with no picture behind it, so a caller that adds glyphs
    // in order keeps its numbering.
    if (text.IsEmpty()) {
        m_body.images.push_back(nullptr);
        return int(m_body.images.size()) - 1;
    }
    auto glyph = std::make_unique<CGlyphBitmap>();
    // On failure nothing is added, and the indices given out before stay valid.
    if (!glyph->Create(dc, width, height, text, fill, outline, textColor) || !glyph->GetSafeHandle())
        return -1;
    m_body.images.push_back(std::move(glyph));
    return int(m_body.images.size()) - 1;
}

int CGrid::AddBitmap(UINT) {
    return -1; // the module carries no bitmap resources
}

void CGrid::DrawParts(CDC* dc, UINT flags) {
    if (!m_created || m_visible.IsRectEmpty() || m_colCount == 0)
        return;
    RECT whole;
    GetRect(&whole, GRID_PART_ALL);
    CRect meet;
    if (!meet.IntersectRect(&whole, &m_visible))
        return;
    // Parts are painted from back to front: frame, the two passes over the cells, title, footer. A
    // pinned title or footer therefore covers the cells beneath it.
    if (flags & 0x100)
        m_body.DrawFrame(dc);
    if ((flags & 0x1000) && !m_blank)
        m_body.DrawCells(dc, false);
    if ((flags & 0x2000) && !m_blank)
        m_body.DrawCells(dc, true);
    if (flags & 0x01) {
        if (m_pinTitle)
            m_top.MoveTo(m_x, m_visible.top);
        m_top.Draw(dc);
    }
    if (flags & 0x10) {
        const int bodyBottom = m_body.Rect().bottom;
        const int height = m_footer.Height();
        // A pinned footer that would reach below the visible area is drawn at its lower edge: with
        // the body ending at 500, a height of 60 and a visible bottom of 400 it goes to 339.
        // Otherwise it is put back under the body, where an earlier drawing may have moved it away
        // from.
        if (m_pinFooter && m_visible.bottom < bodyBottom + height)
            m_footer.MoveTo(m_x, m_visible.bottom - 1 - height);
        else
            m_footer.MoveTo(m_x, bodyBottom);
        m_footer.Draw(dc);
    }
}
