#include "toolkit/controls/BaseStatusBar.h"
#include <algorithm>
#include "platform/Dc.h"
#include "platform/WinThread.h"
#include "toolkit/controls/Skin.h"

CBaseStatusBar::CBaseStatusBar() {}

CBaseStatusBar::~CBaseStatusBar() {
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CBaseStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    AfxRegisterWndClass("BaseStatusBar");
    CRect r(0, 0, 0, kHeight);
    if (parent) {
        CRect client;
        parent->GetClientRect(&client);
        r = CRect(0, client.bottom - kHeight, client.right, client.bottom);
    }
    return CWnd::Create("BaseStatusBar", "", style | WS_CHILD, r, parent, id);
}

void CBaseStatusBar::LoadPictures() {
    // Reloaded on every creation; the ones loaded before are deleted first.
    skin::LoadSkinBitmap(m_back, "StatBack.bmp");
    skin::LoadSkinBitmap(m_grip, "StatDrag.bmp");
    skin::LoadSkinBitmap(m_separator, "StatSep.bmp");
}

int CBaseStatusBar::OnCreate(LPCREATESTRUCT cs) {
    LoadPictures();
    return CWnd::OnCreate(cs);
}

BOOL CBaseStatusBar::SetIndicators(const UINT* ids, int count) {
    m_panes.clear();
    for (int i = 0; i < count; ++i)
        m_panes.push_back({ids ? ids[i] : 0u, i == 0 ? UINT(SBPS_STRETCH | SBPS_NOBORDERS) : UINT(SBPS_NORMAL), i == 0 ? 0 : 100, CString()});
    Invalidate(FALSE);
    return TRUE;
}

void CBaseStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= GetCount())
        return;
    m_panes[size_t(index)].id = id;
    m_panes[size_t(index)].style = style;
    m_panes[size_t(index)].width = width;
    Invalidate(FALSE);
}

void CBaseStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    if (index < 0 || index >= GetCount())
        return;
    id = m_panes[size_t(index)].id;
    style = m_panes[size_t(index)].style;
    width = m_panes[size_t(index)].width;
}

BOOL CBaseStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update) {
    if (index < 0 || index >= GetCount())
        return FALSE;
    m_panes[size_t(index)].text = text ? text : "";
    if (update)
        Invalidate(FALSE);
    return TRUE;
}

CString CBaseStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[size_t(index)].text : CString();
}

int CBaseStatusBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[size_t(i)].id == id)
            return i;
    return -1;
}

UINT CBaseStatusBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[size_t(index)].id : 0;
}

void CBaseStatusBar::GetItemRect(int index, LPRECT rect) const {
    *rect = RECT{0, 0, 0, 0};
    if (index < 0 || index >= GetCount() || !GetSafeHwnd())
        return;
    CRect client;
    GetClientRect(&client);
    // Panes sit side by side; the grip's room stays free at the right; stretching panes share
    // what the fixed ones leave.
    int fixed = 0, stretching = 0;
    for (const Pane& p : m_panes)
        (p.style & SBPS_STRETCH) ? ++stretching : fixed += p.width;
    const int room = std::max(0, client.Width() - 18 - fixed);
    int x = 0;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& p = m_panes[size_t(i)];
        const int w = (p.style & SBPS_STRETCH) ? room / std::max(1, stretching) : p.width;
        if (i == index) {
            *rect = RECT{x, 0, std::min(x + w, int(client.right)), client.bottom};
            return;
        }
        x += w;
    }
}

int CBaseStatusBar::ResetPaneColors() {
    m_colours.assign(m_panes.size(), kDefaultText);
    return int(m_colours.size());
}

void CBaseStatusBar::SetPaneTextColor(int pane, COLORREF color) {
    if (pane >= 0 && pane < int(m_colours.size()))
        m_colours[size_t(pane)] = color;
}

COLORREF CBaseStatusBar::GetPaneDrawColor(int pane) const {
    if (m_colours.size() == m_panes.size() && pane >= 0 && pane < int(m_colours.size()))
        return m_colours[size_t(pane)];
    return kDefaultText;
}

BOOL CBaseStatusBar::ShowsGrip() const {
    CWnd* main = AfxGetMainWnd();
    return !(main && main->GetSafeHwnd() && main->IsZoomed());
}

void CBaseStatusBar::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    Invalidate(FALSE);
}

void CBaseStatusBar::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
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
        if (i > 0 && !r.IsRectEmpty() && sep.cx)
            skin::DrawBitmap(&mem, &m_separator, CRect(0, 0, sep.cx, sep.cy), CRect(CPoint(r.left, r.top + 1), sep));
        r.left += 3;
        mem.SetTextColor(GetPaneDrawColor(i));
        mem.DrawText(m_panes[size_t(i)].text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // 4. The grip at the right end.
    if (ShowsGrip())
        if (CSize g = skin::BitmapSize(&m_grip); g.cx)
            skin::DrawBitmap(&mem, &m_grip, CRect(0, 0, g.cx, g.cy), CRect(CPoint(client.right - 18, 0), g));
    mem.SelectObject(oldFont);
    // 5. Onto the screen.
    paint.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldBitmap);
}
