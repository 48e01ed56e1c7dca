/*
 * Carries window messages, logical threads and the application object on one Qt event loop. A
 * posted message enters a single queue with the id of its logical thread, and each post wakes a
 * drain on the GUI thread that delivers one message, unless that thread reads its queue itself
 * through GetMessage. Sent messages skip the queue and run on the GUI thread at once or by a
 * cross-thread call. CWinThread objects own no system thread: their code runs on the GUI thread
 * under a UiThreadScope, which sets the id the current-thread calls report. Locks are released
 * before windows or threads are called.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <vector>
#include "platform/Gbk.h"
#include "platform/MessageImpl.h"
#include "platform/ModalLoop.h"
#include "platform/WinThread.h"
#include "platform/WndImpl.h"

// ---- Start-up time, error hook ----

namespace {
// Starts at its first use, so times count from there.
QElapsedTimer& Clock() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

// Atomic, so the hook can be swapped while another thread reports an error.
std::atomic<DispatchErrorHook> g_errorHook{nullptr};

// The main thread has this fixed id; the others count up from 0x10002.
constexpr DWORD kMainThreadId = 0x10001;
std::atomic<DWORD> g_nextThreadId{kMainThreadId + 1};
DWORD g_currentThread = kMainThreadId;  // only touched on the GUI thread
} // namespace

// Milliseconds cut to 32 bits, which wrap to 0 after about 49.7 days.
DWORD GetMessageTime() { return (DWORD)Clock().elapsed(); }

DispatchErrorHook SetDispatchErrorHook(DispatchErrorHook hook) { return g_errorHook.exchange(hook); }

void ReportDispatchError(const char* where, const char* what) {
    // Loaded once into h, so a hook removed at this moment cannot turn into a null call.
    if (DispatchErrorHook h = g_errorHook.load())
        h(where, what);
    else
        fprintf(stderr, "exception at %s: %s\n", GbkToUtf8(where ? where : "").c_str(),
                GbkToUtf8(what ? what : "").c_str());
}

// Before the QApplication exists every caller counts as the GUI thread, so start-up code runs
// directly.
bool OnGuiThread() { return !qApp || QThread::currentThread() == qApp->thread(); }

// ---- Logical threads ----

struct ThreadAccess {
    static void End(CWinThread* t, int code) { t->End(code); }
};

// Shared between the thread object and its handle, so that waits and the exit code still work
// after the object has deleted itself. ResumeThread sets started, Start sets running, and End
// clears running and sets done, all under the mutex.
struct CWinThread::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool started = false;
    bool running = false;
    bool done = false;
    DWORD exitCode = 259;  // STILL_ACTIVE
    DWORD id = 0;
};

namespace {
std::mutex g_threadsMutex;
std::map<DWORD, CWinThread*> g_threads;

// Explicit readers (GetMessage/PeekMessage loops) of each thread keep their messages queued for them.
std::map<DWORD, int> g_readers;

struct Queued {
    MSG msg;
    DWORD thread;
};
std::mutex g_queueMutex;
std::deque<Queued> g_queue;

// Calls queued to this object run on the GUI thread. It may be created by the first caller on
// another thread, hence the move to the application's thread.
QObject* Dispatcher() {
    static QObject* d = [] {
        auto* o = new QObject;
        if (qApp)
            o->moveToThread(qApp->thread());
        return o;
    }();
    return d;
}

void DrainOne();

// One drain is queued for each post, so messages take turns with Qt's own events.
void Wake() { QMetaObject::invokeMethod(Dispatcher(), [] { DrainOne(); }, Qt::QueuedConnection); }

// A null window matches any, and lo and hi both 0 mean no filter. Otherwise both bounds are
// included: 0x200 to 0x202 lets 0x200, 0x201 and 0x202 through.
bool Matches(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd && m.hwnd != hwnd)
        return false;
    if (lo == 0 && hi == 0)
        return true;
    return m.message >= lo && m.message <= hi;
}

void Enqueue(const MSG& m, DWORD thread) {
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        g_queue.push_back({m, thread});
    }
    Wake();
}

bool HandleThreadOf(HWND hwnd, DWORD& thread) { return WndAccess::ThreadOf(hwnd, thread); }

// The thread is looked up at delivery, so a message to one that has ended in the meantime is
// dropped.
void DeliverThreadMessage(MSG m, DWORD id) {
    CWinThread* t = FindUiThread(id);
    if (!t)
        return;
    UiThreadScope scope(id);
    if (m.message == WM_QUIT) {
        // The main thread's quit leaves Qt's event loop, and Run goes on from there; another
        // thread's quit just ends that thread object.
        if (id == kMainThreadId) {
            QCoreApplication::exit((int)m.wParam);
            return;
        }
        ThreadAccess::End(t, (int)m.wParam);
        return;
    }
    WndAccess::DispatchGuarded("thread message", [&] {
        if (!t->PreTranslateMessage(&m))
            t->OnThreadMessage(&m);
    });
}

// Takes the oldest message whose thread has no reader, and removes it before delivery. The lock
// must be gone by then, since a handler may post again.
void DrainOne() {
    Queued q{};
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        for (auto it = g_queue.begin(); it != g_queue.end(); ++it) {
            if (g_readers[it->thread] > 0)
                continue;
            q = *it;
            g_queue.erase(it);
            found = true;
            break;
        }
    }
    if (!found)
        return;
    if (q.msg.hwnd) {
        // The window may have been destroyed after the message was posted.
        if (IsWindow(q.msg.hwnd))
            DeliverMessage(q.msg);
    } else {
        DeliverThreadMessage(q.msg, q.thread);
    }
}
} // namespace

// Returns a bare pointer: a thread that ends with m_bAutoDelete set deletes itself, so it should
// not be kept across calls that may end it.
CWinThread* FindUiThread(DWORD id) {
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    auto it = g_threads.find(id);
    return it == g_threads.end() ? nullptr : it->second;
}

// An id of 0 keeps the current thread, and off the GUI thread the scope changes nothing. Scopes
// nest, as each puts back the id it found.
UiThreadScope::UiThreadScope(DWORD id) : m_saved(g_currentThread) {
    if (id && OnGuiThread())
        g_currentThread = id;
}
UiThreadScope::~UiThreadScope() {
    if (OnGuiThread())
        g_currentThread = m_saved;
}

// 0 means the caller is not on the GUI thread; no logical thread has that id.
DWORD GetCurrentUiThreadId() { return OnGuiThread() ? g_currentThread : 0; }

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
    DWORD t = 0;
    if (!HandleThreadOf(hwnd, t))
        return 0;
    if (processId)
        *processId = (DWORD)QCoreApplication::applicationPid();
    return t;
}

// Asks the message's window, then each parent in turn until one takes the message. The walk ends
// after stop or after the first window without WS_CHILD: for a button in a dialog it asks the
// button, then the dialog, and no owner beyond.
BOOL CWinThread::WalkPreTranslateTree(HWND stop, MSG* msg) {
    for (HWND h = msg->hwnd; h;) {
        CWnd* w = CWnd::FromHandle(h);
        if (!w)
            return FALSE;
        if (w->PreTranslateMessage(msg))
            return TRUE;
        if (h == stop || !(w->GetStyle() & WS_CHILD))
            break;
        CWnd* p = w->GetParent();
        h = p ? p->m_hWnd : nullptr;
    }
    return FALSE;
}

BOOL RunPreTranslate(MSG* msg) {
    DWORD id = 0;
    // A message without a window leaves id at 0, which keeps the current logical thread; a window
    // that is gone means nobody takes the message.
    if (msg->hwnd && !HandleThreadOf(msg->hwnd, id))
        return FALSE;
    BOOL taken = FALSE;
    UiThreadScope scope(id);
    WndAccess::DispatchGuarded("pre-translation", [&] {
        if (CWinThread* t = FindUiThread(id))
            taken = t->PreTranslateMessage(msg);
        else
            taken = CWinThread::WalkPreTranslateTree(nullptr, msg);
    });
    return taken;
}

// Works on its own copy, since pre-translation may alter the message; what is dispatched is the
// altered one.
void DeliverMessage(MSG msg) {
    if (!RunPreTranslate(&msg))
        DispatchMessage(&msg);
}

// ---- Sending and posting ----

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // On the GUI thread this is a direct call, ahead of anything still queued.
    if (OnGuiThread()) {
        CWnd* w = CWnd::FromHandle(hwnd);
        return w ? WndAccess::Call(w, message, wParam, lParam) : 0;
    }
    if (!IsWindow(hwnd))
        return 0;
    // The caller sleeps until the GUI thread has run the call, which is why the lambda can use
    // locals by reference. The caller must not hold a lock that the window's handler needs, or
    // both threads wait for ever.
    LRESULT result = 0;
    // The handle is checked again on the GUI thread: the window may have gone meanwhile.
    QMetaObject::invokeMethod(
        Dispatcher(),
        [&] {
            if (CWnd* w = CWnd::FromHandle(hwnd))
                result = WndAccess::Call(w, message, wParam, lParam);
        },
        Qt::BlockingQueuedConnection);
    return result;
}

LRESULT SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT, UINT timeoutMs, DWORD_PTR* result) {
    if (!IsWindow(hwnd))
        return 0;
    // The time-out does not apply here: on the GUI thread the handler runs in this call until it
    // returns.
    if (OnGuiThread()) {
        LRESULT r = SendMessage(hwnd, message, wParam, lParam);
        if (result)
            *result = (DWORD_PTR)r;
        return 1;
    }
    // Owned by both the waiting caller and the queued call, so it lives until the later of them is
    // finished.
    struct Pending {
        std::mutex m;
        std::condition_variable cv;
        bool done = false;
        LRESULT r = 0;
    };
    auto p = std::make_shared<Pending>();
    // The call may still run after a time-out; it then only fills the abandoned record.
    QMetaObject::invokeMethod(
        Dispatcher(),
        [p, hwnd, message, wParam, lParam] {
            LRESULT r = 0;
            if (CWnd* w = CWnd::FromHandle(hwnd))
                r = WndAccess::Call(w, message, wParam, lParam);
            // Locked only after the window has answered. Held during the call, it would keep the
            // caller from waking at its time-out, as the wait has to take the mutex again before
            // it returns.
            std::lock_guard<std::mutex> lock(p->m);
            p->r = r;
            p->done = true;
            p->cv.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(p->m);
    // The predicate covers both an answer that came before the wait began and a wake-up without
    // cause. On a time-out result is left untouched.
    if (!p->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return p->done; }))
        return 0;
    if (result)
        *result = (DWORD_PTR)p->r;
    return 1;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD thread = 0;
    // The logical thread is read from the window when posting and stays with the message.
    if (!HandleThreadOf(hwnd, thread))
        return FALSE;
    Enqueue(MSG{hwnd, message, wParam, lParam, GetMessageTime(), {0, 0}}, thread);
    return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    CWinThread* t = FindUiThread(threadId);
    // The main thread's id is accepted even when no CWinApp is registered for it yet.
    if (!t && threadId != kMainThreadId)
        return FALSE;
    if (t && t->HasEnded())
        return FALSE;
    Enqueue(MSG{nullptr, message, wParam, lParam, GetMessageTime(), {0, 0}}, threadId);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    DWORD id = GetCurrentUiThreadId();
    // Goes to the end of the queue, so messages already posted to the thread come first. A caller
    // off the GUI thread has id 0, and the quit then goes to the main thread.
    Enqueue(MSG{nullptr, WM_QUIT, (WPARAM)exitCode, 0, GetMessageTime(), {0, 0}}, id ? id : kMainThreadId);
}

// Looks just at the messages of the current logical thread and runs no events itself. Without
// PM_REMOVE the message stays queued.
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT lo, UINT hi, UINT remove) {
    DWORD id = GetCurrentUiThreadId();
    std::lock_guard<std::mutex> lock(g_queueMutex);
    for (auto it = g_queue.begin(); it != g_queue.end(); ++it) {
        if (it->thread != id || !Matches(it->msg, hwnd, lo, hi))
            continue;
        *msg = it->msg;
        if (remove & PM_REMOVE)
            g_queue.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessage(LPMSG msg, HWND hwnd, UINT lo, UINT hi) {
    DWORD id = GetCurrentUiThreadId();
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // Registered before the first look: the drains that run inside processEvents below then
        // leave this thread's messages in the queue.
        ++g_readers[id];
    }
    while (!PeekMessage(msg, hwnd, lo, hi, PM_REMOVE)) {
        const PumpNote pump;
        // Sleeps until some event arrives. A post from any thread queues a drain call, which ends
        // the sleep, and the loop looks again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        --g_readers[id];
    }
    // False for WM_QUIT, so the usual loop on GetMessage ends there; the message itself is still
    // filled in.
    return msg->message != WM_QUIT;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

// Thread messages have no window and are not handled here; for them, as for a window that is gone,
// the result is 0.
LRESULT DispatchMessage(const MSG* msg) {
    if (!msg || !msg->hwnd)
        return 0;
    CWnd* w = CWnd::FromHandle(msg->hwnd);
    return w ? WndAccess::CallPosted(w, msg->message, msg->wParam, msg->lParam) : 0;
}

// ---- Pumps ----

bool IsUserInput(const QEvent* ev) {
    // Everything not listed, such as painting and timers, counts as no input and gets past the
    // InputGate.
    switch (ev->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
        return true;
    default:
        return false;
    }
}

namespace {
// Windows whose input every pump lets through (GUI thread only).
std::vector<QPointer<QWidget>> g_passing;

// A child of a listed widget passes too. Entries are not removed, but the QPointer of a deleted
// widget is null and is skipped.
bool Passes(const QWidget* w) {
    for (const QPointer<QWidget>& p : g_passing)
        if (p && (p == w || p->isAncestorOf(w)))
            return true;
    return false;
}
} // namespace

void KeepWidgetInputDuringPumps(QWidget* widget) {
    if (widget)
        g_passing.emplace_back(widget);
}

void KeepInputDuringPumps(HWND window) {
    if (CWnd* w = CWnd::FromHandle(window))
        KeepWidgetInputDuringPumps(w->GetWidget());
}

namespace {
// Throws away user input aimed outside one window while a pump runs. A modal loop started from
// inside the pump (the allowed window's own question box) owns the input until it ends: its own
// modality keeps the other windows out, and the gate would leave it deaf.
class InputGate : public QObject {
public:
    // Notes how many event loops are running at the start. If the pump begins at level 1, a
    // dialog's loop inside it raises the level to 2 and the gate steps aside until that loop ends.
    explicit InputGate(QWidget* allowed)
        : m_allowed(allowed), m_loopLevel(QThread::currentThread()->loopLevel()) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (QThread::currentThread()->loopLevel() > m_loopLevel)
            return false;
        if (!IsUserInput(ev))
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w)
            return false;
        // True throws the event away. Without an allowed widget, or once it is deleted, just the
        // widgets listed in g_passing get input.
        return !(m_allowed && (w == m_allowed || m_allowed->isAncestorOf(w))) && !Passes(w);
    }
    // Input is thrown away now: no loop started inside the pump runs.
    bool Holds() const { return QThread::currentThread()->loopLevel() <= m_loopLevel; }

private:
    QPointer<QWidget> m_allowed;
    int m_loopLevel;
};
// The pumps' gates under way, innermost last.
std::vector<const InputGate*> g_gates;
} // namespace

void PumpPendingMessages(HWND inputWindow) {
    if (!OnGuiThread())
        return;
    const PumpNote pump;
    // Without a window the pump has no gate, and all pending input is handled as usual.
    if (!inputWindow) {
        QCoreApplication::processEvents();
        return;
    }
    CWnd* w = CWnd::FromHandle(inputWindow);
    // A handle whose window is gone gives a gate with no allowed widget, which is not the same as
    // passing no window.
    InputGate gate(w ? w->GetWidget() : nullptr);
    // The gate is listed and installed just for this one call. Both are undone before it goes out
    // of scope, since g_gates holds a bare pointer.
    g_gates.push_back(&gate);
    qApp->installEventFilter(&gate);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&gate);
    g_gates.pop_back();
}

BOOL PumpHoldsInput() {
    // Asks the innermost pump alone, whose gate stands open while a loop started inside it runs.
    return !g_gates.empty() && g_gates.back()->Holds();
}

namespace {
struct EventLoopWait {
    const char* what;
    std::source_location where;
    DWORD timeoutMs;
    QElapsedTimer since;
};
std::mutex g_waitsMutex;
std::vector<const EventLoopWait*> g_waits; // under g_waitsMutex
std::atomic<unsigned long> g_waitsEnded{0};

// Notes a wait for EventLoopWaits while it is under way.
class NotedWait {
public:
    NotedWait(const EventLoopWait* wait) : m_wait(wait) {
        std::lock_guard<std::mutex> lock(g_waitsMutex);
        g_waits.push_back(wait);
    }
    ~NotedWait() {
        std::lock_guard<std::mutex> lock(g_waitsMutex);
        // Removed by pointer rather than from the end, because waits on different threads need not
        // end in reverse order.
        g_waits.erase(std::find(g_waits.begin(), g_waits.end(), m_wait));
        ++g_waitsEnded;
    }

private:
    const EventLoopWait* m_wait;
};
} // namespace

// Makes one line for each wait under way, for example "Dialog.cpp:12: a condition, for 35 ms
// (bound 500 ms)". The lock is held throughout, so no listed record can vanish while it is read.
std::string EventLoopWaits() {
    std::lock_guard<std::mutex> lock(g_waitsMutex);
    std::string out;
    for (const EventLoopWait* w : g_waits) {
        const char* file = w->where.file_name();
        if (const char* slash = std::strrchr(file, '/'))
            file = slash + 1;
        out += "  " + std::string(file) + ":" + std::to_string(w->where.line()) + ": " +
               (w->what ? w->what : "a condition") + ", for " + std::to_string(w->since.elapsed()) + " ms (" +
               (w->timeoutMs == INFINITE ? std::string("no bound") : "bound " + std::to_string(w->timeoutMs) + " ms") +
               ")\n";
    }
    return out;
}

unsigned long EventLoopWaitsEnded() { return g_waitsEnded; }

// Runs an event loop of its own until done() holds or the time is up. The condition is called
// again and again, about every millisecond, so it should be quick and free of side effects.
bool RunEventLoopUntil(const std::function<bool()>& done, DWORD timeoutMs, const char* what,
                       std::source_location where) {
    if (done())
        return true;
    EventLoopWait wait{what, where, timeoutMs, {}};
    wait.since.start();
    // Declared after the record it points to, so it is destroyed first and the list never keeps a
    // dead pointer.
    const NotedWait noted(&wait);
    const QElapsedTimer& t = wait.since;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (done() || (timeoutMs != INFINITE && t.elapsed() >= (qint64)timeoutMs))
            loop.quit();
    });
    tick.start(1);
    loop.exec();
    // Asked once more, so a condition that came true just as the time ran out still counts as met.
    return done();
}

// ---- CWinThread ----

namespace {
HANDLE RegisterUiThreadHandle(std::shared_ptr<CWinThread::State> state);
} // namespace

CWinThread::CWinThread() : m_state(std::make_shared<State>()) {}

CWinThread::~CWinThread() {
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    auto it = g_threads.find(m_nThreadID);
    // Removes the entry only if it is this object's, so a thread never created or already ended
    // changes nothing.
    if (it != g_threads.end() && it->second == this)
        g_threads.erase(it);
}

// Gives the object an id and a handle but starts no system thread. A second call fails, as the id
// is already set.
BOOL CWinThread::CreateThread(DWORD flags, UINT, void*) {
    if (m_nThreadID)
        return FALSE;
    m_nThreadID = g_nextThreadId++;
    m_state->id = m_nThreadID;
    {
        std::lock_guard<std::mutex> lock(g_threadsMutex);
        // Entered before the start is queued, because the queued call finds the thread by its id.
        g_threads[m_nThreadID] = this;
    }
    // The handle shares the state and not the object, so it can be waited on after the object is
    // gone.
    m_hThread = RegisterUiThreadHandle(m_state);
    if (!(flags & CREATE_SUSPENDED))
        ResumeThread();
    return TRUE;
}

// Returns 1 for the call that starts the thread and 0 for later ones. The start itself happens
// later, when the GUI thread gets to it.
DWORD CWinThread::ResumeThread() {
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->started)
            return 0;
        m_state->started = true;
    }
    // The queued call carries the id instead of the object, which may be deleted before the call
    // runs.
    DWORD id = m_nThreadID;
    QMetaObject::invokeMethod(
        Dispatcher(),
        [id] {
            if (CWinThread* t = FindUiThread(id))
                t->Start();
        },
        Qt::QueuedConnection);
    return 1;
}

void CWinThread::Start() {
    UiThreadScope scope(m_nThreadID);
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        // Set before InitInstance, since End does nothing for a thread that is not running.
        m_state->running = true;
    }
    BOOL ok = FALSE;
    WndAccess::DispatchGuarded("InitInstance", [&] { ok = InitInstance(); });
    // A thread whose InitInstance returns FALSE ends at once with -1. One that returns TRUE stays
    // on, living from its messages, until it gets WM_QUIT.
    if (!ok)
        End(-1);
}

void CWinThread::End(int exitCode) {
    // Keeps the state alive beyond the deletion at the end.
    std::shared_ptr<State> state = m_state;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        // A second quit, or one that comes before the start, has no effect.
        if (state->done || !state->running)
            return;
    }
    int code = exitCode;
    UiThreadScope scope(m_nThreadID);
    WndAccess::DispatchGuarded("ExitInstance", [&] {
        // A code from ExitInstance other than 0 replaces the one passed in: a quit with 5 ends as
        // 5 if it returns 0, and as 3 if it returns 3.
        code = ExitInstance();
        if (code == 0)
            code = exitCode;
    });
    // Messages still queued for the thread die with it.
    {
        std::lock_guard<std::mutex> lock(g_queueMutex);
        // Messages to windows stay queued and are still delivered if the window exists by then.
        for (auto it = g_queue.begin(); it != g_queue.end();)
            it = (!it->msg.hwnd && it->thread == m_nThreadID) ? g_queue.erase(it) : it + 1;
    }
    {
        // Leaves the table before done is set, so whoever is woken by the end no longer finds the
        // thread by id.
        std::lock_guard<std::mutex> lock(g_threadsMutex);
        g_threads.erase(m_nThreadID);
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->running = false;
        state->done = true;
        state->exitCode = (DWORD)code;
    }
    state->ended.notify_all();
    // Must stay last: no member may be touched after it, and waiters use the shared state alone.
    if (m_bAutoDelete)
        delete this;
}

BOOL CWinThread::InitInstance() { return FALSE; }
int CWinThread::ExitInstance() { return 0; }
BOOL CWinThread::OnThreadMessage(MSG*) { return FALSE; }

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
    if (!msg->hwnd)
        return FALSE;
    if (WalkPreTranslateTree(nullptr, msg))
        return TRUE;
    // The main window sees the messages of the thread's other top-level windows too.
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    CWnd* top = target ? target->GetTopLevelParent() : nullptr;
    // Skipped when the message already belongs to the main window's own tree, which the walk above
    // has asked.
    if (m_pMainWnd && m_pMainWnd->IsWindow() && top != m_pMainWnd)
        return m_pMainWnd->PreTranslateMessage(msg);
    return FALSE;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::PostThreadMessage(m_nThreadID, message, wParam, lParam);
}

namespace {
DWORD WaitState(const std::shared_ptr<CWinThread::State>& s, DWORD timeoutMs);

// The thread's handle in the layer's table: waiting on it waits for the end.
class UiThreadObject : public KernelObject {
public:
    explicit UiThreadObject(std::shared_ptr<CWinThread::State> s) : state(std::move(s)) {}
    DWORD Wait(DWORD timeoutMs) override { return WaitState(state, timeoutMs); }
    std::shared_ptr<CWinThread::State> state;
};

DWORD WaitState(const std::shared_ptr<CWinThread::State>& s, DWORD timeoutMs) {
    auto done = [&] {
        std::lock_guard<std::mutex> lock(s->mutex);
        return s->done;
    };
    // Threads run their code on the GUI thread, so blocking it would keep the awaited thread from
    // ever ending. Events are run instead, and a worker simply sleeps on the condition.
    if (OnGuiThread())
        return RunEventLoopUntil(done, timeoutMs) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    std::unique_lock<std::mutex> lock(s->mutex);
    // Handled apart, because taken as a number of milliseconds INFINITE would be a real limit of
    // about 49.7 days.
    if (timeoutMs == INFINITE) {
        s->ended.wait(lock, [&] { return s->done; });
        return WAIT_OBJECT_0;
    }
    return s->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return s->done; }) ? WAIT_OBJECT_0
                                                                                                    : WAIT_TIMEOUT;
}

HANDLE RegisterUiThreadHandle(std::shared_ptr<CWinThread::State> state) {
    return RegisterHandle(std::make_shared<UiThreadObject>(std::move(state)));
}

// Null when the look-up gives no UiThreadObject; the callers turn that into WAIT_FAILED or FALSE.
std::shared_ptr<CWinThread::State> StateOf(HANDLE h) {
    auto object = LookupHandleAs<UiThreadObject>(h);
    return object ? object->state : nullptr;
}
} // namespace

DWORD CWinThread::WaitForEnd(DWORD timeoutMs) { return WaitState(m_state, timeoutMs); }

BOOL CWinThread::IsRunning() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->running;
}

BOOL CWinThread::HasEnded() const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->done;
}

// Before the end this gives 259, which a thread may also return as its own code; HasEnded tells
// the two apart.
BOOL CWinThread::GetExitCode(DWORD* code) const {
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (code)
        *code = m_state->exitCode;
    return TRUE;
}

CWinThread* CWinThread::FromId(DWORD id) { return FindUiThread(id); }

DWORD WaitForUiThread(HANDLE thread, DWORD timeoutMs) {
    auto s = StateOf(thread);
    return s ? WaitState(s, timeoutMs) : WAIT_FAILED;
}

BOOL GetExitCodeUiThread(HANDLE thread, DWORD* code) {
    auto s = StateOf(thread);
    if (!s)
        return FALSE;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (code)
        *code = s->exitCode;
    return TRUE;
}

// When creation fails the object is not deleted and stays with the caller. With CREATE_SUSPENDED
// nothing runs until ResumeThread.
CWinThread* AfxBeginThread(CWinThread* thread, int, UINT stackSize, DWORD flags) {
    if (!thread || !thread->CreateThread(flags, stackSize))
        return nullptr;
    return thread;
}

// A thread's main window going away ends the thread, as on the original platform.
void NoteWindowDestroyed(CWnd* wnd) {
    // Collected first and handled after the lock is released, because PostThreadMessage looks
    // threads up under the same mutex.
    std::vector<CWinThread*> owners;
    {
        std::lock_guard<std::mutex> lock(g_threadsMutex);
        for (auto& [id, t] : g_threads)
            if (t->m_pMainWnd == wnd)
                owners.push_back(t);
    }
    for (CWinThread* t : owners) {
        t->m_pMainWnd = nullptr;
        // The main thread only loses its window pointer here and goes on running.
        if (t->m_nThreadID != kMainThreadId)
            ::PostThreadMessage(t->m_nThreadID, WM_QUIT, 0, 0);
    }
}

// ---- CWinApp ----

namespace {
CWinApp* g_app = nullptr;
CString g_appName;
HINSTANCE g_resource = nullptr;
} // namespace

CWinApp::CWinApp(LPCTSTR appName) {
    g_app = this;
    // The application object is not deleted by End.
    m_bAutoDelete = FALSE;
    m_nThreadID = kMainThreadId;
    m_state->id = kMainThreadId;
    // There is no start to wait for, as the main thread is running already; InitInstance is not
    // called from here.
    m_state->started = m_state->running = true;
    if (appName)
        g_appName = appName;
    m_strAppName = g_appName;
    m_pszAppName = m_strAppName;
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    g_threads[kMainThreadId] = this;
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

// Returns from exec once the main thread's WM_QUIT has been delivered. A nonzero ExitInstance
// result replaces the quit code: a quit with 3 gives 3 only if ExitInstance returns 0.
int CWinApp::Run() {
    int code = QApplication::exec();
    int exit = ExitInstance();
    return exit ? exit : code;
}

CWinApp* AfxGetApp() { return g_app; }

CWinThread* AfxGetThread() { return FindUiThread(GetCurrentUiThreadId()); }

// A logical thread without a main window falls back to the application's.
CWnd* AfxGetMainWnd() {
    CWinThread* t = AfxGetThread();
    if (t && t->m_pMainWnd)
        return t->m_pMainWnd;
    return g_app ? g_app->m_pMainWnd : nullptr;
}

LPCTSTR AfxGetAppName() { return g_appName; }
void AfxSetAppName(LPCTSTR name) {
    g_appName = name ? name : "";
    if (g_app) {
        // Both names are set again in this order, since the second is taken from the first.
        g_app->m_strAppName = g_appName;
        g_app->m_pszAppName = g_app->m_strAppName;
    }
}
HINSTANCE AfxGetInstanceHandle() { return g_app ? g_app->m_hInstance : nullptr; }
// Until a resource handle is set, or after it is set to null, the instance handle serves instead.
HINSTANCE AfxGetResourceHandle() { return g_resource ? g_resource : AfxGetInstanceHandle(); }
void AfxSetResourceHandle(HINSTANCE h) { g_resource = h; }
