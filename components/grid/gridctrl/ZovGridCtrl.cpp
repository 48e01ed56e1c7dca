// The general grid control: construction, storage of rows, columns and cells, and the plain
// operations. Layout and painting are in GridView.cpp, the mouse and keys in GridInput.cpp,
// sorting, groups and deletion in GridSort.cpp, the text and export in GridExport.cpp.
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "components/grid/CellFormat.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/ComponentFactory.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
const char kWindowClass[] = "ZOVGridCtrl";
// Copied with its terminator by MakeColumns, so a longer text here must still fit the caption
// array of a column.
const char kNewCaption[] = "未设置列名";

// The layer registers the class name once per process; the first control does it.
void RegisterGridClass() {
    // The comma discards the result of the registration and gives the static a plain bool; the
    // call runs only while that static is being initialised.
    static const bool registered = (AfxRegisterWndClass(kWindowClass), true);
    (void)registered;
}

// length leaves out the terminator, which is added here. The caller owns the new[] block;
// ReleaseCellText is what deletes it once a cell holds it.
char* CopyText(const char* text, size_t length) {
    char* copy = new char[length + 1];
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}
} // namespace

// Makes only the drawing resources and the window class. There is no window until Create, which
// needs the class name registered here.
CZovGridCtrl::CZovGridCtrl() {
    RegisterGridClass();
    // The message font of a Chinese desktop: "宋体" at 12 px; the medium one for fixed cells.
    m_normalFont.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    // A negative height asks for the height of the characters themselves, without the internal
    // leading; 500 is the medium weight.
    m_mediumFont.CreateFont(-12, 0, 0, 0, 500, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    skin::LoadSkinBitmap(m_captionPicture, "GridHead.bmp");
    // A pen copies its colour when it is created, so a later change to m_colours.line or
    // normalLine needs the pen made again.
    m_linePen.CreatePen(PS_SOLID, 1, m_colours.line);
    m_normalLinePen.CreatePen(PS_SOLID, 1, m_colours.normalLine);
    m_whitePen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    // Cursor 5000 (clickable caption or group button) and 5002 (a column edge to drag).
    m_clickCursor = LoadCursor(nullptr, IDC_HAND);
    m_edgeCursor = LoadCursor(nullptr, IDC_SIZEWE);
    m_items.reserve(1000);
}

CZovGridCtrl::~CZovGridCtrl() {
    Destroy();
}

// The key is built on the first call and lives until the process ends, so the reference may be
// kept.
const ComponentKey& CZovGridCtrl::Key() {
    static const ComponentKey key = ZovGridCtrlKey();
    return key;
}

int CZovGridCtrl::QueryInterface(void** out) {
    *out = static_cast<IZovGridCtrl*>(this);
    return 1;
}

void CZovGridCtrl::GetKey(ComponentKey* out) {
    toolkit::CopyKey(Key(), out);
}

// A null rect creates the window with an empty one. On failure it returns 0 before the scroll bars
// or the storage are touched. Otherwise the bars start empty and hidden, and Reset runs last
// because it sets their positions and takes the focus once the window exists.
int CZovGridCtrl::Create(const RECT* rect, CWnd* parent, UINT id, int rows, int cols, BOOL showHeader) {
    const CRect where = rect ? CRect(*rect) : CRect();
    if (!CWnd::Create(kWindowClass, nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, where, parent, id))
        return 0;
    const CRect empty;
    m_vbar.Create(1, &empty, this, GRIDCTRL_VSCROLL_ID, this);
    m_hbar.Create(0, &empty, this, GRIDCTRL_HSCROLL_ID, this);
    m_vbarShown = m_hbarShown = false;
    m_showHeader = showHeader != 0;
    GetClientRect(&m_client);
    Reset(rows, cols);
    return 1;
}

// Also run by the destructor, so it must cope with a second call: by then the containers are
// empty, the counts are zero and IsWindow fails. ReleaseAll has to come before the column count is
// cleared, since it walks m_colCount cells in each row to free their heap texts.
void CZovGridCtrl::Destroy() {
    m_items.clear();
    ReleaseAll();
    m_cols.clear();
    m_colCount = 0;
    m_fixedLeft = m_fixedRight = 0;
    m_selRows.clear();
    m_selCols.clear();
    m_firstRow = m_firstCol = m_endRow = m_endCol = 0;
    if (IsWindow())
        DestroyWindow();
}

HWND CZovGridCtrl::GetHwnd() {
    return m_hWnd;
}

// Only heap text belongs to the cell. Inline text lies inside it, and row and shared texts belong
// to the column, so for those dropping the pointer is enough. The colours and the selected bit are
// left as they are.
void CZovGridCtrl::ReleaseCellText(GridCtrlCell& cell) {
    if (cell.type == GRIDCTRL_CELL_HEAP_TEXT)
        delete[] cell.heapText;
    cell.type = GRIDCTRL_CELL_EMPTY;
    cell.raw = nullptr;
}

// keepCells: the cells of the column that point into the storage get copies of their own first,
// so no cell is left pointing at freed memory.
void CZovGridCtrl::ReleaseColumnStorage(int col) {
    GridCtrlColumn& c = m_cols[col];
    if (c.buffer || c.shared) {
        // The copies must be made before the resets below, while the stored texts can still be
        // read. Inline texts, heap texts and numbers do not depend on the column storage and stay
        // untouched.
        for (int r = 0; r < m_rowCount; ++r) {
            GridCtrlCell* cells = m_rows[r].cells;
            if (!cells)
                continue;
            GridCtrlCell& cell = cells[col];
            if (cell.type == GRIDCTRL_CELL_ROW_TEXT || cell.type == GRIDCTRL_CELL_SHARED_TEXT) {
                cell.heapText = CopyText(cell.storedText, std::strlen(cell.storedText));
                cell.type = GRIDCTRL_CELL_HEAP_TEXT;
            }
        }
    }
    c.buffer.reset();
    c.shared.reset();
    c.storageSize = 0;
}

// Drops the rows, cells, palette and text storage but keeps the columns with their captions and
// widths, which is how Reset can refill a grid under the same headings. The storage size goes back
// to 0, so SetColumnStorage has to be called again after a Reset.
void CZovGridCtrl::ReleaseAll() {
    ClearSelection();
    RemoveAllGroups();
    // Cells first, so releasing the column storage finds none to rescue.
    for (int r = 0; r < m_rowCount; ++r)
        if (GridCtrlCell* cells = m_rows[r].cells)
            for (int c = 0; c < m_colCount; ++c)
                ReleaseCellText(cells[c]);
    for (GridCtrlColumn& c : m_cols) {
        c.buffer.reset();
        c.shared.reset();
        c.storageSize = 0;
        c.measured = false;
    }
    // The row entries point into this block, so the two are dropped together, and only after the
    // loop above has freed the heap texts.
    m_cells.reset();
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_rowCount = 0;
    m_rowIncluded.clear();
    m_fixedTop = m_fixedBottom = 0;
    // The cells keep palette places, not colours, so the palette may be emptied only once the
    // cells are gone.
    m_palette.clear();
    m_deleteMode = GRIDCTRL_DELETE_NONE;
}

void CZovGridCtrl::MakeColumns(int cols) {
    // Clearing first makes resize build new columns instead of keeping the widths, sort states and
    // storage of the old ones.
    m_cols.clear();
    m_cols.resize(cols);
    for (GridCtrlColumn& c : m_cols)
        std::memcpy(c.caption, kNewCaption, sizeof kNewCaption);
    m_colCount = cols;
    m_fixedLeft = m_fixedRight = 0;
}

// Starts the grid again with empty rows. A cols of 0 or less keeps the present columns; a negative
// rows counts as 0. The cells are one block, row after row: with 3 rows and 4 columns it holds 12
// cells and row 2 starts at cell 8. Without columns there is no block and the row pointers stay
// null, which is why loops over the rows test for it.
void CZovGridCtrl::Reset(int rows, int cols) {
    ReleaseAll();
    if (cols > 0)
        MakeColumns(cols);
    rows = std::max(rows, 0);
    if (rows > 0 && m_colCount > 0)
        m_cells.reset(new GridCtrlCell[size_t(rows) * size_t(m_colCount)]);
    m_rows.resize(rows);
    for (int r = 0; r < rows; ++r) {
        // The slot is the row's place in a column's text buffer. It is kept apart from the row
        // index so that a row can change its index without its stored texts being moved.
        m_rows[r].slot = r;
        m_rows[r].cells = m_cells ? m_cells.get() + size_t(r) * size_t(m_colCount) : nullptr;
    }
    m_rowCount = rows;
    m_firstRow = m_firstCol = m_endRow = m_endCol = 0;
    DirtyAll();
    if (IsWindow()) {
        m_vbar.SetScrollPos(0, FALSE);
        m_hbar.SetScrollPos(0, FALSE);
        FocusSelf();
    }
}

void CZovGridCtrl::FocusSelf() {
    if (IsWindow())
        SetFocus();
}

void CZovGridCtrl::MoveWindow(const RECT* rect) {
    if (!IsWindow() || !rect)
        return;
    CWnd::MoveWindow(rect, TRUE);
    SetFocus();
}

void CZovGridCtrl::GetWindowRect(RECT* out) {
    if (out)
        CWnd::GetWindowRect(out);
}

// ---- Columns ----

int CZovGridCtrl::SetColumnName(int col, const char* text) {
    if (!text)
        text = "";
    // At most 64 bytes are kept, so the caption array needs 65 with the terminator. The result
    // counts the text as given: 70 bytes store 64 and return 71.
    const size_t length = std::strlen(text);
    const size_t kept = std::min<size_t>(length, 64);
    std::memcpy(m_cols[col].caption, text, kept);
    m_cols[col].caption[kept] = 0;
    // The caption counts towards the measured width of the column.
    DirtyColumn(col);
    return int(length) + 1;
}

const char* CZovGridCtrl::GetColumnName(int col) {
    return m_cols[col].caption;
}

int CZovGridCtrl::SetColumnWidth(int col, int width) {
    // Widths are held in 16 bits, so a caller must stay within 0 to 65535.
    m_cols[col].width = uint16_t(width);
    DirtyAll();
    return 1;
}

int CZovGridCtrl::GetColumnWidth(int col) {
    return m_cols[col].width;
}

int CZovGridCtrl::GetColumnTextLength(int col) {
    return MeasureColumn(col);
}

void CZovGridCtrl::SetColumnSortable(int col, BOOL enable, BOOL sortHere) {
    // sortHere matters only when sorting is enabled: it chooses between the grid sorting by itself
    // and only giving notice of the click.
    m_cols[col].sortState =
        !enable ? GRIDCTRL_SORT_NONE : (sortHere ? GRIDCTRL_SORT_NEXT_ASCENDING : GRIDCTRL_SORT_NOTIFY);
}

int CZovGridCtrl::SetAllColumnsSortable(BOOL enable, BOOL sortHere) {
    for (int c = 0; c < m_colCount; ++c)
        SetColumnSortable(c, enable, sortHere);
    return m_colCount;
}

int CZovGridCtrl::SetAllColumnWidths(int width) {
    for (GridCtrlColumn& c : m_cols)
        c.width = uint16_t(width);
    return m_colCount;
}

// Fits the column to its longest content, taken as that many '0' digits in the normal font. If a
// '0' is 6 pixels wide, 5 bytes with an extra of 4 give 30 + 4 + 8 = 42. An empty column gets
// extra alone, without the 8, before the limits apply.
int CZovGridCtrl::AutoFitColumn(int col, int extra, int minWidth, int maxWidth) {
    const int length = MeasureColumn(col);
    int width = extra;
    if (length != 0) {
        CDC dc;
        // A memory context matching the screen is enough for measuring, so no window is needed.
        dc.CreateCompatibleDC(nullptr);
        CFont* old = dc.SelectObject(&m_normalFont);
        const std::string zeros(size_t(length), '0');
        width = dc.GetTextExtent(zeros.c_str(), length).cx + extra + 8;
        // The font must be out of the context before the context is destroyed at the end of the
        // block.
        dc.SelectObject(old);
    }
    width = std::max(width, minWidth);
    // The upper limit is applied last, so it wins if minWidth is greater than maxWidth.
    width = std::min(width, maxWidth);
    if (width != m_cols[col].width) {
        m_cols[col].width = uint16_t(width);
        DirtyAll();
    }
    return 1;
}

int CZovGridCtrl::AutoFitAllColumns(int extra, int minWidth, int maxWidth) {
    for (int c = 0; c < m_colCount; ++c)
        AutoFitColumn(c, extra, minWidth, maxWidth);
    return m_colCount;
}

void CZovGridCtrl::SetColumnData(int col, int value) {
    m_cols[col].data = value;
}
int CZovGridCtrl::GetColumnData(int col) {
    return m_cols[col].data;
}

int CZovGridCtrl::SetColumnColors(int col, COLORREF text, COLORREF back) {
    // Colours are kept per cell, so this reaches only the rows that exist now; -1 for either
    // colour leaves that one unchanged.
    for (int r = 0; r < m_rowCount; ++r)
        SetCellColors(r, col, text, back);
    return m_rowCount;
}

void CZovGridCtrl::SetColumnShowsSelection(int col, BOOL show) {
    m_cols[col].selectionColoursOff = show == 0;
}

void CZovGridCtrl::SetColumnAlignment(int col, BYTE align, BYTE captionAlign) {
    m_cols[col].align = align;
    // 0xFF lets the caption follow the alignment of the cells.
    m_cols[col].captionAlign = captionAlign == 0xFF ? align : captionAlign;
}

// Chooses where later texts of the column go: below 4 means no column storage,
// GRIDCTRL_STORE_SHARED one pool of distinct strings, and another size a fixed slot of that many
// bytes per row. Texts already present survive as heap copies and move into the new storage only
// when set again. Without rows nothing is set up, so call it after Reset.
void CZovGridCtrl::SetColumnStorage(int col, BYTE size) {
    ReleaseColumnStorage(col);
    GridCtrlColumn& c = m_cols[col];
    if (size < 4 || m_rowCount == 0)
        return;
    if (size == GRIDCTRL_STORE_SHARED) {
        c.shared = std::make_unique<std::set<std::string>>();
    } else {
        // One slot per row slot; after a deletion the slots of the rows left may exceed the count.
        int slots = 0;
        for (const GridCtrlRow& r : m_rows)
            slots = std::max(slots, r.slot + 1);
        // The extra byte is for the terminator: with size 20 and a highest slot of 9 this takes 10
        // * 21 = 210 bytes. They need no clearing, because a cell points to its slot only after
        // SetCellText has filled it.
        c.buffer.reset(new char[size_t(slots) * (size_t(size) + 1)]);
    }
    c.storageSize = size;
}

// ---- Rows ----

int CZovGridCtrl::SetAllRowHeights(BYTE height) {
    for (GridCtrlRow& r : m_rows)
        r.height = height;
    return m_rowCount;
}

int CZovGridCtrl::SetRowHeight(int row, BYTE height) {
    m_rows[row].height = height;
    DirtyAll();
    return 1;
}

int CZovGridCtrl::GetRowHeight(int row) {
    return m_rows[row].height;
}
void CZovGridCtrl::SetRowData(int row, int value) {
    m_rows[row].data = value;
}
int CZovGridCtrl::GetRowData(int row) {
    return m_rows[row].data;
}

int CZovGridCtrl::SetRowColors(int row, COLORREF text, COLORREF back) {
    for (int c = 0; c < m_colCount; ++c)
        SetCellColors(row, c, text, back);
    return m_colCount;
}

// ---- Fixed rows and columns, colours ----

int CZovGridCtrl::SetFixedColumns(int left, int right) {
    left = std::max(left, 0);
    right = std::max(right, 0);
    if (left >= m_colCount) {
        left = std::max(m_colCount - 1, 0);
        right = 0;
    } else if (left + right >= m_colCount) {
        right = std::max(m_colCount - left - 1, 0);
    }
    const int change = left - m_fixedLeft;
    m_fixedLeft = left;
    m_fixedRight = right;
    // The first scrolled column moves with the fixed edge, so the scroll offset stays the same:
    // going from 1 to 3 fixed columns turns a first column of 4 into 6.
    m_firstCol += change;
    m_viewDirty = true;
    return change;
}

// Works like SetFixedColumns, except that here the bottom takes precedence: of 10 rows, 4 at the
// top and 8 at the bottom become 1 and 8. Returns the change in the top count.
int CZovGridCtrl::SetFixedRows(int top, int bottom) {
    top = std::max(top, 0);
    bottom = std::max(bottom, 0);
    if (bottom >= m_rowCount) {
        bottom = std::max(m_rowCount - 1, 0);
        top = 0;
    } else if (top + bottom >= m_rowCount) {
        top = std::max(m_rowCount - bottom - 1, 0);
    }
    const int change = top - m_fixedTop;
    m_fixedTop = top;
    m_fixedBottom = bottom;
    m_firstRow += change;
    m_viewDirty = true;
    return change;
}

void CZovGridCtrl::SetDefaultColors(COLORREF fixedText, COLORREF fixedBack, COLORREF text, COLORREF back) {
    // An RGB value has a zero high byte, so -1 cannot be mistaken for a real colour.
    const COLORREF keep = COLORREF(-1);
    if (fixedText != keep)
        m_colours.fixedText = fixedText;
    if (fixedBack != keep)
        m_colours.fixedBackground = fixedBack;
    if (text != keep)
        m_colours.text = text;
    if (back != keep)
        m_colours.background = back;
}

// Returns a place counted from 1, because 0 in a cell means the default colour. An unknown colour
// is appended: in an empty palette red gets 1, blue 2, and red again 1. Places already given out
// stay valid because entries are only added here.
int CZovGridCtrl::PaletteIndex(COLORREF colour) {
    for (size_t i = m_palette.size(); i-- > 0;)
        if (m_palette[i] == colour)
            return int(i) + 1;
    m_palette.push_back(colour);
    return int(m_palette.size());
}

// The indexes are one byte (text) and seven bits (background): a colour whose palette place lies
// beyond them leaves the cell's colour as it was rather than wrapping to another colour.
void CZovGridCtrl::SetCellColors(int row, int col, COLORREF text, COLORREF back) {
    GridCtrlCell& cell = At(row, col);
    if (text != COLORREF(-1)) {
        const int index = PaletteIndex(text);
        if (index <= 0xFF)
            cell.text = BYTE(index);
    }
    if (back != COLORREF(-1)) {
        const int index = PaletteIndex(back);
        // The selected flag shares this byte with the background place, so it is carried over.
        if (index <= GridCtrlCell::kBackMask)
            cell.back = BYTE((cell.back & GridCtrlCell::kSelected) | index);
    }
}

// ---- Cells ----

void CZovGridCtrl::SetCellText(int row, int col, const char* text) {
    GridCtrlCell& cell = At(row, col);
    // The former heap text is freed before the new one is read, so text must not come from this
    // same cell.
    ReleaseCellText(cell);
    DirtyColumn(col);
    const size_t length = text ? std::strlen(text) : 0;
    if (length == 0)
        return;
    GridCtrlColumn& c = m_cols[col];
    const BYTE size = c.storageSize;
    if (size == 0 || size == GRIDCTRL_STORE_SHARED) {
        // Three bytes and the terminator fit in the cell itself, and the type carries the length:
        // "ab" gives type 18. Columns with fixed slots do not come this way, so there even a short
        // text goes into the slot.
        if (length <= 3) {
            std::memcpy(cell.inlineText, text, length + 1);
            cell.type = BYTE(GRIDCTRL_CELL_INLINE_TEXT + length);
            return;
        }
        if (size == GRIDCTRL_STORE_SHARED && c.shared) {
            // Equal texts yield the same string. A set does not move its elements on insertion, so
            // pointers held by other cells stay valid as the pool grows.
            cell.storedText = c.shared->emplace(text, length).first->c_str();
            cell.type = GRIDCTRL_CELL_SHARED_TEXT;
            return;
        }
    } else if (length <= size && c.buffer) {
        // Found by the row's slot, not its index: slot 3 with size 20 starts at byte 63.
        char* slot = c.buffer.get() + size_t(m_rows[row].slot) * (size_t(size) + 1);
        std::memcpy(slot, text, length + 1);
        cell.storedText = slot;
        cell.type = GRIDCTRL_CELL_ROW_TEXT;
        return;
    }
    // Reached in a column without storage by texts over 3 bytes, and in a slotted column by those
    // longer than the slot, such as 25 bytes for a size of 20.
    cell.heapText = CopyText(text, length);
    cell.type = GRIDCTRL_CELL_HEAP_TEXT;
}

namespace {
// A number stored under a text or group-button type would later be read as a pointer: such a
// cell is left empty instead.
bool NumberType(BYTE type) {
    // Refuses 16 to 31 and everything from 128 up: 17 fails, while 33 and 65 pass.
    return (type & 0xF0) != 0x10 && type < 0x80;
}
} // namespace

void CZovGridCtrl::SetCellInt(int row, int col, int value, BYTE type) {
    GridCtrlCell& cell = At(row, col);
    // The former content goes even if the type is refused below.
    ReleaseCellText(cell);
    DirtyColumn(col);
    if (!NumberType(type))
        return;
    cell.type = type;
    cell.intValue = value;
}

void CZovGridCtrl::SetCellFloat(int row, int col, float value, BYTE type) {
    GridCtrlCell& cell = At(row, col);
    ReleaseCellText(cell);
    DirtyColumn(col);
    if (!NumberType(type))
        return;
    cell.type = type;
    cell.floatValue = value;
}

COLORREF CZovGridCtrl::GetCellColors(int row, int col, COLORREF* back) {
    const GridCtrlCell& cell = At(row, col);
    if (back) {
        // The selected flag is masked off first. A place of 0 falls back to the default colour, so
        // such cells follow a later SetDefaultColors.
        const int b = cell.back & GridCtrlCell::kBackMask;
        *back = b && size_t(b) <= m_palette.size() ? m_palette[b - 1] : m_colours.background;
    }
    return cell.text && cell.text <= m_palette.size() ? m_palette[cell.text - 1] : m_colours.text;
}

int CZovGridCtrl::GetCellInt(int row, int col, BYTE* type) {
    const GridCtrlCell& cell = At(row, col);
    if (type)
        *type = cell.type;
    // -1 can also be a real value; a caller who must tell the two apart needs the type.
    return cell.type >= 32 && cell.type <= 42 ? cell.intValue : -1;
}

float CZovGridCtrl::GetCellFloat(int row, int col, BYTE* type) {
    const GridCtrlCell& cell = At(row, col);
    if (type)
        *type = cell.type;
    return cell.type >= 65 && cell.type <= 78 ? cell.floatValue : 0.0f;
}

// Texts are returned where they are stored, without a copy, so the pointer holds only until the
// cell or its storage changes. Numbers are formatted into the one member buffer, which the next
// call on a number cell overwrites; copy the first result before asking for a second.
const char* CZovGridCtrl::GetCellText(int row, int col, BYTE* type) {
    const GridCtrlCell& cell = At(row, col);
    const BYTE t = cell.type;
    if (type)
        *type = cell.IsText() ? BYTE(GRIDCTRL_CELL_HEAP_TEXT) : t;
    if (t >= 17 && t <= 19)
        return cell.inlineText;
    if (t == GRIDCTRL_CELL_ROW_TEXT || t == GRIDCTRL_CELL_SHARED_TEXT)
        return cell.storedText;
    if (t == GRIDCTRL_CELL_HEAP_TEXT)
        return cell.heapText;
    if (t == GRIDCTRL_CELL_EMPTY)
        return "";
    // Types 43 and 44 belong to the painted grids: here they show nothing.
    if (t == 43 || t == 44)
        m_numberText[0] = 0;
    else
        FormatNumberCell(t, &cell.raw, m_numberText, sizeof m_numberText);
    return m_numberText;
}

int CZovGridCtrl::CompareCells(int row1, int col1, int row2, int col2) {
    return CompareGridCells(At(row1, col1), At(row2, col2));
}

std::size_t CZovGridCtrl::SharedTextCount(int col) const {
    // Overwriting a cell does not take its old string out of the pool, so this may exceed the
    // number of texts in use.
    return m_cols[col].shared ? m_cols[col].shared->size() : 0;
}

void CZovGridCtrl::DirtyAllColumns() {
    for (GridCtrlColumn& c : m_cols)
        c.measured = false;
}

// The width in bytes the text gives the column. Kept until a cell or the caption of the column
// changes, so fitting and exporting do not rescan every row for every column.
int CZovGridCtrl::MeasureColumn(int col) {
    GridCtrlColumn& c = m_cols[col];
    if (c.measured)
        return c.textLength;
    int length = m_showHeader ? int(std::strlen(c.caption)) : 0;
    int maxInt = 0, minInt = 0, decimals = 0;
    float maxFloat = 0, minFloat = 0;
    bool percent = false;
    for (int r = 0; r < m_rowCount; ++r) {
        const GridCtrlCell* cells = m_rows[r].cells;
        if (!cells)
            continue;
        const GridCtrlCell& cell = cells[col];
        const BYTE t = cell.type;
        if (cell.IsText()) {
            // Heap text is read through storedText as well, because the two pointers share the
            // same place in the cell.
            const char* text = t <= 19 ? cell.inlineText : cell.storedText;
            length = std::max(length, int(std::strlen(text)));
        } else if (t >= 33 && t <= 42) {
            // These types state their own width: type 35 stands for 3 characters.
            length = std::max(length, int(t) - 32);
        } else if (t == GRIDCTRL_CELL_INT || t == GRIDCTRL_CELL_INT_PERCENT) {
            int v = cell.intValue;
            if (t == GRIDCTRL_CELL_INT_PERCENT) {
                percent = true;
                const float f = cell.floatValue;
                // Converting a float outside the int range is undefined, so such values count as
                // 0.
                v = std::isfinite(f) && std::fabs(f) < 2147483648.0f ? int(f) : 0;
            }
            maxInt = std::max(maxInt, v);
            minInt = std::min(minInt, v);
        } else if ((t >= 65 && t <= 68) || (t >= 75 && t <= 78)) {
            if (t >= 75)
                percent = true;
            const float f = cell.floatValue;
            // NaN and infinity are left out, as they would spoil the extremes.
            if (std::isfinite(f)) {
                maxFloat = std::max(maxFloat, f);
                minFloat = std::min(minFloat, f);
            }
            // The low four bits give the decimals, less 10 for the percent types: 66 gives 2, and
            // 75 gives 11 - 10 = 1. The highest count is used for both extremes, so 100 beside a
            // cell with two decimals is measured as "100.00", 6 bytes.
            decimals = std::max(decimals, int(t & 0x0F) - (t >= 75 ? 10 : 0));
        }
    }
    if (length <= 15) {
        // Large enough for the longest float: a sign, 39 digits, the point and 4 decimals make 45
        // characters.
        char buffer[64];
        // Taken off here and added back below, so the two extra bytes widen the numbers but not
        // the texts: a caption of 6 stays 6 beside 100, while 12345 gives 5 + 2 = 7.
        if (percent)
            length -= 2;
        if (maxInt > 0)
            length = std::max(length, std::snprintf(buffer, sizeof buffer, "%d", maxInt));
        if (minInt < 0)
            length = std::max(length, std::snprintf(buffer, sizeof buffer, "%d", minInt));
        if (maxFloat > 0)
            length =
                std::max(length, std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(maxFloat)));
        if (minFloat < 0)
            length =
                std::max(length, std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(minFloat)));
        if (percent)
            length += 2;
    }
    c.textLength = length;
    c.measured = true;
    return length;
}
