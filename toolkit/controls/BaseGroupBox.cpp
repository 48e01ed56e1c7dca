#include "toolkit/controls/BaseGroupBox.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

void CBaseGroupBox::OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    CFont* font = GetFont() ? GetFont() : skin::DefaultFont();
    CFont* oldFont = dc.SelectObject(font);
    CString text;
    GetWindowText(text);
    CSize extent = text.IsEmpty() ? CSize(0, 12) : dc.GetTextExtent(text);
    CRect frame = r;
    frame.top += extent.cy / 2;
    CPen pen(PS_SOLID, 1, skin::kBorder);
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.RoundRect(frame.left, frame.top, frame.right, frame.bottom, 6, 6);
    dc.SelectObject(oldPen);
    if (oldBrush)
        dc.SelectObject(static_cast<CBrush*>(oldBrush));
    if (!text.IsEmpty()) {
        CRect t(8, 0, 8 + extent.cx + 6, extent.cy);
        skin::PaintParentBackground(this, &dc, t, WM_CTLCOLORSTATIC);
        dc.SetTextColor(IsWindowEnabled() ? skin::kAccentDark : skin::kGrayText);
        dc.DrawText(text, &t, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    }
    dc.SelectObject(oldFont);
}
