/*
 * Builds the floating one-button toolbar with a picture drawn in code, and watches its own
 * position messages to take the system menu off the small frame that carries it. The image list is
 * filled once and reused when the bar is destroyed and created again.
 */
#include "apps/charts/FullScreenBar.h"
#include "apps/charts/Resources.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseNavigatorBar.h"

namespace {
// The button's picture: a screen with its four corners drawn out.
void FillPicture(CImageList& images) {
    images.Create(16, 16, ILC_COLOR | ILC_MASK, 1, 1);
    AddDrawnPicture(images, [](CDC& dc) {
        dc.FillSolidRect(3, 4, 10, 8, RGB(62, 136, 244));
        dc.Draw3dRect(3, 4, 10, 8, RGB(45, 77, 136), RGB(45, 77, 136));
        const COLORREF corner = RGB(28, 65, 146);
        for (const CPoint p : {CPoint(0, 0), CPoint(12, 0), CPoint(0, 12), CPoint(12, 12)}) {
            // The offset of 3 puts the strokes on the outer edge: the corner at (12, 12) gets its
            // lines at y 15 and x 15 of the 16 by 16 picture.
            dc.FillSolidRect(p.x, p.y + (p.y ? 3 : 0), 4, 1, corner);
            dc.FillSolidRect(p.x + (p.x ? 3 : 0), p.y, 1, 4, corner);
        }
    });
}
} // namespace

BOOL CFullScreenBar::CreateBar(CFrameWnd* frame) {
    m_menuRemoved = false;
    if (!CreateEx(frame, TBSTYLE_FLAT,
                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_SIZE_FIXED) ||
        !LoadToolBar(vezad::IDR_FULL_SCREEN_BAR)) {
        if (m_hWnd)
            DestroyWindow();
        return FALSE;
    }
    if (!m_images.GetSafeHandle())
        FillPicture(m_images);
    GetToolBarCtrl().SetImageList(&m_images);
    SetWindowText("全屏显示");
    return TRUE;
}

LRESULT CFullScreenBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WINDOWPOSCHANGED) {
        if (!IsFloating()) {
            // Docking clears the flag, so the next float strips the style again.
            m_menuRemoved = false;
        } else if (!m_menuRemoved) {
            m_menuRemoved = true;
            if (CWnd* frame = GetParent())
                frame->ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
        }
    }
    return CToolBar::WindowProc(message, wParam, lParam);
}
