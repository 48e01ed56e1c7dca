/*
 * Handles a vertical and an optional horizontal scroll bar as child windows, and does the position
 * sums for the control that owns them. Create makes the bars with empty rectangles, so Place has
 * to give them a size before they can be seen. SetRedraw, Show and Destroy test the handles first
 * and skip a bar that was not made.
 */
#include "toolkit/controls/SkinBars.h"
#include <algorithm>

void CSkinBarPair::Create(CWnd* parent, CWnd* owner, UINT vertId, UINT horzId, bool horz, bool hidden) {
    CRect empty(0, 0, 0, 0);
    m_vert.Create(WS_CHILD | 1, &empty, parent, vertId, owner);
    if (horz)
        m_horz.Create(WS_CHILD, &empty, parent, horzId, owner);
    if (hidden) {
        m_vert.ShowWindow(SW_HIDE);
        if (m_horz.GetSafeHwnd())
            m_horz.ShowWindow(SW_HIDE);
    }
}

void CSkinBarPair::SetRedraw(BOOL redraw) {
    if (m_vert.GetSafeHwnd())
        m_vert.SetRedraw(redraw);
    if (m_horz.GetSafeHwnd())
        m_horz.SetRedraw(redraw);
}

void CSkinBarPair::Show(BOOL show) {
    if (m_vert.GetSafeHwnd())
        m_vert.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    if (m_horz.GetSafeHwnd())
        m_horz.ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void CSkinBarPair::Destroy() {
    if (m_vert.GetSafeHwnd())
        m_vert.DestroyWindow();
    if (m_horz.GetSafeHwnd())
        m_horz.DestroyWindow();
}

void CSkinBarPair::Place(CBaseScrollBar& bar, CWnd* parent, const CRect& at, bool shown) {
    CRect now;
    bar.GetWindowRect(&now);
    parent->ScreenToClient(&now);
    if (now != at)
        bar.MoveWindow(&at, FALSE);
    if (((bar.GetStyle() & WS_VISIBLE) != 0) != shown)
        bar.ShowWindow(shown ? SW_SHOWNA : SW_HIDE);
}

bool CSkinBarPair::ScrollTarget(UINT code, UINT pos, int current, int line, int page, int& target) {
    switch (code) {
    case SB_LINEUP:
        target = current - line;
        return true;
    case SB_LINEDOWN:
        target = current + line;
        return true;
    case SB_PAGEUP:
        target = current - page;
        return true;
    case SB_PAGEDOWN:
        target = current + page;
        return true;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The low 16 bits are taken as a signed number, so a pos of 65535 becomes -1.
        target = int(short(pos));
        return true;
    default:
        return false;
    }
}

int CSkinBarPair::Border(CWnd* control, CSize area, int roomWidth) {
    CRect client;
    control->GetClientRect(&client);
    // Halved because the border lies on both sides: client 200, rows 180 and bars 16 give (200 -
    // 180 - 16) / 2 = 2. A negative rest gives 0.
    return std::max(0, int(client.Width() - area.cx - roomWidth) / 2);
}
