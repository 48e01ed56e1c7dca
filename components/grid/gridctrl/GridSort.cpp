// The general grid control: sorting, groups and deletion.
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "platform/Input.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {
// Module-wide sort state, shared by every control of the process (all on the UI thread).
struct SortState {
    int column = 0;
    bool ascending = true;
    std::vector<GridSortKey> pending;
};
// The static local is built on the first call and lives as long as the process, so keys added
// through one control are still there when another one calls SortByKeys.
SortState& ModuleSort() {
    static SortState state;
    return state;
}

int CompareTexts(const char* a, const char* b) {
    const int r = std::strcmp(a, b); // strcmp compares as unsigned char
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// For types up to 19 the result points into the cell itself and holds only while that cell stays
// where it is. Higher text types are read through storedText, which shares its place in the union
// with the heap text of type 31. Ask IsText first: in another cell the bytes of a number would be
// taken for a pointer.
const char* TextOf(const GridCtrlCell& cell) {
    return cell.type <= 19 ? cell.inlineText : cell.storedText;
}

// What a text cell says when read as a number: the windows write counts, means and percentages
// ("29", "3.5", "21 %") as texts, and "-" or a blank where a value does not apply.
struct NumberText {
    enum Kind { kNone, kPlaceholder, kNumber } kind = kNone;
    bool percent = false;
    double value = 0;
};

// Anything left over after the number and its percent sign gives kNone. "21 %" gives 21 with
// percent set and "-3.5" gives -3.5, while ".5" and "1e5" are no numbers here, since a fraction
// needs a digit before the point and exponents are not read.
NumberText ReadNumberText(const char* text) {
    NumberText out;
    const char* p = text;
    while (*p == ' ')
        ++p;
    const char* start = p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const bool hasSign = p != start;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits)
        out.value = out.value * 10 + (*p - '0');
    if (*p == '.' && digits > 0) {
        // The scale shrinks tenfold before each digit is added: "3.25" adds 2 * 0.1 and then 5 *
        // 0.01.
        double scale = 1;
        for (++p; *p >= '0' && *p <= '9'; ++p)
            out.value += (*p - '0') * (scale /= 10);
    }
    while (*p == ' ')
        ++p;
    if (digits > 0 && *p == '%') {
        out.percent = true;
        for (++p; *p == ' ';)
            ++p;
    }
    if (*p != '\0')
        return out;
    if (digits > 0) {
        out.kind = NumberText::kNumber;
        out.value = negative ? -out.value : out.value;
    } else if (!hasSign || negative) { // blank, or "-" alone
        out.kind = NumberText::kPlaceholder;
    }
    return out;
}

// A sort key with the values of its column's text cells, or without them when the column's
// texts are not all numbers of one kind: then the texts keep their byte order.
struct ColumnKey {
    GridSortKey key;
    std::vector<NumberText> numbers; // by row index before the sort
};

// An empty numbers vector in the result tells SortRange to compare the texts by their bytes. One
// text that is no number is enough for that, and so is a percentage next to a plain number, as 21
// % and 29 have no common scale. Cells that are not texts are passed over and do not count against
// the column.
ColumnKey ReadColumnKey(const std::vector<GridCtrlRow>& rows, int begin, int end, const GridSortKey& key) {
    ColumnKey out{key, {}};
    std::vector<NumberText> numbers(size_t(end - begin));
    bool any = false, percent = false;
    for (int r = begin; r < end; ++r) {
        const GridCtrlCell& cell = rows[size_t(r)].cells[key.column];
        if (!cell.IsText())
            continue;
        const NumberText n = ReadNumberText(TextOf(cell));
        if (n.kind == NumberText::kNone || (n.kind == NumberText::kNumber && any && n.percent != percent))
            return out;
        if (n.kind == NumberText::kNumber && !any) {
            any = true;
            percent = n.percent;
        }
        numbers[size_t(r - begin)] = n;
    }
    // A column with placeholders alone has no value to compare, so it keeps byte order too.
    if (any)
        out.numbers = std::move(numbers);
    return out;
}

// Two text cells of a column of numbers: placeholders before every number, as their bytes sort
// before digits.
int CompareNumberTexts(const NumberText& a, const NumberText& b, const GridCtrlCell& ca,
                       const GridCtrlCell& cb) {
    if (a.kind != b.kind)
        return a.kind == NumberText::kPlaceholder ? -1 : 1;
    // Two placeholders can still differ, as a blank and "-" do, so their bytes decide.
    if (a.kind == NumberText::kPlaceholder)
        return CompareTexts(TextOf(ca), TextOf(cb));
    // By value 29 comes before 100, which byte order would reverse. Texts of equal value, such as
    // "3" and "3.0", tie and leave the choice to the next key.
    return a.value < b.value ? -1 : a.value > b.value ? 1 : 0;
}
} // namespace

int CompareGridCells(const GridCtrlCell& a, const GridCtrlCell& b) {
    const int ca = a.TypeClass(), cb = b.TypeClass();
    // The higher class comes first: an integer (0x20) against a text (0x10) gives -1. SortRange
    // flips the sign for a descending key, so empty cells end up last when ascending and first
    // when descending.
    if (ca != cb)
        return ca < cb ? 1 : -1;
    if (ca > 0x40)
        return -1;
    switch (ca) {
    case 0x00:
        return 0;
    case 0x10:
        return CompareTexts(TextOf(a), TextOf(b));
    case 0x20:
        return a.intValue < b.intValue ? -1 : a.intValue > b.intValue ? 1 : 0;
    default:
        if (a.floatValue == b.floatValue)
            return 0;
        return a.floatValue > b.floatValue ? 1 : -1;
    }
}

int CompareGridCellsForSort(const GridCtrlCell& a, const GridCtrlCell& b) {
    const int ca = a.TypeClass(), cb = b.TypeClass();
    if (ca != cb)
        return ca < cb ? 1 : -1;
    if (ca > 0x40)
        return 0;
    if (ca == 0x40) {
        const bool na = std::isnan(a.floatValue), nb = std::isnan(b.floatValue);
        if (na || nb)
            return na == nb ? 0 : na ? 1 : -1;
    }
    return CompareGridCells(a, b);
}

// Earlier keys win and later ones only break ties. The key columns index the cells directly, so a
// caller must have checked them against m_colCount, as SortByColumn and SortByKeys do.
void CZovGridCtrl::SortRange(const std::vector<GridSortKey>& keys) {
    const int begin = std::min(m_fixedTop, m_rowCount);
    // Fixed rows stay where they are: with 10 rows, 1 fixed at the top and 2 at the bottom, rows 1
    // to 7 are sorted.
    const int end = std::max(begin, m_rowCount - m_fixedBottom);
    if (end - begin < 2 || keys.empty())
        return;
    std::vector<ColumnKey> columns;
    for (const GridSortKey& key : keys)
        columns.push_back(ReadColumnKey(m_rows, begin, end, key));
    // The rows are ordered through their indices, so each keeps the values read for it.
    std::vector<int> order(size_t(end - begin));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // x and y are offsets from begin, the same index ReadColumnKey used for its numbers. m_rows
    // must stay unchanged until the sort is done, and a full tie must return false, as std::sort
    // requires.
    std::sort(order.begin(), order.end(), [&](int x, int y) {
        for (const ColumnKey& column : columns) {
            const GridCtrlCell& a = m_rows[size_t(begin + x)].cells[column.key.column];
            const GridCtrlCell& b = m_rows[size_t(begin + y)].cells[column.key.column];
            const int c = !column.numbers.empty() && a.IsText() && b.IsText()
                              ? CompareNumberTexts(column.numbers[size_t(x)], column.numbers[size_t(y)], a, b)
                              : CompareGridCellsForSort(a, b);
            if (c != 0)
                return column.key.ascending ? c < 0 : c > 0;
        }
        return false;
    });
    std::vector<GridCtrlRow> sorted;
    sorted.reserve(order.size());
    // Whole row records are copied, so height, data and slot travel with the row, and so does its
    // cells pointer. The cells themselves do not move in m_cells: from here on, reach a cell
    // through its row and never by an offset computed from the row index.
    for (int i : order)
        sorted.push_back(m_rows[size_t(begin + i)]);
    std::copy(sorted.begin(), sorted.end(), m_rows.begin() + begin);
}

void CZovGridCtrl::SortByColumn(int col, BOOL ascending) {
    if (m_rowCount == 0 || col < 0 || col >= m_colCount)
        return;
    CWaitCursor wait;
    ModuleSort().column = col;
    ModuleSort().ascending = ascending != 0;
    // The selection bit sits in the cells, so a selection left on would move along with its rows.
    ClearSelection();
    SortRange({GridSortKey{col, ascending ? 1 : 0}});
    m_viewDirty = true;
    if (IsWindow())
        Invalidate(FALSE);
}

// The order of calls is the priority of the keys, and the first call for a column wins: adding it
// again with the other direction changes nothing. The column is not checked against a grid here;
// SortByKeys does that.
void CZovGridCtrl::AddSortKey(int col, BOOL ascending) {
    std::vector<GridSortKey>& pending = ModuleSort().pending;
    for (size_t i = pending.size(); i-- > 0;)
        if (pending[i].column == col)
            return;
    pending.push_back(GridSortKey{col, ascending ? 1 : 0});
}

void CZovGridCtrl::SortByKeys() {
    if (m_rowCount == 0)
        return;
    CWaitCursor wait;
    ClearSelection();
    std::vector<GridSortKey> keys;
    // Keys set for another control may name columns this one lacks: those are left out.
    for (const GridSortKey& key : ModuleSort().pending)
        if (key.column >= 0 && key.column < m_colCount)
            keys.push_back(key);
    SortRange(keys);
    m_viewDirty = true;
    if (IsWindow())
        Invalidate(FALSE);
    ModuleSort().pending.clear();
}

// ---- Groups ----

GridCtrlGroup* CZovGridCtrl::FindGroup(const GridCtrlGroup* group) const {
    if (!group)
        return nullptr;
    // The handle is compared as an address and never read through, so one whose group is gone is
    // simply not found.
    for (size_t i = m_groups.size(); i-- > 0;)
        if (m_groups[i].get() == group)
            return m_groups[i].get();
    return nullptr;
}

// The returned handle stays owned by m_groups. A row group gets its button in column 0 of its last
// row, a column group in row 0 of its last column, which is why the other dimension must not be
// empty.
GridCtrlGroup* CZovGridCtrl::AddGroup(int first, int last, const char* caption, BOOL rows, BOOL expanded) {
    const int count = rows ? m_rowCount : m_colCount;
    // A range outside the grid would reach past the records: no group.
    if (first < 0 || last < first || last >= count || (rows ? m_colCount : m_rowCount) == 0)
        return nullptr;
    std::unique_ptr<GridCtrlGroup> group(new (std::nothrow) GridCtrlGroup);
    if (!group)
        return nullptr;
    // A caption longer than 31 bytes is cut, and the zeroed array supplies the closing NUL.
    if (caption) {
        const size_t n = std::min<size_t>(std::strlen(caption), sizeof group->caption - 1);
        std::memcpy(group->caption, caption, n);
    }
    group->kind = rows ? 1 : 0;
    group->first = first;
    group->last = last;
    group->buttonRow = rows ? last : 0;
    group->buttonCol = rows ? 0 : last;
    // The sizes must be read before SetGroupState can collapse anything. Rows 2 to 5 give four
    // entries, and entry k belongs to row 2 + k.
    for (int i = first; i <= last; ++i)
        group->savedSizes.push_back(rows ? m_rows[i].height : m_cols[i].width);
    // m_groups holds pointers, so the group keeps its address when the vector grows, and cells and
    // callers can hold on to it.
    GridCtrlGroup* handle = group.get();
    m_groups.push_back(std::move(group));
    // The cell under the new button holds the button from now on.
    handle->state = expanded ? 1 : 0;
    SetGroupState(handle, expanded ? 1 : 0, -1, -1);
    return handle;
}

// First the button leaves its present cell, then it is put at row and col, or back in the same
// place when these are -1, and the sizes of the range follow the state. The cell that receives the
// button loses what it held.
void CZovGridCtrl::SetGroupState(GridCtrlGroup* group, int state, int row, int col) {
    auto inside = [this](int r, int c) { return r >= 0 && r < m_rowCount && c >= 0 && c < m_colCount; };
    if (inside(group->buttonRow, group->buttonCol)) {
        GridCtrlCell& old = At(group->buttonRow, group->buttonCol);
        // A button cell points to a group that m_groups owns, so there is no text to release.
        if (old.type != GRIDCTRL_CELL_GROUP_COLLAPSED && old.type != GRIDCTRL_CELL_GROUP_EXPANDED)
            ReleaseCellText(old);
        old.type = GRIDCTRL_CELL_EMPTY;
        old.raw = nullptr;
        DirtyColumn(group->buttonCol);
    }
    // 255 is what RemoveGroup passes: the button goes, while the state and the sizes stay as they
    // are.
    if (state == 255)
        return;
    group->state = BYTE(state);
    if (row != -1 && col != -1) {
        group->buttonRow = row;
        group->buttonCol = col;
    }
    if (inside(group->buttonRow, group->buttonCol)) {
        GridCtrlCell& button = At(group->buttonRow, group->buttonCol);
        ReleaseCellText(button);
        button.type = state ? GRIDCTRL_CELL_GROUP_EXPANDED : GRIDCTRL_CELL_GROUP_COLLAPSED;
        button.group = group;
        DirtyColumn(group->buttonCol);
    }
    const bool rows = group->kind == 1;
    const int count = rows ? m_rowCount : m_colCount;
    const int own = rows ? group->buttonRow : group->buttonCol;
    // The range dates from AddGroup and a deletion may have shortened the grid since, hence the
    // second bound.
    for (int i = group->first; i <= group->last && i < count; ++i) {
        if (i < 0)
            continue;
        const size_t k = size_t(i - group->first);
        if (state == 0) {
            // The line that holds the button is left alone so that the group can be opened again:
            // for rows 2 to 5 with the button in row 5, rows 2, 3 and 4 go to height 0.
            if (i == own)
                continue;
            if (rows)
                m_rows[i].height = 0;
            else
                m_cols[i].width = 0;
        } else if (k < group->savedSizes.size()) {
            // Heights were saved from a BYTE, so the cast loses nothing. Expanding brings back the
            // sizes of the time of AddGroup, not later ones.
            if (rows)
                m_rows[i].height = BYTE(group->savedSizes[k]);
            else
                m_cols[i].width = group->savedSizes[k];
        }
    }
    DirtyAll();
}

void CZovGridCtrl::SetGroupButtonCell(GridCtrlGroup* handle, int row, int col) {
    GridCtrlGroup* group = FindGroup(handle);
    if (!group)
        return;
    const bool ok = group->kind == 1
                        ? row >= group->first && row <= group->last && col >= 0 && col < m_colCount
                        : col >= group->first && col <= group->last && row >= 0 && row < m_rowCount;
    // The group's own range may reach past a grid that has shrunk, so being inside the group is
    // not enough.
    if (!ok || row >= m_rowCount || col >= m_colCount)
        return;
    SetGroupState(group, group->state, row, col);
}

void CZovGridCtrl::SetGroupColors(GridCtrlGroup* handle, COLORREF line, COLORREF fill) {
    GridCtrlGroup* group = FindGroup(handle);
    if (!group)
        return;
    if (line != COLORREF(-1))
        group->line = line;
    if (fill != COLORREF(-1))
        group->fill = fill;
}

void CZovGridCtrl::RemoveGroup(GridCtrlGroup* handle) {
    for (size_t i = m_groups.size(); i-- > 0;)
        if (m_groups[i].get() == handle) {
            // The cell has to let go of the group before erase frees it.
            SetGroupState(m_groups[i].get(), 255, -1, -1);
            m_groups.erase(m_groups.begin() + std::ptrdiff_t(i));
            return;
        }
}

void CZovGridCtrl::RemoveAllGroups() {
    while (!m_groups.empty()) {
        GridCtrlGroup* group = m_groups.back().get();
        if (group->buttonRow >= 0 && group->buttonRow < m_rowCount && group->buttonCol >= 0 &&
            group->buttonCol < m_colCount) {
            GridCtrlCell& cell = At(group->buttonRow, group->buttonCol);
            if (cell.type == GRIDCTRL_CELL_GROUP_COLLAPSED || cell.type == GRIDCTRL_CELL_GROUP_EXPANDED) {
                cell.type = GRIDCTRL_CELL_EMPTY;
                cell.raw = nullptr;
            }
        }
        m_groups.pop_back();
    }
}

BOOL CZovGridCtrl::IsGroupCollapsed(GridCtrlGroup* handle) {
    const GridCtrlGroup* group = FindGroup(handle);
    return group && group->state == 0;
}

BOOL CZovGridCtrl::IsGroupButtonCell(int row, int col) {
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_colCount)
        return FALSE;
    const BYTE t = At(row, col).type;
    return t == GRIDCTRL_CELL_GROUP_COLLAPSED || t == GRIDCTRL_CELL_GROUP_EXPANDED;
}

// ---- Deletion ----

void CZovGridCtrl::BeginDelete(int mode) {
    // Deletion takes three steps: choose rows or columns here, mark them with one or more
    // MarkForDelete calls, then remove them together in EndDelete. Indices keep their meaning
    // until that last step, so marks can be set in any order.
    m_deleteMode = mode;
}

// A count of 0 or less marks everything from first on. With 10 rows, first 7 and count 5, the
// wanted end of 12 is cut to 10; the 64-bit sum keeps a huge count from overflowing.
void CZovGridCtrl::MarkForDelete(int first, int count) {
    const int total = m_deleteMode == GRIDCTRL_DELETE_ROWS      ? m_rowCount
                      : m_deleteMode == GRIDCTRL_DELETE_COLUMNS ? m_colCount
                                                                : -1;
    if (total < 0)
        return;
    first = std::max(first, 0);
    const long long wanted = (long long)first + count;
    const int end = count <= 0 || wanted > total ? total : int(wanted);
    for (int i = first; i < end; ++i) {
        if (m_deleteMode == GRIDCTRL_DELETE_ROWS)
            m_rows[i].marked = 1;
        else
            m_cols[i].width = 0xFFFF;
    }
}

// What stays is copied into a new block, and a heap text changes hands with its pointer, so only
// dropped cells are released. Slots are not renumbered: a kept row's slot may be higher than the
// new row count.
void CZovGridCtrl::EndDelete() {
    ClearSelection();
    const int mode = m_deleteMode;
    m_deleteMode = GRIDCTRL_DELETE_NONE;
    if (mode == GRIDCTRL_DELETE_ROWS) {
        std::vector<GridCtrlRow> kept;
        for (GridCtrlRow& r : m_rows) {
            if (r.marked) {
                for (int c = 0; c < m_colCount; ++c)
                    ReleaseCellText(r.cells[c]);
            } else {
                kept.push_back(r);
            }
        }
        std::unique_ptr<GridCtrlCell[]> block;
        if (!kept.empty() && m_colCount > 0)
            block.reset(new GridCtrlCell[kept.size() * size_t(m_colCount)]);
        for (size_t i = 0; i < kept.size(); ++i) {
            // With 4 columns, kept row 2 starts at cell 8 of the new block. The old cells are read
            // through the row's own pointer, because sorting leaves the old block out of row
            // order.
            GridCtrlCell* cells = block ? block.get() + i * size_t(m_colCount) : nullptr;
            if (cells)
                std::copy(kept[i].cells, kept[i].cells + m_colCount, cells);
            kept[i].cells = cells;
        }
        m_rows = std::move(kept);
        m_rowCount = int(m_rows.size());
        // This frees the old block, so it has to wait until the cells are copied.
        m_cells = std::move(block);
    } else if (mode == GRIDCTRL_DELETE_COLUMNS) {
        std::vector<int> keptCols;
        for (int c = 0; c < m_colCount; ++c) {
            if (m_cols[c].width == 0xFFFF) {
                for (int r = 0; r < m_rowCount; ++r)
                    ReleaseCellText(At(r, c));
            } else {
                keptCols.push_back(c);
            }
        }
        const size_t n = keptCols.size();
        std::unique_ptr<GridCtrlCell[]> block;
        if (n > 0 && m_rowCount > 0)
            block.reset(new GridCtrlCell[size_t(m_rowCount) * n]);
        for (int r = 0; r < m_rowCount; ++r) {
            GridCtrlCell* cells = block ? block.get() + size_t(r) * n : nullptr;
            for (size_t k = 0; k < n && cells; ++k)
                cells[k] = m_rows[r].cells[keptCols[k]];
            m_rows[r].cells = cells;
        }
        std::vector<GridCtrlColumn> cols;
        cols.reserve(n);
        // Moving a column hands over its buffer and shared set without moving the texts in them,
        // so the text pointers in the kept cells still hold.
        for (int c : keptCols)
            cols.push_back(std::move(m_cols[c]));
        m_cols = std::move(cols); // the dropped columns' storage goes with the old records
        m_colCount = int(n);
        m_cells = std::move(block);
    } else {
        return;
    }
    // Fixed counts beyond what is left would reach past the records.
    m_fixedTop = std::min(m_fixedTop, m_rowCount);
    m_fixedBottom = std::min(m_fixedBottom, m_rowCount - m_fixedTop);
    m_fixedLeft = std::min(m_fixedLeft, m_colCount);
    m_fixedRight = std::min(m_fixedRight, m_colCount - m_fixedLeft);
    DirtyAllColumns();
    DirtyAll();
}
