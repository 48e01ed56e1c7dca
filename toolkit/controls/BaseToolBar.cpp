/*
 * Runs a tool bar that takes out the buttons it has no room for and offers them in a pop-up menu.
 * A size change leads to Relayout, which moves buttons between the control and m_hiddenButtons and
 * sets the overflow and logo rectangles that the mouse handlers test. OnPaint draws the frame, the
 * buttons and the overflow picture from that state, and OpenOverflowMenu builds the menu from the
 * hidden list. The rebar code at the end stacks a menu band and a tool band, and resizing the tool
 * band's window starts the layout again.
 */
#include "toolkit/controls/BaseToolBar.h"
#include "platform/Dc.h"
#include "platform/Input.h"
#include "platform/Shell.h"
#include "platform/WinThread.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

namespace {
const char kNoMenuText[] = "没有设置菜单文本";
constexpr COLORREF kTopLines[4] = {RGB(143, 171, 211), RGB(255, 255, 255), RGB(247, 248, 253),
                                   RGB(241, 244, 249)};
// Listed from top to bottom: OnPaint puts entry 0 four rows above the lower edge and entry 3 on
// the last row.
constexpr COLORREF kBottomLines[4] = {RGB(219, 227, 240), RGB(228, 232, 244), RGB(255, 255, 255),
                                      RGB(108, 136, 186)};

// The bar's own tool-bar messages (the bar is its control).
struct Buttons {
    HWND h;
    int Count() const { return (int)::SendMessage(h, TB_BUTTONCOUNT, 0, 0); }
    BOOL Get(int i, TBBUTTON* b) const { return (BOOL)::SendMessage(h, TB_GETBUTTON, (WPARAM)i, (LPARAM)b); }
    void Delete(int i) const { ::SendMessage(h, TB_DELETEBUTTON, (WPARAM)i, 0); }
    void Insert(int i, const TBBUTTON* b) const { ::SendMessage(h, TB_INSERTBUTTON, (WPARAM)i, (LPARAM)b); }
    int HitTest(POINT* p) const { return (int)::SendMessage(h, TB_HITTEST, 0, (LPARAM)p); }
    void ItemRect(int i, RECT* r) const { ::SendMessage(h, TB_GETITEMRECT, (WPARAM)i, (LPARAM)r); }
    int ButtonWidth() const { return LOWORD(::SendMessage(h, TB_GETBUTTONSIZE, 0, 0)); }
    SIZE MaxSize() const {
        SIZE s{0, 0};
        ::SendMessage(h, TB_GETMAXSIZE, 0, (LPARAM)&s);
        return s;
    }
};

bool IsWebAddress(const CString& url) {
    CString lower = url;
    lower.MakeLower();
    return lower.Find("http://") == 0 || lower.Find("https://") == 0;
}
} // namespace

CBaseToolBar::CBaseToolBar() {}

CBaseToolBar::~CBaseToolBar() {
    // Destroyed here, while the message handlers of this class and its members still exist.
    if (GetSafeHwnd())
        DestroyWindow();
}

BOOL CBaseToolBar::CreateToolBar(CWnd* parent, UINT resourceId) {
    // Tool tips, fly-by prompts, dynamic sizing (bar style 0x50401234).
    if (!CreateEx(parent, TBSTYLE_FLAT,
                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                  CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR))
        return FALSE;
    if (!LoadToolBar(resourceId))
        return FALSE;
    // The sizes are set after LoadToolBar because loading the resource brings in sizes of its own.
    // The indent set below keeps the first kLeft pixels free for the left cap.
    SetSizes(CSize(kButtonWidth, kButtonHeight), CSize(77, 24));
    SetHeight(kHeight);
    ::SendMessage(m_hWnd, TB_SETINDENT, kLeft, 0);
    // Buttons are taken out by the sizes the bar is given from now on, not by its first size.
    return TRUE;
}

int CBaseToolBar::OnCreate(LPCREATESTRUCT cs) {
    // -1 makes the window creation fail, so no pictures are loaded for it.
    if (CToolBar::OnCreate(cs) == -1)
        return -1;
    LoadPictures();
    return 0;
}

void CBaseToolBar::LoadPictures() {
    // The cursor id is read at creation; a later change of m_logoCursorId has no effect on this
    // window.
    m_logoCursor = ::LoadCursor(AfxGetInstanceHandle(), MAKEINTRESOURCE(m_logoCursorId));
    skin::LoadSkinBitmap(m_leftBitmap, "ToolLeft.bmp");
    skin::LoadSkinBitmap(m_backBitmap, "ToolBack.bmp");
    skin::LoadSkinBitmap(m_sepBitmap, "ToolSep.bmp");
    skin::LoadSkinBitmap(m_popBitmap, "ToolPop.bmp");
}

void CBaseToolBar::SetButtonMenuText(UINT id, const char* text, int image) {
    // A second call for the same id replaces the first. The texts are looked up when the overflow
    // menu opens, so they may be set at any time before that.
    m_menuTexts[id] = MenuText{image, text ? text : ""};
}

void CBaseToolBar::SetLogoBitmap(const char* file, int width) {
    m_logoBitmap.DeleteObject();
    // The width stays 0 unless the new file loads, so a null or unreadable file removes the logo
    // and gives its room back to the buttons.
    m_logoWidth = 0;
    if (file && m_logoBitmap.LoadBitmapFile(file))
        m_logoWidth = width;
    if (GetSafeHwnd()) {
        Relayout();
        Invalidate(FALSE);
    }
}

int CBaseToolBar::ButtonAreaRight() const {
    CRect r;
    GetClientRect(&r);
    // Room for the overflow button is kept even when nothing is hidden, so its appearance does not
    // shift the buttons. A bar 800 wide with a 100-wide logo leaves 700 less kOverflowWidth.
    return r.right - (m_logoWidth > 0 ? m_logoWidth + kOverflowWidth : kOverflowWidth);
}

int CBaseToolBar::OverflowPictureX() const {
    // The strip holds four pictures 15 pixels apart: normal, hot, pressed and, at 45, the one for
    // an empty overflow list.
    if (m_hiddenButtons.empty())
        return 45;
    return m_overflowPressed ? 30 : m_overflowHot ? 15 : 0;
}

void CBaseToolBar::OnSize(UINT type, int cx, int cy) {
    CToolBar::OnSize(type, cx, cy);
    Relayout();
}

// Buttons the bar is too narrow for go to the overflow list, from the right end; they come back
// in index order once there is room with some slack, so the bar does not flicker at the edge.
void CBaseToolBar::Relayout() {
    // The flag keeps a size message that arrives while buttons are being removed or inserted from
    // starting a second pass over the same list.
    if (!GetSafeHwnd() || m_relayout)
        return;
    m_relayout = true;
    CRect client;
    GetClientRect(&client);
    const int right = ButtonAreaRight();
    m_overflowRect = CRect(right, 0, right + kOverflowWidth, client.bottom);
    m_logoRect = CRect(right + kOverflowWidth, 0, right + kOverflowWidth + m_logoWidth, client.bottom);
    const Buttons bar{m_hWnd};
    const int clientWidth = right - kLeft;
    // The control's full width includes the indent, so kLeft comes off to compare it with
    // clientWidth, which starts at kLeft as well.
    auto maxWidth = [&bar] { return std::max<int>(0, bar.MaxSize().cx - kLeft); };
    if (maxWidth() > clientWidth) {
        // Finds the item at the right limit. A result of 0 or more is a button; a negative one
        // stands for item -r - 1, so -4 means item 3. Beyond the last item -r exceeds the count
        // and nothing is hidden.
        POINT p{right, 0};
        const int r = bar.HitTest(&p);
        const int count = bar.Count();
        int first = -1;
        if (r >= 0)
            first = r;
        else if (-r <= count)
            first = -r - 1;
        if (first >= 0) {
            auto hide = [&](int i) {
                TBBUTTON b{};
                bar.Get(i, &b);
                // Items are removed from the highest index down and pushed to the front, so the
                // list stays in rising order and each index is the item's place in the full row.
                // Id 0 marks a separator. Hiding from 5 in a row of 8 leaves 5, 6, 7 in the list.
                m_hiddenButtons.push_front(
                    HiddenButton{i, (b.fsStyle & TBSTYLE_SEP) ? 0u : (UINT)b.idCommand, b.fsState});
                bar.Delete(i);
            };
            for (int i = bar.Count() - 1; i >= first; --i)
                hide(i);
            if (first > 0) {
                TBBUTTON b{};
                // A separator just before the cut goes too, so the row does not end in one.
                if (bar.Get(first - 1, &b) && (b.fsStyle & TBSTYLE_SEP))
                    hide(first - 1);
            }
        }
    }
    const int buttonWidth = bar.ButtonWidth();
    // The first button needs 20 spare pixels to come back, the following ones 10. With buttons 80
    // wide and 300 in use, the first returns at 400 (300 + 80 + 20); with 380 then in use, the
    // next needs 470.
    if (!m_hiddenButtons.empty() && clientWidth >= buttonWidth + maxWidth() + 20) {
        do {
            // The front entry has the lowest index, and everything before it is already in the
            // control, so its saved index is valid again.
            const HiddenButton h = m_hiddenButtons.front();
            m_hiddenButtons.pop_front();
            TBBUTTON b{};
            b.idCommand = (int)h.id;
            b.fsState = (BYTE)h.state;
            b.fsStyle = h.id ? TBSTYLE_BUTTON : TBSTYLE_SEP;
            bar.Insert(h.index, &b);
        } while (!m_hiddenButtons.empty() && clientWidth >= buttonWidth + maxWidth() + 10);
    }
    m_relayout = false;
    Invalidate(FALSE);
}

void CBaseToolBar::OnPaint() {
    CPaintDC paint(this);
    CRect client;
    GetClientRect(&client);
    const int w = std::max<int>(1, client.Width()), h = std::max<int>(1, client.Height());
    CDC mem;
    mem.CreateCompatibleDC(&paint);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(&paint, w, h);
    CBitmap* old = mem.SelectObject(&canvas);

    // The frame: left cap, edge lines, logo and overflow button.
    mem.FillSolidRect(0, 0, w, h, RGB(241, 244, 249));
    if (CSize s = skin::BitmapSize(&m_leftBitmap); s.cx)
        skin::DrawBitmap(&mem, &m_leftBitmap, CRect(0, 0, s.cx, s.cy), CRect(0, 0, 10, kHeight));
    for (int i = 0; i < 4; ++i) {
        mem.FillSolidRect(0, i, w, 1, kTopLines[i]);
        mem.FillSolidRect(0, h - 4 + i, w, 1, kBottomLines[i]);
    }
    if (m_logoWidth > 0) {
        const CSize s = skin::BitmapSize(&m_logoBitmap);
        skin::DrawBitmap(&mem, &m_logoBitmap,
                         CRect(0, 0, std::min<int>(s.cx, m_logoWidth), std::min<int>(s.cy, kHeight)),
                         CRect(w - m_logoWidth, 0, w - m_logoWidth + std::min<int>(s.cx, m_logoWidth),
                               std::min<int>(s.cy, kHeight)));
    }
    // Same place as m_overflowRect, so the picture and the area that reacts to the mouse agree.
    const int popX = w - m_logoWidth - kOverflowWidth;
    if (skin::BitmapSize(&m_popBitmap).cx >= 60)
        skin::DrawBitmap(&mem, &m_popBitmap,
                         CRect(OverflowPictureX(), 0, OverflowPictureX() + kOverflowWidth, kHeight),
                         CRect(popX, 0, popX + kOverflowWidth, kHeight));

    // The button area.
    const int right = ButtonAreaRight();
    if (CSize s = skin::BitmapSize(&m_backBitmap); s.cx && right > kLeft)
        skin::DrawBitmap(&mem, &m_backBitmap, CRect(0, 0, 1, std::min<int>(s.cy, kButtonHeight)),
                         CRect(kLeft, kTop, right, kTop + std::min<int>(s.cy, kButtonHeight)));
    // The clip holds for the rest of the drawing into mem and keeps a cut-off button out of the
    // overflow and logo area. The frame must therefore be drawn before it.
    mem.IntersectClipRect(kLeft, kTop, std::max<int>(kLeft, right), kTop + kButtonHeight);
    const Buttons bar{m_hWnd};
    const CSize sep = skin::BitmapSize(&m_sepBitmap);
    // The image number is the button's rank among the non-separators, not its iBitmap: button,
    // separator, button use images 0 and 1. This works because buttons are hidden from the right
    // end only, and it lets Relayout put them back with iBitmap at 0.
    int image = 0;
    for (int i = 0; i < bar.Count(); ++i) {
        TBBUTTON b{};
        bar.Get(i, &b);
        CRect r;
        bar.ItemRect(i, &r);
        // The control's rectangles do not include the kTop offset at which the buttons are drawn.
        r.OffsetRect(0, kTop);
        if (b.fsStyle & TBSTYLE_SEP) {
            if (sep.cx)
                skin::DrawBitmap(&mem, &m_sepBitmap, CRect(0, 0, sep.cx, sep.cy),
                                 CRect(CPoint(r.left + 3, kTop + 2), sep));
            continue;
        }
        const bool enabled = b.fsState & TBSTATE_ENABLED;
        // Pressed wins over hot, and a disabled button looks the same with or without the mouse
        // over it.
        CImageList* list = (b.fsState & TBSTATE_PRESSED) ? m_pressed
                           : i == m_hotIndex             ? (enabled ? m_hot : m_disabled)
                                                         : (enabled ? m_normal : m_disabled);
        if (list)
            list->Draw(&mem, image, r.TopLeft(), ILD_TRANSPARENT);
        ++image;
    }
    paint.BitBlt(0, 0, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

void CBaseToolBar::OnMouseMove(UINT flags, CPoint point) {
    // A TME_LEAVE request ends once the leave message has come, so it is made anew on the first
    // move after each leave.
    if (!m_trackingMouse) {
        TRACKMOUSEEVENT tme{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        m_trackingMouse = TrackMouseEvent(&tme);
    }
    POINT p = ToBar(point);
    const int at = Buttons{m_hWnd}.HitTest(&p);
    // Over a gap or separator the last hot button stays hot until another is reached or the mouse
    // leaves.
    if (at >= 0 && at != m_hotIndex)
        m_hotIndex = at;
    // The hot state is frozen while the menu is open. The overflow and logo rectangles are tested
    // with the plain client point, the buttons with the converted one.
    if (!m_overflowPressed)
        m_overflowHot = m_overflowRect.PtInRect(point);
    Invalidate(FALSE);
    CToolBar::OnMouseMove(flags, CPoint(p));
}

void CBaseToolBar::OnMouseLeave() {
    m_overflowHot = FALSE;
    m_trackingMouse = FALSE;
    m_hotIndex = -1;
    Invalidate(FALSE);
    CToolBar::OnMouseLeave();
}

BOOL CBaseToolBar::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(&p);
    if (m_logoCursor && m_logoRect.PtInRect(p)) {
        ::SetCursor(m_logoCursor);
        // TRUE ends the handling, so the base does not put its own cursor back.
        return TRUE;
    }
    return CToolBar::OnSetCursor(wnd, hitTest, message);
}

void CBaseToolBar::OnLButtonDown(UINT flags, CPoint point) {
    CToolBar::OnLButtonDown(flags, ToBar(point));
    if (m_logoRect.PtInRect(point)) {
        // Only a web address from the settings, through the desktop's handler; never a shell.
        if (IsWebAddress(m_logoUrl))
            ShellExecute(m_hWnd, "open", m_logoUrl, nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
    if (!m_hiddenButtons.empty() && m_overflowRect.PtInRect(point))
        OpenOverflowMenu();
}

void CBaseToolBar::OpenOverflowMenu() {
    m_overflowPressed = TRUE;
    Invalidate(FALSE);
    // The menu is a member that survives from the last opening, so it is emptied before being
    // filled from the current list.
    m_overflowMenu.DestroyMenu();
    m_overflowMenu.CreatePopupMenu();
    for (const HiddenButton& h : m_hiddenButtons) {
        // Hidden separators have id 0 and get no entry.
        if (!h.id)
            continue;
        auto it = m_menuTexts.find(h.id);
        // An entry is greyed by the state its button had when it was taken out of the bar.
        const UINT gray = (h.state & TBSTATE_ENABLED) ? 0 : MF_GRAYED;
        m_overflowMenu.AppendMenu(MF_STRING | gray, h.id,
                                  it == m_menuTexts.end() ? kNoMenuText : (const char*)it->second.text);
        if (it != m_menuTexts.end() && it->second.image >= 0)
            m_overflowMenu.SetCommandImage(h.id, it->second.image);
    }
    CPoint at(m_overflowRect.right, m_overflowRect.bottom);
    ClientToScreen(&at);
    // Without TPM_RETURNCMD the choice arrives as WM_COMMAND with the button's own id. The pressed
    // picture is cleared in WindowProc, not here.
    m_overflowMenu.TrackPopupMenu(TPM_LEFTBUTTON, at.x, at.y, this);
}

void CBaseToolBar::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) {
    CToolBar::OnInitMenuPopup(popup, index, sysMenu);
    // The window's system menu is left in its standard look.
    if (!sysMenu && popup)
        m_overflowMenu.MakeOwnerDraw(popup);
}

LRESULT CBaseToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Sent when a pop-up menu closes, whether or not something was chosen, so the overflow button
    // is released in both cases.
    if (message == WM_UNINITMENUPOPUP) {
        m_overflowPressed = FALSE;
        Invalidate(FALSE);
        return 0;
    }
    return CToolBar::WindowProc(message, wParam, lParam);
}

CSize CBaseReBar::CalcFixedLayout(BOOL, BOOL) {
    bool toolShown = false;
    // Band 0 is the menu and band 1 the tool bar, whose height counts only while it is shown. The
    // style bit is tested rather than IsWindowVisible, which would answer no while the frame
    // itself is still hidden.
    if (m_bands.size() > 1)
        if (CWnd* child = CWnd::FromHandle(m_bands[1].info.hwndChild))
            toolShown = child->GetStyle() & WS_VISIBLE;
    return CSize(65535, toolShown ? kMenuHeight + kToolHeight : kMenuHeight);
}

void CBaseReBar::OnSize(UINT type, int cx, int cy) {
    CControlBar::OnSize(type, cx, cy);
    const int heights[2] = {kMenuHeight, kToolHeight};
    int y = 0;
    for (size_t i = 0; i < m_bands.size() && i < 2; ++i) {
        m_bands[i].info.cyMinChild = (UINT)heights[i];
        CWnd* child = CWnd::FromHandle(m_bands[i].info.hwndChild);
        if (!child)
            continue;
        // A hidden child takes no height, so the next band moves up into its place. MoveWindow
        // sends the child a size message when its size changes, which is how the tool bar gets its
        // new width.
        if (child->GetStyle() & WS_VISIBLE) {
            child->MoveWindow(0, y, cx, heights[i]);
            y += heights[i];
        }
    }
}
