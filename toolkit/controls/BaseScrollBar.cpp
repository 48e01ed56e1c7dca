#include "toolkit/controls/BaseScrollBar.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

struct CBaseScrollBar::Pictures {
    CBitmap arrow1, arrow2, thumb, grip, track;
};

CBaseScrollBar::CBaseScrollBar() : m_pictures(new Pictures) {}

CBaseScrollBar::~CBaseScrollBar() {
    if (GetSafeHwnd())
        DestroyWindow();
    delete m_pictures;
}

BOOL CBaseScrollBar::Create(int style, const RECT* rect, CWnd* parent, UINT id, CWnd* notify) {
    AfxRegisterWndClass("BaseScrollBar");
    m_vertical = (style & 1) != 0;
    m_notify = notify ? notify : parent;
    LoadPictures();
    CRect r = rect ? CRect(*rect) : CRect(0, 0, 0, 0);
    if (!CWnd::Create("BaseScrollBar", "", DWORD(style) & ~DWORD(1), r, parent, id))
        return FALSE;
    Layout();
    return TRUE;
}

void CBaseScrollBar::LoadPictures() {
    if (m_vertical) {
        skin::LoadSkinBitmap(m_pictures->arrow1, "ScrollVUp.bmp");
        skin::LoadSkinBitmap(m_pictures->arrow2, "ScrollVDown.bmp");
        skin::LoadSkinBitmap(m_pictures->thumb, "ScrollVThumb.bmp");
        skin::LoadSkinBitmap(m_pictures->grip, "ScrollVGrip.bmp");
        skin::LoadSkinBitmap(m_pictures->track, "ScrollVTrack.bmp");
    } else {
        skin::LoadSkinBitmap(m_pictures->arrow1, "ScrollHLeft.bmp");
        skin::LoadSkinBitmap(m_pictures->arrow2, "ScrollHRight.bmp");
        skin::LoadSkinBitmap(m_pictures->thumb, "ScrollHThumb.bmp");
        skin::LoadSkinBitmap(m_pictures->grip, "ScrollHGrip.bmp");
        skin::LoadSkinBitmap(m_pictures->track, "ScrollHTrack.bmp");
    }
}

void CBaseScrollBar::Clamp() {
    if (m_max < m_min)
        m_max = m_min;
    const UINT range = UINT(m_max - m_min + 1);
    if (m_page > range)
        m_page = range;
    const int page = m_page ? int(m_page) : 1;
    const int top = std::max(m_min, m_max - page + 1);
    m_pos = std::clamp(m_pos, m_min, top);
}

BOOL CBaseScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL redraw) {
    if (!info)
        return FALSE;
    const Look before = CurrentLook();
    bool relayout = false;
    if (info->fMask & SIF_RANGE) {
        m_min = info->nMin;
        m_max = std::max(info->nMin, info->nMax);
        relayout = true;
    }
    if (info->fMask & SIF_PAGE) {
        m_page = info->nPage;
        relayout = true;
    }
    if (info->fMask & SIF_POS)
        m_pos = info->nPos;
    Clamp();
    if (!m_tracking)
        m_trackPos = m_pos;
    if (relayout || (info->fMask & SIF_POS))
        Layout();
    RedrawIfChanged(before, redraw);
    return TRUE;
}

void CBaseScrollBar::RedrawIfChanged(const Look& before, BOOL redraw) {
    // Owners set their bars from their own paint; painting an unchanged bar would start it again.
    if (redraw && GetSafeHwnd() && !(CurrentLook() == before))
        Invalidate(FALSE);
}

BOOL CBaseScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) {
    if (!info)
        return FALSE;
    if (mask & SIF_RANGE) {
        info->nMin = m_min;
        info->nMax = m_max;
    }
    if (mask & SIF_PAGE)
        info->nPage = m_page;
    if (mask & SIF_POS)
        info->nPos = m_pos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = m_tracking ? m_trackPos : m_pos;
    return 1;
}

int CBaseScrollBar::SetScrollPos(int pos, BOOL redraw) {
    const int old = m_pos;
    const Look before = CurrentLook();
    m_pos = pos;
    Clamp();
    if (!m_tracking)
        m_trackPos = m_pos;
    Layout();
    RedrawIfChanged(before, redraw);
    return old;
}

void CBaseScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw) {
    const Look before = CurrentLook();
    m_min = minPos;
    m_max = std::max(minPos, maxPos);
    Clamp();
    Layout();
    RedrawIfChanged(before, redraw);
}

void CBaseScrollBar::GetScrollRange(int* minPos, int* maxPos) const {
    if (minPos)
        *minPos = m_min;
    if (maxPos)
        *maxPos = m_max;
}

void CBaseScrollBar::EnableScrollBar(BOOL enable) {
    EnableWindow(enable);
    Invalidate(FALSE);
}

int CBaseScrollBar::Length() const {
    if (!GetSafeHwnd())
        return 0;
    CRect r;
    GetClientRect(&r);
    return m_vertical ? r.Height() : r.Width();
}

void CBaseScrollBar::Layout() {
    const int track = std::max(0, Length() - 2 * kArrow);
    const int range = m_max - m_min + 1;
    int length = m_page ? int(int64_t(track) * int64_t(m_page) / std::max(range, 1)) : kArrow;
    length = std::max(length, m_page ? 8 : kArrow);
    length = std::min(length, track);
    const int travel = track - length;
    const int steps = m_max - m_min - (m_page ? int(m_page) : 1) + 1;
    const int pos = m_tracking ? m_trackPos : m_pos;
    int offset = 0;
    if (steps > 0 && travel > 0)
        offset = int(int64_t(travel) * (pos - m_min) / steps);
    m_thumbStart = kArrow + offset;
    m_thumbLength = length;
}

int CBaseScrollBar::PositionFromThumb(int thumbStart) const {
    const int track = std::max(0, Length() - 2 * kArrow);
    const int travel = track - m_thumbLength;
    const int steps = m_max - m_min - (m_page ? int(m_page) : 1) + 1;
    if (travel <= 0 || steps <= 0)
        return m_min;
    const int offset = std::clamp(thumbStart - kArrow, 0, travel);
    return m_min + int((int64_t(offset) * steps + travel / 2) / travel);
}

CBaseScrollBar::Part CBaseScrollBar::HitTest(CPoint point) const {
    const int length = Length();
    const int at = m_vertical ? point.y : point.x;
    if (at < 0 || at >= length)
        return None;
    if (at < kArrow)
        return ArrowUp;
    if (at >= length - kArrow)
        return ArrowDown;
    if (m_thumbLength <= 0)
        return None;
    if (at < m_thumbStart)
        return PageUp;
    if (at < m_thumbStart + m_thumbLength)
        return Thumb;
    return PageDown;
}

void CBaseScrollBar::Notify(UINT code, int pos) {
    if (m_notify && m_notify->GetSafeHwnd())
        m_notify->SendMessage(m_vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), 0);
}

static UINT CodeOf(CBaseScrollBar::Part part) {
    switch (part) {
    case CBaseScrollBar::ArrowUp:
        return SB_LINEUP;
    case CBaseScrollBar::ArrowDown:
        return SB_LINEDOWN;
    case CBaseScrollBar::PageUp:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

void CBaseScrollBar::OnLButtonDown(UINT, CPoint point) {
    if (!IsWindowEnabled())
        return;
    Part part = HitTest(point);
    if (part == None)
        return;
    SetCapture();
    m_pressed = part;
    if (part == Thumb) {
        m_tracking = true;
        m_trackPos = m_pos;
        m_grabOffset = (m_vertical ? point.y : point.x) - m_thumbStart;
    } else {
        Notify(CodeOf(part), 0);
        SetTimer(kRepeatTimer, kRepeatMs);
    }
    Invalidate(FALSE);
}

void CBaseScrollBar::OnMouseMove(UINT flags, CPoint point) {
    if (!m_trackingLeave) {
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, GetSafeHwnd(), 0};
        TrackMouseEvent(&tme);
        m_trackingLeave = true;
    }
    if (m_tracking && (flags & MK_LBUTTON)) {
        const int wanted = (m_vertical ? point.y : point.x) - m_grabOffset;
        const int pos = PositionFromThumb(wanted);
        if (pos != m_trackPos) {
            m_trackPos = pos;
            Layout();
            Invalidate(FALSE);
            Notify(SB_THUMBTRACK, pos);
        }
        return;
    }
    Part hot = HitTest(point);
    if (hot != m_hot) {
        m_hot = hot;
        Invalidate(FALSE);
    }
}

void CBaseScrollBar::OnMouseLeave() {
    m_trackingLeave = false;
    if (m_hot != None) {
        m_hot = None;
        Invalidate(FALSE);
    }
}

void CBaseScrollBar::OnLButtonUp(UINT, CPoint) {
    if (m_pressed == None)
        return;
    KillTimer(kRepeatTimer);
    if (GetCapture() == this)
        ::ReleaseCapture();
    const Part pressed = m_pressed;
    m_pressed = None;
    if (pressed == Thumb) {
        m_tracking = false;
        const int pos = m_trackPos;
        Notify(SB_THUMBPOSITION, pos);
        Notify(SB_ENDSCROLL, 0);
        Layout();
    }
    Invalidate(FALSE);
}

void CBaseScrollBar::OnTimer(UINT_PTR id) {
    if (id != kRepeatTimer) {
        CWnd::OnTimer(id);
        return;
    }
    if (m_pressed == None || m_pressed == Thumb) {
        KillTimer(kRepeatTimer);
        return;
    }
    // A page click stops repeating once the thumb has reached the mouse.
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(&p);
    Part now = HitTest(p);
    if (m_pressed == ArrowUp || m_pressed == ArrowDown || now == m_pressed)
        Notify(CodeOf(m_pressed), 0);
}

void CBaseScrollBar::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Layout();
}

void CBaseScrollBar::DrawArrow(CDC* dc, const CRect& r, int which, int state) {
    CBitmap& picture = which ? m_pictures->arrow2 : m_pictures->arrow1;
    if (skin::BitmapSize(&picture).cx) {
        CRect src = m_vertical ? CRect(0, state * 16, 16, state * 16 + 16)
                               : CRect(state * 16, 0, state * 16 + 16, 16);
        skin::DrawBitmap(dc, &picture, src, r);
        return;
    }
    skin::DrawPlainFace(dc, r, RGB(255, 255, 255), RGB(226, 234, 244),
                        state == 3 ? skin::kBorderOff : skin::kBorder);
    CPoint c = r.CenterPoint();
    CBrush brush(state == 3 ? skin::kBorderOff : skin::kText);
    CBrush* old = dc->SelectObject(&brush);
    CPen pen(PS_NULL, 0, 0);
    CPen* oldPen = dc->SelectObject(&pen);
    POINT tri[3];
    if (m_vertical) {
        int d = which ? 2 : -2;
        tri[0] = {c.x - 4, c.y - d}, tri[1] = {c.x + 4, c.y - d}, tri[2] = {c.x, c.y + d};
    } else {
        int d = which ? 2 : -2;
        tri[0] = {c.x - d, c.y - 4}, tri[1] = {c.x - d, c.y + 4}, tri[2] = {c.x + d, c.y};
    }
    dc->Polygon(tri, 3);
    dc->SelectObject(old);
    dc->SelectObject(oldPen);
}

void CBaseScrollBar::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, std::max(1, client.Width()), std::max(1, client.Height()));
    CBitmap* old = mem.SelectObject(&canvas);
    const bool enabled = IsWindowEnabled();
    const int length = m_vertical ? client.Height() : client.Width();

    // Track.
    if (skin::BitmapSize(&m_pictures->track).cx)
        skin::DrawBitmap(
            &mem, &m_pictures->track,
            CRect(0, 0, skin::BitmapSize(&m_pictures->track).cx, skin::BitmapSize(&m_pictures->track).cy),
            client);
    else
        mem.FillSolidRect(&client, RGB(236, 240, 246));

    auto state = [&](Part part) { return !enabled ? 3 : m_pressed == part ? 2 : m_hot == part ? 1 : 0; };
    CRect a1 = m_vertical ? CRect(0, 0, client.Width(), kArrow) : CRect(0, 0, kArrow, client.Height());
    CRect a2 = m_vertical ? CRect(0, length - kArrow, client.Width(), length)
                          : CRect(length - kArrow, 0, length, client.Height());
    DrawArrow(&mem, a1, 0, state(ArrowUp));
    DrawArrow(&mem, a2, 1, state(ArrowDown));

    // Thumb, with its grip in the middle, while the bar can scroll.
    const bool canScroll = enabled && m_max - m_min + 1 > int(m_page ? m_page : 1) && m_thumbLength > 0;
    if (canScroll) {
        CRect t = m_vertical ? CRect(0, m_thumbStart, client.Width(), m_thumbStart + m_thumbLength)
                             : CRect(m_thumbStart, 0, m_thumbStart + m_thumbLength, client.Height());
        const int s = std::min(state(Thumb), 2);
        if (skin::BitmapSize(&m_pictures->thumb).cx) {
            skin::DrawFaceSlice(&mem, &m_pictures->thumb, s, 7, t, m_vertical);
        } else {
            skin::DrawPlainFace(&mem, t, RGB(255, 255, 255), RGB(214, 226, 242), skin::kBorder);
        }
        if (skin::BitmapSize(&m_pictures->grip).cx && m_thumbLength >= 20) {
            CPoint c = t.CenterPoint();
            CRect g = m_vertical ? CRect(0, c.y - 10, 16, c.y + 10) : CRect(c.x - 10, 0, c.x + 10, 16);
            CRect src = m_vertical ? CRect(0, s * 20, 16, s * 20 + 20) : CRect(s * 20, 0, s * 20 + 20, 16);
            skin::DrawBitmap(&mem, &m_pictures->grip, src, g);
        }
    }
    paint.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}
