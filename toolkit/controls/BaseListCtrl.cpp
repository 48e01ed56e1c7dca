#include "toolkit/controls/BaseListCtrl.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"
#include "toolkit/controls/ToolkitMessages.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

struct CBaseListCtrl::Record {
    DWORD data = 0;
    std::vector<BYTE> check;
    // Indexes into the colour table per column; -1 none.
    std::vector<int> text, back, selected;
    // Filled just before a sort.
    CString sortText;
    long sortNumber = 0;
    int sortCheck = 0;
    int sortIndex = 0;

    void Grow(int columns) {
        if (int(check.size()) < columns) {
            check.resize(size_t(columns), kNoBox);
            text.resize(size_t(columns), -1);
            back.resize(size_t(columns), -1);
            selected.resize(size_t(columns), -1);
        }
    }
};

CBaseListCtrl::CBaseListCtrl() {}

CBaseListCtrl::~CBaseListCtrl() {}

void CBaseListCtrl::PreSubclassWindow() {
    CListCtrl::PreSubclassWindow();
    skin::LoadSkinBitmap(m_checkPicture, "Checked.bmp");
    MakeScrollBars();
}

int CBaseListCtrl::OnCreate(LPCREATESTRUCT cs) {
    skin::LoadSkinBitmap(m_checkPicture, "Checked.bmp");
    const int r = CListCtrl::OnCreate(cs);
    MakeScrollBars();
    return r;
}

void CBaseListCtrl::MakeScrollBars() {
    if (m_bars.IsMade() || !GetSafeHwnd())
        return;
    m_bars.Create(this, this, kVertBarId, kHorzBarId, true, true); // hidden until the rows need them
}

int CBaseListCtrl::RowHeight() const {
    CRect r;
    if (GetItemCount() && CListCtrl::GetItemRect(0, &r, LVIR_BOUNDS) && r.Height() > 0)
        return r.Height();
    return 18;
}

void CBaseListCtrl::SyncScrollBars() {
    if (!m_bars.IsMade() || m_syncing)
        return;
    m_syncing = true;
    const int bar = CBaseScrollBar::kArrow;
    int columnsWidth = 0;
    for (int c = 0; c < (GetHeaderCtrl() ? GetHeaderCtrl()->GetItemCount() : 0); ++c)
        columnsWidth += GetColumnWidth(c);
    const int count = GetItemCount(), rowsHeight = count * RowHeight();
    // The bars take their room from the rows' area, so the rows decide which bars they need.
    CSize rows = SetScrollBarRoom(m_room.cx, m_room.cy);
    const CSize full(rows.cx + m_room.cx, rows.cy + m_room.cy);
    bool vert = rowsHeight > full.cy;
    const bool horz = columnsWidth > full.cx - (vert ? bar : 0);
    vert = rowsHeight > full.cy - (horz ? bar : 0);
    const CSize room(vert ? bar : 0, horz ? bar : 0);
    if (room != m_room) {
        m_room = room;
        rows = SetScrollBarRoom(room.cx, room.cy);
    }
    CRect client;
    GetClientRect(&client);
    const int border = CSkinBarPair::Border(this, rows, room.cx);
    client.DeflateRect(border, border);

    const int page = std::max(1, GetCountPerPage());
    SCROLLINFO v{sizeof v, SIF_ALL, 0, std::max(0, count - 1), UINT(page), GetTopIndex(), 0};
    m_bars.Vert().SetScrollInfo(&v, TRUE);
    CSkinBarPair::Place(m_bars.Vert(), this,
                        CRect(client.right - bar, client.top, client.right, client.bottom - room.cy), vert);
    const int width = std::max(1, int(rows.cx));
    m_hpos = horz ? std::clamp(m_hpos, 0, std::max(0, columnsWidth - width)) : 0;
    SCROLLINFO h{sizeof h, SIF_ALL, 0, std::max(0, columnsWidth - 1), UINT(width), m_hpos, 0};
    m_bars.Horz().SetScrollInfo(&h, TRUE);
    CSkinBarPair::Place(m_bars.Horz(), this,
                        CRect(client.left, client.bottom - bar, client.right - room.cx, client.bottom), horz);
    m_syncing = false;
}

void CBaseListCtrl::OnSize(UINT type, int cx, int cy) {
    CListCtrl::OnSize(type, cx, cy);
    SyncScrollBars();
}

void CBaseListCtrl::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    const int top = GetTopIndex(), page = std::max(1, GetCountPerPage());
    int target = top;
    if (!CSkinBarPair::ScrollTarget(code, pos, top, 1, page, target)) {
        CListCtrl::OnVScroll(code, pos, bar);
        return;
    }
    target = std::clamp(target, 0, std::max(0, GetItemCount() - page));
    if (target != top)
        Scroll(CSize(0, (target - top) * RowHeight()));
    SyncScrollBars();
}

void CBaseListCtrl::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    const int page = std::max(1, int(m_bars.Horz().GetPage())); // the rows' width
    int target = m_hpos;
    if (!CSkinBarPair::ScrollTarget(code, pos, m_hpos, 16, page, target)) {
        CListCtrl::OnHScroll(code, pos, bar);
        return;
    }
    target = std::max(0, std::min(target, m_bars.Horz().GetScrollLimit() - int(m_bars.Horz().GetPage()) + 1));
    if (target != m_hpos) {
        Scroll(CSize(target - m_hpos, 0));
        m_hpos = target;
    }
    SyncScrollBars();
}

CBaseListCtrl::Record* CBaseListCtrl::GetRecord(int row, bool create) const {
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    auto* rec = reinterpret_cast<Record*>(CListCtrl::GetItemData(row));
    if (rec || !create)
        return rec;
    auto* self = const_cast<CBaseListCtrl*>(this);
    self->m_records.push_back(std::make_unique<Record>());
    rec = self->m_records.back().get();
    self->CListCtrl::SetItemData(row, reinterpret_cast<DWORD_PTR>(rec));
    return rec;
}

BOOL CBaseListCtrl::SetItemData(int row, DWORD data) {
    Record* rec = GetRecord(row, true);
    if (!rec)
        return FALSE;
    rec->data = data;
    return TRUE;
}

DWORD CBaseListCtrl::GetItemData(int row) const {
    Record* rec = GetRecord(row, false);
    return rec ? rec->data : 0;
}

int CBaseListCtrl::ColourIndex(COLORREF colour) {
    auto it = std::find(m_colours.begin(), m_colours.end(), colour);
    if (it != m_colours.end())
        return int(it - m_colours.begin());
    m_colours.push_back(colour);
    return int(m_colours.size()) - 1;
}

void CBaseListCtrl::SetCellColors(int row, int column, COLORREF text, COLORREF back, COLORREF selectedText) {
    Record* rec = GetRecord(row, true);
    if (!rec || column < 0)
        return;
    rec->Grow(column + 1);
    if (text != COLORREF(-1))
        rec->text[size_t(column)] = ColourIndex(text);
    if (back != COLORREF(-1))
        rec->back[size_t(column)] = ColourIndex(back);
    if (selectedText != COLORREF(-1))
        rec->selected[size_t(column)] = ColourIndex(selectedText);
    RepaintCell(row);
}

BOOL CBaseListCtrl::GetCellColors(int row, int column, COLORREF& text, COLORREF& back,
                                  COLORREF& selectedText) const {
    Record* rec = GetRecord(row, false);
    text = back = selectedText = COLORREF(-1);
    if (!rec || column < 0 || size_t(column) >= rec->text.size())
        return FALSE;
    auto pick = [&](int index) { return index >= 0 ? m_colours[size_t(index)] : COLORREF(-1); };
    text = pick(rec->text[size_t(column)]);
    back = pick(rec->back[size_t(column)]);
    selectedText = pick(rec->selected[size_t(column)]);
    return TRUE;
}

void CBaseListCtrl::SetCheck(int item, int subItem, BOOL checked, BOOL hasBox) {
    Record* rec = GetRecord(item, true);
    if (!rec || subItem < 0)
        return;
    rec->Grow(subItem + 1);
    const BYTE now = !hasBox ? kNoBox : checked ? kChecked : kUnchecked;
    if (rec->check[size_t(subItem)] != now) {
        rec->check[size_t(subItem)] = now;
        RepaintCell(item);
    }
}

BYTE CBaseListCtrl::GetCheckByte(int item, int subItem) const {
    Record* rec = GetRecord(item, false);
    return rec && subItem >= 0 && size_t(subItem) < rec->check.size() ? rec->check[size_t(subItem)]
                                                                      : BYTE(kNoBox);
}

BOOL CBaseListCtrl::GetCheck(int item, int subItem) const {
    return GetCheckByte(item, subItem) == kChecked;
}

void CBaseListCtrl::SetColumnCheck(int column, BOOL checked, BOOL hasBox) {
    for (int row = GetItemCount() - 1; row >= 0; --row)
        SetCheck(row, column, checked, hasBox);
}

void CBaseListCtrl::SetSelectionHighlight(BOOL on) {
    m_highlight = on != FALSE;
    Invalidate(FALSE);
}

void CBaseListCtrl::SetRowHeight(int height) {
    if (height < 1)
        return;
    // One masked image 1 pixel wide and height pixels high makes every row at least that high.
    auto images = std::make_unique<CImageList>();
    images->Create(1, height, ILC_MASK, 1, 1);
    m_rowHeightBitmap.DeleteObject();
    m_rowHeightBitmap.CreateBitmap(1, height, 1, 32, nullptr);
    images->Add(&m_rowHeightBitmap, RGB(0, 0, 0));
    CListCtrl::SetImageList(images.get(), LVSIL_SMALL);
    m_rowHeightImages = std::move(images);
}

void CBaseListCtrl::SetSortType(int column, BYTE type) {
    if (column < 0)
        return;
    if (size_t(column) >= m_sortTypes.size()) {
        m_sortTypes.resize(size_t(column) + 1, 0);
        m_sortDirection.resize(size_t(column) + 1, 0);
    }
    m_sortTypes[size_t(column)] = type;
}

void CBaseListCtrl::SortByColumn(int column, bool ascending) {
    const BYTE type = size_t(column) < m_sortTypes.size() ? m_sortTypes[size_t(column)] : 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        Record* rec = GetRecord(row, true);
        rec->sortText = GetItemText(row, column);
        rec->sortNumber = std::strtol(rec->sortText, nullptr, 10); // leading signed decimal; none is 0
        rec->sortCheck = GetCheck(row, column) ? 1 : 0;
        rec->sortIndex = row;
    }
    struct Context {
        BYTE type;
        bool ascending;
    } context{type, ascending};
    CListCtrl::SortItems(
        [](LPARAM a, LPARAM b, LPARAM data) -> int {
            const auto* ra = reinterpret_cast<const Record*>(a);
            const auto* rb = reinterpret_cast<const Record*>(b);
            const auto* c = reinterpret_cast<const Context*>(data);
            int order = 0;
            if (c->type == SORT_NUMBER)
                order = ra->sortNumber < rb->sortNumber ? -1 : ra->sortNumber > rb->sortNumber;
            else if (c->type == SORT_CHECK)
                order = ra->sortCheck - rb->sortCheck;
            else
                order = std::strcmp(ra->sortText, rb->sortText);
            if (!c->ascending)
                order = -order;
            // Equal keys keep their order.
            return order ? order : ra->sortIndex - rb->sortIndex;
        },
        reinterpret_cast<DWORD_PTR>(&context));
    Invalidate(FALSE);
}

int CBaseListCtrl::GetSelectionMark() const {
    if (GetNextItem(-1, LVNI_SELECTED) < 0)
        return -1;
    return CListCtrl::GetSelectionMark();
}

void CBaseListCtrl::Notify(int row, int column) {
    CWnd* parent = GetParent();
    if (!parent)
        return;
    NMLISTVIEW nm{};
    nm.hdr.hwndFrom = GetSafeHwnd();
    nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    nm.hdr.code = LVN_SELECTIONCHANGE;
    nm.iItem = row;
    nm.iSubItem = column;
    parent->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), LPARAM(&nm));
}

void CBaseListCtrl::SelectItem(int item, BOOL select) {
    ++m_quiet;
    if (item < 0) {
        for (int row = 0; row < GetItemCount(); ++row)
            CListCtrl::SetItemState(row, 0, LVIS_SELECTED);
        --m_quiet;
        Notify(-1, -1);
        return;
    }
    if (!select) {
        CListCtrl::SetItemState(item, 0, LVIS_SELECTED);
        --m_quiet;
        if (GetNextItem(-1, LVNI_SELECTED) < 0)
            Notify(-1, -1);
        return;
    }
    CListCtrl::SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(item, FALSE);
    SetSelectionMark(item);
    SetFocus();
    --m_quiet;
    Notify(item, -1);
}

void CBaseListCtrl::ClearSelection() {
    SelectItem(-1, FALSE);
}

BOOL CBaseListCtrl::IsItemSelected(int item) const {
    return (GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

BOOL CBaseListCtrl::SetItemState(int item, UINT state, UINT mask) {
    if (mask & LVIS_SELECTED) {
        const bool selected = IsItemSelected(item);
        if (selected != ((state & LVIS_SELECTED) != 0))
            SelectItem(item, (state & LVIS_SELECTED) != 0);
        mask &= ~UINT(LVIS_SELECTED | ((state & LVIS_SELECTED) ? LVIS_FOCUSED : 0));
    }
    return mask ? CListCtrl::SetItemState(item, state, mask) : TRUE;
}

void CBaseListCtrl::SetRedraw(BOOL redraw) {
    CWnd::SetRedraw(redraw);
    m_bars.SetRedraw(redraw);
    if (redraw) {
        Invalidate(FALSE);
        SyncScrollBars();
    }
}

BOOL CBaseListCtrl::DeleteItem(int item) {
    Record* rec = GetRecord(item, false);
    if (!CListCtrl::DeleteItem(item))
        return FALSE;
    if (rec)
        m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                       [rec](const auto& r) { return r.get() == rec; }),
                        m_records.end());
    if (GetNextItem(-1, LVNI_SELECTED) < 0)
        for (int row = 0; row < GetItemCount(); ++row)
            CListCtrl::SetItemState(row, 0, LVIS_FOCUSED);
    return TRUE;
}

BOOL CBaseListCtrl::DeleteAllItems() {
    BOOL ok = CListCtrl::DeleteAllItems();
    m_records.clear();
    return ok;
}

void CBaseListCtrl::RepaintCell(int row) {
    if (!GetSafeHwnd())
        return;
    CRect r;
    if (CListCtrl::GetItemRect(row, &r, LVIR_BOUNDS))
        InvalidateRect(&r, FALSE);
    else
        Invalidate(FALSE);
}

static CRect CheckBoxRect(const CRect& cell) {
    return CRect(CPoint(cell.left + 3, cell.top + (cell.Height() - 13) / 2), CSize(13, 13));
}

void CBaseListCtrl::OnCellClick(int row, int column, CPoint point) {
    if (GetCheckByte(row, column) == kNoBox)
        return;
    CRect cell;
    if (!GetSubItemRect(row, column, LVIR_BOUNDS, cell))
        return;
    const bool onBox = CheckBoxRect(cell).PtInRect(point) != FALSE;
    const bool toggles = (m_checkClickMode & CLICK_CELL) || (onBox && (m_checkClickMode & CLICK_BOX)) ||
                         (!onBox && (m_checkClickMode & CLICK_TEXT));
    if (!toggles)
        return;
    SetCheck(row, column, !GetCheck(row, column), TRUE);
    Notify(row, column);
}

void CBaseListCtrl::DrawCell(NMLVCUSTOMDRAW* cd) {
    CDC* dc = CDC::FromHandle(cd->nmcd.hdc);
    if (!dc)
        return;
    const int row = int(cd->nmcd.dwItemSpec), column = cd->iSubItem;
    const CRect cell(cd->nmcd.rc);
    const bool selected = (cd->nmcd.uItemState & CDIS_SELECTED) && m_highlight;
    COLORREF text = RGB(0, 0, 0), back = RGB(255, 255, 255), selectedText = RGB(255, 255, 255);
    COLORREF t, b, s;
    if (GetCellColors(row, column, t, b, s)) {
        if (t != COLORREF(-1))
            text = t;
        if (b != COLORREF(-1))
            back = b;
        if (s != COLORREF(-1))
            selectedText = s;
    }
    dc->FillSolidRect(&cell, selected ? RGB(62, 136, 244) : back);
    CRect textRect = cell;
    textRect.left += 4;
    const BYTE check = GetCheckByte(row, column);
    if (check != kNoBox) {
        CRect box = CheckBoxRect(cell);
        if (skin::BitmapSize(&m_checkPicture).cx >= 26) {
            const int x = check == kChecked ? 13 : 0;
            skin::DrawBitmap(dc, &m_checkPicture, CRect(x, 0, x + 13, 13), box, skin::kKey);
        } else {
            dc->FillSolidRect(&box, RGB(255, 255, 255));
            CBrush frame(skin::kBorder);
            dc->FrameRect(&box, &frame);
            if (check == kChecked)
                dc->FillSolidRect(box.left + 3, box.top + 3, 7, 7, skin::kAccent);
        }
        textRect.left = box.right + 3;
    }
    CFont* font = GetFont() ? GetFont() : skin::DefaultFont();
    CFont* old = dc->SelectObject(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(selected ? selectedText : text);
    dc->DrawText(GetItemText(row, column), &textRect,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc->SelectObject(old);
}

LRESULT CBaseListCtrl::CustomDraw(NMLVCUSTOMDRAW* cd) {
    if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) {
        SyncScrollBars(); // the list may have scrolled by wheel or keys
        return CDRF_NOTIFYITEMDRAW;
    }
    if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        return CDRF_NOTIFYSUBITEMDRAW;
    if (cd->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
        DrawCell(cd);
        return CDRF_SKIPDEFAULT;
    }
    return CDRF_DODEFAULT;
}

BOOL CBaseListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message != WM_NOTIFY || !lParam)
        return CListCtrl::OnChildNotify(message, wParam, lParam, result);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->hwndFrom != GetSafeHwnd())
        return CListCtrl::OnChildNotify(message, wParam, lParam, result);
    switch (header->code) {
    case NM_CUSTOMDRAW:
        if (result)
            *result = CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
        return TRUE;
    case NM_CLICK: {
        auto* nm = reinterpret_cast<NMITEMACTIVATE*>(lParam);
        if (nm->iItem >= 0)
            OnCellClick(nm->iItem, nm->iSubItem, CPoint(nm->ptAction));
        break;
    }
    case LVN_ITEMCHANGED: {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
        // The parent sees the caller's item data, not the row's record.
        if (Record* rec = GetRecord(nm->iItem, false); rec && nm->lParam == reinterpret_cast<LPARAM>(rec))
            nm->lParam = LPARAM(rec->data);
        const bool was = (nm->uOldState & LVIS_SELECTED) != 0, now = (nm->uNewState & LVIS_SELECTED) != 0;
        if (!m_quiet && (nm->uChanged & LVIF_STATE) && was != now) {
            if (now)
                Notify(nm->iItem, -1);
            else if (GetNextItem(-1, LVNI_SELECTED) < 0)
                Notify(-1, -1);
        }
        break;
    }
    case LVN_COLUMNCLICK: {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
        const int column = nm->iSubItem;
        const BYTE type = size_t(column) < m_sortTypes.size() ? m_sortTypes[size_t(column)] : 0;
        if (type == SORT_TEXT || type == SORT_NUMBER || type == SORT_CHECK) {
            int& direction = m_sortDirection[size_t(column)];
            direction = direction == 1 ? -1 : 1;
            SortByColumn(column, direction == 1);
        }
        break; // the parent still gets the click
    }
    default:
        break;
    }
    return CListCtrl::OnChildNotify(message, wParam, lParam, result);
}
