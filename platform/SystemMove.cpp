#include "platform/Message.h"
#include "platform/WndImpl.h"
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* XcbConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The left button as it is now. On X the server knows it even while the window manager holds the
// pointer (it sends the application no events then); elsewhere the last mouse event tells.
bool LeftButtonDown() {
    if (xcb_connection_t* c = XcbConnection()) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
        const bool down = r && (r->mask & XCB_BUTTON_MASK_1);
        std::free(r);
        return down;
    }
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

// Where the X server has the window now (screen coordinates of its inside).
QRect ServerGeometry(QWidget* w) {
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return w->geometry();
    const xcb_window_t window = xcb_window_t(w->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* t =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    const QRect r = g && t ? QRect(t->dst_x, t->dst_y, g->width, g->height) : w->geometry();
    std::free(g);
    std::free(t);
    return r;
}

} // namespace

// A window manager that reparents a new window may move its frame after Qt read the window's place
// and then send no synthetic ConfigureNotify (Qt trusts those): Qt keeps the old place for good,
// and every position the layer reports, and every popup placed from it, is off. The notice the
// manager owed is sent to the window itself.
bool SyncPlaceWithServer(QWidget* w) {
    xcb_connection_t* c = XcbConnection();
    if (!c || !w->windowHandle() || w->devicePixelRatioF() != 1.0)
        return false;
    const QRect server = ServerGeometry(w);
    if (server.topLeft() == w->geometry().topLeft())
        return false;
    xcb_configure_notify_event_t e{};
    e.response_type = XCB_CONFIGURE_NOTIFY;
    e.event = e.window = xcb_window_t(w->winId());
    e.above_sibling = XCB_NONE;
    e.x = int16_t(server.x());
    e.y = int16_t(server.y());
    e.width = uint16_t(server.width());
    e.height = uint16_t(server.height());
    xcb_send_event(c, 0, e.window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    return true;
}

namespace {
xcb_atom_t AtomOf(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// WM_STATE as the manager has it now: 1 normal, 3 iconic, 0 withdrawn or not set.
uint32_t WmStateNow(xcb_connection_t* c, xcb_window_t window, xcb_atom_t wmState) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr);
    const uint32_t state = r && r->format == 32 && xcb_get_property_value_length(r) >= 4
                               ? *static_cast<const uint32_t*>(xcb_get_property_value(r))
                               : 0;
    std::free(r);
    return state;
}

// Qt tells a window's state change by comparing what it reads with the last state it reported,
// not with the one it asked for: a window minimised by the program and restored by the manager
// before Qt read the iconic state (a busy machine, a quick click on the taskbar) reads "normal"
// both times and stays minimised for Qt for good, every later restore a no-op. At each change of
// WM_STATE, once Qt has seen it, a minimised window the manager shows as normal is taken out of
// its minimised state. (Mapping a mapped window does nothing, so a minimise still on its way to
// the manager goes on: its own change follows.)
class ManagerStateWatch : public QAbstractNativeEventFilter {
public:
    explicit ManagerStateWatch(xcb_connection_t* c) : m_c(c), m_wmState(AtomOf(c, "WM_STATE")) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        if (p->atom != m_wmState || m_wmState == XCB_ATOM_NONE)
            return false;
        const xcb_window_t window = p->window;
        QTimer::singleShot(0, qApp, [this, window] { TakeBackMinimise(window); });
        return false;
    }

private:
    void TakeBackMinimise(xcb_window_t window) {
        QWidget* w = QWidget::find(WId(window));
        if (w && w->isWindow() && w->isMinimized() && WmStateNow(m_c, window, m_wmState) == 1)
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    }

    xcb_connection_t* m_c;
    xcb_atom_t m_wmState;
};
} // namespace

void WatchManagerState() {
    static QPointer<QCoreApplication> watched;
    xcb_connection_t* c = XcbConnection();
    if (!c || !qApp || watched == qApp)
        return;
    watched = qApp;
    auto* watch = new ManagerStateWatch(c);
    qApp->installNativeEventFilter(watch);
    QObject::connect(qApp, &QObject::destroyed, [watch] { delete watch; });
}

namespace {

Qt::Edges EdgesOf(UINT wmsz) {
    switch (wmsz) {
    case WMSZ_LEFT:
        return Qt::LeftEdge;
    case WMSZ_RIGHT:
        return Qt::RightEdge;
    case WMSZ_TOP:
        return Qt::TopEdge;
    case WMSZ_TOPLEFT:
        return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT:
        return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOM:
        return Qt::BottomEdge;
    case WMSZ_BOTTOMLEFT:
        return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

// The layer's own move or size, where the window manager does not do it: the window follows the
// mouse until the button comes up; Esc puts it back. Mouse and key input goes nowhere else meanwhile.
class Follower : public QObject {
public:
    Follower(CWnd* wnd, Qt::Edges edges, UINT wmsz, QEventLoop& loop)
        : m_wnd(wnd), m_hwnd(wnd->m_hWnd), m_edges(edges), m_wmsz(wmsz), m_loop(loop),
          m_from(QCursor::pos()) {
        wnd->GetWindowRect(&m_start);
    }

    bool eventFilter(QObject* target, QEvent* event) override {
        // At the widget: the Qt window in between keeps its own account of the buttons.
        if (!target->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
            Follow(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_loop.quit();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyRelease:
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                Place(m_start);
                m_loop.quit();
            }
            return true;
        default:
            return false;
        }
    }

private:
    void Follow(QPoint at) {
        const int dx = at.x() - m_from.x(), dy = at.y() - m_from.y();
        CRect r = m_start;
        if (!m_edges) {
            r.OffsetRect(dx, dy);
        } else {
            if (m_edges & Qt::LeftEdge)
                r.left = std::min(r.left + dx, r.right - 1);
            if (m_edges & Qt::RightEdge)
                r.right = std::max(r.right + dx, r.left + 1);
            if (m_edges & Qt::TopEdge)
                r.top = std::min(r.top + dy, r.bottom - 1);
            if (m_edges & Qt::BottomEdge)
                r.bottom = std::max(r.bottom + dy, r.top + 1);
            ::SendMessage(m_hwnd, WM_SIZING, m_wmsz, (LPARAM)&r);
        }
        Place(r);
    }
    void Place(const CRect& r) {
        if (::IsWindow(m_hwnd))
            m_wnd->SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE | (m_edges ? 0 : SWP_NOSIZE));
    }

    CWnd* m_wnd;
    HWND m_hwnd;
    Qt::Edges m_edges;
    UINT m_wmsz;
    QEventLoop& m_loop;
    QPoint m_from;
    CRect m_start;
};

} // namespace

namespace {
// SC_MOVE and SC_SIZE from the system menu, the button up: the window manager's move or size by
// the keyboard (arrows, then Return or Escape), as the original platform's menu command does.
bool StartKeyboardMoveSize(QWidget* w, bool size) {
    xcb_connection_t* c = XcbConnection();
    if (!c)
        return false;
    static const char name[] = "_NET_WM_MOVERESIZE";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    constexpr uint32_t kSizeKeyboard = 9, kMoveKeyboard = 10, kFromApplication = 1;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(w->winId());
    event.type = atom->atom;
    const QRect r = w->geometry();
    event.data.data32[0] = uint32_t(r.center().x());
    event.data.data32[1] = uint32_t(r.center().y());
    event.data.data32[2] = size ? kSizeKeyboard : kMoveKeyboard;
    event.data.data32[4] = kFromApplication;
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    return true;
}
} // namespace

// SC_MOVE and SC_SIZE (low bits: the WMSZ_ edge) while the left button is down: the window manager
// moves or sizes the window (its snapping and keys stay), else the layer does. Returns when the
// button comes up, as the original platform's move loop does.
void RunSystemMoveSize(CWnd* wnd, UINT command) {
    CWnd::Impl* impl = WndAccess::ImplOf(wnd);
    QWidget* w = impl ? impl->widget.data() : nullptr;
    const bool size = (command & 0xFFF0) == SC_SIZE;
    const UINT wmsz = command & 0x000F;
    const Qt::Edges edges = size ? EdgesOf(wmsz) : Qt::Edges();
    if (!w || !w->isWindow() || !w->isVisible())
        return;
    if (!LeftButtonDown()) {
        if (wmsz == 0)
            StartKeyboardMoveSize(w, size);
        return;
    }
    if (size && !edges)
        return;
    const HWND hwnd = wnd->m_hWnd;
    ::SendMessage(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    if (!::IsWindow(hwnd))
        return;
    QWindow* window = w->windowHandle();
    const bool byManager = window && (size ? window->startSystemResize(edges) : window->startSystemMove());
    // A platform that cannot say when the manager's move ends (no X) is not waited for.
    if (!byManager || XcbConnection()) {
        QEventLoop loop;
        QPointer<QWidget> alive(w);
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!alive || !::IsWindow(hwnd) || !LeftButtonDown())
                loop.quit();
        });
        poll.start(15);
        std::unique_ptr<Follower> follower;
        if (!byManager) {
            follower = std::make_unique<Follower>(wnd, edges, wmsz, loop);
            // The press holds the pointer for this window already (X's implicit grab, Qt's own).
            qApp->installEventFilter(follower.get());
        }
        loop.exec();
        if (follower)
            qApp->removeEventFilter(follower.get());
        // The manager's last moves may still be on their way to Qt: the caller reads the new place.
        if (byManager)
            RunEventLoopUntil([&] { return !alive || ServerGeometry(alive) == alive->geometry(); }, 1000);
    }
    if (::IsWindow(hwnd))
        ::SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}
