/*
 * Replaces the desktop's caption with one made of pictures. CSkinCaption reserves the room, places
 * and hit-tests the buttons, and paints; CBaseFrameWnd holds the caption text and removes the
 * desktop's caption style. Painting and hit testing both go through ButtonRect, so a button is
 * drawn exactly where it answers the mouse. Hover and pressed buttons are kept as hit codes, and a
 * change to either repaints the frame.
 */
#include "toolkit/controls/BaseFrameWnd.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"

void CSkinCaption::Load() {
    skin::LoadSkinBitmap(m_band, "DlgCap.bmp");
    skin::LoadSkinBitmap(m_close, "DlgClose.bmp");
    skin::LoadSkinBitmap(m_minimise, "FrmMin.bmp");
    skin::LoadSkinBitmap(m_maximise, "FrmMax.bmp");
    skin::LoadSkinBitmap(m_restore, "FrmRes.bmp");
}

void CSkinCaption::CalcSize(NCCALCSIZE_PARAMS* params) {
    // On entry rgrc[0] is the proposed window rectangle, on return the client area. Paint's client
    // origin uses the same border and caption height, and the two must stay in step.
    RECT& r = params->rgrc[0];
    r.left += kBorder;
    r.right -= kBorder;
    r.bottom -= kBorder;
    r.top += kCaptionHeight;
}

// The answer is relative to the window's top left corner. An empty rectangle means the window has
// no such button, and callers rely on that; without WS_SYSMENU there are none at all.
CRect CSkinCaption::ButtonRect(CWnd* wnd, int hit) {
    const DWORD style = wnd->GetStyle();
    if (!(style & WS_SYSMENU))
        return CRect();
    CRect window;
    wnd->GetWindowRect(&window);
    // From the right: close, then maximise, then minimise.
    int slot = 0;
    if (hit == HTMAXBUTTON) {
        if (!(style & WS_MAXIMIZEBOX))
            return CRect();
        slot = 1;
    } else if (hit == HTMINBUTTON) {
        if (!(style & WS_MINIMIZEBOX))
            return CRect();
        // Without a maximise button, minimise moves up beside close: slot 1 instead of 2, leaving
        // no gap.
        slot = (style & WS_MAXIMIZEBOX) ? 2 : 1;
    } else if (hit != HTCLOSE) {
        return CRect();
    }
    const int right = window.Width() - kBorder - slot * kButtonWidth;
    return CRect(right - kButtonWidth, 3, right, 3 + kButtonHeight);
}

std::vector<CRect> CSkinCaption::ShownButtons(CWnd* wnd) {
    std::vector<CRect> shown;
    if (!wnd || !wnd->IsWindow())
        return shown;
    CRect window;
    wnd->GetWindowRect(&window);
    for (int hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}) {
        CRect r = ButtonRect(wnd, hit);
        if (r.IsRectEmpty())
            continue;
        r.OffsetRect(window.left, window.top);
        const CPoint centre = r.CenterPoint();
        // Asks the window itself, so a button counts only if the window's own hit test answers for
        // it. The casts keep negative screen coordinates in 16 bits: x -20 travels as 0xFFEC and
        // reads back as -20.
        if (wnd->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(WORD(short(centre.x)), WORD(short(centre.y)))) ==
            hit)
            shown.push_back(r);
    }
    return shown;
}

LRESULT CSkinCaption::HitTest(CWnd* wnd, CPoint screenPoint, LRESULT defaultHit) const {
    CRect window;
    wnd->GetWindowRect(&window);
    const CPoint p(screenPoint.x - window.left, screenPoint.y - window.top);
    // An absent button's empty rectangle contains no point, so it needs no test of its own here.
    for (int hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON})
        if (ButtonRect(wnd, hit).PtInRect(p))
            return hit;
    return defaultHit;
}

void CSkinCaption::Set(CWnd* wnd, int hover, int pressed) {
    // Mouse moves arrive far more often than the state changes; without this each one would redraw
    // the whole frame.
    if (hover == m_hover && pressed == m_pressed)
        return;
    m_hover = hover;
    m_pressed = pressed;
    wnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

namespace {
bool IsButton(UINT hit) {
    return hit == HTCLOSE || hit == HTMAXBUTTON || hit == HTMINBUTTON;
}
} // namespace

void CSkinCaption::MouseMove(CWnd* wnd, UINT hit) {
    // 0 stands for no button, which is free because the three button codes are not 0. The pressed
    // button is kept, so a pointer that slides off and returns shows it pressed again.
    Set(wnd, IsButton(hit) ? (int)hit : 0, m_pressed);
}
void CSkinCaption::MouseLeave(CWnd* wnd) {
    Set(wnd, 0, m_pressed);
}
void CSkinCaption::ButtonDown(CWnd* wnd, UINT hit) {
    Set(wnd, m_hover, IsButton(hit) ? (int)hit : 0);
}
void CSkinCaption::ButtonUp(CWnd* wnd) {
    Set(wnd, m_hover, 0);
}

void CSkinCaption::DrawBand(CDC* dc, const CBitmap* band, int width) {
    const CSize size = skin::BitmapSize(band);
    if (size.cx < 13) {
        skin::DrawPlainFace(dc, CRect(0, 0, width, kCaptionHeight), skin::kCaption, skin::kAccentDark,
                            skin::kAccentDark);
        return;
    }
    // The ends keep their 6-pixel width and only the single column at 6 is stretched. For a window
    // 300 wide it fills 6 to 294. A picture under 13 pixels, the sum of 6, 1 and 6, cannot be cut
    // this way and gets the plain face.
    skin::DrawBitmap(dc, band, CRect(0, 0, 6, size.cy), CRect(0, 0, 6, kCaptionHeight));
    skin::DrawBitmap(dc, band, CRect(6, 0, 7, size.cy), CRect(6, 0, width - 6, kCaptionHeight));
    skin::DrawBitmap(dc, band, CRect(7, 0, 13, size.cy), CRect(width - 6, 0, width, kCaptionHeight));
}

void CSkinCaption::DrawText(CDC* dc, CWnd* wnd, const CString& text, CPoint at) {
    LOGFONT lf{};
    CFont bold;
    CFont* font = wnd->GetFont();
    if (!font)
        font = skin::DefaultFont(); // frames have no font of their own
    if (font && font->GetLogFont(&lf)) {
        lf.lfWeight = FW_BOLD;
        bold.CreateFontIndirect(&lf);
    }
    CFont* old = bold.GetSafeHandle() ? dc->SelectObject(&bold) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(RGB(255, 255, 255));
    dc->TextOut(at.x, at.y, text);
    // The bold font is destroyed on return and must not still be selected then. If it could not be
    // made, the text is drawn in the font the context already had.
    if (old)
        dc->SelectObject(old);
}

void CSkinCaption::CopyToWindow(CWnd* wnd, CDC* picture, CPoint clientOrigin) {
    CWindowDC window(wnd);
    CRect whole, client;
    wnd->GetWindowRect(&whole);
    wnd->GetClientRect(&client);
    client.OffsetRect(clientOrigin);
    // Leaves the client area out of the copy, which would otherwise cover the window's content
    // with the blank middle of the picture.
    window.ExcludeClipRect(&client);
    window.BitBlt(0, 0, whole.Width(), whole.Height(), picture, 0, 0, SRCCOPY);
}

void CSkinCaption::Paint(CWnd* wnd, const CString& text) {
    CRect whole;
    wnd->GetWindowRect(&whole);
    // Window contexts count from the window's own corner, so the screen position is taken off.
    whole.OffsetRect(-whole.left, -whole.top);
    CWindowDC window(wnd);
    CDC dc;
    dc.CreateCompatibleDC(&window);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&window, whole.Width(), whole.Height());
    CBitmap* old = dc.SelectObject(&canvas);
    dc.FillSolidRect(&whole, skin::kDialogBack);
    DrawBand(&dc, &m_band, whole.Width());
    // The text stops short of the buttons.
    CRect textRoom(10, 0, whole.Width() - kBorder, kCaptionHeight);
    for (int hit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE})
        if (const CRect b = ButtonRect(wnd, hit); !b.IsRectEmpty())
            textRoom.right = std::min(textRoom.right, b.left - 4);
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&textRoom);
    DrawText(&dc, wnd, text, CPoint(10, 8));
    // Lifts the text's clipping, which would otherwise cut off the buttons drawn next.
    dc.RestoreDC(saved);
    for (int hit : {HTMINBUTTON, HTMAXBUTTON, HTCLOSE}) {
        const CRect b = ButtonRect(wnd, hit);
        if (b.IsRectEmpty())
            continue;
        const CBitmap* picture = hit == HTCLOSE       ? &m_close
                                 : hit == HTMINBUTTON ? &m_minimise
                                 : wnd->IsZoomed()    ? &m_restore
                                                      : &m_maximise;
        // Each picture holds normal, hover and pressed side by side. Pressed shows only while the
        // pointer is on the button that was pressed; on another button that one shows hover.
        const int state = m_pressed == hit && m_hover == hit ? 2 : m_hover == hit ? 1 : 0;
        skin::DrawBitmap(&dc, picture,
                         CRect(state * kButtonWidth, 0, (state + 1) * kButtonWidth, kButtonHeight), b);
    }
    CBaseFrameWnd::DrawFrameBorder(&dc, whole);
    CopyToWindow(wnd, &dc, CPoint(kBorder, kCaptionHeight));
    dc.SelectObject(old);
}

CBaseFrameWnd::CBaseFrameWnd() {
    m_minTrackSize = CSize(kMinTrackWidth, kMinTrackHeight);
    m_worn = true; // made without the desktop's caption
}

CBaseFrameWnd::~CBaseFrameWnd() {}

BOOL CBaseFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // The skinned caption stands in for the desktop's.
    cs.style &= ~WS_CAPTION;
    return TSkinCaptioned<CFrameWnd>::PreCreateWindow(cs);
}

int CBaseFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    // The caption pictures load before the derived frame makes its bars and view.
    m_skin.Load();
    if (cs && cs->lpszName)
        m_caption = cs->lpszName;
    return TSkinCaptioned<CFrameWnd>::OnCreate(cs);
}

void CBaseFrameWnd::SetCaption(const char* text) {
    m_caption = text ? text : "";
    // The text is stored first, so a repaint set off by SetWindowText already finds the new
    // caption.
    SetWindowText(m_caption);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE);
}

void CBaseFrameWnd::DrawFrameBorder(CDC* dc, RECT rect) {
    static const COLORREF lines[5] = {RGB(31, 74, 101), RGB(96, 156, 231), RGB(88, 142, 229),
                                      RGB(84, 136, 227), RGB(45, 77, 136)};
    CRect r(rect);
    // Five nested lines along the left, bottom and right, each one pixel further in; the top is
    // left to the caption band. In a rectangle 100 wide from 0, the first line runs at x 0 and 99,
    // the second at 1 and 98.
    for (COLORREF colour : lines) {
        CPen pen(PS_SOLID, 1, colour);
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(r.left, r.top);
        dc->LineTo(r.left, r.bottom - 1);
        dc->LineTo(r.right - 1, r.bottom - 1);
        // The right edge from the top down: the same pixels as up from the corner, and the corner
        // itself is drawn (a line drawn upwards here would leave out its first pixel, the corner).
        dc->MoveTo(r.right - 1, r.top);
        dc->LineTo(r.right - 1, r.bottom);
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

CString CBaseFrameWnd::CaptionText() {
    // An empty stored caption falls back to the base class's text, so SetCaption with null does
    // not by itself fix a blank caption.
    return m_caption.IsEmpty() ? TSkinCaptioned<CFrameWnd>::CaptionText() : m_caption;
}
