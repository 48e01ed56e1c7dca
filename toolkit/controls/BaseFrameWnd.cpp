#include "toolkit/controls/BaseFrameWnd.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

CBaseFrameWnd::CBaseFrameWnd() {
    m_minTrackSize = CSize(kMinTrackWidth, kMinTrackHeight);
}

CBaseFrameWnd::~CBaseFrameWnd() {}

int CBaseFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    // The caption pictures load before the derived frame makes its bars and view.
    skin::LoadSkinBitmap(m_captionPicture, "DlgCap.bmp");
    if (cs && cs->lpszName)
        m_caption = cs->lpszName;
    return CFrameWnd::OnCreate(cs);
}

void CBaseFrameWnd::SetCaption(const char* text) {
    m_caption = text ? text : "";
    SetWindowText(m_caption);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE);
}

void CBaseFrameWnd::DrawFrameBorder(CDC* dc, RECT rect) {
    static const COLORREF lines[5] = {RGB(31, 74, 101), RGB(96, 156, 231), RGB(88, 142, 229),
                                      RGB(84, 136, 227), RGB(45, 77, 136)};
    CRect r(rect);
    for (COLORREF colour : lines) {
        CPen pen(PS_SOLID, 1, colour);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(r.left, r.top);
        dc->LineTo(r.left, r.bottom - 1);
        dc->LineTo(r.right - 1, r.bottom - 1);
        dc->LineTo(r.right - 1, r.top - 1);
        dc->SelectObject(old);
        r.left += 1;
        r.right -= 1;
        r.bottom -= 1;
    }
}

BOOL CBaseFrameWnd::OnEraseBkgnd(CDC* dc) {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, skin::kDialogBack);
    return TRUE;
}
