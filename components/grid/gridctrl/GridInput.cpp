// The general grid control: selection, mouse, keyboard, notifications and the clipboard.
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "platform/Clipboard.h"
#include "platform/Input.h"
#include "platform/ListCtrl.h"
#include <algorithm>
#include <cstring>

namespace {
// In these modes m_selRows and m_selCols run in step: entry i of both lists together names one
// selected cell. Row modes use only the row list and column modes only the column list.
bool PairMode(int mode) {
    return mode == GRIDCTRL_SEL_CELL || mode == GRIDCTRL_SEL_CELLS || mode == GRIDCTRL_SEL_CROSS ||
           mode == GRIDCTRL_SEL_CROSSES;
}
bool RowMode(int mode) {
    return mode == GRIDCTRL_SEL_ROW || mode == GRIDCTRL_SEL_ROWS;
}
bool ColumnMode(int mode) {
    return mode == GRIDCTRL_SEL_COLUMN || mode == GRIDCTRL_SEL_COLUMNS;
}
bool CrossMode(int mode) {
    return mode == GRIDCTRL_SEL_CROSS || mode == GRIDCTRL_SEL_CROSSES;
}
bool KeepsSeveral(int mode) {
    // Looks at the low four bits of the mode value, so the numbering of the mode constants matters
    // here: 0x21 would pass and 0x20 would not.
    return (mode & 0x0F) == 1;
}
bool Held(int vk) {
    // GetKeyState sets the high bit while a key is down, which makes the result negative; the low
    // toggle bit does not affect the sign.
    return GetKeyState(vk) < 0;
}
} // namespace

// ---- Marks ----

void CZovGridCtrl::SetRowMarks(int row, bool on) {
    // Out-of-range rows are ignored on purpose, since callers pass -1 or -2 where they have no
    // row. The mark shares a byte with the cell's background, so it is set and cleared by mask and
    // the background bits stay.
    if (row < 0 || row >= m_rowCount)
        return;
    for (int c = 0; c < m_colCount; ++c) {
        GridCtrlCell& cell = At(row, c);
        cell.back = BYTE(on ? cell.back | GridCtrlCell::kSelected : cell.back & GridCtrlCell::kBackMask);
    }
}

void CZovGridCtrl::SetColumnMarks(int col, bool on) {
    if (col < 0 || col >= m_colCount)
        return;
    for (int r = 0; r < m_rowCount; ++r) {
        GridCtrlCell& cell = At(r, col);
        cell.back = BYTE(on ? cell.back | GridCtrlCell::kSelected : cell.back & GridCtrlCell::kBackMask);
    }
}

// Sets or clears the marks that one selection entry stands for: a whole row, a whole column, both
// for a cross, or a single cell. It leaves the lists alone; SelectItem and ClearSelection keep the
// two in agreement.
void CZovGridCtrl::MarkItem(int row, int col, bool on) {
    if (RowMode(m_selMode)) {
        SetRowMarks(row, on);
    } else if (ColumnMode(m_selMode)) {
        SetColumnMarks(col, on);
    } else if (CrossMode(m_selMode)) {
        SetRowMarks(row, on);
        SetColumnMarks(col, on);
    } else if (row >= 0 && row < m_rowCount && col >= 0 && col < m_colCount) {
        GridCtrlCell& cell = At(row, col);
        cell.back = BYTE(on ? cell.back | GridCtrlCell::kSelected : cell.back & GridCtrlCell::kBackMask);
    }
}

// ---- Selection operations ----

void CZovGridCtrl::SelectItem(int row, int col, bool toggle, bool notify) {
    // Adds an item to the selection and makes it the current one, which is the last entry of the
    // lists. It does not drop the other entries; callers that want a fresh selection run
    // ClearSelection first. Index values that do not matter in the current mode are not compared.
    const int mode = m_selMode;
    if (mode == GRIDCTRL_SEL_CROSSES) {
        // The several-crosses mode selects through SelectAll and inversion only.
    } else if (PairMode(mode) || RowMode(mode) || ColumnMode(mode)) {
        const bool rows = !ColumnMode(mode), cols = !RowMode(mode);
        std::vector<int>& list = rows ? m_selRows : m_selCols;
        int found = -1;
        // Searches from the end, where the most recent entries are.
        for (size_t i = list.size(); i-- > 0;)
            if ((!rows || m_selRows[i] == row) && (!cols || m_selCols[i] == col)) {
                found = int(i);
                break;
            }
        // An item already listed is taken out and appended again, so it becomes current without
        // being listed twice. With rows 2, 5, 7, selecting 5 gives 2, 7, 5; with toggle it gives
        // 2, 7 and row 5 loses its marks.
        if (found >= 0) {
            const size_t before = list.size();
            // Both lists lose the same index, which keeps the row and column of the remaining
            // pairs together.
            if (rows)
                m_selRows.erase(m_selRows.begin() + found);
            if (cols)
                m_selCols.erase(m_selCols.begin() + found);
            // A toggle removes an item only while others remain. The sole selected item falls
            // through, is listed again and keeps its marks.
            if (before > 1 && toggle) {
                MarkItem(row, col, false);
                if (notify)
                    Notify(LVN_ITEMCHANGED, -1, -1);
                return;
            }
        } else {
            MarkItem(row, col, true);
        }
        if (rows)
            m_selRows.push_back(row);
        if (cols)
            m_selCols.push_back(col);
    } else {
        return;
    }
    if (notify)
        Notify(LVN_ITEMCHANGED, -1, -1);
}

// The old selection must be cleared before the mode changes, because ClearSelection decides by the
// current mode which cells to unmark.
void CZovGridCtrl::SetSelectionMode(int mode) {
    ClearSelection();
    m_selMode = mode;
}

void CZovGridCtrl::SelectCell(int row, int col) {
    FocusSelf();
    SelectItem(row, col, false, true);
}

// Index -1 asks for the current item, the last one listed. With rows 2, 7, 5 in a row mode, -1
// gives 5, 0 gives 2 and 3 gives -1. The return value is a column in the column modes, and col is
// written only in the modes that select by row and column.
int CZovGridCtrl::GetSelection(int* col, int index) {
    const int mode = m_selMode;
    if (PairMode(mode)) {
        const int i = index == -1 ? int(m_selRows.size()) - 1 : index;
        if (i < 0 || i >= int(m_selRows.size()) || i >= int(m_selCols.size())) {
            if (col)
                *col = -1;
            return -1;
        }
        if (col)
            *col = m_selCols[i];
        return m_selRows[i];
    }
    const std::vector<int>* list = RowMode(mode) ? &m_selRows : ColumnMode(mode) ? &m_selCols : nullptr;
    if (!list)
        return -1;
    const int i = index == -1 ? int(list->size()) - 1 : index;
    return i >= 0 && i < int(list->size()) ? (*list)[i] : -1;
}

int CZovGridCtrl::GetSelectionCount() {
    if (PairMode(m_selMode) || RowMode(m_selMode))
        return int(m_selRows.size());
    if (ColumnMode(m_selMode))
        return int(m_selCols.size());
    return 0;
}

// Works only in the modes that keep several items; in the others it returns with nothing changed.
// The lists are rebuilt to match the marks, so a grid of 3 rows and 2 columns gives 6 pairs in the
// cell mode. The parent gets no notification.
void CZovGridCtrl::SelectAll() {
    const int mode = m_selMode;
    if (mode == GRIDCTRL_SEL_CELLS || mode == GRIDCTRL_SEL_CROSSES) {
        m_selRows.clear();
        m_selCols.clear();
        for (int r = 0; r < m_rowCount; ++r)
            for (int c = 0; c < m_colCount; ++c) {
                m_selRows.push_back(r);
                m_selCols.push_back(c);
            }
    } else if (mode == GRIDCTRL_SEL_ROWS) {
        m_selRows.clear();
        for (int r = 0; r < m_rowCount; ++r)
            m_selRows.push_back(r);
    } else if (mode == GRIDCTRL_SEL_COLUMNS) {
        m_selCols.clear();
        for (int c = 0; c < m_colCount; ++c)
            m_selCols.push_back(c);
    } else {
        return;
    }
    for (int r = 0; r < m_rowCount; ++r)
        for (int c = 0; c < m_colCount; ++c)
            At(r, c).back |= GridCtrlCell::kSelected;
    if (IsWindow())
        Invalidate(FALSE);
}

// Unmarks what the lists name rather than visiting the whole grid, so the lists must describe all
// marks when it is called. It neither repaints nor notifies; callers do that where they need it.
void CZovGridCtrl::ClearSelection() {
    if (CrossMode(m_selMode)) {
        // Every row and every column once: a full cross selection lists each row many times.
        std::vector<bool> rows(static_cast<size_t>(m_rowCount)), cols(static_cast<size_t>(m_colCount));
        for (int r : m_selRows)
            if (r >= 0 && r < m_rowCount && !rows[r]) {
                rows[r] = true;
                SetRowMarks(r, false);
            }
        for (int c : m_selCols)
            if (c >= 0 && c < m_colCount && !cols[c]) {
                cols[c] = true;
                SetColumnMarks(c, false);
            }
    } else {
        // In row and column modes one list is normally empty, and the longer one sets the count.
        // The missing index is passed as -1, which MarkItem does not use or rejects.
        const size_t n = std::max(m_selRows.size(), m_selCols.size());
        for (size_t i = 0; i < n; ++i)
            MarkItem(i < m_selRows.size() ? m_selRows[i] : -1, i < m_selCols.size() ? m_selCols[i] : -1,
                     false);
    }
    m_selRows.clear();
    m_selCols.clear();
}

// Flips every mark and rebuilds the lists to match, without notifying the parent. The order
// differs by mode: row and column lists are built before the flip, pair lists after it.
void CZovGridCtrl::InvertSelection() {
    if (m_rowCount == 0 || m_colCount == 0)
        return;
    const int mode = m_selMode;
    // Taken before the flip, so the rows without a mark now are the ones selected afterwards.
    // Column 0 can speak for the row, because row modes mark whole rows.
    if (RowMode(mode)) {
        m_selRows.clear();
        for (int r = 0; r < m_rowCount; ++r)
            if (!At(r, 0).IsSelected())
                m_selRows.push_back(r);
    } else if (ColumnMode(mode)) {
        m_selCols.clear();
        for (int c = 0; c < m_colCount; ++c)
            if (!At(0, c).IsSelected())
                m_selCols.push_back(c);
    }
    for (int r = 0; r < m_rowCount; ++r)
        for (int c = 0; c < m_colCount; ++c)
            At(r, c).back ^= GridCtrlCell::kSelected;
    if (PairMode(mode)) {
        // The lists describe what is marked now: every marked cell, row by row.
        m_selRows.clear();
        m_selCols.clear();
        for (int r = 0; r < m_rowCount; ++r)
            for (int c = 0; c < m_colCount; ++c)
                if (At(r, c).IsSelected()) {
                    m_selRows.push_back(r);
                    m_selCols.push_back(c);
                }
    }
    if (IsWindow())
        Invalidate(FALSE);
}

int CZovGridCtrl::IsCellSelected(int row, int col) {
    if (row < 0 || col < 0)
        return 0;
    return At(row, col).IsSelected() ? 1 : 0;
}

// ---- Notifications ----

void CZovGridCtrl::Notify(int code, int row, int col) {
    // Reports to the parent in the form a list control uses, so the parent handles it through
    // WM_NOTIFY. SendMessage returns only after the handler has finished, so the structure can
    // live on the stack.
    NMLISTVIEW nm;
    std::memset(&nm, 0, sizeof nm);
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = UINT_PTR(IsWindow() ? GetDlgCtrlID() : 0);
    nm.hdr.code = code;
    // Any negative index, such as the -2 used by the arrow keys for no row or column, reaches the
    // parent as -1.
    nm.iItem = row < 0 ? -1 : row;
    nm.iSubItem = col < 0 ? -1 : col;
    CWnd* parent = IsWindow() ? GetParent() : nullptr;
    if (!parent)
        return;
    {
        CWaitCursor wait;
        parent->SendMessage(WM_NOTIFY, WPARAM(nm.hdr.idFrom), LPARAM(&nm));
    }
    // The handler may have moved the focus, and it is taken back here once the wait cursor is
    // gone.
    FocusSelf();
}

// ---- Mouse ----

int CZovGridCtrl::HitTest(CPoint point) const {
    // Returns an index into m_items, not a row, and it holds only until the items are laid out
    // again. The search runs backwards, so where rectangles overlap the later item wins. Right and
    // bottom edges are outside, so neighbouring cells never both match.
    for (size_t i = m_items.size(); i-- > 0;) {
        const GridCtrlDrawItem& item = m_items[i];
        const RECT& r = item.rect;
        if (point.x < r.left || point.x >= r.right || point.y < r.top || point.y >= r.bottom)
            continue;
        // An item can name a column or row beyond the present counts if the counts shrank after
        // the layout; such a hit counts as none. Captions skip the row test because they belong to
        // no data row.
        if (item.col >= m_colCount)
            return -1;
        if (item.kind != GridCtrlDrawItem::kCaption && item.row >= m_rowCount)
            return -1;
        return int(i);
    }
    return -1;
}

// Which column a caption edge under the point belongs to: the previous caption's when the
// pointer is more than 3 px left of this caption's right edge (it is at the left edge), else
// this caption's. -1 when the point is not on an edge.
int CZovGridCtrl::EdgeColumn(const GridCtrlDrawItem& caption, CPoint point) const {
    // For a caption from x 100 to 180, the point 178 gives this column, 102 gives the previous one
    // and 140 gives -1. A caption starting at or before x 0 has no left edge to grab.
    const RECT& r = caption.rect;
    const bool first = r.left <= 0;
    const bool edge = r.right - point.x < 4 || (!first && point.x - r.left < 4);
    if (!edge)
        return -1;
    // The caption is found by its address, so the argument must be a reference into m_items; a
    // copy would never match and the left edge would not work.
    if (r.right - point.x > 3) {
        // The caption item laid out just before this one.
        for (size_t i = 0; i < m_items.size(); ++i)
            if (&m_items[i] == &caption)
                return i > 0 && m_items[i - 1].kind == GridCtrlDrawItem::kCaption ? m_items[i - 1].col : -1;
        return -1;
    }
    return caption.col;
}

// Either continues a column resize or works out what lies under the pointer and keeps it in
// m_mouseMode, which OnLButtonDown and OnSetCursor then rely on.
void CZovGridCtrl::OnMouseMove(UINT flags, CPoint point) {
    if (m_mouseMode == MouseResizing) {
        // The button is up and the capture is gone, so the release went elsewhere; without this
        // the column would go on following the pointer.
        if (!(flags & MK_LBUTTON) && GetCapture() != this) {
            m_mouseMode = MouseNone;
            return;
        }
        // The running width may go below zero while the stored width stops at 0. From width 10,
        // moving 30 left gives -20 and shows 0; moving 25 back gives 5, so the edge meets the
        // pointer again instead of growing early.
        m_runningWidth += point.x - m_dragStart.x;
        m_dragStart = point;
        if (m_resizeCol >= 0 && m_resizeCol < m_colCount) {
            m_cols[m_resizeCol].width = uint16_t(std::max(m_runningWidth, 0));
            DirtyAll();
            Invalidate(FALSE);
        }
        return;
    }
    // The hit test reads the laid-out items, so a pending layout has to be done first.
    if (m_viewDirty)
        Layout();
    const int hit = HitTest(point);
    MouseMode mode = MouseNone;
    if (hit >= 0) {
        const GridCtrlDrawItem& item = m_items[hit];
        if (item.kind == GridCtrlDrawItem::kCaption) {
            // The edge is tested before the sort state, so a sortable caption can still be resized
            // at its borders.
            if (EdgeColumn(item, point) >= 0)
                mode = MouseEdge;
            else if (m_cols[item.col].sortState != GRIDCTRL_SORT_NONE)
                mode =
                    m_cols[item.col].sortState == GRIDCTRL_SORT_NOTIFY ? MouseParentSort : MouseSortCaption;
        } else if (IsGroupButtonCell(item.row, item.col)) {
            mode = MouseGroupButton;
        }
    }
    // The cursor is set only when the mode changes; repeated moves over the same kind of place do
    // nothing.
    if (mode != m_mouseMode) {
        m_mouseMode = mode;
        SetCursor(mode == MouseNone   ? LoadCursor(nullptr, IDC_ARROW)
                  : mode == MouseEdge ? m_edgeCursor
                                      : m_clickCursor);
    }
}

// Windows asks for the cursor again as the mouse moves, and the default handling would put back
// the class cursor. This answers from m_mouseMode instead, and TRUE stops further processing.
BOOL CZovGridCtrl::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (hitTest != HTCLIENT)
        return CWnd::OnSetCursor(wnd, hitTest, message);
    if (m_mouseMode == MouseEdge || m_mouseMode == MouseResizing)
        SetCursor(m_edgeCursor);
    else if (m_mouseMode != MouseNone)
        SetCursor(m_clickCursor);
    else
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

void CZovGridCtrl::OnLButtonDown(UINT flags, CPoint point) {
    FocusSelf();
    // The mode follows the pointer as a move there would have left it.
    OnMouseMove(flags & ~UINT(MK_LBUTTON), point);
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    // A copy, so row and col stay usable if m_items is rebuilt while the click is being handled.
    const GridCtrlDrawItem item = m_items[hit];
    const int row = item.row, col = item.col;
    if (item.kind == GridCtrlDrawItem::kCaption) {
        if (m_mouseMode == MouseSortCaption) {
            GridCtrlColumn& c = m_cols[col];
            // sortState names the direction of the next sort, not the last one. A caption on
            // next-ascending sorts upwards and is then set to next-descending, so repeated clicks
            // alternate.
            const bool ascending = c.sortState == GRIDCTRL_SORT_NEXT_ASCENDING;
            SortByColumn(col, ascending);
            c.sortState = ascending ? GRIDCTRL_SORT_NEXT_DESCENDING : GRIDCTRL_SORT_NEXT_ASCENDING;
        } else if (m_mouseMode == MouseEdge) {
            // Passes the element of m_items and not the copy above, because EdgeColumn looks for
            // it by address.
            const int target = EdgeColumn(m_items[hit], point);
            if (target >= 0) {
                // The capture keeps moves and the release coming to the grid when the pointer
                // leaves it. Starting a resize returns at once, so it sends no column click.
                SetCapture();
                m_mouseMode = MouseResizing;
                m_resizeCol = target;
                m_dragStart = point;
                m_runningWidth = m_cols[target].width;
                return;
            }
        }
        Notify(LVN_COLUMNCLICK, -1, col);
        return;
    }
    // A click on a group button toggles the group and is reported, but leaves the selection alone.
    if (IsGroupButtonCell(row, col)) {
        if (GridCtrlGroup* group = FindGroup(At(row, col).group))
            SetGroupState(group, group->state == 0 ? 1 : 0, -1, -1);
        EnsureVisible(-1, -2, TRUE);
        Notify(NM_CLICK, row, col);
        return;
    }
    const bool ctrl = (flags & MK_CONTROL) != 0, shift = (flags & MK_SHIFT) != 0;
    switch (m_selMode) {
    case GRIDCTRL_SEL_CELL:
    case GRIDCTRL_SEL_ROW:
    case GRIDCTRL_SEL_COLUMN:
    case GRIDCTRL_SEL_CROSS:
        // In the single-item modes a click on the selected item ends here, with no notification
        // and no repaint.
        if (At(row, col).IsSelected())
            return;
        ClearSelection();
        SelectItem(row, col, false, true);
        break;
    case GRIDCTRL_SEL_CELLS: {
        const bool remembered = !m_selRows.empty() && !m_selCols.empty();
        // The current cell is the anchor for a shift click and has to be read before
        // ClearSelection empties the lists.
        const int fromRow = remembered ? m_selRows.back() : -1, fromCol = remembered ? m_selCols.back() : -1;
        if (!ctrl)
            ClearSelection();
        if (!shift) {
            SelectItem(row, col, ctrl, true);
        } else if (remembered) {
            // Selects the whole rectangle between anchor and click: from (2, 1) to (4, 3) that is
            // 9 cells. The cells are added without a notification each; the click message at the
            // end reports once. The bottom-right corner is listed last and is the anchor of the
            // next shift click.
            for (int r = std::min(fromRow, row); r <= std::max(fromRow, row); ++r)
                for (int c = std::min(fromCol, col); c <= std::max(fromCol, col); ++c)
                    SelectItem(r, c, false, false);
        }
        break;
    }
    case GRIDCTRL_SEL_ROWS: {
        const int from = m_selRows.empty() ? -1 : m_selRows.back();
        if (!ctrl)
            ClearSelection();
        // Walks from the anchor towards the clicked row and stops short of it: from 6 to 3 it adds
        // 6, 5, 4. The call after it adds row 3 itself, notifies once and makes it the new anchor.
        // Column 0 is a filler that row modes ignore.
        if (shift && from >= 0)
            for (int r = from; r != row; r += row > from ? 1 : -1)
                SelectItem(r, 0, false, false);
        SelectItem(row, 0, ctrl, true);
        break;
    }
    case GRIDCTRL_SEL_COLUMNS: {
        const int from = m_selCols.empty() ? -1 : m_selCols.back();
        if (!ctrl)
            ClearSelection();
        // The same walk as for rows, with row 0 as the filler.
        if (shift && from >= 0)
            for (int c = from; c != col; c += col > from ? 1 : -1)
                SelectItem(0, c, false, false);
        SelectItem(0, col, ctrl, true);
        break;
    }
    default:
        break;
    }
    Invalidate(FALSE);
    Notify(NM_CLICK, row, col);
}

void CZovGridCtrl::OnLButtonUp(UINT, CPoint) {
    // Only a resize takes the capture, so any other release has nothing to undo.
    if (m_mouseMode != MouseResizing)
        return;
    ReleaseCapture();
    m_mouseMode = MouseNone;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void CZovGridCtrl::OnLButtonDblClk(UINT, CPoint point) {
    if (m_viewDirty)
        Layout();
    const int hit = HitTest(point);
    if (hit < 0)
        return;
    const GridCtrlDrawItem item = m_items[hit];
    if (item.kind == GridCtrlDrawItem::kCaption) {
        // A double click on a caption edge fits the column it belongs to and is not reported to
        // the parent.
        const int target = EdgeColumn(m_items[hit], point);
        if (target >= 0) {
            AutoFitColumn(target, 0, 20, 10000);
            Redraw();
            return;
        }
    }
    Notify(NM_DBLCLK, item.row, item.col);
}

void CZovGridCtrl::OnRButtonUp(UINT flags, CPoint point) {
    FocusSelf();
    if (m_viewDirty)
        Layout();
    // The handle is kept because a notification handler may destroy the window; afterwards it can
    // be tested without touching the object.
    const HWND self = m_hWnd;
    const int hit = HitTest(point);
    if (hit < 0) {
        Notify(NM_RCLICK, -1, -1);
    } else {
        const GridCtrlDrawItem item = m_items[hit];
        // A right click on a selected cell keeps the whole selection, so a menu can act on all of
        // it; elsewhere the clicked item replaces the selection first.
        if (item.kind != GridCtrlDrawItem::kCaption && !At(item.row, item.col).IsSelected()) {
            ClearSelection();
            SelectItem(item.row, item.col, false, true);
            Invalidate(FALSE);
        }
        Notify(NM_RCLICK, item.row, item.col);
    }
    // The release's default handling gives the parent its context menu, over the new selection.
    if (::IsWindow(self))
        CWnd::OnRButtonUp(flags, point);
}

// ---- Keyboard ----

UINT CZovGridCtrl::OnGetDlgCode() {
    // Asks a dialog to leave arrows, characters and all other keys to the grid instead of using
    // them for navigation.
    return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
}

namespace {
bool CtrlHeld() {
    return Held(VK_CONTROL) || Held(VK_LCONTROL) || Held(VK_RCONTROL);
}

// The keys the key handler answers and those a dialog's navigation would take from the grid;
// the others go on to the windows above (a frame's accelerators) and reach the grid after.
bool TakenFirst(UINT vk) {
    switch (vk) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
        return true;
    // Without Ctrl these letters are ordinary input and go the normal way.
    case 'A':
    case 'C':
        return CtrlHeld();
    default:
        return false;
    }
}
} // namespace

BOOL CZovGridCtrl::PreTranslateMessage(MSG* msg) {
    // Only keys meant for this very window are taken, so a child window keeps its own. TRUE ends
    // the message here: it is neither translated nor dispatched, and OnKeyDown does not run a
    // second time for it.
    if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd && TakenFirst(UINT(msg->wParam))) {
        SetFocus();
        OnKeyDown(UINT(msg->wParam), LOWORD(msg->lParam), HIWORD(msg->lParam));
        return TRUE;
    }
    return CWnd::PreTranslateMessage(msg);
}

// With Shift held in a mode that keeps several items the move extends the selection; otherwise it
// replaces it. Either way the target becomes the current item, from which the next arrow key
// starts.
void CZovGridCtrl::MoveByKey(int row, int col) {
    if (!(KeepsSeveral(m_selMode) && Held(VK_SHIFT)))
        ClearSelection();
    SelectItem(row, col, false, true);
    Notify(NM_CLICK, row, col);
}

void CZovGridCtrl::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
    const bool ctrl = CtrlHeld();
    // Equal lengths mean that the last row and last column belong to one cell. In a row or column
    // mode with a selection the lengths differ, and the missing index becomes -2, which the
    // marking code ignores.
    const bool sameLength = m_selRows.size() == m_selCols.size();
    switch (ch) {
    case VK_PRIOR:
        OnVScroll(SB_PAGEUP, 0, nullptr);
        break;
    case VK_NEXT:
        OnVScroll(SB_PAGEDOWN, 0, nullptr);
        break;
    case VK_END:
        OnHScroll(SB_PAGERIGHT, 0, nullptr);
        break;
    case VK_HOME:
        OnHScroll(SB_PAGELEFT, 0, nullptr);
        break;
    case VK_LEFT:
    case VK_RIGHT:
        // Sideways moves need a current column, so in a row mode, where this list is empty, the
        // keys change nothing.
        if (!m_selCols.empty()) {
            const int current = m_selCols.back();
            int target = -1;
            if (ch == VK_LEFT) {
                // Columns of width 0 are hidden and are stepped over: with widths 50, 0, 60, the
                // right arrow goes from column 0 to column 2.
                for (int c = current - 1; c >= 0 && target < 0; --c)
                    if (m_cols[c].width != 0)
                        target = c;
            } else {
                for (int c = current + 1; c < m_colCount && target < 0; ++c)
                    if (m_cols[c].width != 0)
                        target = c;
            }
            // No visible column remains on that side, so the selection stays as it is.
            if (target < 0)
                break;
            // Read before MoveByKey, which may clear the lists.
            const int row = sameLength && !m_selRows.empty() ? m_selRows.back() : -2;
            MoveByKey(row, target);
            if (ch == VK_LEFT ? target < m_firstCol : target >= m_endCol - 1)
                OnHScroll(ch == VK_LEFT ? SB_LINELEFT : SB_LINERIGHT, 0, nullptr);
            EnsureVisible(row, target, FALSE);
            Invalidate(FALSE);
        }
        break;
    case VK_UP:
    case VK_DOWN:
        if (!m_selRows.empty()) {
            const int current = m_selRows.back();
            int target = -1;
            if (ch == VK_UP) {
                // Rows of height 0 are passed over in the same way as hidden columns.
                for (int r = current - 1; r >= 0 && target < 0; --r)
                    if (m_rows[r].height != 0)
                        target = r;
            } else {
                for (int r = current + 1; r < m_rowCount && target < 0; ++r)
                    if (m_rows[r].height != 0)
                        target = r;
            }
            if (target < 0)
                break;
            const int col = sameLength && !m_selCols.empty() ? m_selCols.back() : -2;
            MoveByKey(target, col);
            if (ch == VK_UP ? target < m_firstRow : target >= m_endRow - 1)
                OnVScroll(ch == VK_UP ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);
            EnsureVisible(target, col, FALSE);
            Invalidate(FALSE);
        }
        break;
    case 'A':
        // Tested here as well as in TakenFirst, because a plain letter can still arrive through
        // normal dispatch.
        if (ctrl)
            SelectAll();
        break;
    case 'C':
        if (ctrl)
            CopySelection();
        break;
    default:
        break;
    }
    CWnd::OnKeyDown(ch, repeat, flags);
}

// Uses the exclusion marks as a filter: unselected rows or columns are marked, GetText builds the
// table, and the marks are removed again.
void CZovGridCtrl::CopySelection() {
    if (m_rowCount > 0 && m_colCount > 0) {
        if (RowMode(m_selMode)) {
            for (int r = 0; r < m_rowCount; ++r)
                if (!At(r, 0).IsSelected())
                    ExcludeRowFromText(r);
        } else if (ColumnMode(m_selMode)) {
            for (int c = 0; c < m_colCount; ++c)
                if (!At(0, c).IsSelected())
                    ExcludeColumnFromText(c);
        }
    }
    const CString text = GetText(RowMode(m_selMode) ? 0xFFFE : 0xFFFF);
    // Must come before any return below, or the next export would miss the same rows and columns.
    // It also drops marks that were set before the copy.
    ExcludeRowFromText(-1);
    ExcludeColumnFromText(-1);
    if (text.IsEmpty())
        return;
    if (!OpenClipboard(nullptr))
        return;
    // One byte more than the text, since CF_TEXT data ends with a zero byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size_t(text.GetLength()) + 1);
    if (char* p = block ? static_cast<char*>(GlobalLock(block)) : nullptr) {
        std::memcpy(p, text.GetString(), size_t(text.GetLength()) + 1);
        GlobalUnlock(block);
        // Emptied only once the new block is filled, so a failed allocation leaves the old
        // clipboard content in place.
        EmptyClipboard();
        // On success the system owns the block and it must not be freed here; on failure it still
        // belongs to this function.
        if (!SetClipboardData(CF_TEXT, block))
            GlobalFree(block);
    } else if (block) {
        GlobalFree(block);
    }
    CloseClipboard();
}
