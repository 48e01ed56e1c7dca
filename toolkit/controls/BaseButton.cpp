/*
 * Paints a push button in one of four states and follows the mouse to choose the state. The mouse
 * handlers change m_hover and m_down and ask for a repaint; FaceState combines them with the
 * enabled state into an index that DrawFace and OnPaint share. OnPaint composes everything in a
 * memory bitmap and copies it out in one step, which avoids flicker as the background is never
 * erased separately.
 */
#include "toolkit/controls/BaseButton.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

CBaseButton::CBaseButton() {}
CBaseButton::~CBaseButton() {}

// A window attached after its creation gets no WM_CREATE, so the face strip is loaded here as well
// as in OnCreate.
void CBaseButton::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    skin::LoadSkinBitmap(m_face, "Button.bmp");
}

int CBaseButton::OnCreate(LPCREATESTRUCT cs) {
    skin::LoadSkinBitmap(m_face, "Button.bmp");
    return CButton::OnCreate(cs);
}

BOOL CBaseButton::SetImageFile(const char* path, COLORREF transparent) {
    HBITMAP shown = GetBitmap();
    // A bitmap set on the control from elsewhere is deleted here; the one m_image owns is left to
    // m_image.DeleteObject below.
    if (shown && shown != m_image.GetSafeHandle())
        ::DeleteObject(shown);
    // Detached first, so the control does not hold a handle that the next line deletes.
    SetBitmap(nullptr);
    m_image.DeleteObject();
    if (!path || !m_image.LoadBitmapFile(path))
        return FALSE;
    SetBitmap(m_image);
    m_transparent = transparent;
    Invalidate(FALSE);
    return TRUE;
}

void CBaseButton::SetToolTip(const char* text, UINT) {
    // No caller passes other flags than 0x101: the text is the tip and the tip is active.
    m_tip = text ? text : "";
    // Without a window only the text is kept; the tip control is made by a call that finds the
    // window in place.
    if (!GetSafeHwnd())
        return;
    if (!m_tipCtrl.GetSafeHwnd()) {
        if (!m_tipCtrl.Create(this))
            return;
        m_tipCtrl.AddTool(this, m_tip);
    } else {
        m_tipCtrl.UpdateTipText(m_tip, this);
    }
    m_tipCtrl.Activate(TRUE);
}

// Disabled wins over everything. Pressed needs the pointer inside too, so dragging off a held
// button shows the normal face and dragging back shows it pressed again.
int CBaseButton::FaceState() const {
    if (!IsWindowEnabled())
        return 3;
    if (m_down && m_hover)
        return 2;
    return m_hover ? 1 : 0;
}

void CBaseButton::DrawFace(CDC* dc, const CRect& r, int state) {
    // 28 is four states times the 7 passed to DrawFaceSlice. A missing or narrower strip falls
    // back to the drawn face, whose tables need one entry for each state.
    if (skin::BitmapSize(&m_face).cx >= 28) {
        skin::DrawFaceSlice(dc, &m_face, state, 7, r);
        return;
    }
    static const COLORREF tops[] = {RGB(255, 255, 255), RGB(246, 250, 255), RGB(190, 210, 238),
                                    RGB(238, 238, 236)};
    static const COLORREF bottoms[] = {RGB(226, 234, 244), RGB(204, 224, 248), RGB(222, 233, 247),
                                       RGB(238, 238, 236)};
    static const COLORREF frames[] = {skin::kBorder, skin::kAccent, skin::kAccentDark, skin::kBorderOff};
    skin::DrawPlainFace(dc, r, tops[state], bottoms[state], frames[state]);
}

void CBaseButton::OnPaint() {
    CPaintDC paint(this);
    CRect r;
    GetClientRect(&r);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    // At least 1 by 1, so an empty client area still asks for a valid bitmap.
    canvas.CreateCompatibleBitmap(&paint, std::max(1, r.Width()), std::max(1, r.Height()));
    CBitmap* oldBitmap = mem.SelectObject(&canvas);
    mem.FillSolidRect(&r, skin::kDialogBack);
    const int state = FaceState();
    DrawFace(&mem, r, state);
    if (m_image.GetSafeHandle()) {
        CSize s = skin::BitmapSize(&m_image);
        CRect dst(CPoint((r.Width() - s.cx) / 2, (r.Height() - s.cy) / 2), s);
        if (state == 2)
            dst.OffsetRect(1, 1);
        skin::DrawBitmap(&mem, &m_image, CRect(CPoint(0, 0), s), dst, m_transparent);
    } else {
        CString text;
        GetWindowText(text);
        if (!text.IsEmpty()) {
            CFont* font = GetFont() ? GetFont() : skin::DefaultFont();
            CFont* oldFont = mem.SelectObject(font);
            mem.SetBkMode(TRANSPARENT);
            CRect t = CaptionRect(r);
            const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
            if (state == 3) {
                // The disabled caption is drawn twice, white one pixel right and down, then grey
                // in place, for an engraved look.
                t.OffsetRect(1, 1);
                mem.SetTextColor(RGB(255, 255, 255));
                mem.DrawText(text, &t, format);
                t.OffsetRect(-1, -1);
                mem.SetTextColor(skin::kGrayText);
            } else {
                if (state == 2)
                    t.OffsetRect(1, 1);
                mem.SetTextColor(RGB(0, 0, 0));
            }
            mem.DrawText(text, &t, format);
            mem.SelectObject(oldFont);
        }
    }
    paint.BitBlt(0, 0, r.Width(), r.Height(), &mem, 0, 0, SRCCOPY);
    // canvas is destroyed before mem, and GDI will not delete a bitmap that is still selected.
    mem.SelectObject(oldBitmap);
}

void CBaseButton::OnMouseMove(UINT flags, CPoint point) {
    CButton::OnMouseMove(flags, point);
    CRect r;
    GetClientRect(&r);
    const bool inside = r.PtInRect(point);
    if (inside != m_hover) {
        m_hover = inside;
        if (inside) {
            // Leave tracking ends once it has fired, so it is requested again on each entry.
            TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, GetSafeHwnd(), 0};
            TrackMouseEvent(&tme);
        }
        Invalidate(FALSE);
    }
}

void CBaseButton::OnMouseLeave() {
    CButton::OnMouseLeave();
    m_hover = false;
    Invalidate(FALSE);
}

void CBaseButton::OnLButtonDown(UINT flags, CPoint point) {
    m_down = true;
    // A press can arrive with no mouse move before it; without this FaceState would not report
    // pressed.
    m_hover = true;
    Invalidate(FALSE);
    CButton::OnLButtonDown(flags, point);
}

void CBaseButton::OnLButtonUp(UINT flags, CPoint point) {
    // Cleared before the base class runs, since a button sends its click on release and the
    // parent's handler should find it up.
    m_down = false;
    Invalidate(FALSE);
    CButton::OnLButtonUp(flags, point);
}

BOOL CBaseButton::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_cursor) {
        ::SetCursor(m_cursor);
        return TRUE;
    }
    return CButton::OnSetCursor(wnd, hitTest, message);
}
