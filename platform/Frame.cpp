/*
 * Puts frame windows, views, documents and control bars on Qt widgets while keeping the Windows
 * message model. A frame's layout asks its visible child bars for their size, gives them an edge
 * each and leaves the rest to the view, whereas commands run the other way, from a bar to its
 * owner and from a frame to its active view first. Status bar text lives in the widget and is
 * reached by SB_ messages, while pane ids, styles and widths live in the bar object. Views and
 * documents point at each other without ownership, so whichever dies first unlinks itself from the
 * other. Frames and views delete themselves when their window is gone and so must come from new.
 */
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstring>
#include <utility>
#include "platform/Accel.h"
#include "platform/CommonDialogs.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Frame.h"
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/WinThread.h"
#include "platform/WndImpl.h"

// ---- Control bars ----

CSize CControlBar::CalcFixedLayout(BOOL, BOOL horz) {
    // The window's present size gives the bar's thickness. 32767 stands for "as long as the edge":
    // CFrameWnd::RecalcLayout reads just the thickness and takes the length from the space left.
    CRect r;
    GetWindowRect(&r);
    return horz ? CSize(32767, r.Height()) : CSize(r.Width(), 32767);
}

// The requested length is ignored; two mode bits become the stretch and horz arguments, so a bar
// that overrides CalcFixedLayout gets matching dynamic sizes.
CSize CControlBar::CalcDynamicLayout(int, DWORD mode) { return CalcFixedLayout(mode & LM_STRETCH, mode & LM_HORZ); }

// A remembered mini frame is not enough: the bar must still be its child. A bar that was given
// another parent since counts as docked even while m_floatFrame holds the old handle.
BOOL CControlBar::IsFloating() const {
    const CWnd* parent = m_floatFrame ? GetParent() : nullptr;
    return parent && parent->m_hWnd == m_floatFrame;
}

BOOL CControlBar::DestroyWindow() {
    // A floating bar is ended through the mini frame that holds it. The handle is cleared before
    // the call, so if destruction comes back into this method IsFloating is already false and the
    // bar's own window is destroyed the ordinary way.
    if (IsFloating())
        return ::DestroyWindow(std::exchange(m_floatFrame, nullptr));
    m_floatFrame = nullptr;
    return CWnd::DestroyWindow();
}

// With a separate owner the command counts as handled whatever the owner answers. The test against
// this keeps a bar that owns itself from sending the message to itself without end.
BOOL CControlBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWnd* owner = GetOwner();
    if (owner && owner != this)
        return (BOOL)(owner->SendMessage(WM_COMMAND, wParam, lParam), TRUE);
    return CWnd::OnCommand(wParam, lParam);
}

// Unlike OnCommand, the owner's answer matters here and is handed back through result, since the
// control that sent the notification may act on it.
BOOL CControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* owner = GetOwner();
    if (owner && owner != this) {
        *result = owner->SendMessage(WM_NOTIFY, wParam, lParam);
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

// ---- Status bar ----

namespace {
// The grip is there while the frame the bar sizes is not maximised.
bool GripShows(const CWnd* bar) {
    // Without the SBARS_SIZEGRIP style no parent is looked up and the answer is false. Painting
    // and hit testing both ask here, so the grip is drawn exactly when it can be grabbed.
    CWnd* frame = (bar->GetStyle() & SBARS_SIZEGRIP) ? bar->GetParent() : nullptr;
    return frame && !frame->IsZoomed();
}

// The control behind a status bar. edges holds the right edge of each part in client pixels, with
// a negative value meaning the widget's right border. texts runs parallel to edges and must keep
// the same length, because painting indexes both with one counter. A new bar has one empty part
// over its full width.
class StatusWidget : public QWidget {
public:
    StatusWidget(HWND h, QWidget* parent) : QWidget(parent), m_hwnd(h) {}
    HWND m_hwnd;
    std::vector<int> edges{-1};
    std::vector<QString> texts{QString()};
    int minHeight = 0;
    // The index must be valid. With edges {200, 300, -1} and a width of 500, part 1 spans 200 to
    // 300 and part 2 spans 300 to 500. At a width of 250 part 2 would end before it starts, so its
    // width is held at 0.
    QRect PartRect(int i) const {
        int left = i == 0 ? 0 : edges[(size_t)i - 1];
        int right = edges[(size_t)i] < 0 ? width() : edges[(size_t)i];
        return QRect(left, 0, std::max(0, right - left), height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        CWnd* self = CWnd::FromHandle(m_hwnd);
        if (!self)
            return;
        CClientDC dc(self);
        CRect all(0, 0, width(), height());
        dc.FillSolidRect(&all, GetSysColor(COLOR_3DFACE));
        if (CFont* f = self->GetFont())
            dc.SelectObject(f);
        dc.SetBkMode(TRANSPARENT);
        for (size_t i = 0; i < edges.size(); ++i) {
            QRect q = PartRect((int)i).adjusted(1, 2, -1, -1);
            // QRect::right() is the last pixel inside, while CRect wants the first one outside,
            // hence left plus width. A part 200 wide starting at 0 shrinks to a left of 1 and a
            // width of 198, giving 1 to 199 here.
            CRect r(q.left(), q.top(), q.left() + q.width(), q.top() + q.height());
            dc.Draw3dRect(&r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
            r.DeflateRect(3, 1);
            // DrawText takes GBK bytes and their count, so the length comes from the converted
            // string and not from the QString. DT_NOPREFIX keeps an ampersand in the text visible.
            std::string t = QStringToGbk(texts[i]);
            dc.DrawText(t.c_str(), (int)t.size(), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
        if (GripShows(self)) {
            // Three ridges across the lower right corner.
            CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
            CPen light(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
            // Each ridge is a shadow line with a light one a pixel nearer the corner. In a bar of
            // 100 by 20 with k = 4, the shadow runs from (96,19) towards (100,15) and the light
            // line from (97,19) towards (100,16).
            for (int k = 4; k <= 12; k += 4)
                for (int line = 0; line < 2; ++line) {
                    CPen* old = dc.SelectObject(line ? &light : &shadow);
                    dc.MoveTo(width() - k + line, height() - 1);
                    dc.LineTo(width(), height() - k - 1 + line);
                    // The pens are declared after dc and so are destroyed before it; putting the
                    // old pen back leaves neither selected when that happens.
                    dc.SelectObject(old);
                }
        }
    }
};

// Answers the status bar messages for a StatusWidget. True means the message is finished and
// result holds the answer; false leaves it to the default handling, as for a window with some
// other widget.
bool StatusProc(CWnd* wnd, UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    auto* s = dynamic_cast<StatusWidget*>(wnd->GetWidget());
    if (!s)
        return false;
    // The low byte of wParam is the part index for the text and rectangle messages. Higher bits,
    // where Windows puts drawing styles, are dropped. SB_SETPARTS and SB_GETPARTS read wParam
    // whole, as a count.
    int part = (int)(wp & 0xFF);
    switch (message) {
    case SB_SETPARTS: {
        // At least one part remains, so edges is never empty. lParam must point to as many ints as
        // the clamped count.
        int n = std::clamp((int)wp, 1, 256);
        s->edges.assign((const int*)lp, (const int*)lp + n);
        // Parts that survive keep their text, and added ones start empty.
        s->texts.resize((size_t)n);
        s->update();
        result = TRUE;
        return true;
    }
    case SB_GETPARTS: {
        // Copies no more edges than the caller has room for, yet answers with the full number of
        // parts. A null lParam therefore just asks for the count.
        int n = std::min((int)wp, (int)s->edges.size());
        for (int i = 0; lp && i < n; ++i)
            ((int*)lp)[i] = s->edges[(size_t)i];
        result = (LRESULT)s->edges.size();
        return true;
    }
    case SB_SETTEXT:
        if (part >= (int)s->texts.size()) {
            result = FALSE;
            return true;
        }
        // A null text clears the part.
        s->texts[(size_t)part] = GbkToQString(lp ? (const char*)lp : "");
        s->update();
        result = TRUE;
        return true;
    case SB_GETTEXT:
    case SB_GETTEXTLENGTH: {
        // The length is in GBK bytes, so a Chinese character counts as two. SB_GETTEXT carries no
        // buffer size and also writes the terminator: the caller must first ask for the length and
        // provide one byte more, as StatusText does. A part that does not exist reads as empty.
        std::string t = part < (int)s->texts.size() ? QStringToGbk(s->texts[(size_t)part]) : std::string();
        if (message == SB_GETTEXT && lp)
            memcpy((char*)lp, t.c_str(), t.size() + 1);
        result = (LRESULT)t.size();
        return true;
    }
    case SB_GETRECT: {
        if (part >= (int)s->edges.size()) {
            result = FALSE;
            return true;
        }
        QRect q = s->PartRect(part);
        *(RECT*)lp = RECT{q.left(), q.top(), q.left() + q.width(), q.top() + q.height()};
        result = TRUE;
        return true;
    }
    case SB_SETMINHEIGHT: s->minHeight = (int)wp; result = 0; return true;
    case WM_NCHITTEST: {
        // Screen coordinates come packed as two 16-bit halves. Going through short keeps the sign,
        // which matters on a monitor left of or above the primary one.
        CPoint p((short)LOWORD(lp), (short)HIWORD(lp));
        wnd->ScreenToClient(&p);
        // The grip zone is the full height of the bar and as wide as a vertical scroll bar. If
        // that is 17 and the bar is 500 wide, x from 483 on answers HTBOTTOMRIGHT, the code the
        // button-down case below waits for.
        if (!GripShows(wnd) || !s->rect().contains(p.x, p.y) ||
            p.x < s->width() - GetSystemMetrics(SM_CXVSCROLL))
            return false;
        result = HTBOTTOMRIGHT;
        return true;
    }
    case WM_NCLBUTTONDOWN:
        // The grip sizes the frame, not the bar.
        if (wp != HTBOTTOMRIGHT || !wnd->GetParent())
            return false;
        ::SendMessage(wnd->GetParent()->m_hWnd, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, lp);
        result = 0;
        return true;
    // paintEvent fills the whole background itself, so erasing is reported as done.
    case WM_ERASEBKGND: result = 1; return true;
    default: return false;
    }
}
} // namespace

// Setting classProc is what routes the window's messages to StatusProc. The widget keeps the
// handle and not a CWnd pointer, so painting looks the window up again and does nothing once it is
// gone.
QWidget* CreateStatusBarWidget(CWnd::Impl* impl, DWORD, QWidget* parent) {
    impl->classProc = StatusProc;
    return new StatusWidget(impl->hwnd, parent);
}

BOOL CStatusBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_statusbar32", nullptr, style, rect, parent, id);
}

namespace {
CString StatusText(HWND bar, int part) {
    int n = (int)::SendMessage(bar, SB_GETTEXTLENGTH, (WPARAM)part, 0);
    // One extra byte for the terminator that SB_GETTEXT writes. For a part that does not exist the
    // length is 0 and the result is an empty string.
    std::string buf((size_t)n + 1, '\0');
    ::SendMessage(bar, SB_GETTEXT, (WPARAM)part, (LPARAM)buf.data());
    return CString(buf.c_str());
}
} // namespace

CString CStatusBarCtrl::GetText(int part) const { return StatusText(m_hWnd, part); }

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) { return CreateEx(parent, 0, style, id); }

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD ctrlStyle, DWORD style, UINT id) {
    // The alignment bits are kept here for the frame's layout and masked out of the window style
    // below, where they do not belong.
    m_dwStyle = style & CBRS_ALIGN_ANY;
    // The style merely makes a grip possible, and only under a parent that can be resized;
    // GripShows still hides it while that parent is maximised.
    if (parent && (parent->GetStyle() & WS_THICKFRAME))
        ctrlStyle |= SBARS_SIZEGRIP;
    if (!CWnd::Create("msctls_statusbar32", nullptr, (style & ~CBRS_ALIGN_ANY) | WS_CHILD | ctrlStyle,
                      CRect(0, 0, 100, 20), parent, id))
        return FALSE;
    // The owner receives the commands and notifications that CControlBar passes on.
    SetOwner(parent);
    return TRUE;
}

// The first pane stretches and the others start 100 pixels wide until SetPaneInfo changes them.
// Without an id array all panes are separators. A count of 0 empties the list, but UpdateParts
// then returns early and the control keeps the parts it had.
BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    m_panes.clear();
    for (int i = 0; i < count; ++i)
        m_panes.push_back({ids ? ids[i] : ID_SEPARATOR, i == 0 ? SBPS_STRETCH : SBPS_NORMAL, i == 0 ? 0 : 100});
    UpdateParts();
    return TRUE;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
    if (index < 0 || index >= (int)m_panes.size())
        return;
    m_panes[(size_t)index] = {id, style, width};
    UpdateParts();
}

// For an index out of range the three outputs stay untouched, so a caller that may pass one has to
// set them beforehand.
void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
    if (index < 0 || index >= (int)m_panes.size())
        return;
    id = m_panes[(size_t)index].id, style = m_panes[(size_t)index].style, width = m_panes[(size_t)index].width;
}

UINT CStatusBar::GetPaneStyle(int index) const { return index >= 0 && index < (int)m_panes.size() ? m_panes[(size_t)index].style : 0; }

void CStatusBar::SetPaneStyle(int index, UINT style) {
    if (index >= 0 && index < (int)m_panes.size()) {
        m_panes[(size_t)index].style = style;
        UpdateParts();
    }
}

// Text goes straight to the control and is not stored in m_panes. The answer is FALSE when the
// control has no such part.
BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL) {
    return (BOOL)::SendMessage(m_hWnd, SB_SETTEXT, (WPARAM)index, (LPARAM)text);
}
// The bar is its own control: its messages go to it directly.
CString CStatusBar::GetPaneText(int index) const { return StatusText(m_hWnd, index); }
void CStatusBar::GetItemRect(int index, LPRECT rect) const {
    ::SendMessage(m_hWnd, SB_GETRECT, (WPARAM)index, (LPARAM)rect);
}

// Gives the first match, which matters for ids that several panes share, such as ID_SEPARATOR. -1
// means no pane has the id.
int CStatusBar::CommandToIndex(UINT id) const {
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id)
            return (int)i;
    return -1;
}

// Panes keep their widths; a stretching pane takes what the others leave.
void CStatusBar::UpdateParts() {
    if (!m_hWnd || m_panes.empty())
        return;
    CRect r;
    GetClientRect(&r);
    // Example: 600 pixels with a stretching pane followed by panes of 100 and 80. fixed is 180,
    // the first pane gets 420, and the edges become 420, 520 and -1. In a window narrower than 180
    // the stretching pane shrinks to 0.
    int fixed = 0;
    for (const Pane& p : m_panes)
        if (!(p.style & SBPS_STRETCH))
            fixed += p.width;
    std::vector<int> edges;
    int x = 0;
    for (const Pane& p : m_panes) {
        x += (p.style & SBPS_STRETCH) ? std::max(0, r.Width() - fixed) : p.width;
        edges.push_back(x);
    }
    // The last pane runs to the right border whatever its own width says, so no unpainted strip is
    // left there. This needs a non-empty list, which the test at the top guarantees.
    edges.back() = -1;
    std::vector<CString> texts;
    // Read before the parts change and written back afterwards. A pane the control does not have
    // yet reads as empty and so begins blank.
    for (int i = 0; i < (int)m_panes.size(); ++i)
        texts.push_back(GetPaneText(i));
    ::SendMessage(m_hWnd, SB_SETPARTS, (WPARAM)edges.size(), (LPARAM)edges.data());
    for (int i = 0; i < (int)texts.size(); ++i)
        ::SendMessage(m_hWnd, SB_SETTEXT, (WPARAM)i, (LPARAM)(LPCTSTR)texts[(size_t)i]);
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL) {
    CFont* f = GetFont();
    // Painting uses up 5 of the 8 extra pixels: 3 for the gap around a part and 2 for the inset of
    // its text. A font 16 high gives a bar of 24 and leaves 19 for the text.
    int h = QFontMetrics(f ? f->GetQFont() : DefaultGuiFont()).height() + 8;
    return CSize(32767, h);
}

void CStatusBar::OnSize(UINT type, int cx, int cy) {
    CControlBar::OnSize(type, cx, cy);
    // The stretching pane depends on the client width, so the edges are worked out again after
    // each change of size.
    UpdateParts();
}

// ---- Dialog bar ----

BOOL CDialogBar::Create(CWnd* parent, const DialogTemplate& tpl, UINT style, UINT id) {
    m_dwStyle = style & CBRS_ALIGN_ANY;
    CRect r = DialogRectToPixels(0, 0, tpl.cx, tpl.cy);
    // The template's size in pixels is remembered because CalcFixedLayout works from it and not
    // from the current window, which the frame may have stretched.
    m_sizeDefault = r.Size();
    if (!CWnd::Create(WC_DIALOG, nullptr, (style & ~CBRS_ALIGN_ANY) | WS_CHILD | WS_VISIBLE, r, parent, id))
        return FALSE;
    SetOwner(parent);
    // The font is a member because the bar and its controls go on using it after this method
    // returns.
    m_font = std::make_unique<CFont>();
    // CreatePointFont counts in tenths of a point, so 9 points are passed as 90. A template
    // without a positive size gets those 9 points.
    m_font->CreatePointFont((tpl.fontPoints > 0 ? tpl.fontPoints : 9) * 10, tpl.fontFace ? tpl.fontFace : "宋体");
    SetFont(m_font.get(), FALSE);
    return CreateDialogControls(this, &tpl, m_font.get(), nullptr);
}

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id) {
    const DialogTemplate* tpl = FindDialogTemplate(templateId);
    return tpl ? Create(parent, *tpl, style, id) : FALSE;
}

// A stretched bar gives just its thickness. Unstretched, it answers with the template's own size,
// which is what FloatControlBar uses for the floating window.
CSize CDialogBar::CalcFixedLayout(BOOL stretch, BOOL horz) {
    if (stretch)
        return horz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    return m_sizeDefault;
}

// ---- Document ----

CDocument::~CDocument() {
    // Views may outlive the document. Clearing their pointer keeps CView::PostNcDestroy from
    // calling RemoveView on a document that is gone.
    for (CView* v : m_views)
        v->m_pDocument = nullptr;
}

// Add a view once and take it out of any earlier document first: nothing here checks for either,
// and a view listed twice is updated twice.
void CDocument::AddView(CView* view) {
    if (!view)
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    m_views.remove(view);
    // A view that meanwhile belongs to another document keeps that link.
    if (view && view->m_pDocument == this)
        view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, void* hintObject) {
    // Walks a copy of the list, because OnUpdate may add or remove views and that would upset an
    // iteration over m_views itself. A null sender updates every view.
    for (CView* v : std::list<CView*>(m_views))
        if (v != sender)
            v->OnUpdate(sender, hint, hintObject);
}

// ---- Frame ----

const CRect CFrameWnd::rectDefault(100, 100, 900, 700);

BOOL CFrameWnd::Create(LPCTSTR className, LPCTSTR title, DWORD style, const RECT& rect, CWnd* parent, LPCTSTR, DWORD exStyle,
                       void*) {
    m_strTitle = title ? title : "";
    // WS_VISIBLE is held back until the size limits and the layout are in place, so the window
    // first appears with its bars and view arranged.
    if (!CreateEx(exStyle, className ? className : "AfxFrameOrView", title, style & ~WS_VISIBLE, rect, parent, 0))
        return FALSE;
    ApplyTrackingSize();
    RecalcLayout();
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, void* context) {
    // The title comes from m_strTitle, so it has to be set before this call.
    if (!Create(nullptr, m_strTitle, style, rectDefault, parent, nullptr, 0, context))
        return FALSE;
    // The result is ignored on purpose of the return value: a frame without an accelerator table
    // still counts as loaded.
    LoadAccelTable(resourceId);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(UINT id) {
    m_hAccelTable = LoadAccelerators(nullptr, id);
    return m_hAccelTable != nullptr;
}

namespace {
// A dialog that is a window of its own (modal or not) keeps the keys typed in it: they are never
// its owner's accelerators. Pages and bars inside the frame are children and keep the frame's.
bool InDialogOfItsOwn(const MSG* msg, const CWnd* frame) {
    // A message for a window that is not a known CWnd gives no target and the answer false, which
    // leaves the key to the frame's accelerators.
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    CWnd* top = target ? target->GetTopLevelParent() : nullptr;
    return top && top != frame && top->impl() &&
           CString(top->impl()->className).CompareNoCase(WC_DIALOG) == 0;
}
} // namespace

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
    if (CWnd::PreTranslateMessage(msg))
        return TRUE;
    // Alt combinations arrive as WM_SYSKEYDOWN, hence both messages. The base class has its turn
    // first, and what it consumes never reaches the accelerators.
    if (m_hAccelTable && (msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN) &&
        !InDialogOfItsOwn(msg, this))
        return TranslateAccelerator(m_hWnd, m_hAccelTable, msg);
    return FALSE;
}

void CFrameWnd::ApplyTrackingSize() {
    QWidget* w = GetWidget();
    if (!w)
        return;
    // The limits are asked for by message, so a derived frame's own WM_GETMINMAXINFO handler
    // counts as well as the two member sizes. Unanswered, the window may range from 0 to 32767.
    MINMAXINFO info{};
    info.ptMaxTrackSize = POINT{32767, 32767};
    SendMessage(WM_GETMINMAXINFO, 0, (LPARAM)&info);
    // The handler runs arbitrary code and may have destroyed or replaced the widget, so the
    // pointer is fetched again.
    if (!(w = GetWidget()))
        return;
    w->setMinimumSize(std::max<LONG>(0, info.ptMinTrackSize.x), std::max<LONG>(0, info.ptMinTrackSize.y));
    w->setMaximumSize(std::min<LONG>(QWIDGETSIZE_MAX, info.ptMaxTrackSize.x), std::min<LONG>(QWIDGETSIZE_MAX, info.ptMaxTrackSize.y));
}

// The width decides for the pair: with cx at 0 a height set alone has no effect. A minimum of
// (400, 0) limits the width and leaves the height free.
void CFrameWnd::OnGetMinMaxInfo(MINMAXINFO* info) {
    if (m_minTrackSize.cx > 0)
        info->ptMinTrackSize = POINT{m_minTrackSize.cx, m_minTrackSize.cy};
    if (m_maxTrackSize.cx > 0)
        info->ptMaxTrackSize = POINT{m_maxTrackSize.cx, m_maxTrackSize.cy};
}

void CFrameWnd::RecalcLayout(BOOL) {
    if (!m_hWnd)
        return;
    // rest is the area not yet taken. In a client area of 800 by 600, a top bar 30 high and a
    // status bar 24 high leave the view (0,30) to (800,576). Creation order shows at the corners:
    // a left bar made before the top bar gets the full height.
    CRect rest;
    GetClientRect(&rest);
    // Bars in creation order take their edges; the view fills what is left.
    for (CWnd* c = GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
        // IsControlBar must be true for nothing but CControlBar objects, since the cast below is
        // unchecked. A hidden bar takes no space. A floating one is a child of its mini frame and
        // does not turn up in this walk.
        if (!c->IsControlBar() || !(c->GetStyle() & WS_VISIBLE))
            continue;
        auto* bar = static_cast<CControlBar*>(c);
        DWORD align = bar->GetBarStyle() & CBRS_ALIGN_ANY;
        bool horz = align & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
        CSize s = bar->CalcFixedLayout(TRUE, horz);
        if (align & CBRS_ALIGN_BOTTOM) {
            // Limited to what is left, so rest cannot turn negative in a small window.
            int h = std::min<int>(s.cy, rest.Height());
            bar->MoveWindow(rest.left, rest.bottom - h, rest.Width(), h);
            rest.bottom -= h;
        } else if (align & CBRS_ALIGN_LEFT) {
            int w = std::min<int>(s.cx, rest.Width());
            bar->MoveWindow(rest.left, rest.top, w, rest.Height());
            rest.left += w;
        } else if (align & CBRS_ALIGN_RIGHT) {
            int w = std::min<int>(s.cx, rest.Width());
            bar->MoveWindow(rest.right - w, rest.top, w, rest.Height());
            rest.right -= w;
        } else {
            int h = std::min<int>(s.cy, rest.Height());
            bar->MoveWindow(rest.left, rest.top, rest.Width(), h);
            rest.top += h;
        }
    }
    // The view is found by its id. A view created with another id is not resized here.
    if (CWnd* view = GetDlgItem((int)AFX_IDW_PANE_FIRST))
        view->MoveWindow(&rest);
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD) {
    if (!m_hWnd || !bar || !bar->m_hWnd)
        return;
    const CSize size = bar->CalcFixedLayout(FALSE, TRUE);
    // A bar that already floats keeps its mini frame and is just moved and resized; the block
    // below is for a docked one.
    CWnd* frame = bar->IsFloating() ? bar->GetParent() : nullptr;
    if (!frame) {
        CString title;
        bar->GetWindowText(title);
        auto* mini = new CMiniDockFrameWnd;
        if (!mini->CreateEx(WS_EX_TOOLWINDOW, "MiniFrame", title, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                            CRect(point, size), this, 0)) {
            if (!mini->m_hWnd)
                delete mini;
            return;
        }
        // A tool window of the bar's own size: the manager's title bar would stand above the
        // place the bar floats at (off the screen at its top).
        if (QWidget* w = mini->GetWidget())
            SetWindowFlagsInPlace(w, w->windowFlags() | Qt::FramelessWindowHint);
        // Read before the parent changes and set again afterwards, so the bar's commands go on to
        // the window that got them before and not to the mini frame. This frame is the fallback.
        CWnd* owner = bar->GetOwner();
        bar->SetParent(mini);
        bar->SetOwner(owner && owner != mini ? owner : this);
        bar->m_floatFrame = mini->m_hWnd;
        frame = mini;
        // The bar is no longer a child here, so the layout gives its edge back to the view.
        RecalcLayout();
    }
    bar->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    frame->SetWindowPos(nullptr, point.x, point.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    bar->ShowWindow(SW_SHOW);
    frame->ShowWindow(SW_SHOWNA);
    // Tells the bar its final place directly, so it can arrange its contents even if the calls
    // above changed nothing.
    WINDOWPOS pos{bar->m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE};
    bar->SendMessage(WM_WINDOWPOSCHANGED, 0, (LPARAM)&pos);
}

void CFrameWnd::ActivateFrame(int cmdShow) {
    ShowWindow(cmdShow == -1 ? SW_SHOW : cmdShow);
    BringWindowToTop();
}

void CFrameWnd::SetActiveView(CView* view, BOOL) {
    // A null view clears the active one and leaves the focus where it is.
    m_pViewActive = view;
    if (view && view->IsWindow())
        view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

CWnd* CFrameWnd::GetMessageBar() { return GetDlgItem((int)AFX_IDW_STATUS_BAR); }

void CFrameWnd::SetMessageText(LPCTSTR text) {
    if (CWnd* bar = GetMessageBar())
        bar->SendMessage(SB_SETTEXT, 0, (LPARAM)(text ? text : ""));
}

// lParam names the control that sent the command. If that is the active view itself, the view is
// passed over, so its notification reaches the frame and does not return to its sender.
BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Commands go to the active view first, as the original routes them.
    if (m_pViewActive && m_pViewActive->IsWindow() && (HWND)lParam != m_pViewActive->m_hWnd &&
        m_pViewActive->OnCommand(wParam, lParam))
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}

void CFrameWnd::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    // A minimised frame has no useful client area, and laying out in it would squeeze bars and
    // view to nothing.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* old) {
    if (m_pViewActive && m_pViewActive->IsWindow())
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(old);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW && wParam && !(GetStyle() & WS_CHILD)) {
        // The first frame a thread of its own shows is that thread's main window, so what its
        // windows give AfxGetMainWnd (menus, owners) is this frame. The application's own main
        // window is the program's to set.
        CWinThread* thread = AfxGetThread();
        if (thread && thread != AfxGetApp() && !thread->m_pMainWnd)
            thread->m_pMainWnd = this;
    }
    if (message == WM_NCDESTROY) {
        // The application's main window ends the application's loop.
        CWinApp* app = AfxGetApp();
        // The pointer is cleared before the quit message is posted, so code that still runs until
        // the loop ends does not find a window that is gone.
        if (app && app->m_pMainWnd == this) {
            app->m_pMainWnd = nullptr;
            PostQuitMessage(0);
        }
    }
    // For WM_NCDESTROY the base call can lead to PostNcDestroy, which deletes this object. All
    // uses of members must come before it.
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::PostNcDestroy() { delete this; }

// ---- View ----

BOOL CView::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) {
    return CWnd::Create(className ? className : "AfxFrameOrView", windowName, style, rect, parent, id);
}

void CView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    // A non-null info marks a print run. OnPaint passes none, so drawing on the screen leaves the
    // flag alone.
    if (info)
        dc->SetPrinting(TRUE);
}

void CView::OnUpdate(CView*, LPARAM, void*) { Invalidate(); }

void CView::OnPaint() {
    CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    // Filled before OnPrepareDC, because a scrolling view moves the origin there and the rectangle
    // is in client coordinates.
    dc.FillSolidRect(&r, GetSysColor(COLOR_WINDOW));
    dc.SetBkColor(RGB(255, 255, 255));
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

CFrameWnd* CView::GetParentFrame() const {
    for (CWnd* p = GetParent(); p; p = p->GetParent())
        if (auto* f = dynamic_cast<CFrameWnd*>(p))
            return f;
    return nullptr;
}

void CView::PostNcDestroy() {
    // Must come before the delete, or the document would keep a pointer to a dead view. The
    // pointer is null if the document went first.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    delete this;
}

BOOL CView::DoPreparePrinting(CPrintInfo* info) {
    // A preview needs no choice of printer. For a real job the chosen device name is kept in
    // m_printer, where OnFilePrint picks it up; cancelling the dialog ends the job there.
    if (info && info->m_bPreview)
        return TRUE;
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION, this);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    m_printer = dlg.GetDeviceName();
    return TRUE;
}

BOOL CView::PrintOn(CDC* printer, LPCTSTR docName) {
    if (!printer)
        return FALSE;
    // The job has its own CPrintInfo, separate from the one OnPreparePrinting saw, so a page range
    // for this loop is set in OnBeginPrinting.
    CPrintInfo info;
    OnBeginPrinting(printer, &info);
    if (printer->StartDoc(docName) <= 0) {
        // Called on this path too, so whatever OnBeginPrinting created is released when the job
        // cannot start.
        OnEndPrinting(printer, &info);
        return FALSE;
    }
    CRect page(0, 0, printer->GetDeviceCaps(HORZRES), printer->GetDeviceCaps(VERTRES));
    for (info.m_nCurPage = info.GetMinPage(); info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) {
        // Reset for each page, as OnPrepareDC and OnPrint may have altered the rectangle on the
        // page before.
        info.m_rectDraw = page;
        OnPrepareDC(printer, &info);
        // Checked before StartPage, so a view that ends the job in OnPrepareDC leaves no blank
        // sheet.
        if (!info.m_bContinuePrinting)
            break;
        printer->StartPage();
        OnPrint(printer, &info);
        printer->EndPage();
        // Without a page count the job prints one page unless OnPrepareDC keeps it going.
        if (info.GetMaxPage() == 0xFFFF)
            break;
    }
    printer->EndDoc();
    OnEndPrinting(printer, &info);
    return TRUE;
}

void CView::OnFilePrint() {
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    std::unique_ptr<CDC> dc(CreatePrinterDC(m_printer));
    CString title;
    if (CFrameWnd* f = GetParentFrame())
        f->GetWindowText(title);
    // PrintOn answers FALSE for a null DC, which covers a printer that could not be opened.
    PrintOn(dc.get(), title);
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    QPrintPreviewDialog preview(GetTopLevelParent() ? GetTopLevelParent()->GetWidget() : nullptr);
    // The handle is captured, not this: the dialog runs its own event loop, and if the view is
    // destroyed meanwhile the lookup gives null and nothing is drawn. The signal can come more
    // than once, and each time the whole job is drawn anew.
    HWND self = m_hWnd;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [self](QPrinter* printer) {
        auto* view = dynamic_cast<CView*>(CWnd::FromHandle(self));
        std::unique_ptr<CDC> dc(CreatePrinterDCFor(printer));
        if (view)
            view->PrintOn(dc.get(), nullptr);
    });
    preview.exec();
}

// ---- Scroll view ----

namespace {
// A turn of the wheel over a view's bar is the view's, as over a window's own bars.
class BarWheelToView : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* bar = qobject_cast<QWidget*>(obj);
        QWidget* view = bar ? bar->parentWidget() : nullptr;
        if (ev->type() != QEvent::Wheel || !view)
            return false;
        auto* we = static_cast<QWheelEvent*>(ev);
        // The position is converted from the bar's coordinates to the view's and the rest is
        // copied unchanged. sendEvent returns after delivery, so the event can live on the stack,
        // and true then keeps the bar from scrolling a second time.
        QWheelEvent turn(bar->mapTo(view, we->position()), we->globalPosition(), we->pixelDelta(),
                         we->angleDelta(), we->buttons(), we->modifiers(), we->phase(), we->inverted(),
                         we->source());
        QCoreApplication::sendEvent(view, &turn);
        return true;
    }
};
} // namespace

void CScrollView::SetScrollSizes(int, SIZE total, const SIZE& page, const SIZE& line) {
    m_total = total;
    // The original's defaults: a page is a tenth of the total, a line a tenth of the page; at
    // least a pixel, so a key never stands still over a small drawing.
    m_page = CSize(page.cx > 0 ? page.cx : std::max(1L, long(total.cx) / 10),
                   page.cy > 0 ? page.cy : std::max(1L, long(total.cy) / 10));
    // Example: a total width of 50 with no sizes given makes a page of 5; a tenth of that is 0 in
    // integers, so the line is raised to 1.
    m_line = CSize(line.cx > 0 ? line.cx : std::max(1L, long(m_page.cx) / 10),
                   line.cy > 0 ? line.cy : std::max(1L, long(m_page.cy) / 10));
    QWidget* w = GetWidget();
    // The bars are made once, and later calls just change the sizes. Before the window exists the
    // sizes are stored but no bars are made, so the method has to be called again afterwards.
    if (w && !m_bars[0]) {
        for (int i = 0; i < 2; ++i) {
            // Index 0 is the horizontal bar and 1 the vertical, matching SB_HORZ and SB_VERT,
            // which index m_bars elsewhere. The view's widget is the parent and so deletes them.
            QScrollBar* bar = m_bars[i] = new QScrollBar(i ? Qt::Vertical : Qt::Horizontal, w);
            QObject::connect(bar, &QScrollBar::valueChanged, [this] { Invalidate(); });
            // A click on an arrow or beside the thumb, and a drag of the thumb, are the view's to
            // carry out, as a key is: the view decides where it goes.
            const HWND self = m_hWnd;
            const UINT message = i ? WM_VSCROLL : WM_HSCROLL;
            // Qt raises this signal after moving the slider position but before changing the
            // value. Setting the position back to the value cancels Qt's own step, and the message
            // lets OnScroll make the view's.
            QObject::connect(bar, &QAbstractSlider::actionTriggered, [bar, self, message](int action) {
                UINT code = 0;
                if (action == QAbstractSlider::SliderMove && bar->isSliderDown()) {
                    // Read first, since the next line overwrites it.
                    const int track = bar->sliderPosition();
                    bar->setSliderPosition(bar->value());
                    ::SendMessage(self, message, ScrollWParam(SB_THUMBTRACK, track), 0);
                    return;
                }
                if (!ScrollCodeOfAction(action, &code))
                    return;
                bar->setSliderPosition(bar->value());
                ::SendMessage(self, message, MAKEWPARAM(code, 0), 0);
                ::SendMessage(self, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            });
            // The release leaves the view where its tracking put it (the original's scroll view
            // moves on the track, not on the final position).
            QObject::connect(bar, &QAbstractSlider::sliderReleased, [bar, self, message] {
                ::SendMessage(self, message, ScrollWParam(SB_THUMBPOSITION, bar->value()), 0);
                ::SendMessage(self, message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
            });
            // The bar is the filter's parent, so both go together.
            bar->installEventFilter(new BarWheelToView(bar));
            // The window's own bars: its client area leaves them out.
            if (Impl* own = impl(); own && !own->bars[i])
                own->bars[i] = bar;
        }
    }
    UpdateBars();
}

void CScrollView::UpdateBars() {
    QWidget* w = GetWidget();
    if (!w || !m_bars[0])
        return;
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    // One bar can make the other necessary by taking room. In a view of 200 by 100 with bars 17
    // thick, a total of 190 by 300 needs the vertical bar; that leaves a width of 183, so the
    // horizontal one is needed too.
    bool needH = m_total.cx > w->width(), needV = m_total.cy > w->height();
    needH = needH || (needV && m_total.cx > w->width() - bar);
    needV = needV || (needH && m_total.cy > w->height() - bar);
    int viewW = w->width() - (needV ? bar : 0), viewH = w->height() - (needH ? bar : 0);
    QScrollBar* h = m_bars[0];
    QScrollBar* v = m_bars[1];
    h->setVisible(needH);
    v->setVisible(needV);
    h->setGeometry(0, w->height() - bar, viewW, bar);
    v->setGeometry(w->width() - bar, 0, bar, viewH);
    // The highest position puts the drawing's far edge at the edge of the visible part: a total of
    // 190 in 183 visible pixels scrolls from 0 to 7. If everything fits the range is 0 and the bar
    // falls back to 0.
    h->setRange(0, std::max(0, (int)m_total.cx - viewW));
    v->setRange(0, std::max(0, (int)m_total.cy - viewH));
    // The thumb stands for the part in sight; the steps are the view's (OnScroll).
    h->setPageStep(std::max(1, viewW));
    v->setPageStep(std::max(1, viewH));
    h->setSingleStep(m_line.cx);
    v->setSingleStep(m_line.cy);
}

CPoint CScrollView::GetScrollPosition() const {
    return m_bars[0] ? CPoint(m_bars[0]->value(), m_bars[1]->value()) : CPoint(0, 0);
}

void CScrollView::ScrollToPosition(POINT p) {
    if (!m_bars[0])
        return;
    // The bars hold the position and limit it to their range, so a point outside the drawing ends
    // at the nearest edge.
    m_bars[0]->setValue(p.x);
    m_bars[1]->setValue(p.y);
    Invalidate();
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    CView::OnPrepareDC(dc, info);
    // Printed pages are not shifted by the scroll position. On the screen, with the bar at 40,
    // logical y 40 lands on the top row of the client area.
    if (!info) {
        CPoint p = GetScrollPosition();
        dc->SetViewportOrg(-p.x, -p.y);
    }
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
    CView::OnSize(type, cx, cy);
    UpdateBars();
}

void CScrollView::OnScroll(int which, UINT code, UINT pos) {
    QScrollBar* bar = m_bars[which];
    if (!bar)
        return;
    // The step comes from the view's own sizes; the page step set on the Qt bar only shapes its
    // thumb.
    const int line = which == SB_VERT ? m_line.cy : m_line.cx;
    const int page = which == SB_VERT ? m_page.cy : m_page.cx;
    int at = bar->value();
    switch (code) {
    case SB_LINEUP:
        at -= line;
        break;
    case SB_LINEDOWN:
        at += line;
        break;
    case SB_PAGEUP:
        at -= page;
        break;
    case SB_PAGEDOWN:
        at += page;
        break;
    case SB_TOP:
        at = bar->minimum();
        break;
    case SB_BOTTOM:
        at = bar->maximum();
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        at = int(pos);
        break;
    // SB_ENDSCROLL and the like move nothing.
    default:
        return;
    }
    bar->setValue(at); // kept inside the range by the bar
}

void CScrollView::OnHScroll(UINT code, UINT pos, CScrollBar* bar) {
    // A scroll-bar control's messages are its own, not the view's.
    if (!bar)
        OnScroll(SB_HORZ, code, pos);
    CView::OnHScroll(code, pos, bar);
}

void CScrollView::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
    if (!bar)
        OnScroll(SB_VERT, code, pos);
    CView::OnVScroll(code, pos, bar);
}

BOOL CScrollView::OnMouseWheel(UINT flags, short delta, CPoint point) {
    // Ctrl and Shift turns are not scrolling, and a view without bars has nothing to scroll.
    const int which = m_bars[SB_VERT] && !m_bars[SB_VERT]->isHidden()   ? SB_VERT
                      : m_bars[SB_HORZ] && !m_bars[SB_HORZ]->isHidden() ? SB_HORZ
                                                                        : -1;
    if ((flags & (MK_SHIFT | MK_CONTROL)) || which < 0)
        return CView::OnMouseWheel(flags, delta, point);
    // Three lines per notch unless the system setting replaces it.
    UINT lines = 3;
    SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    // Small turns add up until they make a line. At 3 lines a notch, a delta of -120 adds 360 and
    // moves 3 lines down. A delta of 30 gives -90, no step yet; the next makes -180, one line up
    // with -60 left over.
    m_wheelRest -= int(delta) * int(lines);
    const int steps = m_wheelRest / WHEEL_DELTA;
    m_wheelRest %= WHEEL_DELTA;
    const int line = which == SB_VERT ? m_line.cy : m_line.cx;
    const int page = which == SB_VERT ? m_page.cy : m_page.cx;
    QScrollBar* bar = m_bars[which];
    // One event moves a page at most: with a line of 20 and a page of 50, 3 steps would be 60 and
    // become 50.
    bar->setValue(bar->value() + std::clamp(steps * line, -page, page));
    return TRUE;
}
