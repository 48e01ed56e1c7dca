/*
 * Keeps the check state in m_check and answers the check messages from it, so the native button's
 * own state plays no part. Mouse release, the space key and BM_CLICK all end in OnClicked, which
 * toggles the state and then notifies the parent; SetCheck alone changes the state without
 * notifying. OnPaint draws from m_check, m_down and m_hover, either as a push-like face with a
 * picture or as a mark beside its caption.
 */
#include "toolkit/controls/BaseCheckBox.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

CBaseCheckBox::CBaseCheckBox() {}
CBaseCheckBox::~CBaseCheckBox() {}

void CBaseCheckBox::PreSubclassWindow() {
    CButton::PreSubclassWindow();
    // MarkPicture is virtual, so a derived box can name another strip; the constructor would be
    // too early to reach its override.
    skin::LoadSkinBitmap(m_marks, MarkPicture());
}

int CBaseCheckBox::OnCreate(LPCREATESTRUCT cs) {
    skin::LoadSkinBitmap(m_marks, MarkPicture());
    return CButton::OnCreate(cs);
}

BOOL CBaseCheckBox::IsPushLike() const {
    return (GetStyle() & BS_PUSHLIKE) != 0;
}

void CBaseCheckBox::SetCheck(int state, BOOL redraw) {
    m_check = state;
    // The state may be set before the window exists; only the repaint is skipped then.
    if (redraw && GetSafeHwnd())
        Invalidate(FALSE);
}

BOOL CBaseCheckBox::SetBitmap(CBitmap* picture) {
    if (!IsPushLike())
        return FALSE;
    // Only the pointer is kept and it is read at each paint, so the bitmap must outlive its use
    // here.
    m_picture = picture;
    Invalidate(FALSE);
    return TRUE;
}

void CBaseCheckBox::SetFaceBitmap(CBitmap* strip) {
    if (!IsPushLike())
        return;
    m_faceStrip = strip;
    Invalidate(FALSE);
}

LRESULT CBaseCheckBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case BM_SETCHECK:
        SetCheck(int(wParam), TRUE);
        return 0;
    case BM_GETCHECK:
        return m_check;
    case BM_CLICK:
        // A disabled box swallows the click: no toggle and no notification.
        if (IsWindowEnabled())
            OnClicked();
        return 0;
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

void CBaseCheckBox::NotifyClicked() {
    // Sent, not posted, so the parent's handler has finished when this returns.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), (LPARAM)GetSafeHwnd());
}

void CBaseCheckBox::OnClicked() {
    // Toggled before the parent is told, so its handler reads the new state. Any non-zero state
    // goes to 0, so 2 becomes 0 and the next click gives 1.
    SetCheck(m_check ? 0 : 1, TRUE);
    NotifyClicked();
}

// The box handles its own clicks: the widget's own toggling would disagree with the stored state.
void CBaseCheckBox::OnLButtonDown(UINT, CPoint) {
    if (!IsWindowEnabled())
        return;
    SetFocus();
    // Capture brings the release here even when it happens outside the box, so m_down cannot stay
    // set because of a drag.
    SetCapture();
    m_down = true;
    Invalidate(FALSE);
}

void CBaseCheckBox::OnLButtonUp(UINT, CPoint point) {
    // Ignores a release whose press this box did not take, such as one begun elsewhere or while it
    // was disabled.
    if (!m_down)
        return;
    m_down = false;
    // Released before OnClicked, as the parent's handler may open a window that needs the mouse.
    if (GetCapture() == this)
        ::ReleaseCapture();
    Invalidate(FALSE);
    CRect r;
    GetClientRect(&r);
    // Releasing outside the box cancels the click.
    if (r.PtInRect(point))
        OnClicked();
}

void CBaseCheckBox::OnMouseMove(UINT, CPoint point) {
    CRect r;
    GetClientRect(&r);
    const bool inside = r.PtInRect(point);
    if (inside != m_hover) {
        m_hover = inside;
        if (inside) {
            TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, GetSafeHwnd(), 0};
            TrackMouseEvent(&tme);
        }
        Invalidate(FALSE);
    }
}

void CBaseCheckBox::OnMouseLeave() {
    m_hover = false;
    Invalidate(FALSE);
}

void CBaseCheckBox::OnKeyUp(UINT ch, UINT repeat, UINT flags) {
    // Acting on release makes a held key toggle once, since auto-repeat sends only key-down
    // messages.
    if (ch == VK_SPACE && IsWindowEnabled()) {
        OnClicked();
        return;
    }
    CButton::OnKeyUp(ch, repeat, flags);
}

BOOL CBaseCheckBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_cursor) {
        ::SetCursor(m_cursor);
        return TRUE;
    }
    return CButton::OnSetCursor(wnd, hitTest, message);
}

void CBaseCheckBox::DrawPlainMark(CDC* dc, const CRect& box, bool checked, bool enabled) {
    dc->FillSolidRect(&box, enabled ? RGB(255, 255, 255) : RGB(238, 238, 236));
    CBrush frame(enabled ? skin::kBorder : skin::kBorderOff);
    dc->FrameRect(&box, &frame);
    if (checked) {
        CPen pen(PS_SOLID, 2, enabled ? skin::kAccent : skin::kGrayText);
        CPen* old = dc->SelectObject(&pen);
        // In a 13 by 13 box at the origin the tick runs from 3,6 through 5,9 to 10,3.
        dc->MoveTo(box.left + 3, box.top + 6);
        dc->LineTo(box.left + 5, box.top + 9);
        dc->LineTo(box.right - 3, box.top + 3);
        dc->SelectObject(old);
    }
}

void CBaseCheckBox::OnPaint() {
    CPaintDC paint(this);
    CRect r;
    GetClientRect(&r);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, std::max(1, r.Width()), std::max(1, r.Height()));
    CBitmap* oldBitmap = mem.SelectObject(&canvas);
    // OnEraseBkgnd draws nothing, so the parent's background has to be laid under the parts the
    // box leaves uncovered.
    skin::PaintParentBackground(this, &mem, r);
    const COLORREF textColour = mem.GetTextColor();
    const bool enabled = IsWindowEnabled() != FALSE;
    const bool checked = m_check != 0;
    CFont* font = GetFont() ? GetFont() : skin::DefaultFont();
    CFont* oldFont = mem.SelectObject(font);
    CString text;
    GetWindowText(text);

    if (IsPushLike()) {
        // A checked box looks pressed, and a held one stays pressed even while the pointer is
        // outside. With a picture but no usable strip, no face is drawn at all.
        const int state = !enabled ? 3 : (m_down || checked) ? 2 : m_hover ? 1 : 0;
        const bool hasPicture = skin::BitmapSize(m_picture).cx >= 2; // a missing file leaves it empty
        if (m_faceStrip && skin::BitmapSize(m_faceStrip).cx >= 28)
            skin::DrawFaceSlice(&mem, m_faceStrip, state, 7, r);
        else if (!hasPicture)
            skin::DrawPlainFace(&mem, r, state == 2 ? RGB(190, 210, 238) : RGB(255, 255, 255),
                                state == 2 ? RGB(222, 233, 247) : RGB(226, 234, 244),
                                state == 3 ? skin::kBorderOff
                                : state    ? skin::kAccent
                                           : skin::kBorder);
        if (CSize s = skin::BitmapSize(m_picture); hasPicture) {
            // Each half is one state: a picture 40 wide shows columns 0 to 19 unchecked and 20 to
            // 39 checked.
            const int w = s.cx / 2;
            CRect src(checked ? w : 0, 0, checked ? 2 * w : w, s.cy);
            // A picture larger than the box is scaled down to fit, keeping its proportions.
            int dw = w, dh = s.cy;
            if (dw > r.Width() || dh > r.Height()) {
                // The tighter side sets the scale. A 40 by 20 half in a 20 by 20 box gets k = 0.5
                // and is drawn 20 by 10, starting 5 down.
                const double k = std::min(double(r.Width()) / dw, double(r.Height()) / dh);
                dw = std::max(1, int(dw * k)), dh = std::max(1, int(dh * k));
            }
            CRect dst(CPoint(r.left + (r.Width() - dw) / 2, r.top + (r.Height() - dh) / 2), CSize(dw, dh));
            skin::DrawBitmap(&mem, m_picture, src, dst, skin::kKey);
        } else if (!text.IsEmpty()) {
            mem.SetTextColor(enabled ? textColour : skin::kGrayText);
            mem.DrawText(text, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    } else {
        const bool rightText = (GetStyle() & BS_LEFTTEXT) != 0;
        CRect box(CPoint(rightText ? r.right - 13 : r.left, r.top + (r.Height() - 13) / 2), CSize(13, 13));
        if (skin::BitmapSize(&m_marks).cx >= 52) {
            // Four 13-pixel marks, hence the 52 above: unchecked, checked, then the same two
            // disabled. Disabled and checked is index 3, columns 39 to 51.
            const int index = (checked ? 1 : 0) + (enabled ? 0 : 2);
            skin::DrawBitmap(&mem, &m_marks, CRect(index * 13, 0, index * 13 + 13, 13), box);
        } else {
            DrawPlainMark(&mem, box, checked, enabled);
        }
        CRect t = r;
        if (rightText)
            t.right = box.left - 4;
        else
            t.left = box.right + 4;
        mem.SetTextColor(enabled ? textColour : skin::kGrayText);
        UINT format = DT_VCENTER | (GetStyle() & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE);
        // DT_VCENTER works only for single lines, so wrapped text is measured on a copy of the
        // rectangle and moved down by hand: 26 of text in 40 starts at 7. Text taller than the box
        // starts at the top.
        if (GetStyle() & BS_MULTILINE) {
            CRect calc = t;
            const int h = mem.DrawText(text, &calc, format | DT_CALCRECT);
            t.top += std::max(0, (t.Height() - h) / 2);
        }
        mem.DrawText(text, &t, format);
    }
    // Font and bitmap are put back before the local canvas and DC are destroyed.
    mem.SelectObject(oldFont);
    paint.BitBlt(0, 0, r.Width(), r.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldBitmap);
}
