/*
 * Runs Win32-style windows on top of Qt widgets. A window pairs a CWnd object with an Impl record
 * and a QWidget, and a registry maps its handle to the record. Qt events reach WndBridge's filter,
 * become messages, pass pre-translation when they are input, and go through WndAccess::Call to
 * WindowProc and the On... handlers. Default() leads back from there to DefWindowProc, which can
 * hand the original event to Qt. A handler may destroy its own window, so code that goes on after
 * sending a message looks the handle up again before it uses the record.
 */
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <mutex>
#include <set>
#include <unordered_map>
#include <utility>
#include "platform/Gbk.h"
#include "platform/Gdi.h"
#include "platform/CommandCheck.h"
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Input.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/MessageImpl.h"
#include "platform/WndImpl.h"

// The window menus GetSystemMenu made, by window.
namespace {
// Guards g_systemMenus. GetSystemMenu fills an entry on first use, and DestroyWindow erases it
// before the record goes, so a menu object lives at most as long as its window.
std::mutex g_systemMenuMutex;
std::unordered_map<HWND, std::unique_ptr<CMenu>> g_systemMenus;
} // namespace

// ---- Handle registry: handles are never reused, so a stale one is simply not found. ----

namespace {
// Held just for the map access itself and released before a handler runs, so a handler may create,
// find or destroy windows without blocking on it.
std::mutex g_registryMutex;
std::unordered_map<uintptr_t, CWnd::Impl*> g_registry;
// Raised by 4 before use, so the first handle given out is 0x10004, then 0x10008. It has no way
// back down, which is what keeps a stale handle from matching a later window.
uintptr_t g_nextHandle = 0x10000;
std::set<std::string> g_registeredClasses;

HWND IssueHandle(CWnd::Impl* impl) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    g_nextHandle += 4;
    g_registry[g_nextHandle] = impl;
    return reinterpret_cast<HWND>(g_nextHandle);
}

void RevokeHandle(HWND hwnd) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    g_registry.erase(reinterpret_cast<uintptr_t>(hwnd));
}

// A snapshot of the live records. The map has no order of its own, so sorting by handle gives
// creation order, since handles only grow. The pointers hold until some handler destroys a window;
// a caller that sends messages must switch to handles first, as DestroyWindow does.
std::vector<CWnd::Impl*> AllImpls() {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    std::vector<CWnd::Impl*> out;
    out.reserve(g_registry.size());
    for (auto& [h, impl] : g_registry)
        out.push_back(impl);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->hwnd < b->hwnd; });
    return out;
}

// The window under the mouse while WM_SETCURSOR asks for its cursor.
QPointer<QWidget> g_cursorTarget;

// Events handed to Qt by Default(): the bridge lets exactly these through.
std::vector<std::pair<QObject*, QEvent*>> g_bypass;

// Both the object and the event must match, so the same event arriving at another widget is still
// translated into a message there.
bool IsBypassed(QObject* obj, QEvent* ev) {
    for (auto& [o, e] : g_bypass)
        if (o == obj && e == ev)
            return true;
    return false;
}

// Gives Qt an event that the bridge has already turned into a message. Without the entry in
// g_bypass the bridge would catch the event again and send the same message without end. Entries
// nest like a stack, because Qt's processing may lead to another Default() further in.
void SendToQt(QObject* target, QEvent* ev) {
    g_bypass.emplace_back(target, ev);
    // A message goes to one window only: an input event the widget ignores must not climb to the
    // parent, which had its own chance through its own messages.
    auto* w = qobject_cast<QWidget*>(target);
    bool input = w && (dynamic_cast<QMouseEvent*>(ev) || ev->type() == QEvent::Wheel);
    // The widget's own setting is kept and put back afterwards, because the attribute is switched
    // on for this one delivery and the widget may have had it already.
    bool saved = input && w->testAttribute(Qt::WA_NoMousePropagation);
    if (input)
        w->setAttribute(Qt::WA_NoMousePropagation, true);
    // Keys go straight to the widget: an ignored key must not reach the parent either.
    if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease)
        target->event(ev);
    else
        QCoreApplication::sendEvent(target, ev);
    if (input && w)
        w->setAttribute(Qt::WA_NoMousePropagation, saved);
    g_bypass.pop_back();
}

// Turns a position inside the event's widget into client coordinates of the window. For a viewport
// at (2,2) in its scroll area and a client origin of (0,0), the position (10,5) becomes (12,7).
CPoint ClientPoint(CWnd::Impl* impl, QWidget* target, QPointF pos) {
    QPoint p = pos.toPoint();
    if (target != impl->widget && impl->widget)
        p = target->mapTo(impl->widget, p);
    p -= ClientOrigin(impl->widget);
    return CPoint(p.x(), p.y());
}

// Puts x in the low and y in the high 16 bits. Negative values keep their two's complement form,
// so -5 is stored as 0xFFFB and (-1,-1) as 0xFFFFFFFF; a reader must cast each half back to short,
// as DispatchHandlers does for its point.
LPARAM PackPoint(int x, int y) { return MAKELPARAM((WORD)(short)x, (WORD)(short)y); }

// Raising top-level windows is up to the window system; the offscreen one has none.
void BringToFront(QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    if (!w->testAttribute(Qt::WA_ShowWithoutActivating))
        w->activateWindow();
}

// Declared early because HandleResize needs it, while its definition stands with the other scroll
// bar code further down.
void PlaceBars(CWnd::Impl* impl);

// Top-level or child.
bool IsTopLevel(const CWnd::Impl* impl) { return !(impl->style & WS_CHILD); }
} // namespace


QWidget* CursorTarget() { return g_cursorTarget; }

// The test for whether a window still lives: null for a null, unknown or revoked handle. The lock
// is released on return, so the pointer is good until the next call that may destroy the window,
// and the handle is what should be kept across such a call.
CWnd::Impl* WndAccess::ImplOf(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = g_registry.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == g_registry.end() ? nullptr : it->second;
}

// Reads the thread id while the lock is held. Destroyed() revokes the handle under the same lock
// before it deletes the record, so a record found here cannot disappear during the read.
bool WndAccess::ThreadOf(HWND hwnd, DWORD& thread) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    auto it = g_registry.find(reinterpret_cast<uintptr_t>(hwnd));
    if (it == g_registry.end())
        return false;
    thread = it->second->threadId;
    return true;
}

// Runs a callback that does not go through Call(), such as a timer procedure, with the same
// protection: an exception is reported here and does not travel up into Qt's event loop, which is
// not made to carry one.
void WndAccess::DispatchGuarded(const char* where, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        ReportDispatchError(where, Utf8ToGbk(e.what()).c_str());
    } catch (...) {
        ReportDispatchError(where, "unknown exception");
    }
}

namespace {
MessageSpy g_spy;
// A one-shot mark that tells the spy whether a message was posted or sent. CallPosted sets it and
// the next Call takes it.
bool g_dispatchingPosted = false;
} // namespace

// Hands back the spy installed before, so a caller can put it back when it is done.
MessageSpy SetMessageSpy(MessageSpy spy) { return std::exchange(g_spy, std::move(spy)); }

namespace {
UnhandledCommandHook g_unhandledCommand;
} // namespace

UnhandledCommandHook SetUnhandledCommandHook(UnhandledCommandHook hook) {
    return std::exchange(g_unhandledCommand, std::move(hook));
}

// Marks the coming Call as the delivery of a posted message. Call clears the mark at once, so
// messages the handler sends in turn count as sent. The old value is restored here because Call
// returns before clearing it when the object has no window.
LRESULT WndAccess::CallPosted(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    bool saved = g_dispatchingPosted;
    g_dispatchingPosted = true;
    LRESULT r = Call(wnd, message, wParam, lParam);
    g_dispatchingPosted = saved;
    return r;
}

// The single way into a window's WindowProc. It shows the message to the spy, puts it on the
// window's message stack for GetCurrentMessage and Default, makes the window's thread the current
// one for the length of the call, and reports exceptions. An object without a window answers 0.
LRESULT WndAccess::Call(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd::Impl* impl = wnd ? wnd->m_impl : nullptr;
    if (!impl)
        return 0;
    HWND hwnd = impl->hwnd;
    MSG m{hwnd, message, wParam, lParam, GetMessageTime(), {0, 0}};
    bool posted = std::exchange(g_dispatchingPosted, false);
    if (g_spy) {
        // Called through a copy, so the spy may replace or remove itself with SetMessageSpy while
        // it runs.
        MessageSpy spy = g_spy;
        spy(m, posted);
    }
    // Messages nest: a handler that sends another message to its own window pushes a second entry,
    // and Default() in the outer handler finds the outer message again once the inner one is
    // popped.
    impl->msgStack.push_back(m);
    LRESULT result = 0;
    UiThreadScope scope(impl->threadId);
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (const std::exception& e) {
        char where[64];
        snprintf(where, sizeof where, "message 0x%04X", message);
        ReportDispatchError(where, Utf8ToGbk(e.what()).c_str());
    } catch (...) {
        char where[64];
        snprintf(where, sizeof where, "message 0x%04X", message);
        ReportDispatchError(where, "unknown exception");
    }
    // The window may be gone now (destroyed or its object deleted by the handler).
    if (CWnd::Impl* still = ImplOf(hwnd); still && !still->msgStack.empty())
        still->msgStack.pop_back();
    return result;
}

// The bridge becomes a child of the widget, so it is deleted along with it, and FromWidget finds
// the window by searching the widget's children for it. Mouse tracking is switched on because Qt
// otherwise reports moves only while a button is held.
void WndAccess::InstallBridge(CWnd::Impl* impl, QWidget* w) {
    auto* bridge = new WndBridge(impl);
    bridge->setParent(w);
    w->installEventFilter(bridge);
    w->setMouseTracking(true);
}

// Makes a window out of a widget that already exists, such as a part of a control. No WM_CREATE,
// WM_SIZE or WM_MOVE is sent. The object must come from new, since autoDelete makes Destroyed()
// delete it.
CWnd* WndAccess::Adopt(CWnd* object, QWidget* widget, CWnd::Impl* parent, const char* className, int id,
                       CWnd::Impl::ClassProc proc) {
    auto* impl = new CWnd::Impl;
    impl->wnd = object;
    impl->className = className;
    impl->style = WS_CHILD;
    impl->id = id;
    impl->threadId = parent ? parent->threadId : GetCurrentUiThreadId();
    impl->widget = widget;
    impl->classProc = proc;
    impl->autoDelete = true;
    // Starting from the present size and place keeps the first Qt event from being reported as a
    // change when nothing has changed.
    impl->lastSize = widget->size();
    impl->lastPos = widget->pos();
    impl->hwnd = IssueHandle(impl);
    object->m_hWnd = impl->hwnd;
    object->m_impl = impl;
    InstallBridge(impl, widget);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        InstallBridge(impl, area->viewport());
    return object;
}

// The last step of a window's life. The handle is revoked first, so everything called from here on
// finds the window gone. Timers, bridges and the CWnd are then cut loose from the record before it
// is deleted, and PostNcDestroy runs last, on an object that no longer has a window.
void WndAccess::Destroyed(CWnd::Impl* impl) {
    RevokeHandle(impl->hwnd);
    for (auto& [id, t] : impl->timers)
        delete t;
    impl->timers.clear();
    if (impl->widget) {
        // WndBridge has no meta-object of its own, so findChildren would hand out every child.
        for (QObject* c : impl->widget->findChildren<QObject*>())
            if (auto* bridge = dynamic_cast<WndBridge*>(c); bridge && bridge->m_impl == impl)
                bridge->m_impl = nullptr;
    }
    // Both values are copied out because the record is deleted before they are needed.
    CWnd* wnd = impl->wnd;
    bool autoDelete = impl->autoDelete;
    if (wnd)
        NoteWindowDestroyed(wnd);
    if (wnd) {
        wnd->m_hWnd = nullptr;
        wnd->m_impl = nullptr;
    }
    delete impl;
    if (wnd) {
        // An object that deletes itself in PostNcDestroy must have autoDelete off, or it would be
        // deleted a second time by the line below.
        wnd->PostNcDestroy();
        if (autoDelete)
            delete wnd;
    }
}

// Gives the painter shared by the drawing of one paint event, made on first demand. Outside a
// paint event paintWidget is null and so is the answer. The record owns the painter until
// EndPaintOn.
QPainter* WndAccess::BeginPaintOn(CWnd::Impl* impl) {
    if (!impl || !impl->paintWidget)
        return nullptr;
    if (!impl->painter) {
        impl->painter = new QPainter(impl->paintWidget);
        if (impl->paintWidget != impl->widget && impl->widget) {
            // Draw in the window's client coordinates even on an inner part (a viewport).
            QPoint off = impl->paintWidget->mapTo(impl->widget, QPoint(0, 0));
            // With the viewport at (1,1) in the area, the painter is moved by (-1,-1), so a point
            // drawn at (5,5) in window coordinates lands at (4,4) of the viewport, which is the
            // same spot on the screen.
            impl->painter->translate(-off);
        }
    }
    return impl->painter;
}

// Must run before Qt paints the same widget, since a paint device takes one active painter at a
// time. A second call finds no painter and does nothing.
void WndAccess::EndPaintOn(CWnd::Impl* impl) {
    if (impl && impl->painter) {
        impl->painter->end();
        delete impl->painter;
        impl->painter = nullptr;
    }
}

// Asks the parent for a control's colours and brush. ctlColor is the distance from
// WM_CTLCOLORMSGBOX, which DispatchHandlers subtracts again before it calls OnCtlColor. A control
// without a parent gets the question itself.
HBRUSH WndAccess::AskCtlColor(CWnd* control, CDC& dc, UINT ctlColor) {
    CWnd* parent = control ? control->GetParent() : nullptr;
    HWND target = parent ? parent->m_hWnd : (control ? control->m_hWnd : nullptr);
    return (HBRUSH)::SendMessage(target, WM_CTLCOLORMSGBOX + ctlColor, (WPARAM)dc.m_hDC,
                                 (LPARAM)(control ? control->m_hWnd : nullptr));
}

// ---- Event translation ----

namespace {
// Remembers which Qt event stands behind the message being handled, so that RunQtDefault can pass
// exactly that event on. The frame is removed only when the same record is still registered,
// because a handler that destroyed the window has taken the whole stack with it.
struct EventScope {
    CWnd::Impl* impl;
    HWND hwnd;
    EventScope(CWnd::Impl* i, QEvent* ev, QWidget* target, UINT message) : impl(i), hwnd(i->hwnd) {
        impl->events.push_back({ev, target, message, false});
    }
    ~EventScope() {
        if (CWnd::Impl* still = WndAccess::ImplOf(hwnd); still == impl && !impl->events.empty())
            impl->events.pop_back();
    }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
};

// Unlike a plain Call, this lets a handler's Default() run Qt's own processing of the event.
LRESULT SendFromEvent(CWnd::Impl* impl, QEvent* ev, QWidget* target, UINT message, WPARAM wp, LPARAM lp) {
    EventScope scope(impl, ev, target, message);
    return WndAccess::Call(impl->wnd, message, wp, lp);
}

// The message goes through the pre-translation chain first, as a message loop would do.
bool PreTranslateInput(CWnd::Impl* impl, UINT message, WPARAM wp, LPARAM lp) {
    MSG m{impl->hwnd, message, wp, lp, GetMessageTime(), {0, 0}};
    GetCursorPos(&m.pt);
    return RunPreTranslate(&m);
}

// The modifiers an input event carries, for GetKeyState while the event is delivered.
struct EventModifiers {
    explicit EventModifiers(Qt::KeyboardModifiers mods) : previous(NoteEventModifiers(int(mods))) {}
    // Puts back the modifiers noted before this event, so an event delivered from inside another
    // one leaves the outer one's state as it was.
    ~EventModifiers() { NoteEventModifiers(previous); }
    int previous;
};

// Turns one Qt mouse event into a hit test, a cursor request, non-client handling, pre-translation
// and at last the mouse message, in that order; an earlier stage can end it. True means Qt must
// not process the event any further.
bool HandleMouse(CWnd::Impl* impl, QWidget* target, QMouseEvent* me) {
    UINT base = 0;
    switch (me->button()) {
    case Qt::LeftButton: base = WM_LBUTTONDOWN; break;
    case Qt::RightButton: base = WM_RBUTTONDOWN; break;
    case Qt::MiddleButton: base = WM_MBUTTONDOWN; break;
    default: break;
    }
    UINT message = 0;
    switch (me->type()) {
    case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
    case QEvent::MouseButtonPress: message = base; break;
    // Release and double-click follow the press in the message numbering: WM_LBUTTONDOWN is
    // 0x0201, so its release is 0x0202 and its double-click 0x0203. A button without a base leaves
    // the message 0, and the event goes to Qt untouched.
    case QEvent::MouseButtonRelease: message = base ? base + 1 : 0; break;
    case QEvent::MouseButtonDblClick: message = base ? base + 2 : 0; break;
    default: break;
    }
    if (!message)
        return false;
    // A disabled top-level window (a modal dialog's owner) gets no mouse input, nor do its children.
    if (!target->window()->isEnabled()) {
        me->ignore();
        return true;
    }
    EventModifiers modifiers(me->modifiers());
    CPoint p = ClientPoint(impl, target, me->position());
    UINT keys = MouseKeyFlags(me->buttons(), me->modifiers());
    HWND hwnd = impl->hwnd;
    QPoint g = me->globalPosition().toPoint();
    // The hit test takes screen coordinates, while the mouse message further down takes client
    // coordinates. The handler is the program's code and may destroy the window, hence the check
    // that follows.
    int hit = (int)::SendMessage(hwnd, WM_NCHITTEST, 0, PackPoint(g.x(), g.y()));
    if (!WndAccess::ImplOf(hwnd))
        return true;
    // While some window has the capture, a transparent answer is disregarded, since a captured
    // mouse stays with its window wherever it is.
    if (hit == HTTRANSPARENT && !GetCapture()) {
        // The mouse goes through to the window below (the parent), as Qt passes an ignored event on.
        me->ignore();
        return true;
    }
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        // Saved and restored because the WM_SETCURSOR handler may run another event loop in which
        // a second window is asked.
        QPointer<QWidget> saved = g_cursorTarget;
        g_cursorTarget = impl->widget;
        ::SendMessage(hwnd, WM_SETCURSOR, (WPARAM)hwnd, MAKELPARAM(hit, message));
        g_cursorTarget = saved;
        if (!WndAccess::ImplOf(hwnd))
            return true;
    }
    if (HandleNonClientMouse(impl, target, me, message, hit))
        return true;
    // Accepted before pre-translation, so a message swallowed there does not climb to the parent
    // widget as an ignored event.
    me->accept();
    if (PreTranslateInput(impl, message, keys, PackPoint(p.x, p.y)))
        return true;
    if (!WndAccess::ImplOf(hwnd))
        return true;
    SendFromEvent(impl, me, target, message, keys, PackPoint(p.x, p.y));
    // Accepted once more, because Qt's processing under Default() may have set the event to
    // ignored.
    me->accept();
    return true;
}

// Arrow and function keys have an empty text and yield no character. Enter, Tab, Backspace and
// Escape have a control character as text and do get a WM_CHAR.
bool IsCharKey(const QKeyEvent* ke) {
    QString t = ke->text();
    if (t.isEmpty())
        return false;
    ushort c = t.at(0).unicode();
    return c != 0x7F;  // Delete has a text in Qt but no character on the original platform
}

// The characters, as GBK bytes: one WM_CHAR per byte of a double-byte character.
void SendChars(CWnd::Impl* impl, QWidget* target, QEvent* ev, const QString& text, LPARAM lp) {
    // A two-byte character gives two messages: 中 is D6 D0 in GBK, so WM_CHAR comes with 0xD6 and
    // then with 0xD0, and RunQtDefault joins them again. The handle is looked up anew for every
    // byte, as the handler of the first one may close the window.
    HWND hwnd = impl->hwnd;
    std::string bytes = QStringToGbk(text);
    for (unsigned char b : bytes) {
        CWnd::Impl* now = WndAccess::ImplOf(hwnd);
        if (!now)
            break;
        MSG m{hwnd, WM_CHAR, b, lp, GetMessageTime(), {0, 0}};
        if (RunPreTranslate(&m))
            continue;
        if (!WndAccess::ImplOf(hwnd))
            break;
        // Sends m.wParam and not the original byte, so a change made during pre-translation takes
        // effect.
        SendFromEvent(now, ev, target, WM_CHAR, m.wParam, lp);
    }
}

// Handles a press or release in this order: the key state is noted, the key message goes through
// pre-translation and to the window, and then the characters follow. It returns true on every
// path, so Qt sees the key only through Default().
bool HandleKey(CWnd::Impl* impl, QWidget* target, QKeyEvent* ke) {
    EventModifiers modifiers(ke->modifiers());
    bool press = ke->type() == QEvent::KeyPress;
    UINT vk = VkFromQtKey(ke->key(), ke->modifiers());
    // Noted before the check for a disabled window, so that the recorded state of a key also
    // follows presses and releases that are dropped.
    NoteKeyState(vk, press);
    // A disabled window gets no keyboard input: the key is dropped, not kept for later.
    if (!target->isEnabled()) {
        ke->accept();
        return true;
    }
    // F10 comes as a system key, with or without Alt; with Shift it asks for a context menu.
    bool sys = (ke->modifiers() & Qt::AltModifier) || vk == VK_F10;
    bool alt = ke->modifiers() & Qt::AltModifier;
    UINT message = press ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is the repeat count 1. A release also has the two top bits set, which stand for
    // "was down before" and "is going up", so OnKeyUp gets 0xC000 as its flags.
    LPARAM lp = 1 | (press ? 0 : (LPARAM)0xC0000000);
    HWND hwnd = impl->hwnd;
    ke->accept();
    if (PreTranslateInput(impl, message, vk, lp))
        return true;
    if (!WndAccess::ImplOf(hwnd))
        return true;
    SendFromEvent(impl, ke, target, message, vk, lp);
    ke->accept();
    // A release makes no character, and neither does a key pressed with Alt, which has already
    // gone out as a system key.
    if (!press || !IsCharKey(ke) || alt)
        return true;
    SendChars(impl, target, ke, ke->text(), lp);
    ke->accept();
    return true;
}

// The window's frame, bars and WM_SIZE for its new size; false when the window went meanwhile.
bool HandleResize(CWnd::Impl* impl, QSize s) {
    HWND hwnd = impl->hwnd;
    if (impl->ownFrame)
        RecalcNonClient(impl, false);
    // The frame calculation may run handlers of the window, so the record is checked before its
    // bars and size are touched.
    if (WndAccess::ImplOf(hwnd) != impl)
        return false;
    if (impl->bars[0] || impl->bars[1])
        PlaceBars(impl);
    if (s != impl->lastSize) {
        // Stored before WM_SIZE goes out: a handler that resizes the window again is compared with
        // the new size, and the same size is not reported twice, whether it arrives by a resize, a
        // move or MoveWindow.
        impl->lastSize = s;
        UINT kind = impl->widget->isMaximized() ? SIZE_MAXIMIZED
                    : impl->widget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        // WM_SIZE carries the size of the client area, which differs from the widget's size when
        // the window has a frame of its own.
        const QSize client = ClientSize(impl);
        WndAccess::Call(impl->wnd, WM_SIZE, kind, PackPoint(client.width(), client.height()));
    }
    return WndAccess::ImplOf(hwnd) == impl;
}

void HandlePaint(CWnd::Impl* impl, QWidget* target, QPaintEvent* pe) {
    HWND hwnd = impl->hwnd;
    // The first paint after a show comes once the window manager has placed the window.
    if (impl->checkPlace && target == impl->widget) {
        impl->checkPlace = false;
        impl->placeTold = SyncPlaceWithServer(target);
    }
    // Setting this makes BeginPaintOn work, so the device contexts made during the messages below
    // share one painter. It is cleared at the end, since Qt allows drawing on a widget only inside
    // its paint event.
    impl->paintWidget = target;
    {
        CClientDC dc(impl->wnd);
        SendFromEvent(impl, pe, target, WM_ERASEBKGND, (WPARAM)dc.m_hDC, 0);
    }
    if (!WndAccess::ImplOf(hwnd))
        return;
    SendFromEvent(impl, pe, target, WM_PAINT, 0, 0);
    if (!WndAccess::ImplOf(hwnd))
        return;
    // A scroll area's viewport gets erase and paint messages as well, but the frame belongs to the
    // window's own widget, so the viewport's paint event sends no WM_NCPAINT.
    if (target == impl->widget)
        SendFromEvent(impl, pe, target, WM_NCPAINT, 1, 0);
    if (!WndAccess::ImplOf(hwnd))
        return;
    if (!impl->overlay.isNull() && target == impl->widget) {
        QPainter* p = WndAccess::BeginPaintOn(impl);
        // The overlay image covers the whole widget from its corner, so the shift and the clipping
        // left by the handlers are dropped. It is drawn over everything else, for one paint, and
        // then discarded.
        p->resetTransform();
        p->setClipping(false);
        p->drawImage(0, 0, impl->overlay);
        impl->overlay = QImage();
    }
    // The painter has to end before the paint event returns, because it may not stay open on a
    // widget past that point.
    WndAccess::EndPaintOn(impl);
    impl->paintWidget = nullptr;
}
} // namespace

// Sees an event before the widget does. Returning true keeps it from Qt's own processing, unless
// Default() has already passed it on; false lets Qt carry on as usual. The filter stands aside for
// a window being destroyed, for a record without an object, and for events that SendToQt is
// delivering.
bool WndBridge::eventFilter(QObject* obj, QEvent* ev) {
    CWnd::Impl* impl = m_impl;
    if (!impl || !impl->wnd || IsBypassed(obj, ev) || impl->destroying)
        return false;
    auto* target = static_cast<QWidget*>(obj);
    // False for the viewport of a scroll area. It shares the record with the area, so focus, size,
    // place and close are taken from the main widget alone and are not reported twice.
    bool main = target == impl->widget;
    HWND hwnd = impl->hwnd;
    switch (ev->type()) {
    case QEvent::Show:
        if (main && target->isWindow()) {
            impl->checkPlace = true;
            WatchManagerState();
        }
        break;
    case QEvent::Paint:
        HandlePaint(impl, target, static_cast<QPaintEvent*>(ev));
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return HandleMouse(impl, target, static_cast<QMouseEvent*>(ev));
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(ev);
        if (!target->window()->isEnabled()) {
            we->ignore();
            return true;
        }
        // Unlike the other mouse messages, the wheel message carries screen coordinates.
        QPoint g = we->globalPosition().toPoint();
        UINT keys = MouseKeyFlags(we->buttons(), we->modifiers());
        // The keys go in the low word and the signed turn in the high word. One notch towards the
        // user without keys is -120, stored as 0xFF88, so wParam is 0xFF880000, and
        // DispatchHandlers casts the high word back to -120.
        WPARAM wp = MAKEWPARAM(keys, (WORD)(short)we->angleDelta().y());
        if (PreTranslateInput(impl, WM_MOUSEWHEEL, wp, PackPoint(g.x(), g.y())))
            return true;
        SendFromEvent(impl, ev, target, WM_MOUSEWHEEL, wp, PackPoint(g.x(), g.y()));
        ev->accept();
        return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return HandleKey(impl, target, static_cast<QKeyEvent*>(ev));
    case QEvent::InputMethod: {
        // Text from an input method comes as WM_CHAR too, so the window's character rules apply.
        auto* ie = static_cast<QInputMethodEvent*>(ev);
        if (!target->isEnabled())
            return true;
        // An event that only changes the text being composed goes to Qt, which shows it in the
        // widget.
        if (ie->commitString().isEmpty())
            return false;
        // A commit that also starts a new composition or replaces earlier text cannot be expressed
        // as plain characters, so Qt handles it as a whole.
        if (!ie->preeditString().isEmpty() || ie->replacementLength() != 0)
            return false;
        SendChars(impl, target, ev, ie->commitString(), 1);
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (!main)
            break;
        // WM_KILLFOCUS names the window that has the focus now, found from Qt's focus widget.
        // WM_SETFOCUS is sent without the window that lost it.
        CWnd* o = ev->type() == QEvent::FocusIn ? nullptr : CWnd::FromWidget(QApplication::focusWidget());
        WndAccess::Call(impl->wnd, ev->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS,
                        (WPARAM)(o ? o->m_hWnd : nullptr), 0);
        // Normally false, so that Qt does its own focus work too, such as showing the text cursor.
        // It is true only when the handler destroyed the window.
        return WndAccess::ImplOf(hwnd) == nullptr;
    }
    case QEvent::Resize:
        if (main && !HandleResize(impl, static_cast<QResizeEvent*>(ev)->size()))
            return true;
        break;
    case QEvent::Move:
        if (main) {
            // The place told may be old by the time Qt hears it: the manager may have moved the
            // window meanwhile (answering the program's own move), its notice heard first.
            if (impl->placeTold && ev->spontaneous())
                impl->placeTold = SyncPlaceWithServer(target);
            QPoint p = impl->widget->pos();
            // Qt may report a place the window already knows about, for example after MoveWindow
            // told a hidden window of it. WM_MOVE is sent only when the place differs from the
            // last one told.
            if (p != impl->lastPos) {
                impl->lastPos = p;
                // Where the client area is: in the parent's client area, or on the screen.
                p = IsTopLevel(impl) ? p + ClientOrigin(impl->widget)
                                     : p - ClientOrigin(impl->widget->parentWidget());
                WndAccess::Call(impl->wnd, WM_MOVE, 0, PackPoint(p.x(), p.y()));
                if (WndAccess::ImplOf(hwnd) != impl)
                    return true;
            }
            // A window manager's move and resize in one change may reach the widget's size with
            // its move, and Qt then sends no resize event: the window still hears of its size.
            if (impl->widget->size() != impl->lastSize && !HandleResize(impl, impl->widget->size()))
                return true;
        }
        break;
    case QEvent::Close:
        if (main) {
            // Qt must not close the widget by itself. WM_CLOSE decides: a handler may refuse by
            // doing nothing, while the default handling destroys the window.
            ev->ignore();
            // A window held by its box takes no close from outside (the window manager's, a task
            // bar's): its box comes up instead, and the close works once the box is gone.
            if (IsTopLevel(impl) && !impl->wnd->IsWindowEnabled()) {
                RaiseEnabledPopup(hwnd);
                return true;
            }
            WndAccess::Call(impl->wnd, WM_CLOSE, 0, 0);
            return true;
        }
        break;
    case QEvent::Leave:
        if (main) {
            NoteNonClientLeave(impl);
            if (WndAccess::ImplOf(hwnd) != impl)
                return false;
        }
        if (impl->trackLeave) {
            // Cleared before the message, so one request gives one WM_MOUSELEAVE, and the handler
            // can ask for the next one with TrackMouseEvent.
            impl->trackLeave = false;
            WndAccess::Call(impl->wnd, WM_MOUSELEAVE, 0, 0);
        }
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        if (main && IsTopLevel(impl))
            WndAccess::Call(impl->wnd, WM_ACTIVATE, ev->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE, 0);
        break;
    case QEvent::ContextMenu:
        // Context menus come from the default handling of the right button's release, the Menu
        // key's release and Shift+F10, never from Qt's own event.
        return true;
    default:
        break;
    }
    return false;
}

// ---- CWnd ----

const CWnd wndTop;
// These objects stand for positions in the window order. SetWindowPos recognises them by their
// address, so a copy of one would not be recognised.
const CWnd wndBottom;
const CWnd wndTopMost;
const CWnd wndNoTopMost;

CWnd::CWnd() = default;

CWnd::~CWnd() {
    if (m_impl) {
        // The object goes away with its window still open: destroy the window without it.
        CWnd::Impl* impl = m_impl;
        HWND hwnd = m_hWnd;
        // The object is already on its way out, so Destroyed() must not delete it again. The
        // derived parts are gone by now as well, which means that the messages of this destruction
        // reach CWnd's own handlers and not overrides.
        impl->autoDelete = false;
        DestroyWindow();
        // DestroyWindow refuses when a destruction of this window is already running. The record
        // then outlives the object for a while, and a null wnd makes the code still using it skip
        // the object.
        if (WndAccess::ImplOf(hwnd) == impl) {
            impl->wnd = nullptr;
            m_impl = nullptr;
            m_hWnd = nullptr;
        }
    }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    CWnd::Impl* impl = WndAccess::ImplOf(hwnd);
    return impl ? impl->wnd : nullptr;
}

// Finds the window a widget belongs to by climbing from it to the nearest widget that is a
// window's main one. A viewport has a bridge too, but the record's widget is the area around it,
// so the search goes one step higher. It ends at the top-level widget.
CWnd* CWnd::FromWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        for (QObject* c : w->children()) {
            if (auto* b = dynamic_cast<WndBridge*>(c); b && b->m_impl && b->m_impl->widget == w)
                return b->m_impl->wnd;
        }
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QWidget* CWnd::GetWidget() const { return m_impl ? m_impl->widget.data() : nullptr; }

// Fails for a null or empty name. Registering a name again succeeds and changes nothing.
BOOL AfxRegisterWndClass(LPCTSTR className) {
    if (!className || !*className)
        return FALSE;
    g_registeredClasses.insert(className);
    return TRUE;
}

namespace {
// An owned top-level window stays above its owner on the desktop (Qt parents would tie their
// enabling). Again before every show: X reads the link when the window is mapped, and the owner
// may have changed or made its native window anew.
void TieToOwner(CWnd::Impl* impl) {
    // Needs an owner that already has a native window; otherwise nothing is tied, and the call
    // before the next show tries again.
    QWidget* w = impl->widget;
    CWnd* owner = impl->owner ? CWnd::FromHandle(impl->owner) : nullptr;
    QWidget* ow = owner && owner->GetWidget() ? owner->GetWidget()->window() : nullptr;
    if (!w || !w->isWindow() || !ow || !ow->windowHandle() || ow == w)
        return;
    // The window handle does not exist until the widget has a native window, so that is forced
    // here.
    w->createWinId();
    if (QWindow* window = w->windowHandle(); window && window->transientParent() != ow->windowHandle())
        window->setTransientParent(ow->windowHandle());
}

// A plain window: everything it shows comes from its own WM_PAINT handling.
class PlainWidget : public QWidget {
public:
    using QWidget::QWidget;
};
} // namespace

// Tries the known control classes first and falls back to a plain widget for any other class name.
// CreateEx has already set m_impl, so the control code gets the record to work with. The record's
// widget field is still empty at this point.
QWidget* CWnd::CreateWidget(LPCTSTR className, DWORD style, QWidget* parent) {
    if (QWidget* w = CreateControlWidget(m_impl, CString(className ? className : ""), style, parent))
        return w;
    auto* w = new PlainWidget(parent);
    w->setAttribute(Qt::WA_NoSystemBackground, false);
    return w;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

// Makes child windows only: WS_CHILD is always added, so the call fails without a parent that has
// a widget.
BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

// Takes a corner and a size in place of a rectangle. The menu argument is used as the control id,
// which the main overload keeps for a child window and replaces with 0 for a top-level one.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int cx,
                    int cy, HWND parent, HMENU idOrMenu, LPVOID param) {
    RECT r{x, y, x + cx, y + cy};
    return CreateEx(exStyle, className, windowName, style, r, FromHandle(parent), (UINT)(uintptr_t)idOrMenu, param);
}

// Builds the record, the handle and the widget, then sends WM_CREATE, WM_SIZE and WM_MOVE before
// the window is shown. It fails when the object already has a window, when PreCreateWindow
// refuses, when a child has no usable parent, or when a handler destroys the window on the way.
BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param) {
    if (m_hWnd)
        return FALSE;
    // PreCreateWindow may change this structure, so the code after it reads class, style, place
    // and size from here and not from the arguments.
    CREATESTRUCT cs{param, nullptr, (HMENU)(uintptr_t)id, parent ? parent->m_hWnd : nullptr,
                    (int)(rect.bottom - rect.top), (int)(rect.right - rect.left), (int)rect.top, (int)rect.left,
                    (LONG)style, windowName, className, exStyle};
    if (!PreCreateWindow(cs))
        return FALSE;
    style = (DWORD)cs.style;
    bool child = style & WS_CHILD;
    if (child && (!parent || !parent->GetWidget()))
        return FALSE;

    auto* impl = new Impl;
    impl->wnd = this;
    impl->className = cs.lpszClass ? cs.lpszClass : "";
    // Visibility is not stored: GetStyle reads it from the widget, and the WS_VISIBLE bit of the
    // request is acted on at the very end.
    impl->style = style & ~WS_VISIBLE;
    impl->exStyle = cs.dwExStyle;
    impl->id = child ? (int)id : 0;
    // The owner is a top-level window even when the caller names one of its children, since a
    // child cannot own a window.
    impl->owner = child ? nullptr : (parent ? parent->GetTopLevelParent()->m_hWnd : nullptr);
    impl->threadId = GetCurrentUiThreadId();
    // The handle and both links between object and record must exist before CreateWidget, which
    // hands the record to the control code.
    impl->hwnd = IssueHandle(impl);
    m_impl = impl;
    m_hWnd = impl->hwnd;

    QWidget* w = CreateWidget(cs.lpszClass, style, child ? parent->GetWidget() : nullptr);
    impl->widget = w;
    if (!child) {
        // An owned dialog is the window manager's dialog of its owner (only dialog types carry
        // the owner link to X): kept above the owner, raised with it.
        Qt::WindowFlags f = impl->owner && impl->className == "#32770" ? Qt::Dialog : Qt::Window;
        // WS_CAPTION consists of two bits and the test fails if either is set, so a popup with
        // just a border bit keeps its frame.
        if (!(style & WS_CAPTION) && (style & WS_POPUP))
            f |= Qt::FramelessWindowHint;
        // Replaces the window type but carries the frameless flag over. It stands before the flags
        // below, which would otherwise be lost.
        if (cs.dwExStyle & WS_EX_TOOLWINDOW)
            f = Qt::Tool | (f & Qt::FramelessWindowHint);
        if (cs.dwExStyle & WS_EX_TOPMOST)
            f |= Qt::WindowStaysOnTopHint;
        if (cs.dwExStyle & WS_EX_NOACTIVATE) {
            f |= Qt::WindowDoesNotAcceptFocus; // the window manager gives it no focus, shown or clicked
            w->setAttribute(Qt::WA_ShowWithoutActivating);
        }
        w->setWindowFlags(f);
    }
    // A child's coordinates count from the parent's client area, Qt's from the parent widget's
    // corner. With a client origin of (4,24) a child asked for at (10,10) gets the widget position
    // (14,34).
    const QPoint origin = child ? ClientOrigin(parent->GetWidget()) : QPoint();
    w->setGeometry(cs.x + origin.x(), cs.y + origin.y(), cs.cx > 0 ? cs.cx : 0, cs.cy > 0 ? cs.cy : 0);
    impl->lastSize = w->size();
    impl->lastPos = w->pos();
    if (!child)
        RecalcNonClient(impl, false);
    if (!WndAccess::ImplOf(impl->hwnd))
        return FALSE;
    if (!child)
        TieToOwner(impl);
    if (!impl->font)
        w->setFont(parent && parent->GetWidget() && child ? parent->GetWidget()->font() : DefaultGuiFont());
    // Installed after the flags and geometry are set, so that the Qt events of this set-up do not
    // reach handlers that have not seen WM_CREATE yet.
    WndAccess::InstallBridge(impl, w);
    // Scroll areas take the mouse and paint in their viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        WndAccess::InstallBridge(impl, area->viewport());
    if (style & WS_DISABLED)
        w->setEnabled(false);
    // Goes straight to the default handling, so the title is in place for WM_CREATE without the
    // object seeing a WM_SETTEXT before it.
    if (cs.lpszName && *cs.lpszName)
        DefWindowProc(WM_SETTEXT, 0, (LPARAM)cs.lpszName);
    AttachWidget(w);

    HWND hwnd = m_hWnd;
    // A handler answering -1 cancels the creation. It may also have destroyed the window itself,
    // so the handle is tested before DestroyWindow is called.
    if (WndAccess::Call(this, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        if (WndAccess::ImplOf(hwnd))
            DestroyWindow();
        return FALSE;
    }
    if (!WndAccess::ImplOf(hwnd))
        return FALSE;
    const QSize client = ClientSize(impl);
    // Size and place are told outright, because the stored lastSize and lastPos already match the
    // widget and the bridge would see no change to report.
    WndAccess::Call(this, WM_SIZE, SIZE_RESTORED, PackPoint(client.width(), client.height()));
    const QPoint at = QPoint(cs.x, cs.y) + (child ? QPoint() : ClientOrigin(w));
    WndAccess::Call(this, WM_MOVE, 0, PackPoint(at.x(), at.y()));
    if (!WndAccess::ImplOf(hwnd))
        return FALSE;
    // Made maximised or minimised, it shows so (hidden until then); from here on its style follows
    // the window's state.
    if (!child && (style & (WS_MAXIMIZE | WS_MINIMIZE)))
        w->setWindowState(style & WS_MINIMIZE ? Qt::WindowMinimized : Qt::WindowMaximized);
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    else if (child && !w->isVisible())
        w->hide(); // a child created hidden stays so when its parent shows, until shown itself
    return TRUE;
}

namespace {
// The windows below a window in its widget tree, in creation order (parents before children).
void CollectChildren(QWidget* w, std::vector<CWnd::Impl*>& out) {
    // Widgets that are not windows of the layer are not listed, but the search continues beneath
    // them, so a window inside a plain container is found too. Top-level widgets are left out with
    // all that lies below them.
    for (QObject* o : w->children()) {
        auto* cw = qobject_cast<QWidget*>(o);
        if (!cw || cw->isWindow())
            continue;
        CWnd* c = nullptr;
        for (QObject* b : cw->children())
            if (auto* br = dynamic_cast<WndBridge*>(b); br && br->m_impl && br->m_impl->widget == cw)
                c = br->m_impl->wnd;
        if (c && c->impl())
            out.push_back(c->impl());
        CollectChildren(cw, out);
    }
}
} // namespace

// Takes down owned windows, then this window with its children. WM_DESTROY runs from parent to
// child while all of them still exist; WM_NCDESTROY and the freeing of records run from child to
// parent. Handles are kept between the stages, never records, because any handler may destroy more
// windows.
BOOL CWnd::DestroyWindow() {
    Impl* impl = m_impl;
    // A second call from inside the destruction, for instance from an OnNcDestroy handler, ends
    // here.
    if (!impl || impl->destroying)
        return FALSE;
    HWND hwnd = m_hWnd;
    // Owned top-level windows go first, as the original platform does.
    // By handle: destroying one owned window may destroy others.
    std::vector<HWND> owned;
    for (Impl* other : AllImpls())
        if (other->owner == hwnd)
            owned.push_back(other->hwnd);
    for (HWND h : owned)
        if (CWnd* w = FromHandle(h))
            w->DestroyWindow();
    // Destroying an owned window may have led its handler to destroy this one too; the work is
    // done then.
    if (!WndAccess::ImplOf(hwnd))
        return TRUE;
    std::vector<Impl*> tree{impl};
    if (impl->widget)
        CollectChildren(impl->widget, tree);
    std::vector<HWND> handles;
    for (Impl* i : tree)
        handles.push_back(i->hwnd);
    // The capture goes back while its window can still receive WM_CAPTURECHANGED; afterwards the
    // handle would lead nowhere and Qt would keep the mouse grabbed.
    if (GetCapture() && std::find(handles.begin(), handles.end(), ::GetCapture()) != handles.end())
        ReleaseCapture();
    for (HWND h : handles)
        if (Impl* i = WndAccess::ImplOf(h); i && i->wnd && !i->destroying)
            WndAccess::Call(i->wnd, WM_DESTROY, 0, 0);
    // Kept apart from the record, which is deleted before the widget is needed again. The guarded
    // pointer turns null if the widget is deleted in the meantime.
    QPointer<QWidget> widget = impl->widget;
    for (HWND h : handles)
        if (Impl* i = WndAccess::ImplOf(h)) {
            // From here on the bridge ignores Qt events of these windows and their timers are
            // silent, so the remaining steps are not interrupted by ordinary messages.
            i->destroying = true;
            for (auto& [id, t] : i->timers)
                t->stop();
        }
    // Backwards through a list that has parents before children, so each child is freed before the
    // window that holds it.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
        Impl* i = WndAccess::ImplOf(*it);
        if (!i)
            continue;
        if (i->wnd)
            WndAccess::Call(i->wnd, WM_NCDESTROY, 0, 0);
        {
            std::lock_guard<std::mutex> lock(g_systemMenuMutex);
            g_systemMenus.erase(*it);
        }
        // Looked up again because the WM_NCDESTROY handler has run since the last look.
        if ((i = WndAccess::ImplOf(*it)))
            WndAccess::Destroyed(i);
    }
    if (widget) {
        widget->hide();
        // Deletion waits for the event loop, since this call may come from inside an event of the
        // very same widget. The child widgets are deleted with it by Qt.
        widget->deleteLater();
    }
    return TRUE;
}

// Moves an existing window over to this object; record, handle and widget stay the same. It fails
// for a dead handle, or when this object already has another window.
BOOL CWnd::SubclassWindow(HWND hwnd) {
    Impl* impl = WndAccess::ImplOf(hwnd);
    if (!impl || (m_hWnd && m_hWnd != hwnd))
        return FALSE;
    if (impl->wnd == this)
        return TRUE;
    CWnd* old = impl->wnd;
    bool deleteOld = impl->autoDelete;
    if (old) {
        // The old object is detached before it is deleted, otherwise its destructor would destroy
        // the window being taken over.
        old->m_hWnd = nullptr;
        old->m_impl = nullptr;
    }
    impl->wnd = this;
    // The new object belongs to the caller, so the layer does not delete it when the window goes.
    impl->autoDelete = false;
    m_hWnd = hwnd;
    m_impl = impl;
    if (deleteOld)
        delete old;
    PreSubclassWindow();
    if (impl->widget)
        AttachWidget(impl->widget);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* item = parent ? parent->GetDlgItem((int)id) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

// Leaves the window open and gives it a fresh object of its class, which the layer owns and
// deletes with the window. This object ends up without a window and can be deleted or used again.
HWND CWnd::UnsubclassWindow() {
    Impl* impl = m_impl;
    if (!impl)
        return nullptr;
    HWND hwnd = m_hWnd;
    CWnd* fresh = WndAccess::NewControlObject(impl->className);
    impl->wnd = fresh;
    impl->autoDelete = true;
    fresh->m_hWnd = hwnd;
    fresh->m_impl = impl;
    m_hWnd = nullptr;
    m_impl = nullptr;
    return hwnd;
}

// The innermost message being handled, or null when the window is not handling one.
const MSG* CWnd::GetCurrentMessage() const {
    return m_impl && !m_impl->msgStack.empty() ? &m_impl->msgStack.back() : nullptr;
}

// ---- Dispatch ----

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages without a handler go to DefWindowProc here. For the others, the base version of the
    // handler reaches the same place by way of Default(), so an override that does not call its
    // base suppresses the default handling.
    bool handled = false;
    LRESULT r = DispatchHandlers(message, wParam, lParam, handled);
    if (!handled)
        r = DefWindowProc(message, wParam, lParam);
    return r;
}

namespace {
// A control's own look at a notification it sent before the parent handles it.
bool ReflectToChild(HWND child, UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
    CWnd* c = CWnd::FromHandle(child);
    return c && c->OnChildNotify(message, wp, lp, result);
}
} // namespace

// Unpacks a message into the arguments of its handler. handled starts out true and is set back for
// an unknown message, and for a command or notification nobody took, so that WindowProc runs the
// default handling.
LRESULT CWnd::DispatchHandlers(UINT message, WPARAM wp, LPARAM lp, bool& handled) {
    handled = true;
    // The casts to short restore negative coordinates, which occur while the mouse is captured or
    // on a screen to the left of the main one.
    CPoint pt((int)(short)LOWORD(lp), (int)(short)HIWORD(lp));
    switch (message) {
    case WM_CREATE: return OnCreate((LPCREATESTRUCT)lp);
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_NCDESTROY: OnNcDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_NCPAINT: OnNcPaint(); return 0;
    case WM_ERASEBKGND: {
        // A message sent without a known device context still gets erased, on a client context
        // made for the purpose.
        if (CDC* given = CDC::FromHandle((HDC)wp))
            return OnEraseBkgnd(given);
        CClientDC dc(this);
        return OnEraseBkgnd(&dc);
    }
    case WM_SIZE: OnSize((UINT)wp, LOWORD(lp), HIWORD(lp)); return 0;
    case WM_MOVE: OnMove(pt.x, pt.y); return 0;
    case WM_TIMER: OnTimer(wp); return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return (LRESULT)OnCtlColor(CDC::FromHandle((HDC)wp), FromHandle((HWND)lp), message - WM_CTLCOLORMSGBOX);
    case WM_MOUSEMOVE: OnMouseMove((UINT)wp, pt); return 0;
    case WM_LBUTTONDOWN: OnLButtonDown((UINT)wp, pt); return 0;
    case WM_LBUTTONUP: OnLButtonUp((UINT)wp, pt); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk((UINT)wp, pt); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown((UINT)wp, pt); return 0;
    case WM_RBUTTONUP: OnRButtonUp((UINT)wp, pt); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk((UINT)wp, pt); return 0;
    case WM_MBUTTONDOWN: OnMButtonDown((UINT)wp, pt); return 0;
    case WM_MBUTTONUP: OnMButtonUp((UINT)wp, pt); return 0;
    case WM_MOUSEWHEEL: return OnMouseWheel(LOWORD(wp), (short)HIWORD(wp), pt);
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    case WM_KEYDOWN: OnKeyDown((UINT)wp, LOWORD(lp), HIWORD(lp)); return 0;
    case WM_KEYUP: OnKeyUp((UINT)wp, LOWORD(lp), HIWORD(lp)); return 0;
    case WM_CHAR: OnChar((UINT)wp, LOWORD(lp), HIWORD(lp)); return 0;
    case WM_SYSKEYDOWN: OnSysKeyDown((UINT)wp, LOWORD(lp), HIWORD(lp)); return 0;
    case WM_SETCURSOR: return OnSetCursor(FromHandle((HWND)wp), LOWORD(lp), HIWORD(lp));
    case WM_CLOSE: OnClose(); return 0;
    case WM_SHOWWINDOW: OnShowWindow((BOOL)wp, (UINT)lp); return 0;
    case WM_ACTIVATE: OnActivate(LOWORD(wp), FromHandle((HWND)lp), HIWORD(wp)); return 0;
    case WM_SETFOCUS: OnSetFocus(FromHandle((HWND)wp)); return 0;
    case WM_KILLFOCUS: OnKillFocus(FromHandle((HWND)wp)); return 0;
    case WM_ENABLE: OnEnable((BOOL)wp); return 0;
    case WM_MEASUREITEM: OnMeasureItem((int)wp, (LPMEASUREITEMSTRUCT)lp); return TRUE;
    case WM_DRAWITEM: OnDrawItem((int)wp, (LPDRAWITEMSTRUCT)lp); return TRUE;
    case WM_CONTEXTMENU: OnContextMenu(FromHandle((HWND)wp), pt); return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
        LRESULT r = 0;
        // The control that sent the message may deal with it itself; the parent's handler is then
        // not called.
        if (lp && ReflectToChild((HWND)lp, message, wp, lp, &r))
            return r;
        // The sender as the scroll bar argument, as MFC passes it: also a trackbar or another
        // control, so the pointer is re-typed, not downcast (CScrollBar adds no data to CWnd).
        auto* bar = reinterpret_cast<CScrollBar*>(FromHandle((HWND)lp));
        // The position takes the bits above the code: a view's track position can pass 16 bits.
        const UINT pos = UINT(wp >> 16);
        if (message == WM_HSCROLL)
            OnHScroll(LOWORD(wp), pos, bar);
        else
            OnVScroll(LOWORD(wp), pos, bar);
        return 0;
    }
    case WM_GETMINMAXINFO: OnGetMinMaxInfo((MINMAXINFO*)lp); return 0;
    case WM_INITMENUPOPUP: OnInitMenuPopup(CMenu::FromHandle((HMENU)wp), LOWORD(lp), HIWORD(lp)); return 0;
    case WM_MENUSELECT: OnMenuSelect(LOWORD(wp), HIWORD(wp), (HMENU)lp); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle((HWND)lp)); return 0;
    case WM_SYSCOMMAND: OnSysCommand((UINT)wp, lp); return 0;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_NCHITTEST: return OnNcHitTest(pt);
    case WM_NCCALCSIZE:
        OnNcCalcSize((BOOL)wp, (NCCALCSIZE_PARAMS*)lp);
        return 0;
    case WM_NCMOUSEMOVE:
        OnNcMouseMove((UINT)wp, pt);
        return 0;
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown((UINT)wp, pt);
        return 0;
    case WM_NCLBUTTONUP:
        OnNcLButtonUp((UINT)wp, pt);
        return 0;
    case WM_NCLBUTTONDBLCLK:
        OnNcLButtonDblClk((UINT)wp, pt);
        return 0;
    case WM_NCRBUTTONUP:
        OnNcRButtonUp((UINT)wp, pt);
        return 0;
    case WM_NCMOUSELEAVE:
        OnNcMouseLeave();
        return 0;
    case WM_COMMAND: {
        LRESULT r = 0;
        if (lp && ReflectToChild((HWND)lp, message, wp, lp, &r))
            return r;
        if (OnCommand(wp, lp))
            return 0;
        // Reached when no handler took the command. A zero lParam with a notification code of 0 or
        // 1 means a menu item or an accelerator, so notifications from controls do not reach the
        // hook. It is called through a copy, so it may replace itself, and the default handling
        // still follows.
        if (!lp && HIWORD(wp) <= 1 && g_unhandledCommand) {
            UnhandledCommandHook hook = g_unhandledCommand;
            hook(m_hWnd, LOWORD(wp));
        }
        handled = false;
        return 0;
    }
    case WM_NOTIFY: {
        LRESULT r = 0;
        auto* hdr = (NMHDR*)lp;
        if (hdr && ReflectToChild(hdr->hwndFrom, message, wp, lp, &r))
            return r;
        // Cleared again, since the control may have written a result even though it did not take
        // the notification.
        r = 0;
        if (OnNotify(wp, lp, &r))
            return r;
        handled = false;
        return 0;
    }
    default:
        handled = false;
        return 0;
    }
}

// For top-level windows only. The menu is built at the first request and kept, so changes a
// program makes to it last until the window goes or revert is passed. Reverting drops it and
// returns null, and the next call builds the standard menu again. The pointer belongs to the map,
// not to the caller.
CMenu* CWnd::GetSystemMenu(BOOL revert) {
    if (!m_hWnd || !IsTopLevel(WndAccess::ImplOf(m_hWnd)))
        return nullptr;
    std::lock_guard<std::mutex> lock(g_systemMenuMutex);
    auto& menu = g_systemMenus[m_hWnd];
    if (revert) {
        menu.reset();
        return nullptr;
    }
    if (!menu) {
        menu = std::make_unique<CMenu>();
        menu->CreatePopupMenu();
        menu->AppendMenu(MF_STRING, SC_RESTORE, "还原(&R)");
        menu->AppendMenu(MF_STRING, SC_MOVE, "移动(&M)");
        menu->AppendMenu(MF_STRING, SC_SIZE, "大小(&S)");
        menu->AppendMenu(MF_STRING, SC_MINIMIZE, "最小化(&N)");
        menu->AppendMenu(MF_STRING, SC_MAXIMIZE, "最大化(&X)");
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, SC_CLOSE, "关闭(&C)\tAlt+F4");
    }
    return menu.get();
}

namespace {
// The window's system menu at a screen point, its items enabled by the window's style and state
// as the original platform does; the chosen command comes as WM_SYSCOMMAND.
void TrackSystemMenu(CWnd* wnd, POINT at) {
    CMenu* system = wnd->GetSystemMenu(FALSE);
    if (!system)
        return;
    const DWORD style = wnd->GetStyle();
    const bool zoomed = wnd->IsZoomed(), iconic = wnd->IsIconic();
    const auto enable = [system](UINT id, bool on) {
        system->EnableMenuItem(id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    // For a maximised window with all its style bits, Restore and Minimize are enabled while Move,
    // Size and Maximize are greyed.
    enable(SC_RESTORE, zoomed || iconic);
    enable(SC_MOVE, !zoomed);
    enable(SC_SIZE, (style & WS_THICKFRAME) && !zoomed && !iconic);
    enable(SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !iconic);
    enable(SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !zoomed);
    const HWND hwnd = wnd->m_hWnd;
    // Returns the chosen id, or 0 when the menu is dismissed. The menu runs an event loop of its
    // own, so the window may be gone afterwards and is tested by its handle.
    const UINT id = (UINT)system->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, wnd);
    if (id && ::IsWindow(hwnd))
        ::SendMessage(hwnd, WM_SYSCOMMAND, id, PackPoint(at.x, at.y));
}
} // namespace

// Repeats the message as it arrived. Arguments a handler has changed for itself are not seen here;
// to pass changed values on, it must call DefWindowProc.
LRESULT CWnd::Default() {
    const MSG* m = GetCurrentMessage();
    return m ? DefWindowProc(m->message, m->wParam, m->lParam) : 0;
}

namespace {
// Qt's own processing of the event behind the message, done once.
bool RunQtDefault(CWnd::Impl* impl, UINT message, WPARAM wp) {
    // A message the program sent itself has no event behind it, so there is nothing for Qt to do.
    if (impl->events.empty())
        return false;
    auto& f = impl->events.back();
    // The message must be the one made from the event: a WM_MOUSEMOVE sent from inside an
    // OnLButtonDown must not trigger Qt's handling of the press. The flag keeps a second Default()
    // in one handler from running Qt twice.
    if (f.message != message || f.defaultDone)
        return false;
    f.defaultDone = true;
    QEvent* ev = f.event;
    QWidget* target = f.target;
    if (message == WM_PAINT) {
        WndAccess::EndPaintOn(impl);  // Qt paints with a painter of its own
        SendToQt(target, ev);
        return true;
    }
    // Both belong to a paint event, but Qt's painting for it is the business of WM_PAINT alone.
    if (message == WM_ERASEBKGND || message == WM_NCPAINT)
        return false;
    if (message == WM_CHAR && (ev->type() == QEvent::KeyPress || ev->type() == QEvent::InputMethod)) {
        // The character the handler passed on, which may differ from the typed one; a double-byte
        // character arrives as two WM_CHAR and goes to Qt once both bytes are there.
        auto* ke = ev->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(ev) : nullptr;
        QString text;
        // After the lead byte 0xD6 has been stored, 0xD0 completes the pair and Qt gets 中 as one
        // key press. The byte after a lead always counts as the second half, even below 0x80,
        // because GBK second bytes start at 0x40.
        if (impl->gbkLead >= 0) {
            char two[2] = {(char)impl->gbkLead, (char)wp};
            text = GbkToQString(std::string_view(two, 2));
            impl->gbkLead = -1;
        } else if (wp >= 0x81 && wp <= 0xFE) {
            impl->gbkLead = (int)wp;
            return true;
        } else {
            char one = (char)wp;
            text = GbkToQString(std::string_view(&one, 1));
        }
        int key = ke ? ke->key() : 0;
        // The key code follows the character that is really passed on: if a handler turned a typed
        // a into b, Qt is told of the B key as well. Other characters keep the code of the typed
        // key.
        if (text.size() == 1 && text.at(0).isLetter())
            key = text.at(0).toUpper().unicode();
        QKeyEvent copy(QEvent::KeyPress, key, ke ? ke->modifiers() : Qt::NoModifier, text, ke && ke->isAutoRepeat());
        SendToQt(target, &copy);
        return true;
    }
    if (ev->type() == QEvent::InputMethod)
        return true;  // its text went to Qt through the WM_CHAR messages
    if (ev->type() == QEvent::KeyPress || ev->type() == QEvent::KeyRelease) {
        auto* ke = static_cast<QKeyEvent*>(ev);
        // The key-down message of a typed character does nothing in Qt. If both messages did, the
        // character would be entered twice.
        if (ke->type() == QEvent::KeyPress && IsCharKey(ke))
            return true;  // the character's WM_CHAR does Qt's processing
        SendToQt(target, ev);
        return true;
    }
    SendToQt(target, ev);
    return true;
}
} // namespace

// The default handling, in layers: the control class's own procedure, Qt's processing of the
// event, the frame handling, and last the general rules below. The first and third can answer the
// message for good. A window without a record answers 0.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    Impl* impl = m_impl;
    if (!impl)
        return 0;
    if (impl->classProc) {
        LRESULT r = 0;
        if (impl->classProc(this, message, wParam, lParam, r))
            return r;
    }
    HWND hwnd = m_hWnd;
    // Qt's processing can emit signals and so run program code, hence the check that the window is
    // still there. The result is kept for the wheel case further down.
    bool qt = RunQtDefault(impl, message, wParam);
    if (!WndAccess::ImplOf(hwnd))
        return 0;
    if (LRESULT r = 0; NonClientDefault(this, impl, message, wParam, lParam, r))
        return r;
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SETTEXT: {
        const char* text = lParam ? (const char*)lParam : "";
        // Stored in every case: FindWindow compares it, and it is the answer to WM_GETTEXT when
        // the widget has no text of its own.
        impl->text = text;
        if (impl->widget) {
            if (IsTopLevel(impl))
                impl->widget->setWindowTitle(GbkToQString(text));
            else
                SetWidgetText(impl->widget, GbkToQString(text));
        }
        return TRUE;
    }
    case WM_GETTEXTLENGTH: {
        QString t = impl->widget && !IsTopLevel(impl) ? WidgetText(impl->widget) : QString();
        // A null string means that the widget keeps no text, while an empty one is a real, empty
        // text. The length counts GBK bytes, so 中a gives 3.
        return t.isNull() ? impl->text.GetLength() : (LRESULT)QStringToGbk(t).size();
    }
    case WM_GETTEXT: {
        if (!lParam || wParam == 0)
            return 0;
        QString t = impl->widget && !IsTopLevel(impl) ? WidgetText(impl->widget) : QString();
        std::string s = t.isNull() ? impl->text.str() : QStringToGbk(t);
        // wParam counts the terminating zero as well: with room for 5, the text abcdef is copied
        // as abcd and a zero, and the answer is 4.
        size_t n = std::min(s.size(), (size_t)wParam - 1);
        memcpy((char*)lParam, s.data(), n);
        ((char*)lParam)[n] = 0;
        return (LRESULT)n;
    }
    case WM_SETFONT: {
        // A handle that leads to no font, such as null, sets the widget back to the default font.
        impl->font = CFont::FromHandle((HFONT)wParam);
        if (impl->widget)
            impl->widget->setFont(impl->font ? impl->font->GetQFont() : DefaultGuiFont());
        if (lParam && impl->widget)
            impl->widget->update();
        return 0;
    }
    case WM_GETFONT:
        return (LRESULT)(impl->font ? impl->font->m_hObject : nullptr);
    case WM_SETREDRAW:
        impl->redraw = wParam != 0;
        if (impl->widget)
            impl->widget->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_ERASEBKGND: {
        CDC* dc = CDC::FromHandle((HDC)wParam);
        // The window's own brush comes first. A top-level window without a class procedure falls
        // back to the dialog colour; anything else without a brush is left unfilled, and the
        // answer 0 says so.
        HBRUSH brush = impl->background;
        if (!brush && IsTopLevel(impl) && !impl->classProc)
            brush = GetSysColorBrush(COLOR_3DFACE);
        if (dc && brush && impl->widget) {
            CRect r(0, 0, impl->widget->width(), impl->widget->height());
            dc->FillRect(&r, CBrush::FromHandle(brush));
        }
        return brush ? 1 : 0;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        CDC* dc = CDC::FromHandle((HDC)wParam);
        // Edit fields and lists get the window colour, everything else the dialog face colour, for
        // the text background as well as for the brush.
        bool window = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
        if (dc) {
            dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
            dc->SetBkColor(GetSysColor(window ? COLOR_WINDOW : COLOR_3DFACE));
        }
        return (LRESULT)GetSysColorBrush(window ? COLOR_WINDOW : COLOR_3DFACE);
    }
    case WM_RBUTTONUP: {
        // A right click that was already used up opens no context menu. Reading the mark also
        // clears it, so the next click works as usual.
        if (std::exchange(impl->rightClickTaken, false))
            return 0;
        POINT p{(short)LOWORD(lParam), (short)HIWORD(lParam)};
        ClientToScreen(&p);
        ::SendMessage(hwnd, WM_CONTEXTMENU, (WPARAM)hwnd, PackPoint(p.x, p.y));
        return 0;
    }
    case WM_CONTEXTMENU:
        // Climbs towards the top-level window with wParam unchanged, so a handler higher up still
        // learns which window was clicked. The point (-1,-1) means the keyboard asked, and no
        // place on the caption is tested then.
        if (!IsTopLevel(impl) && GetParent())
            return ::SendMessage(GetParent()->m_hWnd, WM_CONTEXTMENU, wParam, lParam);
        // Nobody took it: on the caption, the window's system menu.
        if ((GetStyle() & WS_SYSMENU) && lParam != (LPARAM)PackPoint(-1, -1)) {
            const LRESULT hit = ::SendMessage(hwnd, WM_NCHITTEST, 0, lParam);
            if (hit == HTCAPTION || hit == HTSYSMENU)
                TrackSystemMenu(this, POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)});
        }
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (wParam == VK_APPS)
            ::SendMessage(hwnd, WM_CONTEXTMENU, (WPARAM)hwnd, PackPoint(-1, -1));
        return 0;
    case WM_SYSKEYDOWN:
        if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
            ::SendMessage(hwnd, WM_CONTEXTMENU, (WPARAM)hwnd, PackPoint(-1, -1));
            return 0;
        }
        // Alt+Space: the system menu of the top-level window.
        if (wParam == VK_SPACE) {
            if (!IsTopLevel(impl) && GetParent())
                return ::SendMessage(GetParent()->m_hWnd, WM_SYSKEYDOWN, wParam, lParam);
            if (GetStyle() & WS_SYSMENU)
                ::SendMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        }
        return 0;
    case WM_SETCURSOR:
        // The parents are asked before the window itself and can settle the cursor by answering
        // non-zero. wParam keeps naming the window under the mouse, and only that window resets
        // its cursor below.
        if (!IsTopLevel(impl) && GetParent() &&
            ::SendMessage(GetParent()->m_hWnd, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        // Nobody chose a cursor: the window's own (class) cursor again.
        if (CWnd* asked = FromHandle((HWND)wParam); asked && asked == this && asked->GetWidget() &&
            asked->GetWidget()->property("layerCursor").toBool()) {
            QWidget* w = asked->GetWidget();
            int own = w->property("ownCursor").toInt();
            if (own >= 0)
                w->setCursor(QCursor(Qt::CursorShape(own)));
            else
                w->unsetCursor();
            w->setProperty("layerCursor", false);
        }
        return FALSE;
    case WM_NCHITTEST:
        return HTCLIENT;
    case WM_SYSCOMMAND:
        // The low four bits may hold extra detail, such as the edge being dragged: 0xF008 is still
        // SC_SIZE. The whole value goes on to RunSystemMoveSize, which gets the detail too.
        switch (wParam & 0xFFF0) {
        // Posted and not sent, so the window is not destroyed while the code that sent the command
        // is still running.
        case SC_CLOSE: ::PostMessage(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MOVE:
        case SC_SIZE:
            if (IsTopLevel(impl))
                RunSystemMoveSize(this, (UINT)wParam);
            break;
        case SC_KEYMENU:
            // Under the caption, where the client area starts.
            if (lParam == ' ' && IsTopLevel(impl)) {
                POINT at{0, 0};
                ClientToScreen(&at);
                TrackSystemMenu(this, at);
            }
            break;
        default: break;
        }
        return 0;
    case WM_MOUSEWHEEL:
        // Climbs to the parent only when Qt has not processed a wheel event at this level. A wheel
        // message passed on by SendMessage has no event behind it, so it keeps climbing until a
        // handler takes it or the top is reached.
        if (!qt && !IsTopLevel(impl) && GetParent())
            return ::SendMessage(GetParent()->m_hWnd, WM_MOUSEWHEEL, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CWnd::OnCommand(WPARAM, LPARAM) { return FALSE; }
BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* item = GetDlgItem(id);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    if (!m_impl || !m_impl->widget)
        return;
    // The list is complete before the first message goes out, and holds handles, so windows
    // destroyed by an earlier message are simply not found. Without deep, only windows directly
    // inside this one are kept.
    std::vector<Impl*> tree;
    CollectChildren(m_impl->widget, tree);
    std::vector<HWND> handles;
    for (Impl* i : tree)
        if (deep || (i->widget && i->widget->parentWidget() == m_impl->widget))
            handles.push_back(i->hwnd);
    for (HWND h : handles)
        ::SendMessage(h, message, wParam, lParam);
}

// ---- Default handlers ----

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd* control, UINT) {
    const MSG* m = GetCurrentMessage();
    LRESULT r = 0;
    // The control has the first say about its own colours. It is not asked when it is this very
    // window, which happens when AskCtlColor finds no parent.
    if (m && control && control != this && control->OnChildNotify(m->message, m->wParam, m->lParam, &r))
        return (HBRUSH)r;
    return (HBRUSH)Default();
}
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT mis) {
    const MSG* m = GetCurrentMessage();
    LRESULT r = 0;
    // A menu item the window does not measure itself is measured by the menu holding it.
    if (mis && mis->CtlType == ODT_MENU) {
        if (CMenu* menu = CMenu::FromHandle(MenuBeingMeasured()))
            menu->MeasureItem(mis);
        return;
    }
    // An id of 0 names no control. Otherwise the child with that id may measure the item itself.
    if (m && id) {
        CWnd* c = GetDlgItem(id);
        if (c && c->OnChildNotify(m->message, m->wParam, m->lParam, &r))
            return;
    }
    Default();
}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT dis) {
    const MSG* m = GetCurrentMessage();
    LRESULT r = 0;
    if (dis && dis->CtlType == ODT_MENU) {
        // For a menu item the hwndItem field holds the menu's handle, not a window's.
        if (CMenu* menu = CMenu::FromHandle((HMENU)dis->hwndItem))
            menu->DrawItem(dis);
        return;
    }
    if (m && dis && ReflectToChild(dis->hwndItem, m->message, m->wParam, m->lParam, &r))
        return;
    Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    Default();
}
void CWnd::OnNcMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnNcRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnNcMouseLeave() {
    Default();
}

// ---- State ----

BOOL CWnd::IsWindow() const { return m_hWnd && WndAccess::ImplOf(m_hWnd) == m_impl; }

// Visible, disabled, maximised and minimised are read from the widget as it is now, because the
// user or the window manager may change them without going through this class.
DWORD CWnd::GetStyle() const {
    if (!m_impl)
        return 0;
    DWORD s = m_impl->style & ~(WS_VISIBLE | WS_DISABLED);
    if (QWidget* w = m_impl->widget) {
        // Both tests look at the widget's own state: a shown child of a hidden parent still has
        // WS_VISIBLE, and a child of a disabled parent has no WS_DISABLED of its own.
        if (!w->isHidden())
            s |= WS_VISIBLE;
        if (w->testAttribute(Qt::WA_ForceDisabled))
            s |= WS_DISABLED;
        // A top-level window is maximised or minimised as it stands now, whoever changed that
        // last: the program, the user or the window manager. Minimised it is not maximised.
        if (w->isWindow()) {
            s &= ~(WS_MAXIMIZE | WS_MINIMIZE);
            if (w->isMinimized())
                s |= WS_MINIMIZE;
            else if (w->isMaximized())
                s |= WS_MAXIMIZE;
        }
    }
    return s;
}

DWORD CWnd::GetExStyle() const { return m_impl ? m_impl->exStyle : 0; }

// Removes bits first and then adds, so a bit in both masks ends up set. FALSE means that nothing
// changed. The style passes through SetWindowLongPtr, so visibility and enabling act on the widget
// at once.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
    if (!m_impl)
        return FALSE;
    DWORD before = GetStyle();
    DWORD after = (before & ~remove) | add;
    if (after == before)
        return FALSE;
    SetWindowLongPtr(GWL_STYLE, (LONG_PTR)after);
    if (flags & SWP_FRAMECHANGED)
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    // The record is tested again, as the frame change may have run handlers that destroyed the
    // window.
    if (flags && m_impl && m_impl->widget)
        m_impl->widget->update();
    return TRUE;
}

// Changes the stored bits only; the Qt window flags derived from them in CreateEx stay as they
// were.
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    if (!m_impl)
        return FALSE;
    DWORD before = m_impl->exStyle;
    m_impl->exStyle = (before & ~remove) | add;
    return m_impl->exStyle != before;
}

// Styles are sign-extended as a 32-bit value, so one with WS_POPUP, the top bit, comes back
// negative on a 64-bit system. Cast it to DWORD before testing bits.
LONG_PTR CWnd::GetWindowLongPtr(int index) const {
    if (!m_impl)
        return 0;
    switch (index) {
    case GWL_STYLE: return (LONG_PTR)(LONG)GetStyle();
    case GWL_EXSTYLE: return (LONG_PTR)(LONG)m_impl->exStyle;
    case GWL_ID: return m_impl->id;
    case GWL_USERDATA: return m_impl->userData;
    default: return 0;
    }
}

namespace {
// A top-level window without WS_SYSMENU has no system menu and no close button on its caption.
void ApplySystemMenu(QWidget* w, bool on) {
    Qt::WindowFlags f = w->windowFlags();
    if (on) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    } else {
        // The customize hint makes Qt use just the hints given here in place of its standard set,
        // so the title has to be asked for by name. The minimise and maximise buttons go along
        // with the close button.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        f &= ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    }
    SetWindowFlagsInPlace(w, f);
}
} // namespace

void SetWindowFlagsInPlace(QWidget* w, Qt::WindowFlags f) {
    if (f == w->windowFlags())
        return;
    const bool shown = w->isVisible();
    // Hints of a window of the same kind change on its mapped window: unmapping it and mapping it
    // again right away may leave it unmapped by a busy manager, which handles the unmap last.
    if (QWindow* window = w->windowHandle();
        shown && window && (f & Qt::WindowType_Mask) == (w->windowFlags() & Qt::WindowType_Mask)) {
        w->overrideWindowFlags(f);
        window->setFlags(f);
        return;
    }
    // Setting the flags can lose the place and the owner link of the window, so both are noted
    // first and put back on the new native window. A window that was shown needs a new show,
    // because Qt hides it.
    const QRect place = w->geometry();
    QPointer<QWindow> above = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    w->setWindowFlags(f); // hides the window and may make its native window anew
    w->setGeometry(place);
    if (above) {
        w->createWinId();
        if (w->windowHandle())
            w->windowHandle()->setTransientParent(above);
    }
    if (shown)
        w->show();
}

// Returns the previous value, or 0 for an index it does not know. A new style takes effect on the
// widget right here, without the WM_SHOWWINDOW or WM_ENABLE that ShowWindow and EnableWindow send.
LONG_PTR CWnd::SetWindowLongPtr(int index, LONG_PTR value) {
    if (!m_impl)
        return 0;
    LONG_PTR old = GetWindowLongPtr(index);
    switch (index) {
    case GWL_STYLE: {
        DWORD s = (DWORD)value;
        m_impl->style = s & ~(WS_VISIBLE | WS_DISABLED);
        if (m_impl->widget) {
            bool enabled = !(s & WS_DISABLED);
            if (enabled != !m_impl->widget->testAttribute(Qt::WA_ForceDisabled))
                m_impl->widget->setEnabled(enabled);
            bool visible = s & WS_VISIBLE;
            // Equal values mean a difference here, since one side says visible and the other
            // hidden.
            if (visible == m_impl->widget->isHidden())
                m_impl->widget->setVisible(visible);
        }
        // The exclusive or picks out a change of that one bit, so the window flags are not touched
        // by other style changes.
        if (m_impl->widget && IsTopLevel(m_impl) && (((DWORD)old ^ s) & WS_SYSMENU))
            ApplySystemMenu(m_impl->widget, s & WS_SYSMENU);
        LRESULT r = 0;
        // Lets the control's class procedure bring its widget in line with the new style, which is
        // already stored at this point.
        if (m_impl->classProc)
            m_impl->classProc(this, WM_NULL, 0x5354594C /* style changed */, 0, r);
        break;
    }
    case GWL_EXSTYLE: m_impl->exStyle = (DWORD)value; break;
    case GWL_ID: m_impl->id = (int)value; break;
    case GWL_USERDATA: m_impl->userData = value; break;
    default: return 0;
    }
    return old;
}

int CWnd::GetDlgCtrlID() const { return m_impl ? m_impl->id : 0; }
int CWnd::SetDlgCtrlID(int id) { return (int)SetWindowLongPtr(GWL_ID, id); }

// A top-level window answers with its owner. A child looks upwards through the widgets, so
// containers that are no windows of the layer are passed over.
CWnd* CWnd::GetParent() const {
    if (!m_impl || !m_impl->widget)
        return nullptr;
    if (IsTopLevel(m_impl))
        return FromHandle(m_impl->owner);
    return FromWidget(m_impl->widget->parentWidget());
}

// Returns the former parent. A top-level window merely gets another owner, while a child moves
// into the new parent's widget and stays where it is if no parent is given.
CWnd* CWnd::SetParent(CWnd* parent) {
    CWnd* old = GetParent();
    if (!m_impl || !m_impl->widget)
        return nullptr;
    if (IsTopLevel(m_impl)) {
        m_impl->owner = parent ? parent->m_hWnd : nullptr;
    } else if (parent && parent->GetWidget()) {
        // Qt hides a widget when its parent changes, so the state from before is applied again.
        bool visible = !m_impl->widget->isHidden();
        m_impl->widget->setParent(parent->GetWidget());
        m_impl->widget->setVisible(visible);
    }
    return old;
}

CWnd* CWnd::GetOwner() const {
    if (!m_impl)
        return nullptr;
    return m_impl->owner ? FromHandle(m_impl->owner) : GetParent();
}

void CWnd::SetOwner(CWnd* owner) {
    if (m_impl)
        m_impl->owner = owner ? owner->m_hWnd : nullptr;
}

// Returns the object itself when it is a top-level window already. Owners are not followed, since
// the climb ends at the first window without WS_CHILD.
CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* w = this;
    while (w && w->m_impl && !IsTopLevel(w->m_impl)) {
        CWnd* p = w->GetParent();
        if (!p)
            break;
        w = p;
    }
    return const_cast<CWnd*>(w);
}

namespace {
// The list includes the window itself. Its order is that of Qt's child list, which begins as
// creation order and changes when a widget is raised or lowered.
std::vector<CWnd*> Siblings(const CWnd* w) {
    std::vector<CWnd*> out;
    QWidget* pw = w->GetWidget() ? w->GetWidget()->parentWidget() : nullptr;
    if (!pw)
        return out;
    for (QObject* o : pw->children()) {
        auto* cw = qobject_cast<QWidget*>(o);
        if (!cw || cw->isWindow())
            continue;
        for (QObject* b : cw->children())
            if (auto* br = dynamic_cast<WndBridge*>(b); br && br->m_impl && br->m_impl->widget == cw && br->m_impl->wnd)
                out.push_back(br->m_impl->wnd);
    }
    return out;
}

// Direct children only. Unlike CollectChildren, this does not look beneath a widget that is no
// window of the layer.
std::vector<CWnd*> Children(const CWnd* w) {
    std::vector<CWnd*> out;
    QWidget* pw = w->GetWidget();
    if (!pw)
        return out;
    for (QObject* o : pw->children()) {
        auto* cw = qobject_cast<QWidget*>(o);
        if (!cw || cw->isWindow())
            continue;
        for (QObject* b : cw->children())
            if (auto* br = dynamic_cast<WndBridge*>(b); br && br->m_impl && br->m_impl->widget == cw && br->m_impl->wnd)
                out.push_back(br->m_impl->wnd);
    }
    return out;
}
} // namespace

CWnd* CWnd::GetWindow(UINT relation) const {
    if (!m_impl)
        return nullptr;
    if (relation == GW_CHILD) {
        auto c = Children(this);
        return c.empty() ? nullptr : c.front();
    }
    if (relation == GW_OWNER)
        return FromHandle(m_impl->owner);
    auto s = Siblings(this);
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end())
        return nullptr;
    switch (relation) {
    case GW_HWNDFIRST: return s.front();
    case GW_HWNDLAST: return s.back();
    case GW_HWNDNEXT: return it + 1 == s.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == s.begin() ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

// True at any depth below this window, but not for the window itself. The climb stops at the first
// top-level window, so an owned dialog is not a child of its owner.
BOOL CWnd::IsChild(const CWnd* wnd) const {
    if (!wnd || !wnd->GetWidget() || !GetWidget() || wnd == this)
        return FALSE;
    for (CWnd* p = wnd->GetParent(); p; p = p->GetParent()) {
        if (p == this)
            return TRUE;
        if (!p->m_impl || IsTopLevel(p->m_impl))
            break;
    }
    return FALSE;
}

// The point is in client coordinates. The first child in list order that contains it wins, hidden
// ones included; then comes the window itself if the point is in its client area, else null.
CWnd* CWnd::ChildWindowFromPoint(POINT p) const {
    for (CWnd* c : Children(this)) {
        CRect r;
        c->GetWindowRect(&r);
        ScreenToClient(&r);
        if (r.PtInRect(p))
            return c;
    }
    const QSize client = ClientSize(m_impl);
    return CRect(0, 0, client.width(), client.height()).PtInRect(p) ? const_cast<CWnd*>(this) : nullptr;
}

// ---- Text and font ----

void CWnd::SetWindowText(LPCTSTR text) { SendMessage(WM_SETTEXT, 0, (LPARAM)(text ? text : "")); }

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    if (!buffer || maxCount <= 0)
        return 0;
    // Terminated beforehand, so the caller has a valid empty string even when the handle leads to
    // no window.
    buffer[0] = 0;
    return (int)::SendMessage(m_hWnd, WM_GETTEXT, (WPARAM)maxCount, (LPARAM)buffer);
}

void CWnd::GetWindowText(CString& text) const {
    int n = GetWindowTextLength();
    // One byte more than the text, for the terminating zero. The length really copied is used
    // afterwards, as the handler may give back less than was announced.
    std::string buf((size_t)n + 1, '\0');
    int got = (int)::SendMessage(m_hWnd, WM_GETTEXT, (WPARAM)(n + 1), (LPARAM)buf.data());
    text = CString(buf.data(), got);
}

int CWnd::GetWindowTextLength() const { return (int)::SendMessage(m_hWnd, WM_GETTEXTLENGTH, 0, 0); }

void CWnd::SetFont(CFont* font, BOOL redraw) { SendMessage(WM_SETFONT, (WPARAM)(font ? font->m_hObject : nullptr), redraw); }

CFont* CWnd::GetFont() const { return CFont::FromHandle((HFONT)::SendMessage(m_hWnd, WM_GETFONT, 0, 0)); }

// ---- Showing and placement ----

BOOL CWnd::ShowWindow(int cmd) {
    if (!m_impl || !m_impl->widget)
        return FALSE;
    QWidget* w = m_impl->widget;
    // The widget's own flag, which is what GetStyle reports too: a child that is shown in a hidden
    // parent counts as shown here.
    BOOL was = !w->isHidden();
    bool show = cmd != SW_HIDE;
    HWND hwnd = m_hWnd;
    // Sent only when the state really changes, and before the widget is touched. The handler may
    // destroy the window, so the handle is tested next.
    if (show != (bool)was)
        SendMessage(WM_SHOWWINDOW, show, 0);
    if (!WndAccess::ImplOf(hwnd))
        return was;
    if (show && w->isWindow())
        TieToOwner(m_impl);
    switch (cmd) {
    case SW_HIDE: w->hide(); break;
    case SW_SHOWMAXIMIZED: w->showMaximized(); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: w->showMinimized(); break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        // Out of the taskbar: back to the size it had, maximised when it was.
        if (w->isWindow() && w->isMinimized())
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        else
            w->isWindow() ? w->showNormal() : w->show();
        break;
    default: w->show(); break;
    }
    // Minimised, the window stays down: raising it would bring it back at once.
    const bool minimised = cmd == SW_MINIMIZE || cmd == SW_SHOWMINIMIZED || cmd == SW_SHOWMINNOACTIVE;
    // The commands that show a window without activating it leave the order and the active window
    // alone.
    if (w->isWindow() && show && !minimised && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWNA)
        BringToFront(w);
    return was;
}

BOOL CWnd::IsWindowVisible() const { return m_impl && m_impl->widget && m_impl->widget->isVisible(); }
BOOL CWnd::IsIconic() const { return m_impl && m_impl->widget && m_impl->widget->isMinimized(); }
// Minimised from maximised, a window is iconic and not zoomed, as on the original platform.
BOOL CWnd::IsZoomed() const {
    return m_impl && m_impl->widget && m_impl->widget->isMaximized() && !m_impl->widget->isMinimized();
}

// Returns whether the window was disabled before. Equal values mean work to do: enabling (1) a
// window that was disabled (1) is a change, while enabling one that was not (0) does nothing and
// sends no WM_ENABLE.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_impl || !m_impl->widget)
        return FALSE;
    BOOL wasDisabled = m_impl->widget->testAttribute(Qt::WA_ForceDisabled);
    if ((bool)enable == (bool)wasDisabled) {
        m_impl->widget->setEnabled(enable);
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE, 0);
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return m_impl && m_impl->widget && !m_impl->widget->testAttribute(Qt::WA_ForceDisabled);
}

// Coordinates count from the parent's client area for a child and from the screen for a top-level
// window. A negative size is taken as 0.
void CWnd::MoveWindow(int x, int y, int cx, int cy, BOOL repaint) {
    if (!m_impl || !m_impl->widget)
        return;
    const QPoint origin = IsTopLevel(m_impl) ? QPoint() : ClientOrigin(m_impl->widget->parentWidget());
    m_impl->widget->setGeometry(x + origin.x(), y + origin.y(), std::max(0, cx), std::max(0, cy));
    // For a visible window the bridge reports the change when Qt's events arrive. The values told
    // here are stored in lastSize and lastPos, so they are not reported again at the next show.
    // The record is tested after each message, since the handler may close the window.
    if (m_impl && m_impl->widget->isHidden()) {
        // Hidden windows get no Qt resize events until shown; the original platform sends them now.
        QSize s = m_impl->widget->size();
        if (s != m_impl->lastSize) {
            m_impl->lastSize = s;
            if (m_impl->ownFrame)
                RecalcNonClient(m_impl, false);
            const QSize client = ClientSize(m_impl);
            SendMessage(WM_SIZE, SIZE_RESTORED, PackPoint(client.width(), client.height()));
        }
        if (m_impl && m_impl->widget->pos() != m_impl->lastPos) {
            m_impl->lastPos = m_impl->widget->pos();
            SendMessage(WM_MOVE, 0, PackPoint(x, y));
        }
    }
    if (repaint && m_impl && m_impl->widget)
        m_impl->widget->update();
}

void CWnd::MoveWindow(LPCRECT r, BOOL repaint) { MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint); }

// Works in a fixed order: frame, place and size, position in the window order, then showing or
// hiding. The steps run handlers, and the call gives up with FALSE when the window is found gone.
BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
    if (!m_impl || !m_impl->widget)
        return FALSE;
    QWidget* w = m_impl->widget;
    if (flags & SWP_FRAMECHANGED) {
        HWND hwnd = m_hWnd;
        RecalcNonClient(m_impl, true);
        if (!WndAccess::ImplOf(hwnd))
            return FALSE;
    }
    if (!(flags & SWP_NOMOVE) || !(flags & SWP_NOSIZE)) {
        const QPoint origin = IsTopLevel(m_impl) ? QPoint() : ClientOrigin(w->parentWidget());
        // A part that must not change is taken from the widget and turned back into
        // client-relative form, because MoveWindow adds the origin again: a widget at 14 with an
        // origin of 4 is passed as 10 and ends up at 14.
        int nx = flags & SWP_NOMOVE ? w->x() - origin.x() : x;
        int ny = flags & SWP_NOMOVE ? w->y() - origin.y() : y;
        int ncx = flags & SWP_NOSIZE ? w->width() : cx;
        int ncy = flags & SWP_NOSIZE ? w->height() : cy;
        MoveWindow(nx, ny, ncx, ncy, !(flags & SWP_NOREDRAW));
    }
    if (!m_impl)
        return FALSE;
    if (!(flags & SWP_NOZORDER)) {
        // The marker can come as one of the constant objects or as the raw handle value cast to a
        // pointer. Both are compared before after is used as a real window.
        if (after == &wndTopMost || after == (const CWnd*)HWND_TOPMOST) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            BringToFront(w);
        } else if (after == &wndNoTopMost || after == (const CWnd*)HWND_NOTOPMOST) {
            w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        } else if (after == &wndBottom || after == (const CWnd*)HWND_BOTTOM) {
            w->lower();
        } else if (after == &wndTop || after == nullptr) {
            if (w->isWindow() && !(flags & SWP_NOACTIVATE))
                BringToFront(w);
            else if (!w->isWindow() || QGuiApplication::platformName() != QLatin1String("offscreen"))
                w->raise(); // raised where it is, the active window stays active
        } else if (after->GetWidget()) {
            w->stackUnder(after->GetWidget());
        }
    }
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(flags & SWP_NOACTIVATE ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

// In screen coordinates, with right and bottom one past the last pixel. For a top-level window the
// window manager's frame is not part of it. A missing window gives an empty rectangle.
void CWnd::GetWindowRect(LPRECT rect) const {
    *rect = RECT{0, 0, 0, 0};
    if (!m_impl || !m_impl->widget)
        return;
    QWidget* w = m_impl->widget;
    QPoint tl = w->isWindow() ? w->geometry().topLeft() : w->mapToGlobal(QPoint(0, 0));
    *rect = RECT{tl.x(), tl.y(), tl.x() + w->width(), tl.y() + w->height()};
}

void CWnd::GetClientRect(LPRECT rect) const {
    QWidget* w = GetWidget();
    const QSize client = ClientSize(m_impl);
    *rect = RECT{0, 0, client.width(), client.height()};
    // Bars added by this class take their space from the client area while they are shown: with
    // 16-pixel bars, a width of 200 becomes 184. Scroll areas are exempt from this step.
    if (m_impl && !qobject_cast<QAbstractScrollArea*>(w)) {
        int size = GetSystemMetrics(SM_CXVSCROLL);
        if (m_impl->bars[SB_VERT] && !m_impl->bars[SB_VERT]->isHidden())
            rect->right = std::max<LONG>(0, rect->right - size);
        if (m_impl->bars[SB_HORZ] && !m_impl->bars[SB_HORZ]->isHidden())
            rect->bottom = std::max<LONG>(0, rect->bottom - size);
    }
}

namespace {
// The screen position of the client area's corner, the common base of all conversions below.
QPoint Origin(const QWidget* w) {
    return (w->isWindow() ? w->geometry().topLeft() : w->mapToGlobal(QPoint(0, 0))) + ClientOrigin(w);
}
} // namespace

void CWnd::ScreenToClient(LPPOINT p) const {
    if (QWidget* w = GetWidget()) {
        QPoint o = Origin(w);
        p->x -= o.x(), p->y -= o.y();
    }
}
// Treats the rectangle as two points lying one after the other, which holds because left, top,
// right and bottom are stored in that order.
void CWnd::ScreenToClient(LPRECT r) const {
    ScreenToClient((LPPOINT)r);
    ScreenToClient(((LPPOINT)r) + 1);
}
void CWnd::ClientToScreen(LPPOINT p) const {
    if (QWidget* w = GetWidget()) {
        QPoint o = Origin(w);
        p->x += o.x(), p->y += o.y();
    }
}
void CWnd::ClientToScreen(LPRECT r) const {
    ClientToScreen((LPPOINT)r);
    ClientToScreen(((LPPOINT)r) + 1);
}
void CWnd::MapWindowPoints(CWnd* to, LPRECT r) const { MapWindowPoints(to, (LPPOINT)r, 2); }
// Goes through screen coordinates; without a target window the points stay in them.
void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const {
    for (UINT i = 0; i < count; ++i) {
        ClientToScreen(&points[i]);
        if (to)
            to->ScreenToClient(&points[i]);
    }
}

// Centres a child in its parent's client area and a top-level window on its owner, or on the main
// screen when the owner is hidden, minimised or absent.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    if (!m_impl || !m_impl->widget)
        return;
    CRect area;
    CWnd* owner = alternateOwner ? alternateOwner : GetOwner();
    if (!IsTopLevel(m_impl)) {
        GetParent()->GetClientRect(&area);
    } else if (owner && owner->IsWindowVisible() && !owner->IsIconic()) {
        owner->GetWindowRect(&area);
    } else {
        QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        // A QRect's right and bottom name the last pixel inside, so 1 is added for the exclusive
        // edges used here.
        area = CRect(a.left(), a.top(), a.right() + 1, a.bottom() + 1);
    }
    CRect me;
    GetWindowRect(&me);
    // An area that starts at 100 and is 400 wide puts a window 200 wide at 100 + (400 - 200) / 2 =
    // 200.
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    if (IsTopLevel(m_impl)) {
        // A window centred on an owner near the screen's edge stays on that screen, all of it.
        // (Its frame included: the rectangles here are the window's inside.)
        QScreen* screen = QGuiApplication::screenAt(QPoint(area.CenterPoint().x, area.CenterPoint().y));
        const QRect a = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
        const QRect outer = m_impl->widget->frameGeometry(), inner = m_impl->widget->geometry();
        const int left = inner.left() - outer.left(), top = inner.top() - outer.top();
        const int right = outer.right() - inner.right(), bottom = outer.bottom() - inner.bottom();
        // On a screen from 0 to 1920 with 8-pixel side frames, a window 400 wide may lie between 8
        // and 1512. The lower bound is applied last, so a window too large for the screen keeps
        // its left and top edges visible.
        x = std::max(a.left() + left, std::min(x, a.left() + a.width() - right - me.Width()));
        y = std::max(a.top() + top, std::min(y, a.top() + a.height() - bottom - me.Height()));
    }
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* wp) const {
    if (!m_impl || !m_impl->widget || !wp)
        return FALSE;
    QWidget* w = m_impl->widget;
    // A maximised or minimised window reports the rectangle it would return to. If Qt knows none,
    // the present one is used.
    QRect n = w->isWindow() ? w->normalGeometry() : w->geometry();
    if (n.isEmpty())
        n = w->geometry();
    wp->flags = 0;
    wp->showCmd = w->isHidden() ? SW_HIDE : w->isMaximized() ? SW_SHOWMAXIMIZED : w->isMinimized() ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
    wp->ptMinPosition = POINT{-1, -1};
    wp->ptMaxPosition = POINT{-1, -1};
    wp->rcNormalPosition = RECT{n.left(), n.top(), n.left() + n.width(), n.top() + n.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* wp) {
    if (!m_impl || !wp)
        return FALSE;
    const RECT& r = wp->rcNormalPosition;
    // The rectangle is the normal one: a maximized or minimized window leaves that state first,
    // or restoring it later would bring back its old normal rectangle.
    if (QWidget* w = m_impl->widget; w && w->isWindow() && (w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
    ShowWindow((int)wp->showCmd);
    return TRUE;
}

// A child is raised within its parent, while a top-level window also becomes the active one unless
// it is set to show without activation.
void CWnd::BringWindowToTop() {
    if (QWidget* w = GetWidget()) {
        if (w->isWindow())
            BringToFront(w);
        else
            w->raise();
    }
}
BOOL CWnd::SetForegroundWindow() {
    BringWindowToTop();
    return GetWidget() != nullptr;
}
CWnd* CWnd::SetActiveWindow() {
    CWnd* old = GetActiveWindow();
    if (QWidget* w = GetWidget())
        w->window()->activateWindow();
    return old;
}
CWnd* CWnd::GetActiveWindow() { return FromWidget(QApplication::activeWindow()); }

CWnd* CWnd::GetDesktopWindow() {
    static CWnd* desktop = [] {
        auto* w = new CWnd;
        QRect g = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
        w->CreateEx(0, "#Desktop", "", WS_POPUP, CRect(g.left(), g.top(), g.right() + 1, g.bottom() + 1), nullptr, 0);
        return w;
    }();
    return desktop;
}

CWnd* CWnd::WindowFromPoint(POINT p) { return FromWidget(QApplication::widgetAt(p.x, p.y)); }

// Looks at top-level windows from the oldest to the newest and returns the first match. A null
// argument matches anything; class names are compared without regard to case.
CWnd* CWnd::FindWindow(LPCTSTR className, LPCTSTR windowName) {
    for (Impl* i : AllImpls()) {
        if (!i->wnd || !IsTopLevel(i) || i->className == "#Desktop")
            continue;
        if (className && i->className.CompareNoCase(className) != 0)
            continue;
        if (windowName && i->text != windowName)
            continue;
        return i->wnd;
    }
    return nullptr;
}

// ---- Painting ----

// A scroll area (list, tree, multi-line edit) draws its contents on its viewport, which an update
// of the area alone leaves as it was drawn.
namespace {
void UpdateArea(QWidget* w, const QRect* r) {
    r ? w->update(*r) : w->update();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
        QWidget* view = area->viewport();
        // The rectangle is shifted into the viewport's coordinates: with the viewport at (1,20), a
        // top of 30 becomes 10.
        r ? view->update(r->translated(-view->pos())) : view->update();
    }
}
} // namespace
void CWnd::Invalidate(BOOL) {
    if (QWidget* w = GetWidget())
        UpdateArea(w, nullptr);
}
void CWnd::InvalidateRect(LPCRECT r, BOOL) {
    if (QWidget* w = GetWidget()) {
        if (r) {
            // The caller's rectangle counts from the client area, and Qt's update from the
            // widget's corner.
            const QRect area =
                QRect(r->left, r->top, r->right - r->left, r->bottom - r->top).translated(ClientOrigin(w));
            UpdateArea(w, &area);
        } else {
            UpdateArea(w, nullptr);
        }
    }
}
// Paints at once, before returning, where Invalidate leaves it to the event loop.
void CWnd::UpdateWindow() {
    if (QWidget* w = GetWidget(); w && w->isVisible())
        w->repaint();
}
// Invalidates before it updates, so that an immediate repaint includes the area just marked.
BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT flags) {
    if (flags & RDW_INVALIDATE)
        InvalidateRect(rect, flags & RDW_ERASE);
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
        UpdateWindow();
    return TRUE;
}
void CWnd::SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, redraw, 0); }

// The context is allocated for the caller, who must give it back with ReleaseDC, which deletes it.
CDC* CWnd::GetDC() { return m_impl ? new CClientDC(this) : nullptr; }
CDC* CWnd::GetWindowDC() {
    return m_impl ? new CWindowDC(this) : nullptr;
}
int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

int CWnd::SetWindowRgn(HRGN region, BOOL redraw) {
    QWidget* w = GetWidget();
    if (!w)
        return 0;
    // The system owns the region from now on, as on the original platform.
    CRgn* r = CRgn::FromHandle(region);
    // Qt gets the region's shape as the widget's mask, so the region object can be deleted
    // afterwards; the caller must not use the handle again. Without a region the window returns to
    // its full rectangle.
    if (r)
        w->setMask(r->GetQRegion());
    else
        w->clearMask();
    if (r)
        r->DeleteObject();
    if (redraw)
        w->update();
    return 1;
}

// Fills the caller's region and answers what kind it is. A window without a mask gives RGN_ERROR
// and leaves the region as it was.
int CWnd::GetWindowRgn(HRGN region) const {
    QWidget* w = GetWidget();
    CRgn* r = CRgn::FromHandle(region);
    if (!w || !r || w->mask().isEmpty())
        return RGN_ERROR;
    r->SetQRegion(w->mask());
    return w->mask().rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL CWnd::PrintToImage(QImage& image) {
    QWidget* w = GetWidget();
    if (!w)
        return FALSE;
    image = QImage(w->size(), QImage::Format_RGB32);
    // QImage does not clear its memory, so parts the window does not paint would otherwise show
    // random pixels.
    image.fill(Qt::white);
    w->render(&image);
    return TRUE;
}

// ---- Input ----

namespace {
// Whether the window the user works in (the active one, or the one activated last while an
// activation is on its way) belongs to another thread than hwnd. A thread out of the foreground
// moves only its own focus and does not take the foreground: a frame that follows a change made
// in the other frame stays behind it.
bool UserWorksInOtherThread(HWND hwnd) {
    CWnd* working = DialogOwnerFor(nullptr);
    DWORD mine = 0, theirs = 0;
    // If either thread cannot be determined, the answer is false and SetFocus is free to activate
    // the window.
    return working && WndAccess::ThreadOf(hwnd, mine) && WndAccess::ThreadOf(working->m_hWnd, theirs) &&
           mine != theirs;
}
} // namespace

CWnd* CWnd::SetFocus() {
    CWnd* old = GetFocus();
    if (QWidget* w = GetWidget()) {
        if (w->window() != QApplication::activeWindow() && !UserWorksInOtherThread(m_hWnd))
            w->window()->activateWindow();
        // A control made of several widgets may name an inner one to take the focus in its place.
        QWidget* target = w->focusProxy() ? w->focusProxy() : w;
        // The wider policy stays in force, so later clicks give this widget the focus as well.
        if (target->focusPolicy() == Qt::NoFocus)
            target->setFocusPolicy(Qt::ClickFocus);
        target->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

CWnd* CWnd::GetFocus() { return FromWidget(QApplication::focusWidget()); }

namespace {
HWND g_capture = nullptr;
}

CWnd* CWnd::SetCapture() {
    CWnd* old = FromHandle(g_capture);
    if (QWidget* w = GetWidget()) {
        // The window losing the capture is told before the new one is recorded.
        if (g_capture && g_capture != m_hWnd)
            ::SendMessage(g_capture, WM_CAPTURECHANGED, 0, (LPARAM)m_hWnd);
        g_capture = m_hWnd;
        // Qt can grab the mouse only for a visible widget. The layer's own record of the capture
        // holds either way.
        if (w->isVisible())
            w->grabMouse();
    }
    return old;
}
CWnd* CWnd::GetCapture() { return FromHandle(g_capture); }

HWND GetCapture() {
    // Forgets a capture whose window no longer exists, so the caller does not get a dead handle.
    if (g_capture && !WndAccess::ImplOf(g_capture))
        g_capture = nullptr;
    return g_capture;
}
HWND SetCapture(HWND hwnd) {
    HWND old = GetCapture();
    if (CWnd* w = CWnd::FromHandle(hwnd))
        w->SetCapture();
    return old;
}
BOOL ReleaseCapture() {
    HWND old = GetCapture();
    // Cleared before the message goes out: GetCapture inside the handler already says none, and a
    // ReleaseCapture called from there finds nothing to do and does not loop.
    g_capture = nullptr;
    if (CWnd* w = CWnd::FromHandle(old)) {
        if (QWidget* qw = w->GetWidget())
            qw->releaseMouse();
        ::SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void (*proc)(HWND, UINT, UINT_PTR, DWORD)) {
    if (!m_impl || !m_impl->widget)
        return 0;
    // One timer for each id. Setting an id that is already running restarts the same QTimer with
    // the new interval.
    QTimer*& t = m_impl->timers[id];
    if (!t) {
        t = new QTimer(m_impl->widget);
        HWND hwnd = m_hWnd;
        // The handle is captured and not the object, so a tick that comes after the window has
        // gone is simply dropped. Without a procedure the tick is delivered as WM_TIMER.
        QObject::connect(t, &QTimer::timeout, [hwnd, id, proc] {
            if (!WndAccess::ImplOf(hwnd))
                return;
            if (proc) {
                WndAccess::DispatchGuarded("timer procedure", [&] { proc(hwnd, WM_TIMER, id, GetMessageTime()); });
                return;
            }
            DeliverMessage(MSG{hwnd, WM_TIMER, id, 0, GetMessageTime(), {0, 0}});
        });
    }
    // An interval of 0 is raised to 1 millisecond, since a zero QTimer would fire on every pass of
    // the event loop.
    t->start((int)std::max<UINT>(elapseMs, 1));
    return id ? id : 1;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    if (!m_impl)
        return FALSE;
    auto it = m_impl->timers.find(id);
    if (it == m_impl->timers.end())
        return FALSE;
    it->second->stop();
    // Deletion is put off because a program often stops a timer from that timer's own tick, while
    // the QTimer is still emitting its signal.
    it->second->deleteLater();
    m_impl->timers.erase(it);
    return TRUE;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* tme) {
    CWnd::Impl* impl = tme ? WndAccess::ImplOf(tme->hwndTrack) : nullptr;
    if (!impl)
        return FALSE;
    // Cancelling wins when both flags are given. The request is answered by the Leave case of the
    // bridge.
    impl->trackLeave = (tme->dwFlags & TME_LEAVE) && !(tme->dwFlags & TME_CANCEL);
    return TRUE;
}

// ---- Child controls by id ----

CWnd* CWnd::GetDlgItem(int id) const {
    // Searches direct children only. If several share an id, the first in child order is returned.
    for (CWnd* c : Children(this))
        if (c->GetDlgCtrlID() == id)
            return c;
    return nullptr;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}
int CWnd::GetDlgItemText(int id, LPTSTR buffer, int maxCount) const {
    CWnd* c = GetDlgItem(id);
    // For a missing control the caller still gets a terminated, empty string.
    if (!c) {
        if (buffer && maxCount > 0)
            buffer[0] = 0;
        return 0;
    }
    return c->GetWindowText(buffer, maxCount);
}
int CWnd::GetDlgItemText(int id, CString& text) const {
    text.Empty();
    if (CWnd* c = GetDlgItem(id))
        c->GetWindowText(text);
    return text.GetLength();
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString s;
    if (isSigned)
        s.Format("%d", (int)value);
    else
        s.Format("%u", value);
    SetDlgItemText(id, s);
}
// Reads the whole text as a decimal number: 42 with spaces around it gives 42, while 12a or an
// empty text fails. A minus sign is refused for unsigned reading; for signed reading, -5 comes
// back as the UINT 4294967291. On failure the answer is 0, and translated, which may be null,
// tells this apart from a real 0.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString s;
    GetDlgItemText(id, s);
    s.Trim();
    const char* p = s;
    char* end = nullptr;
    long long v = strtoll(p, &end, 10);
    bool ok = end && end != p && *end == 0 && (isSigned || p[0] != '-');
    // Checks the 32-bit range. Numbers too long even for strtoll come back as its largest or
    // smallest value and are refused here as well.
    if (ok && (isSigned ? (v < INT32_MIN || v > INT32_MAX) : (v > (long long)UINT32_MAX)))
        ok = false;
    if (translated)
        *translated = ok;
    return ok ? (UINT)v : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) { SendDlgItemMessage(id, 0x00F1 /* BM_SETCHECK */, check, 0); }
UINT CWnd::IsDlgButtonChecked(int id) const {
    CWnd* c = GetDlgItem(id);
    return c ? (UINT)c->SendMessage(0x00F0 /* BM_GETCHECK */, 0, 0) : 0;
}
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    // Ids without a control are skipped, so the range may have gaps. A checkId outside it clears
    // all the buttons.
    for (int id = firstId; id <= lastId; ++id)
        if (GetDlgItem(id))
            CheckDlgButton(id, id == checkId ? 1 : 0);
}
int CWnd::GetCheckedRadioButton(int firstId, int lastId) {
    // The first button in the range with a non-zero state, or 0 if there is none.
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

// Walks the visible, enabled children with WS_TABSTOP and wraps at both ends. If control is not
// among them, the first one is returned, or the last when going backwards. A single stop returns
// itself.
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    std::vector<CWnd*> stops;
    for (CWnd* c : Children(this))
        if ((c->GetStyle() & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled())
            stops.push_back(c);
    if (stops.empty())
        return nullptr;
    auto it = std::find(stops.begin(), stops.end(), control);
    if (it == stops.end())
        return previous ? stops.back() : stops.front();
    if (previous)
        return it == stops.begin() ? stops.back() : *(it - 1);
    return it + 1 == stops.end() ? stops.front() : *(it + 1);
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
    auto all = Children(this);
    auto it = std::find(all.begin(), all.end(), control);
    if (it == all.end())
        return nullptr;
    // The group runs from the control with WS_GROUP before (or at) this one to the next WS_GROUP.
    auto first = it;
    // In the list A, B, C, D with WS_GROUP on A and C, the group of B is A and B: the search back
    // stops at A and the one forward before C. Going on from B wraps to A, and going back from A
    // wraps to B. Without a marked control the group reaches to the end of the list.
    while (first != all.begin() && !((*first)->GetStyle() & WS_GROUP))
        --first;
    auto last = it + 1;
    while (last != all.end() && !((*last)->GetStyle() & WS_GROUP))
        ++last;
    if (previous)
        return it == first ? *(last - 1) : *(it - 1);
    return it + 1 == last ? *first : *(it + 1);
}

// ---- Menus and scroll bars of the window itself ----

BOOL CWnd::SetMenu(CMenu* menu) {
    if (!m_impl)
        return FALSE;
    // The menu is kept by pointer, so it has to exist as long as the window refers to it.
    m_impl->menu = menu;
    DrawMenuBar();
    return TRUE;
}
CMenu* CWnd::GetMenu() const { return m_impl ? m_impl->menu : nullptr; }
void CWnd::DrawMenuBar() {
    if (m_impl && m_impl->widget)
        m_impl->widget->update();
}

// The window's own bars sit inside its widget at the right and bottom edges, and the client
// area leaves them out, as on the original platform.
namespace {
// Finds one of the window's own bars, and with make creates a missing one, visible or not
// according to the style bit. Reading functions pass false, so asking for a position does not
// bring a bar into being.
QScrollBar* WindowBar(CWnd::Impl* impl, int bar, bool make) {
    if (!impl || !impl->widget || (bar != SB_HORZ && bar != SB_VERT))
        return nullptr;
    QScrollBar*& b = impl->bars[bar];
    if (!b && make) {
        b = MakeWindowScrollBar(impl->hwnd, bar == SB_VERT, impl->widget);
        b->setVisible(impl->style & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL));
    }
    return b;
}

void PlaceBars(CWnd::Impl* impl) {
    QWidget* w = impl->widget;
    int size = GetSystemMetrics(SM_CXVSCROLL);
    bool h = impl->bars[SB_HORZ] && !impl->bars[SB_HORZ]->isHidden();
    bool v = impl->bars[SB_VERT] && !impl->bars[SB_VERT]->isHidden();
    const QPoint o = ClientOrigin(w);
    const QSize c = ClientSize(impl);
    // Each bar gives up its end to the other, leaving the corner free. In a client area of 200 by
    // 100 with 16-pixel bars, the horizontal one is 184 wide at y 84 and the vertical one 84 high
    // at x 184.
    if (h)
        impl->bars[SB_HORZ]->setGeometry(o.x(), o.y() + c.height() - size, c.width() - (v ? size : 0), size);
    if (v)
        impl->bars[SB_VERT]->setGeometry(o.x() + c.width() - size, o.y(), size, c.height() - (h ? size : 0));
}
} // namespace

BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL) {
    QScrollBar* b = info ? WindowBar(m_impl, bar, true) : nullptr;
    if (!b)
        return 0;
    SetWindowBarInfo(b, *info);
    PlaceBars(m_impl);
    // Read back from the bar, so the answer is the position it really took, which may differ from
    // the one asked for.
    SCROLLINFO now{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetWindowBarInfo(b, now);
    return now.nPos;
}

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
    QScrollBar* b = WindowBar(m_impl, bar, false);
    if (!b || !info)
        return FALSE;
    SCROLLINFO now{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetWindowBarInfo(b, now);
    // A mask of 0 means that the request is in info itself. Fields that are not asked for keep
    // what the caller put there.
    UINT m = mask ? mask : info->fMask;
    if (m & SIF_RANGE)
        info->nMin = now.nMin, info->nMax = now.nMax;
    if (m & SIF_PAGE)
        info->nPage = now.nPage;
    if (m & SIF_POS)
        info->nPos = now.nPos;
    if (m & SIF_TRACKPOS)
        info->nTrackPos = now.nTrackPos;
    return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
    int old = GetScrollPos(bar);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(bar, &si, redraw);
    return old;
}

int CWnd::GetScrollPos(int bar) const {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
    // A window without that bar is at position 0.
    return GetScrollInfo(bar, &si, SIF_POS) ? si.nPos : 0;
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw) {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(bar, &si, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const {
    // Both ends begin as 0, which is what the caller gets when there is no bar.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, &si, SIF_RANGE);
    if (minPos)
        *minPos = si.nMin;
    if (maxPos)
        *maxPos = si.nMax;
}

int CWnd::GetScrollLimit(int bar) const {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, &si, SIF_ALL);
    // The last position the thumb can reach: a range of 0 to 99 with a page of 10 ends at 90,
    // where the page shows 90 to 99. A page larger than the range gives the minimum.
    return si.nPage > 0 ? std::max(si.nMin, si.nMax - (int)si.nPage + 1) : si.nMax;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != (UINT)b && bar != SB_BOTH)
            continue;
        if (QScrollBar* q = WindowBar(m_impl, b, true)) {
            q->setVisible(show);
            // The style bit follows the bar, so GetStyle reports it. PlaceBars runs after the loop
            // because hiding one bar changes the length of the other.
            m_impl->style = show ? (m_impl->style | (b == SB_VERT ? WS_VSCROLL : WS_HSCROLL))
                                 : (m_impl->style & ~(b == SB_VERT ? WS_VSCROLL : WS_HSCROLL));
        }
    }
    if (m_impl)
        PlaceBars(m_impl);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) { return ::MessageBox(m_hWnd, text, caption, type); }

// ---- Free functions over handles ----

BOOL IsWindow(HWND hwnd) { return WndAccess::ImplOf(hwnd) != nullptr; }
// From here on the functions taking a handle look it up on each call and pass the work to the
// object. For a dead or null handle they answer FALSE, 0 or null.
BOOL IsWindowVisible(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w && w->IsWindowVisible();
}
BOOL IsIconic(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w && w->IsIconic();
}
BOOL IsWindowEnabled(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w && w->IsWindowEnabled();
}
BOOL EnableWindow(HWND hwnd, BOOL enable) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->EnableWindow(enable) : FALSE;
}
BOOL ShowWindow(HWND hwnd, int cmd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->ShowWindow(cmd) : FALSE;
}
BOOL DestroyWindow(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->DestroyWindow() : FALSE;
}
HWND GetParent(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    CWnd* p = w ? w->GetParent() : nullptr;
    return p ? p->m_hWnd : nullptr;
}
HWND GetDlgItem(HWND hwnd, int id) {
    CWnd* w = CWnd::FromHandle(hwnd);
    CWnd* c = w ? w->GetDlgItem(id) : nullptr;
    return c ? c->m_hWnd : nullptr;
}
int GetDlgCtrlID(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->GetDlgCtrlID() : 0;
}
HWND GetFocus() {
    CWnd* w = CWnd::GetFocus();
    return w ? w->m_hWnd : nullptr;
}
HWND SetFocus(HWND hwnd) {
    HWND old = GetFocus();
    if (CWnd* w = CWnd::FromHandle(hwnd))
        w->SetFocus();
    return old;
}
HWND GetActiveWindow() {
    CWnd* w = CWnd::GetActiveWindow();
    return w ? w->m_hWnd : nullptr;
}
// The same as the active window, so it is null while another application is in front.
HWND GetForegroundWindow() { return GetActiveWindow(); }
BOOL SetForegroundWindow(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->SetForegroundWindow() : FALSE;
}
BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->InvalidateRect(rect, erase);
    return w != nullptr;
}
BOOL UpdateWindow(HWND hwnd) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->UpdateWindow();
    return w != nullptr;
}
BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
    CWnd* w = CWnd::FromHandle(hwnd);
    // For an unknown handle the rectangle is left as the caller had it, and FALSE is the only
    // sign.
    if (w)
        w->GetWindowRect(rect);
    return w != nullptr;
}
BOOL GetClientRect(HWND hwnd, LPRECT rect) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->GetClientRect(rect);
    return w != nullptr;
}
BOOL ScreenToClient(HWND hwnd, LPPOINT p) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->ScreenToClient(p);
    return w != nullptr;
}
BOOL ClientToScreen(HWND hwnd, LPPOINT p) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->ClientToScreen(p);
    return w != nullptr;
}
BOOL MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->MoveWindow(x, y, cx, cy, repaint);
    return w != nullptr;
}
BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
    CWnd* w = CWnd::FromHandle(hwnd);
    // The special handle values do not name windows in the registry, so they are turned into the
    // constant objects that SetWindowPos recognises.
    const CWnd* a = after == HWND_TOP ? &wndTop
                    : after == HWND_BOTTOM ? &wndBottom
                    : after == HWND_TOPMOST ? &wndTopMost
                    : after == HWND_NOTOPMOST ? &wndNoTopMost : CWnd::FromHandle(after);
    return w ? w->SetWindowPos(a, x, y, cx, cy, flags) : FALSE;
}
BOOL SetWindowText(HWND hwnd, LPCTSTR text) {
    CWnd* w = CWnd::FromHandle(hwnd);
    if (w)
        w->SetWindowText(text);
    return w != nullptr;
}
int GetWindowText(HWND hwnd, LPTSTR buffer, int maxCount) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->GetWindowText(buffer, maxCount) : 0;
}
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->GetWindowLongPtr(index) : 0;
}
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->SetWindowLongPtr(index, value) : 0;
}
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->KillTimer(id) : FALSE;
}
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, void (*proc)(HWND, UINT, UINT_PTR, DWORD)) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->SetTimer(id, elapseMs, proc) : 0;
}
BOOL GetCursorPos(LPPOINT p) {
    QPoint c = QCursor::pos();
    *p = POINT{c.x(), c.y()};
    return TRUE;
}
BOOL SetCursorPos(int x, int y) {
    QCursor::setPos(x, y);
    return TRUE;
}
HWND WindowFromPoint(POINT p) {
    CWnd* w = CWnd::WindowFromPoint(p);
    return w ? w->m_hWnd : nullptr;
}
BOOL IsChild(HWND parent, HWND hwnd) {
    CWnd* p = CWnd::FromHandle(parent);
    return p && p->IsChild(CWnd::FromHandle(hwnd));
}
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->DefWindowProc(message, wParam, lParam) : 0;
}

int GetClassName(HWND hwnd, LPTSTR buffer, int maxCount) {
    CWnd::Impl* impl = WndAccess::ImplOf(hwnd);
    if (!impl || !buffer || maxCount <= 0)
        return 0;
    // Leaves room for the terminating zero: Button with a buffer of 4 gives But, and the answer is
    // 3.
    int n = std::min(impl->className.GetLength(), maxCount - 1);
    memcpy(buffer, (LPCTSTR)impl->className, (size_t)n);
    buffer[n] = 0;
    return n;
}
