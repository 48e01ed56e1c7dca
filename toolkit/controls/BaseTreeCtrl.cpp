#include "toolkit/controls/BaseTreeCtrl.h"
#include "toolkit/controls/Skin.h"

CBaseTreeCtrl::CBaseTreeCtrl() { skin::LoadSkinBitmap(m_picture, "TreeBack.BMP"); }

void CBaseTreeCtrl::PreSubclassWindow() {
    CTreeCtrl::PreSubclassWindow();
    ApplyBackground();
}

int CBaseTreeCtrl::OnCreate(LPCREATESTRUCT cs) {
    int r = CTreeCtrl::OnCreate(cs);
    ApplyBackground();
    return r;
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
        colour = mem.GetPixel(0, skin::BitmapSize(&m_picture).cy - 1);
        mem.SelectObject(old);
    }
    SetBkColor(colour);
    Invalidate(FALSE);
}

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
