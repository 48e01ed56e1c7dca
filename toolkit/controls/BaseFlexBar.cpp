/*
 * Runs the strip beside a pane as a small state machine around m_expanded. While closed, a mouse
 * move in a hover mode asks the parent to open the pane and starts a timer that later asks it to
 * close. While open, a press starts a drag that moves a grey ghost over the parent, and the
 * release reports the distance. The bar never resizes the pane itself: the parent does that and
 * answers through SetExpanded, SetOpenState, SetPaneRect and SetDragBounds.
 */
#include "toolkit/controls/BaseFlexBar.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/WinThread.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

CBaseFlexBar::CBaseFlexBar() {}
CBaseFlexBar::CBaseFlexBar(const Ids& ids) : m_ids(ids) {}

CBaseFlexBar::~CBaseFlexBar() {
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CBaseFlexBar::Create(CWnd* parent, UINT id) {
    const DialogTemplate* tpl = FindDialogTemplate(m_ids.templateId);
    if (!tpl) {
        m_template =
            DialogTemplate{m_ids.templateId,
                           "",
                           0,
                           0,
                           40,
                           320,
                           WS_CHILD,
                           0,
                           nullptr,
                           0,
                           {{m_ids.toggle, "Button", "", 26, 80, 8, 159, BS_CHECKBOX | BS_PUSHLIKE}}};
        tpl = &m_template;
    }
    if (!CDialogBar::Create(parent, *tpl, m_ids.bottom ? CBRS_BOTTOM : CBRS_LEFT, id))
        return FALSE;
    m_cursor = ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(m_ids.cursor));
    // Only the thickness is set here; the length stays 0 until the frame lays the bar out through
    // CalcFixedLayout.
    SetWindowPos(nullptr, 0, 0, m_ids.bottom ? 0 : kWidth, m_ids.bottom ? kWidth : 0,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CBaseFlexBar::SetUp() {
    skin::LoadSkinBitmap(m_strip, m_ids.picture);
    // A repeated call loads the picture again but does not subclass the toggle twice. If the
    // template has no such control, the strip works without a toggle, which is why the other
    // methods test its handle.
    if (!m_toggle.GetSafeHwnd() && !m_toggle.SubclassDlgItem(m_ids.toggle, this))
        return;
    if (m_ids.bottom)
        m_toggle.SetWindowPos(nullptr, 0, 0, kToggleHeight, kWidth, SWP_NOMOVE | SWP_NOZORDER);
    else
        m_toggle.SetWindowPos(nullptr, 0, 0, kWidth, kToggleHeight, SWP_NOMOVE | SWP_NOZORDER);
    m_toggle.SetBitmap(&m_strip);
    m_toggle.SetCursor(m_cursor);
    m_toggle.SetCheck(m_expanded, TRUE);
    m_toggle.ShowWindow(m_openMode == ModeHover ? SW_HIDE : SW_SHOW);
}

CSize CBaseFlexBar::CalcFixedLayout(BOOL, BOOL horz) {
    // 32767 asks for all the length there is; only the 7-pixel side is a real measure.
    return horz ? CSize(32767, kWidth) : CSize(kWidth, 32767);
}

LRESULT CBaseFlexBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHELL_NOTIFY) {
        SetUp();
        return 0;
    }
    return CDialogBar::WindowProc(message, wParam, lParam);
}

void CBaseFlexBar::SetExpanded(BOOL expanded) {
    KillTimer(m_ids.hoverTimer);
    m_expanded = expanded;
    if (m_toggle.GetSafeHwnd())
        m_toggle.SetCheck(expanded, TRUE);
}

// Unlike SetExpanded, this leaves the hover timer running, so a pane opened by hover is still
// watched, now against the new rectangle.
void CBaseFlexBar::SetOpenState(BOOL expanded, int left, int top, int right, int bottom) {
    m_expanded = expanded;
    SetPaneRect(left, top, right, bottom);
    if (m_toggle.GetSafeHwnd())
        m_toggle.SetCheck(expanded, TRUE);
}

// Takes screen coordinates, since OnTimer compares the rectangle with GetCursorPos. For a side
// bar, a pane from x 100 to 300 is kept as 92 to 315.
void CBaseFlexBar::SetPaneRect(int left, int top, int right, int bottom) {
    // Widened across the bar so that the cursor may cross the bar without closing the pane.
    m_paneRect =
        m_ids.bottom ? CRect(left, top - 8, right, bottom + 15) : CRect(left - 8, top, right + 15, bottom);
}

// Bounds are in the parent's client coordinates, like the ghost, and not in screen coordinates
// like the pane rectangle.
void CBaseFlexBar::SetDragBounds(int left, int top, int right, int bottom) {
    m_dragBounds = CRect(left, top, right, bottom);
}

void CBaseFlexBar::SetOpenMode(int mode) {
    m_openMode = mode;
    if (mode == ModeHover) {
        // Hover mode starts closed with an empty rectangle, which contains no point. The parent
        // gets no message about it.
        m_paneRect.SetRectEmpty();
        m_expanded = 0;
    }
    if (m_toggle.GetSafeHwnd())
        m_toggle.ShowWindow(mode == ModeHover ? SW_HIDE : SW_SHOW);
}

void CBaseFlexBar::OnSize(UINT type, int cx, int cy) {
    CDialogBar::OnSize(type, cx, cy);
    m_clientRect = CRect(0, 0, cx, cy);
    if (m_toggle.GetSafeHwnd()) {
        // Keeps the toggle in the middle: a bar 600 long puts its 100 pixels at 250.
        if (m_ids.bottom)
            m_toggle.SetWindowPos(nullptr, (cx - kToggleHeight) / 2, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        else
            m_toggle.SetWindowPos(nullptr, 0, (cy - kToggleHeight) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CBaseFlexBar::OnPaint() {
    CPaintDC dc(this);
    static const COLORREF lines[kWidth] = {RGB(62, 136, 244),  RGB(83, 156, 255), RGB(99, 159, 255),
                                           RGB(114, 170, 255), RGB(99, 159, 255), RGB(83, 156, 255),
                                           RGB(62, 136, 244)};
    CRect r;
    GetClientRect(&r);
    for (int i = 0; i < kWidth; ++i) {
        if (m_ids.bottom)
            dc.FillSolidRect(0, i, r.Width(), 1, lines[i]);
        else
            dc.FillSolidRect(i, 0, 1, r.Height(), lines[i]);
    }
}

BOOL CBaseFlexBar::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_expanded && m_cursor) {
        ::SetCursor(m_cursor);
        return TRUE;
    }
    return CDialogBar::OnSetCursor(wnd, hitTest, message);
}

CPoint CBaseFlexBar::ToParent(CPoint p) const {
    ClientToScreen(&p);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&p);
    return p;
}

// Paints straight onto the parent, which knows nothing of the ghost. Every place the ghost leaves
// must therefore be invalidated so that the parent redraws it.
void CBaseFlexBar::FillGhost() {
    if (CWnd* parent = GetParent()) {
        CClientDC dc(parent);
        dc.FillSolidRect(&m_ghostRect, RGB(185, 185, 185));
    }
}

void CBaseFlexBar::OnLButtonDown(UINT flags, CPoint point) {
    CDialogBar::OnLButtonDown(flags, point);
    if (!m_expanded)
        return;
    // No hover closing while the strip is dragged.
    m_paneRect = CRect(-32000, -32000, 32000, 32000);
    m_grabX = point.x;
    // Distance from the grabbed pixel to the strip's right edge: a grab at 2 gives 5. OnMouseMove
    // uses the two values to find the ghost's edges from the cursor.
    m_grabOffset = kWidth - point.x;
    m_downX = m_curX = point.x;
    m_downY = m_curY = point.y;
    SetCapture();
    m_dragging = true;
    CRect r;
    GetClientRect(&r);
    ClientToScreen(&r);
    if (CWnd* parent = GetParent())
        parent->ScreenToClient(&r);
    m_ghostRect = r;
    FillGhost();
}

void CBaseFlexBar::OnMouseMove(UINT flags, CPoint point) {
    if (m_dragging && (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == MK_LBUTTON &&
        GetCapture() == this) {
        if (m_ids.bottom) {
            DragAlongY(point);
            return;
        }
        CPoint p = ToParent(point);
        const int stripLeft = p.x - point.x; // the strip's left edge in parent coordinates
        int px = p.x;
        if (px - m_grabX < m_dragBounds.left)
            px = m_grabX; // the ghost's left at parent x 0
        else if (m_grabOffset + px > m_dragBounds.right)
            px = m_dragBounds.right - kWidth + m_grabX; // the ghost's left 7 pixels before the bound
        // Strip coordinates again, as in m_curX, so their difference is the step since the last
        // move. With the last position at 2 and the cursor now at 12, the ghost moves by 10.
        const int stripX = px - stripLeft;
        const CRect old = m_ghostRect;
        m_ghostRect.OffsetRect(stripX - m_curX, 0);
        FillGhost();
        if (CWnd* parent = GetParent()) {
            // Only the part of the old ghost that the new one does not cover is redrawn. From
            // 100-107 to 103-110 that is 100-103; after a jump to 150 it is the whole old ghost;
            // without movement it is empty.
            CRect uncovered = old;
            if (m_ghostRect.left > old.left)
                uncovered.right = std::min(old.right, m_ghostRect.left);
            else
                uncovered.left = std::max(old.left, m_ghostRect.right);
            if (!uncovered.IsRectEmpty())
                parent->InvalidateRect(&uncovered, TRUE);
        }
        m_curX = stripX;
        m_curY = point.y;
        return;
    }
    CDialogBar::OnMouseMove(flags, point);
    if (!m_expanded && (m_openMode == ModeHover || m_openMode == ModeBoth)) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(m_ids.hoverOpen, 0, 0);
        // Set after the message, which is handled synchronously: if the parent calls SetExpanded
        // in its handler, that kills the timer, and one started earlier would be lost.
        SetTimer(m_ids.hoverTimer, kHoverMs);
    }
}

void CBaseFlexBar::DragAlongY(CPoint point) {
    const CPoint p = ToParent(point);
    const int stripTop = p.y - point.y; // the strip's top edge in parent coordinates
    int top = p.y - m_downY;            // where the ghost's top would go
    if (top < m_dragBounds.top)
        top = m_dragBounds.top;
    else if (top + kWidth > m_dragBounds.bottom)
        top = m_dragBounds.bottom - kWidth;
    const CRect old = m_ghostRect;
    m_ghostRect.OffsetRect(0, top - m_ghostRect.top);
    FillGhost();
    if (CWnd* parent = GetParent()) {
        CRect uncovered = old;
        if (m_ghostRect.top > old.top)
            uncovered.bottom = std::min(old.bottom, m_ghostRect.top);
        else
            uncovered.top = std::max(old.top, m_ghostRect.bottom);
        if (!uncovered.IsRectEmpty())
            parent->InvalidateRect(&uncovered, TRUE);
    }
    m_curX = point.x;
    // Stored so that m_curY - m_downY is the ghost's limited travel, not the cursor's. With the
    // strip's top at 400, a press at 3 and the ghost at 380, m_curY is -17, and OnLButtonUp
    // reports 20 upwards.
    m_curY = top - stripTop + m_downY;
}

void CBaseFlexBar::OnTimer(UINT_PTR id) {
    if (id != m_ids.hoverTimer) {
        CDialogBar::OnTimer(id);
        return;
    }
    POINT p;
    GetCursorPos(&p);
    // While the cursor stays inside, the timer keeps ticking; the first tick outside ends it,
    // whether or not the pane is still open.
    if (!m_paneRect.PtInRect(p)) {
        if (m_expanded)
            if (CWnd* parent = GetParent())
                parent->SendMessage(m_ids.hoverClose, 0, 0);
        KillTimer(m_ids.hoverTimer);
    }
}

void CBaseFlexBar::OnLButtonUp(UINT flags, CPoint point) {
    CDialogBar::OnLButtonUp(flags, point);
    if (m_dragging && GetCapture() == this) {
        ::ReleaseCapture();
        if (CWnd* parent = GetParent()) {
            parent->InvalidateRect(&m_ghostRect, TRUE);
            // wParam is the travel to the right, lParam the travel upwards. Only the one across
            // the strip is held to the drag bounds; the other is plain mouse movement.
            parent->SendMessage(m_ids.dragged, WPARAM(m_curX - m_downX), LPARAM(m_downY - m_curY));
        }
    }
    // Also reached when the capture was lost during the drag, which then ends without a message to
    // the parent.
    m_dragging = false;
    m_grabX = 0;
    m_grabOffset = 0;
}
