/*
 * Gives a tree a skinned vertical scroll bar and a plain background in a colour taken from a
 * picture. SyncScrollBars is the centre: painting, sizing and handled scrolling end in it, and it
 * works out range, page and position afresh, counted in expanded rows. OnVScroll goes the other
 * way and turns a bar movement into the row that has to come into view. Colour and bars need a
 * window, so both ways of getting one set them up.
 */
#include "toolkit/controls/BaseTreeCtrl.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

CBaseTreeCtrl::CBaseTreeCtrl() {
    skin::LoadSkinBitmap(m_picture, "TreeBack.BMP");
}

void CBaseTreeCtrl::PreSubclassWindow() {
    CTreeCtrl::PreSubclassWindow();
    ApplyBackground();
    MakeScrollBars();
}

int CBaseTreeCtrl::OnCreate(LPCREATESTRUCT cs) {
    int r = CTreeCtrl::OnCreate(cs);
    ApplyBackground();
    MakeScrollBars();
    return r;
}

// PreSubclassWindow and OnCreate both come here, so a second call has to find the pair made and do
// nothing.
void CBaseTreeCtrl::MakeScrollBars() {
    if (m_bars.IsMade() || !GetSafeHwnd())
        return;
    m_bars.Create(this, this, kVertBarId, kHorzBarId, true, true); // hidden until the rows need them
}

std::vector<HTREEITEM> CBaseTreeCtrl::VisibleRows() const {
    std::vector<HTREEITEM> rows;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        rows.push_back(item);
    return rows;
}

void CBaseTreeCtrl::SyncScrollBars() {
    if (!m_bars.IsMade() || m_syncing)
        return;
    // A call that comes back in while the room or the bar is being changed returns at once, so the
    // flag must be cleared again at the end.
    m_syncing = true;
    const int bar = CBaseScrollBar::kArrow;
    const std::vector<HTREEITEM> rows = VisibleRows();
    // The bar takes its room from the rows' width, which leaves the rows that fit as they are;
    // the tree's own horizontal bar stays as it is.
    CSize area = SetScrollBarRoom(m_room, -1);
    const int page = std::max(1, int(GetVisibleCount()));
    const bool needed = int(rows.size()) > page;
    if ((needed ? bar : 0) != m_room) {
        m_room = needed ? bar : 0;
        area = SetScrollBarRoom(m_room, -1);
    }
    // An empty tree, or a first item not among the rows, gives position 0. Twelve rows on a page
    // of 10 give the range 0 to 11 and a needed bar.
    const HTREEITEM first = GetFirstVisibleItem();
    const auto at = std::find(rows.begin(), rows.end(), first);
    const int top = at == rows.end() ? 0 : int(at - rows.begin());
    SCROLLINFO info{sizeof info, SIF_ALL, 0, std::max(0, int(rows.size()) - 1), UINT(page), top, 0};
    m_bars.Vert().SetScrollInfo(&info, TRUE);
    CRect client;
    GetClientRect(&client);
    const int border = CSkinBarPair::Border(this, area, m_room);
    CSkinBarPair::Place(m_bars.Vert(), this,
                        CRect(client.right - border - bar, border, client.right - border, border + area.cy),
                        needed);
    m_syncing = false;
}

void CBaseTreeCtrl::OnPaint() {
    Default();
    SyncScrollBars(); // expanding, collapsing and the wheel move the rows
}

void CBaseTreeCtrl::OnSize(UINT type, int cx, int cy) {
    CTreeCtrl::OnSize(type, cx, cy);
    SyncScrollBars();
}

void CBaseTreeCtrl::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    const std::vector<HTREEITEM> rows = VisibleRows();
    if (rows.empty())
        return;
    const int page = std::max(1, int(GetVisibleCount()));
    const int top = m_bars.Vert().GetScrollPos();
    int target = top;
    if (!CSkinBarPair::ScrollTarget(code, pos, top, 1, page, target)) {
        CTreeCtrl::OnVScroll(code, pos, bar);
        return;
    }
    const int last = int(rows.size()) - 1;
    // The furthest target is the first row of the last page: 20 rows with a page of 5 stop at 15.
    // Going from 3 to 7 then asks for row 11, the last of that page.
    target = std::clamp(target, 0, std::max(0, last - page + 1));
    // Showing the page's last row moves down to it; showing its first row moves up to it.
    if (target > top)
        EnsureVisible(rows[size_t(std::min(last, target + page - 1))]);
    else if (target < top)
        EnsureVisible(rows[size_t(target)]);
    SyncScrollBars();
}

void CBaseTreeCtrl::SetBackgroundPicture(BOOL on) {
    m_pictureOn = on;
    ApplyBackground();
}

// The layer's tree paints one background colour: the picture gives its own first pixel.
void CBaseTreeCtrl::ApplyBackground() {
    if (!GetSafeHwnd())
        return;
    COLORREF colour = RGB(255, 255, 255);
    if (m_pictureOn && skin::BitmapSize(&m_picture).cx) {
        CDC mem;
        mem.CreateCompatibleDC(nullptr);
        CBitmap* old = mem.SelectObject(&m_picture);
        // Row cy - 1 is the bottom one, so the colour comes from the picture's lower left corner.
        colour = mem.GetPixel(0, skin::BitmapSize(&m_picture).cy - 1);
        mem.SelectObject(old);
    }
    SetBkColor(colour);
    Invalidate(FALSE);
}

// A press on the expand button or the indent carries none of these flags and leaves the selection
// alone.
void CBaseTreeCtrl::SelectAt(CPoint point) {
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    if (item && (flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON | TVHT_ONITEMSTATEICON)))
        SelectItem(item);
}

void CBaseTreeCtrl::OnLButtonDown(UINT flags, CPoint point) {
    SelectAt(point);
    CTreeCtrl::OnLButtonDown(flags, point);
}

void CBaseTreeCtrl::OnRButtonDown(UINT flags, CPoint point) {
    SelectAt(point);
    CTreeCtrl::OnRButtonDown(flags, point);
}
