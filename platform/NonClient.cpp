// The non-client area of windows that draw their own frame, and the parts of a child its hit test
// puts outside its client area (a status bar's size grip). A window drawing its own frame is one widget
// on the desktop, frameless, and its client area lies inside it at the inset its WM_NCCALCSIZE gives:
// children, client drawing and client mouse points count from there, and what lies around it
// is painted in WM_NCPAINT and answered with WM_NCHITTEST and the WM_NC* mouse messages. Moving,
// sizing, minimising, maximising and closing go through WM_SYSCOMMAND, so the window manager does
// them and its snapping and keys keep working.
#include "platform/Input.h"
#include "platform/MessageImpl.h"
#include "platform/WndImpl.h"
#include <QMouseEvent>
#include <QWindow>

namespace {
const char kOriginProperty[] = "layerClientOrigin";
// How far in from the window's edge a press sizes the window rather than moving it.
constexpr int kSizingEdge = 4;

bool HasInset(const RECT& r) {
    return r.left || r.top || r.right || r.bottom;
}

LPARAM ScreenPoint(const QPoint& g) {
    return MAKELPARAM((WORD)(short)g.x(), (WORD)(short)g.y());
}

bool IsSizingHit(int hit) {
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

int DefaultHit(CWnd::Impl* impl, CPoint screen) {
    QWidget* w = impl->widget;
    const QPoint p = QPoint(screen.x, screen.y) - w->geometry().topLeft();
    if (!w->rect().contains(p))
        return HTNOWHERE;
    const RECT& in = impl->ncInset;
    if (p.x() >= in.left && p.y() >= in.top && p.x() < w->width() - in.right &&
        p.y() < w->height() - in.bottom)
        return HTCLIENT;
    if ((impl->style & WS_THICKFRAME) && !w->isMaximized()) {
        const bool left = p.x() < kSizingEdge, right = p.x() >= w->width() - kSizingEdge;
        const bool top = p.y() < kSizingEdge, bottom = p.y() >= w->height() - kSizingEdge;
        if (top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (left)
            return HTLEFT;
        if (right)
            return HTRIGHT;
    }
    return p.y() < in.top ? HTCAPTION : HTBORDER;
}

LPCTSTR SizingCursor(int hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return IDC_SIZENWSE;
    default:
        return IDC_SIZENESW;
    }
}

// A window drawing its own frame, or a child whose hit test names parts outside its client area
// (a status bar's size grip).
bool HasNonClientArea(const CWnd::Impl* impl) {
    return impl->ownFrame || (impl->style & WS_CHILD);
}

void SysCommand(HWND hwnd, UINT command, LPARAM lParam) {
    ::SendMessage(hwnd, WM_SYSCOMMAND, command, lParam);
}
} // namespace

QPoint ClientOrigin(const QWidget* w) {
    if (!w)
        return QPoint();
    const QVariant v = w->property(kOriginProperty);
    return v.isValid() ? v.toPoint() : QPoint();
}

QSize ClientSize(const CWnd::Impl* impl) {
    if (!impl || !impl->widget)
        return QSize();
    const RECT& in = impl->ncInset;
    return QSize(std::max<int>(0, impl->widget->width() - in.left - in.right),
                 std::max<int>(0, impl->widget->height() - in.top - in.bottom));
}

void RecalcNonClient(CWnd::Impl* impl, bool frameChange) {
    QWidget* w = impl ? impl->widget.data() : nullptr;
    if (!w || (impl->style & WS_CHILD))
        return;
    RECT inset{0, 0, 0, 0};
    const QRect g = w->geometry();
    if (!(impl->style & WS_CAPTION)) {
        // A window with the caption style wears the desktop's frame and has no area of its own.
        const RECT window{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        NCCALCSIZE_PARAMS params{{window, window, window}, nullptr};
        HWND hwnd = impl->hwnd;
        WndAccess::Call(impl->wnd, WM_NCCALCSIZE, TRUE, (LPARAM)&params);
        if (WndAccess::ImplOf(hwnd) != impl)
            return;
        const RECT& c = params.rgrc[0];
        inset = RECT{std::max<LONG>(0, c.left - window.left), std::max<LONG>(0, c.top - window.top),
                     std::max<LONG>(0, window.right - c.right), std::max<LONG>(0, window.bottom - c.bottom)};
    }
    const bool own = HasInset(inset), wasOwn = impl->ownFrame;
    const QPoint moved = QPoint(inset.left, inset.top) - ClientOrigin(w);
    impl->ncInset = inset;
    impl->ownFrame = own;
    w->setProperty(kOriginProperty, own ? QVariant(QPoint(inset.left, inset.top)) : QVariant());
    // Children keep their place in the client area.
    if (!moved.isNull())
        for (QObject* o : w->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow())
                c->move(c->pos() + moved);
    if (own == wasOwn)
        return;
    const bool desktopFrame = !(w->windowFlags() & Qt::FramelessWindowHint);
    if (own && desktopFrame) {
        SetWindowFlagsInPlace(w, w->windowFlags() | Qt::FramelessWindowHint);
        // The frame the desktop drew around the client area is the window's own now.
        if (frameChange)
            w->setGeometry(g.adjusted(-inset.left, -inset.top, inset.right, inset.bottom));
    } else if (!own && !(impl->style & WS_POPUP)) {
        SetWindowFlagsInPlace(w, w->windowFlags() & ~Qt::FramelessWindowHint);
    }
}

void NoteNonClientLeave(CWnd::Impl* impl) {
    if (!impl || !impl->ncInside)
        return;
    impl->ncInside = false;
    WndAccess::Call(impl->wnd, WM_NCMOUSELEAVE, 0, 0);
}

bool HandleNonClientMouse(CWnd::Impl* impl, QWidget* target, QMouseEvent* me, UINT clientMessage, int hit) {
    if (!HasNonClientArea(impl) || target != impl->widget || ::GetCapture() == impl->hwnd)
        return false;
    if (hit == HTCLIENT || hit == HTTRANSPARENT) {
        HWND hwnd = impl->hwnd;
        if (clientMessage == WM_MOUSEMOVE)
            NoteNonClientLeave(impl);
        return WndAccess::ImplOf(hwnd) != impl; // gone while told: nothing more to deliver
    }
    const UINT message = clientMessage - (WM_MOUSEMOVE - WM_NCMOUSEMOVE);
    if (message == WM_NCMOUSEMOVE)
        impl->ncInside = true;
    me->accept();
    MSG m{impl->hwnd,       message, (WPARAM)hit, ScreenPoint(me->globalPosition().toPoint()),
          GetMessageTime(), {0, 0}};
    GetCursorPos(&m.pt);
    HWND hwnd = impl->hwnd;
    if (RunPreTranslate(&m) || !WndAccess::ImplOf(hwnd))
        return true;
    WndAccess::Call(impl->wnd, message, m.wParam, m.lParam);
    return true;
}

bool NonClientDefault(CWnd* wnd, CWnd::Impl* impl, UINT message, WPARAM wParam, LPARAM lParam,
                      LRESULT& result) {
    result = 0;
    HWND hwnd = impl->hwnd;
    const int hit = (int)wParam;
    switch (message) {
    case WM_NCCALCSIZE: // the client area is the whole window
    case WM_NCMOUSEMOVE:
    case WM_NCMOUSELEAVE:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        return true;
    case WM_NCACTIVATE:
        result = TRUE;
        return true;
    case WM_NCHITTEST:
        if (!impl->ownFrame)
            return false;
        result = DefaultHit(impl, CPoint((short)LOWORD(lParam), (short)HIWORD(lParam)));
        return true;
    case WM_SETCURSOR:
        if (!HasNonClientArea(impl) || (HWND)wParam != hwnd || !IsSizingHit(LOWORD(lParam)))
            return false;
        ::SetCursor(LoadCursor(nullptr, SizingCursor(LOWORD(lParam))));
        result = TRUE;
        return true;
    case WM_NCLBUTTONDOWN:
        if (hit == HTCAPTION)
            SysCommand(hwnd, SC_MOVE | HTCAPTION, lParam);
        else if (IsSizingHit(hit))
            SysCommand(hwnd, SC_SIZE | (hit - HTLEFT + WMSZ_LEFT), lParam);
        else if (hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON)
            impl->ncPressed = hit; // the command comes when the button is let go over it
        return true;
    case WM_NCLBUTTONUP: {
        const int pressed = std::exchange(impl->ncPressed, 0);
        if (pressed != hit)
            return true;
        if (hit == HTCLOSE)
            SysCommand(hwnd, SC_CLOSE, lParam);
        else if (hit == HTMINBUTTON)
            SysCommand(hwnd, SC_MINIMIZE, lParam);
        else if (hit == HTMAXBUTTON)
            SysCommand(hwnd, wnd->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return true;
    }
    case WM_NCLBUTTONDBLCLK:
        if (hit == HTCAPTION && (impl->style & WS_MAXIMIZEBOX))
            SysCommand(hwnd, wnd->IsZoomed() ? SC_RESTORE : SC_MAXIMIZE, lParam);
        return true;
    case WM_NCRBUTTONUP:
        // The window menu, as a right click on the desktop's caption opens it.
        if (hit == HTCAPTION || hit == HTSYSMENU)
            ::SendMessage(hwnd, WM_CONTEXTMENU, (WPARAM)hwnd, lParam);
        return true;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_MINIMIZE:
            wnd->ShowWindow(SW_MINIMIZE);
            return true;
        case SC_MAXIMIZE:
            wnd->ShowWindow(SW_SHOWMAXIMIZED);
            return true;
        case SC_RESTORE:
            wnd->ShowWindow(SW_RESTORE);
            return true;
        default:
            return false;
        }
    default:
        return false;
    }
}
