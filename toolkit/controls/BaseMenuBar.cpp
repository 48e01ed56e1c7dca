#include "toolkit/controls/BaseMenuBar.h"
#include "platform/Dc.h"
#include "platform/Frame.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

namespace {
constexpr COLORREF kFrameColour = RGB(172, 193, 222);
constexpr COLORREF kBottomLine = RGB(238, 241, 248);
constexpr COLORREF kTextColour = RGB(46, 53, 59);
constexpr COLORREF kBorderInner = RGB(246, 246, 246);

CString WithoutMarks(const CString& text) {
    CString s;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '&' && i + 1 < text.GetLength()) {
            ++i;
        }
        s += text[i];
    }
    return s;
}

bool g_borderHook = false;
} // namespace

void InstallMenuBorderHook() {
    if (g_borderHook)
        return;
    SetThreadPopupMenuBorder(kFrameColour, kBorderInner);
    g_borderHook = true;
}

void RemoveMenuBorderHook() {
    if (!g_borderHook)
        return;
    SetThreadPopupMenuBorder(0xFFFFFFFF, 0);
    g_borderHook = false;
}

BOOL IsMenuBorderHookInstalled() {
    return g_borderHook;
}

CBaseMenuBar::CBaseMenuBar() {
    m_font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
}

CBaseMenuBar::~CBaseMenuBar() {
    RemoveMenuBorderHook();
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CBaseMenuBar::Create(CWnd* parent, UINT menuId) {
    if (!parent || !m_menu.LoadMenu(menuId))
        return FALSE;
    AfxRegisterWndClass("MainMenu");
    InstallMenuBorderHook();
    CRect r;
    parent->GetClientRect(&r);
    return CWnd::Create("MainMenu", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, r.Width(), kHeight), parent,
                        kChildId);
}

int CBaseMenuBar::OnCreate(LPCREATESTRUCT cs) {
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    skin::LoadSkinBitmap(m_sepBitmap, "MenuSep.bmp");
    CClientDC dc(this);
    CFont* old = dc.SelectObject(&m_font);
    int x = kMargin;
    m_items.clear();
    for (const CMenu::Item& item : m_menu.Items()) {
        const int w = dc.GetTextExtent(WithoutMarks(item.text)).cx + 10;
        m_items.push_back(Item{item.text, CRect(x, 0, x + w, kHeight)});
        x += w;
    }
    dc.SelectObject(old);
    return 0;
}

int CBaseMenuBar::ItemAt(CPoint p) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].rect.PtInRect(p))
            return (int)i;
    return -1;
}

int CBaseMenuBar::CursorItem() const {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(&p);
    return ItemAt(p);
}

int CBaseMenuBar::PointerItem() const {
    // Over the bar itself: not where another window covers it, nor while it is hidden.
    POINT p;
    GetCursorPos(&p);
    if (!IsWindowVisible() || CWnd::WindowFromPoint(p) != this)
        return -1;
    ScreenToClient(&p);
    return ItemAt(p);
}

void CBaseMenuBar::Repaint() {
    Invalidate(FALSE);
    UpdateWindow();
}

void CBaseMenuBar::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    const int w = std::max<int>(1, client.Width()), h = std::max<int>(1, client.Height());
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, w, h);
    CBitmap* oldBitmap = mem.SelectObject(&canvas);
    mem.FillSolidRect(0, 0, w, h, m_backColor);
    mem.FillSolidRect(0, 0, w, 1, RGB(255, 255, 255));
    mem.FillSolidRect(0, h - 1, w, 1, kBottomLine);
    if (CSize s = skin::BitmapSize(&m_sepBitmap); s.cx)
        skin::DrawBitmap(&mem, &m_sepBitmap, CRect(0, 0, s.cx, s.cy), CRect(CPoint(4, 2), s));
    mem.SetTextColor(kTextColour);
    mem.SetBkMode(TRANSPARENT);
    CFont* oldFont = mem.SelectObject(&m_font);
    // Lit only from what is so now: the item whose popup is on screen, else the one under the
    // pointer. What the mouse last did goes stale when a popup, a hidden bar or a covering window
    // took the pointer away without a leave.
    const int hot = m_popupShown ? -1 : PointerItem();
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        CRect r = item.rect;
        r.DeflateRect(0, 1);
        if (m_popupShown && int(i) == m_openIndex) {
            mem.FillSolidRect(r.left, r.top, 1, r.Height(), kFrameColour);
            mem.FillSolidRect(r.left, r.top, r.Width(), 1, kFrameColour);
            mem.FillSolidRect(r.right - 1, r.top, 1, r.Height(), kFrameColour);
            // The drop shadow right of the open item.
            static const int f[4] = {140, 170, 212, 240};
            static const int t[7] = {170, 205, 220, 240, 240, 250, 255};
            auto shade = [&mem, w, h](int x, int y, int factor) {
                if (x < 0 || y < 0 || x >= w || y >= h)
                    return;
                const COLORREF c = mem.GetPixel(x, y);
                mem.SetPixel(x, y,
                             RGB(GetRValue(c) * factor / 255, GetGValue(c) * factor / 255,
                                 GetBValue(c) * factor / 255));
            };
            for (int j = 0; j < 4; ++j)
                for (int y = 7; y <= r.bottom; ++y)
                    shade(r.right + j, y, f[j]);
            for (int j = 0; j < 4; ++j)
                for (int k = 0; k < 4; ++k)
                    shade(r.right + j, r.top + 5 - k, t[j + k]);
        } else if (int(i) == hot) {
            CBrush frame(kFrameColour);
            mem.FrameRect(&r, &frame);
        }
        CRect tr = item.rect;
        tr.top += 4;
        mem.DrawText(item.text, &tr, DT_CENTER | DT_SINGLELINE | DT_TOP);
    }
    mem.SelectObject(oldFont);
    paint.BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldBitmap);
}

void CBaseMenuBar::OpenPopup(int index) {
    if (index < 0 || index >= (int)m_items.size())
        return;
    CMenu* sub = m_menu.GetSubMenu(index);
    if (!sub)
        return;
    CPoint at(m_items[(size_t)index].rect.left, m_items[(size_t)index].rect.bottom - 1);
    ClientToScreen(&at);
    m_openIndex = index;
    m_popupShown = TRUE;
    Repaint();
    const HWND self = m_hWnd;
    sub->TrackPopupMenu(TPM_LEFTBUTTON, at.x, at.y, this);
    if (::IsWindow(self) && m_popupShown) {
        m_popupShown = FALSE;
        Repaint();
    }
}

void CBaseMenuBar::OnMouseMove(UINT flags, CPoint point) {
    const int at = ItemAt(point);
    // A move posted while a popup runs: the popup's own wait sees the pointer go to another title.
    if (m_popupShown)
        return;
    if (m_popupOpen) {
        m_openIndex = at;
        if (at >= 0) {
            OpenPopup(at);
            return;
        }
        // The popup closed and the pointer is off the titles: closed for good, or the next click
        // on a title would only end an open state nothing shows.
        m_popupOpen = FALSE;
        Repaint();
    }
    if (!m_trackingMouse) {
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_trackingMouse = TrackMouseEvent(&tme);
    }
    if (at < 0) {
        if (m_hot) {
            m_hot = FALSE;
            Repaint();
        }
    } else if (at != m_openIndex) {
        m_hot = TRUE;
        Repaint();
    }
    CWnd::OnMouseMove(flags, point);
}

void CBaseMenuBar::OnMouseLeave() {
    m_hot = FALSE;
    m_trackingMouse = FALSE;
    Repaint();
    CWnd::OnMouseLeave();
}

void CBaseMenuBar::OnLButtonDown(UINT flags, CPoint point) {
    m_openIndex = ItemAt(point);
    if (m_openIndex < 0)
        return;
    // While no popup is on screen the press opens one, whatever open state a popup closed elsewhere
    // left behind.
    m_popupOpen = m_popupShown ? !m_popupOpen : TRUE;
    if (m_popupOpen) {
        OpenPopup(m_openIndex);
    } else {
        SendMessage(WM_CANCELMODE);
        m_openIndex = -1;
    }
    CWnd::OnLButtonDown(flags, point);
}

void CBaseMenuBar::OnLButtonDblClk(UINT flags, CPoint point) {
    // The bar's class takes no double clicks: the second press of one is a press.
    OnLButtonDown(flags, point);
}

void CBaseMenuBar::OnRButtonDown(UINT flags, CPoint point) {
    m_popupOpen = FALSE;
    m_openIndex = -1;
    CWnd::OnRButtonDown(flags, point);
}

void CBaseMenuBar::OnRButtonUp(UINT flags, CPoint point) {
    m_popupOpen = FALSE;
    m_openIndex = -1;
    CWnd::OnRButtonUp(flags, point);
}

void CBaseMenuBar::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    CWnd::OnInitMenuPopup(popup, index, sysMenu);
    if (auto* status =
            dynamic_cast<CStatusBar*>(MainFrame() ? MainFrame()->GetDlgItem(AFX_IDW_STATUS_BAR) : nullptr))
        if (status->GetCount() > 0)
            m_savedStatusText = status->GetPaneText(0);
    if (!sysMenu && popup)
        m_menu.MakeOwnerDraw(popup);
}

void CBaseMenuBar::OnMenuSelect(UINT itemId, UINT flags, HMENU menu) {
    const char* prompt =
        (m_prompts && itemId && itemId != 0xFFFF && !(flags & MF_POPUP)) ? m_prompts(itemId) : nullptr;
    if (prompt) {
        CString text = prompt;
        const int brk = text.Find('\n');
        if (brk >= 0)
            text = text.Left(brk);
        if (auto* frame = dynamic_cast<CFrameWnd*>(MainFrame()))
            frame->SetMessageText(text);
        return;
    }
    CWnd::OnMenuSelect(itemId, flags, menu);
}

void CBaseMenuBar::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    if (id == 0 && mis && mis->CtlType == ODT_MENU)
        m_menu.MeasureItem(mis);
    CWnd::OnMeasureItem(id, mis);
}

void CBaseMenuBar::OnDrawItem(int id, LPDRAWITEMSTRUCT dis) {
    if (id == 0 && dis && dis->CtlType == ODT_MENU)
        m_menu.DrawItem(dis);
    CWnd::OnDrawItem(id, dis);
}

BOOL CBaseMenuBar::OnCommand(WPARAM wParam, LPARAM) {
    if (CWnd* frame = MainFrame())
        frame->SendMessage(WM_COMMAND, wParam, 0);
    return TRUE;
}

LRESULT CBaseMenuBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ENTERIDLE:
        // While a popup runs: the cursor over another item closes it, the next move opens that one.
        if (wParam == MSGF_MENU) {
            const int at = CursorItem();
            if (at >= 0 && at != m_openIndex)
                SendMessage(WM_CANCELMODE);
        }
        return 0;
    case WM_CANCELMODE:
        EndMenu();
        return 0;
    case WM_UNINITMENUPOPUP: {
        if (auto* frame = dynamic_cast<CFrameWnd*>(MainFrame()))
            frame->SetMessageText(m_savedStatusText);
        // The open look stays while the cursor went on to another item, for the next move to open
        // that one. Over its own item the popup is closed for good, whether a key, a command or a
        // press on the item closed it: the press that closes a popup is not passed on to the bar,
        // so nothing else would clear the look, and the next click would not open the popup.
        m_popupShown = FALSE;
        const int at = CursorItem();
        // The pointer left the bar while the popup held it: no leave comes for the hot look.
        m_hot = PointerItem() >= 0;
        m_trackingMouse = FALSE;
        if (at >= 0 && at != m_openIndex) {
            Repaint();
            return 0;
        }
        m_popupOpen = FALSE;
        m_openIndex = -1;
        Repaint();
        return 0;
    }
    case WM_SHOWWINDOW:
        if (!wParam) {
            // Hidden, the bar hears no leave; shown again it is lit by the pointer alone.
            m_hot = FALSE;
            m_trackingMouse = FALSE;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
