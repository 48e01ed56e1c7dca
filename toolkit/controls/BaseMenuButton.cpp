#include "toolkit/controls/BaseMenuButton.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

CBaseMenuButton::CBaseMenuButton() {
    m_menu.CreatePopupMenu();
}
CBaseMenuButton::~CBaseMenuButton() {
    m_menu.DestroyMenu();
}

void CBaseMenuButton::SetDefaultCommand(UINT id) {
    m_default = id;
    if (id != UINT(-1))
        m_menu.SetDefaultItem(id, FALSE);
}

void CBaseMenuButton::OpenMenu() {
    CRect r;
    GetWindowRect(&r);
    m_menu.MakeOwnerDraw();
    m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, r.left, r.bottom, GetParent() ? GetParent() : this);
}

void CBaseMenuButton::OnLButtonUp(UINT flags, CPoint point) {
    m_lastUp = point;
    CBaseButton::OnLButtonUp(flags, point);
}

BOOL CBaseMenuButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == UINT(GetDlgCtrlID()) &&
        m_menu.GetMenuItemCount() > 0) {
        CRect r;
        GetClientRect(&r);
        const bool onArrow = m_lastUp.x >= r.right - kArrowWidth;
        m_lastUp = CPoint(-1, -1);
        if (onArrow) {
            OpenMenu();
            return TRUE;
        }
        if (m_default != UINT(-1)) {
            if (CWnd* parent = GetParent())
                parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_default, 0), 0);
            return TRUE;
        }
    }
    return CBaseButton::OnChildNotify(message, wParam, lParam, result);
}

// The caption stays left of the arrow part, which the menu's arrow takes.
CRect CBaseMenuButton::CaptionRect(const CRect& client) const {
    CRect r = client;
    if (m_menu.GetMenuItemCount() > 0)
        r.right = std::max(r.left, r.right - kArrowWidth);
    return r;
}

void CBaseMenuButton::OnPaint() {
    CBaseButton::OnPaint();
    if (m_menu.GetMenuItemCount() == 0)
        return;
    // The arrow part: a separator line and a small down arrow.
    CClientDC dc(this);
    CRect r;
    GetClientRect(&r);
    const int x = r.right - kArrowWidth;
    dc.FillSolidRect(x, r.top + 4, 1, r.Height() - 8, skin::kBorder);
    CBrush brush(IsWindowEnabled() ? skin::kText : skin::kBorderOff);
    CPen pen(PS_NULL, 0, 0);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    const int cx = x + kArrowWidth / 2 + 1, cy = r.top + r.Height() / 2;
    POINT tri[3] = {{cx - 3, cy - 1}, {cx + 4, cy - 1}, {cx, cy + 3}};
    dc.Polygon(tri, 3);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
