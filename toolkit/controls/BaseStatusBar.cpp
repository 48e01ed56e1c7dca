/*
 * Draws a status bar from skin bitmaps and pane texts in an off-screen bitmap that is copied to
 * the window in one step. Pane colours sit in a table that ResetPaneColors sizes to the pane
 * count, so it has to run after the panes are set and before SetPaneTextColor can have an effect.
 * The same inset and grip constants serve painting and PaneWidthFor, which keeps measured widths
 * in line with what is drawn.
 */
#include "toolkit/controls/BaseStatusBar.h"
#include "platform/Dc.h"
#include "platform/WinThread.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

CBaseStatusBar::CBaseStatusBar() {}

CBaseStatusBar::~CBaseStatusBar() {
    // Destroyed while the object is still whole, so messages sent on the way out still reach this
    // class and its bitmaps.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CBaseStatusBar::LoadPictures() {
    // Reloaded on every creation; the ones loaded before are deleted first.
    skin::LoadSkinBitmap(m_back, "StatBack.bmp");
    skin::LoadSkinBitmap(m_grip, "StatDrag.bmp");
    skin::LoadSkinBitmap(m_separator, "StatSep.bmp");
}

int CBaseStatusBar::OnCreate(LPCREATESTRUCT cs) {
    // The pictures are loaded before the base sets up the bar, so they are ready for the first
    // paint.
    LoadPictures();
    return CStatusBar::OnCreate(cs);
}

CSize CBaseStatusBar::CalcFixedLayout(BOOL, BOOL) {
    return CSize(32767, kHeight);
}

CSize CBaseStatusBar::CalcDynamicLayout(int length, DWORD) {
    return CSize(length, kHeight);
}

int CBaseStatusBar::ResetPaneColors() {
    m_colours.assign(size_t(GetCount()), kDefaultText);
    return int(m_colours.size());
}

void CBaseStatusBar::SetPaneTextColor(int pane, COLORREF color) {
    if (pane >= 0 && pane < int(m_colours.size()))
        m_colours[size_t(pane)] = color;
}

COLORREF CBaseStatusBar::GetPaneDrawColor(int pane) const {
    // A table whose size differs from the pane count is ignored as a whole: with 3 entries and 4
    // panes, every pane gets the default.
    if (int(m_colours.size()) == GetCount() && pane >= 0 && pane < int(m_colours.size()))
        return m_colours[size_t(pane)];
    return kDefaultText;
}

BOOL CBaseStatusBar::ShowsGrip() const {
    CWnd* main = AfxGetMainWnd();
    // Without a main window the grip shows.
    return !(main && main->GetSafeHwnd() && main->IsZoomed());
}

void CBaseStatusBar::OnSize(UINT type, int cx, int cy) {
    CStatusBar::OnSize(type, cx, cy);
    Invalidate(FALSE);
}

void CBaseStatusBar::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    // A bar of zero width or height still gets a 1 x 1 canvas.
    canvas.CreateCompatibleBitmap(&paint, std::max(1, client.Width()), std::max(1, client.Height()));
    CBitmap* oldBitmap = mem.SelectObject(&canvas);

    // 1. The background's first pixel column repeated over the width.
    if (CSize s = skin::BitmapSize(&m_back); s.cx)
        skin::DrawBitmap(&mem, &m_back, CRect(0, 0, 1, std::min<int>(s.cy, client.Height())),
                         CRect(0, 0, client.Width(), std::min<int>(s.cy, client.Height())));
    else
        mem.FillSolidRect(&client, RGB(236, 241, 248));
    // 2. Font, transparent background, default text colour.
    CFont* font = GetFont() ? GetFont() : skin::DefaultFont();
    CFont* oldFont = mem.SelectObject(font);
    mem.SetBkMode(TRANSPARENT);
    mem.SetTextColor(kDefaultText);
    // 3. The panes.
    const CSize sep = skin::BitmapSize(&m_separator);
    for (int i = 0; i < GetCount(); ++i) {
        CRect r;
        GetItemRect(i, &r);
        // The separator stands at a pane's left edge, so the first pane has none, nor does a pane
        // with an empty rectangle.
        if (i > 0 && !r.IsRectEmpty() && sep.cx)
            skin::DrawBitmap(&mem, &m_separator, CRect(0, 0, sep.cx, sep.cy),
                             CRect(CPoint(r.left, r.top + 1), sep));
        r.left += kTextInset;
        mem.SetTextColor(GetPaneDrawColor(i));
        mem.DrawText(GetPaneText(i), &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // 4. The grip at the right end.
    if (ShowsGrip())
        if (CSize g = skin::BitmapSize(&m_grip); g.cx)
            skin::DrawBitmap(&mem, &m_grip, CRect(0, 0, g.cx, g.cy), CRect(CPoint(client.right - kGripWidth, 0), g));
    mem.SelectObject(oldFont);
    // 5. Onto the screen.
    paint.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
    // The canvas must stay selected until the copy is done and be released before it is deleted.
    mem.SelectObject(oldBitmap);
}

int CBaseStatusBar::PaneWidthFor(const char* text, bool lastPane) const {
    CClientDC dc(const_cast<CBaseStatusBar*>(this));
    CFont* old = dc.SelectObject(GetFont() ? GetFont() : skin::DefaultFont());
    const int width = dc.GetTextExtent(text ? text : "").cx;
    dc.SelectObject(old);
    // A text 40 pixels wide needs 40 + 3 + 6 = 49, or 67 in the last pane.
    return width + kTextInset + kTextGap + (lastPane ? kGripWidth : 0);
}
