/*
 * Draws the closed face of a drop-down list in a memory bitmap and copies it to the window in one
 * step, while other combo styles are left to the control's own painting. The mouse handlers keep
 * one hover flag and invalidate the control when it changes; OnPaint reads that flag together with
 * the enabled and dropped states to choose frame and button.
 */
#include "toolkit/controls/BaseComboBox.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

int CBaseComboBox::SetCurSel(int index) {
    const int result = CComboBox::SetCurSel(index);
    Invalidate(FALSE);
    return result;
}

void CBaseComboBox::PreSubclassWindow() {
    CComboBox::PreSubclassWindow();
    skin::LoadSkinBitmap(m_button, "ComboBtn.bmp");
}

int CBaseComboBox::OnCreate(LPCREATESTRUCT cs) {
    skin::LoadSkinBitmap(m_button, "ComboBtn.bmp");
    return CComboBox::OnCreate(cs);
}

bool CBaseComboBox::IsDropList() const {
    // The style's low two bits are a number, not flags: CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is
    // 3, so both bits must be compared.
    return (GetStyle() & 0x3) == CBS_DROPDOWNLIST;
}

void CBaseComboBox::OnMouseMove(UINT flags, CPoint point) {
    if (!m_hover) {
        m_hover = true;
        // Leave tracking ends with the one message it sends, so it is asked for again on the first
        // move after each OnMouseLeave.
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, GetSafeHwnd(), 0};
        TrackMouseEvent(&tme);
        Invalidate(FALSE);
    }
    CComboBox::OnMouseMove(flags, point);
}

void CBaseComboBox::OnMouseLeave() {
    m_hover = false;
    Invalidate(FALSE);
    CComboBox::OnMouseLeave();
}

void CBaseComboBox::OnPaint() {
    if (!IsDropList()) {
        // Must run before a CPaintDC exists: that would validate the update region and leave the
        // control nothing to paint.
        Default();
        return;
    }
    CPaintDC paint(this);
    CRect r;
    GetClientRect(&r);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, std::max(1, r.Width()), std::max(1, r.Height()));
    CBitmap* oldBitmap = mem.SelectObject(&canvas);
    const bool enabled = IsWindowEnabled() != FALSE;
    mem.FillSolidRect(&r, enabled ? RGB(255, 255, 255) : RGB(244, 244, 242));
    CBrush frame(enabled ? (m_hover ? skin::kAccent : skin::kBorder) : skin::kBorderOff);
    mem.FrameRect(&r, &frame);
    CRect button(r.right - 17, r.top + 1, r.right - 1, r.bottom - 1);
    const int state = !enabled ? 3 : GetDroppedState() ? 2 : m_hover ? 1 : 0;
    // The strip holds four 16-pixel states side by side, 64 in all: normal, hover, dropped,
    // disabled. A missing or narrower picture gets the drawn arrow instead.
    if (skin::BitmapSize(&m_button).cx >= 64) {
        CRect dst(CPoint(button.left, button.top + (button.Height() - 16) / 2), CSize(16, 16));
        mem.FillSolidRect(&button, RGB(236, 241, 248));
        skin::DrawBitmap(&mem, &m_button, CRect(state * 16, 0, state * 16 + 16, 16), dst);
    } else {
        skin::DrawPlainFace(&mem, button, RGB(255, 255, 255), RGB(226, 234, 244), skin::kBorder);
        CBrush arrow(enabled ? skin::kText : skin::kBorderOff);
        CPen none(PS_NULL, 0, 0);
        CBrush* oldBrush = mem.SelectObject(&arrow);
        CPen* oldPen = mem.SelectObject(&none);
        const CPoint c = button.CenterPoint();
        POINT tri[3] = {{c.x - 4, c.y - 2}, {c.x + 4, c.y - 2}, {c.x, c.y + 2}};
        mem.Polygon(tri, 3);
        mem.SelectObject(oldBrush);
        mem.SelectObject(oldPen);
    }
    CString text;
    if (int sel = GetCurSel(); sel >= 0)
        GetLBText(sel, text);
    CFont* font = GetFont() ? GetFont() : skin::DefaultFont();
    CFont* oldFont = mem.SelectObject(font);
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(enabled ? RGB(0, 0, 0) : skin::kGrayText);
    CRect t(r.left + 4, r.top, button.left - 2, r.bottom);
    mem.DrawText(text, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    mem.SelectObject(oldFont);
    paint.BitBlt(0, 0, r.Width(), r.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldBitmap);
}
