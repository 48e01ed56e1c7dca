/*
 * Runs worker threads and events on the C++ standard library behind Win32-style handles. Thread
 * and event objects each carry their own mutex, condition variable and flags, and a wait sleeps on
 * that variable until the flag it needs is set. A new thread first blocks until it is released, so
 * CREATE_SUSPENDED only decides whether the release flag starts out set. AfxBeginThread relies on
 * this: it starts the thread held, fills in the worker object and only then lets it run.
 */
#include "platform/Thread.h"
#include "platform/LastError.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {
// Counting starts at 1 because 0 in t_threadId means that the thread has no number yet.
std::atomic<DWORD> g_nextThreadId{1};
thread_local DWORD t_threadId = 0;

// Waits on cv until ready() holds or timeoutMs passes; true when it holds.
template <class Pred>
bool WaitFor(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, DWORD timeoutMs, Pred ready) {
    // INFINITE needs its own branch: taken as milliseconds it would be a finite wait of about 49.7
    // days. A time-out of 0 goes to wait_for, which tests ready() and returns without sleeping.
    if (timeoutMs == INFINITE) {
        cv.wait(lock, ready);
        return true;
    }
    return cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

class ThreadObject : public KernelObject {
public:
    ~ThreadObject() override {
        // Not joinable when std::thread threw in BeginThread. Destroying a joinable std::thread
        // ends the program, so every other path must join or detach.
        if (!m_thread.joinable())
            return;
        std::unique_lock<std::mutex> g(m_lock);
        bool done = m_finished;
        g.unlock();
        // The last reference may go on the thread itself, or while it still runs: let it finish alone.
        if (!done || m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }

    DWORD Wait(DWORD timeoutMs) override {
        std::unique_lock<std::mutex> g(m_lock);
        return WaitFor(m_cv, g, timeoutMs, [this] { return m_finished; }) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    }

    void Run(const std::function<DWORD()>& body) {
        t_threadId = m_id;
        {
            std::unique_lock<std::mutex> g(m_lock);
            m_cv.wait(g, [this] { return m_released; });
        }
        // Runs without m_lock; holding it would block Wait and GetExitCodeThread until the body
        // returned.
        DWORD code = body();
        std::lock_guard<std::mutex> g(m_lock);
        // The code is stored under the same lock as m_finished, so whoever sees the thread
        // finished also reads its final exit code.
        m_exitCode = code;
        m_finished = true;
        m_cv.notify_all();
    }

    DWORD Resume() {
        std::lock_guard<std::mutex> g(m_lock);
        // Resumes are not counted: a second call, or one on a thread that was never held, changes
        // nothing and returns 0.
        if (m_released)
            return 0;
        m_released = true;
        m_cv.notify_all();
        return 1;
    }

    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_released = false;
    bool m_finished = false;
    DWORD m_exitCode = STILL_ACTIVE;
    DWORD m_id = 0;
    std::atomic<int> m_priority{THREAD_PRIORITY_NORMAL};
    std::thread m_thread;
};

std::shared_ptr<ThreadObject> ThreadOf(HANDLE h) {
    auto t = LookupHandleAs<ThreadObject>(h);
    if (!t)
        SetLastError(ERROR_INVALID_HANDLE);
    return t;
}

class EventObject : public KernelObject {
public:
    DWORD Wait(DWORD timeoutMs) override {
        std::unique_lock<std::mutex> g(m_lock);
        if (!WaitFor(m_cv, g, timeoutMs, [this] { return m_signalled; }))
            return WAIT_TIMEOUT;
        // An automatic event gives up its signal under the lock that saw it, so one SetEvent lets
        // a single waiter through. The flag is no count: two SetEvent calls with no wait between
        // them also release just one.
        if (!m_manual)
            m_signalled = false;
        return WAIT_OBJECT_0;
    }

    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_manual = false;
    bool m_signalled = false;
};
} // namespace

DWORD GetCurrentThreadId() {
    // Threads from BeginThread had their number set in Run; any other thread draws one on its
    // first call here and keeps it.
    if (t_threadId == 0)
        t_threadId = g_nextThreadId++;
    return t_threadId;
}

HANDLE BeginThread(std::function<DWORD()> body, DWORD flags, DWORD* threadId) {
    auto object = std::make_shared<ThreadObject>();
    object->m_id = g_nextThreadId++;
    object->m_released = !(flags & CREATE_SUSPENDED);
    try {
        // The thread keeps its object alive until it has finished.
        object->m_thread = std::thread([object, body = std::move(body)] { object->Run(body); });
    } catch (const std::system_error&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId)
        *threadId = object->m_id;
    return RegisterHandle(object);
}

HANDLE CreateThread(SECURITY_ATTRIBUTES*, size_t, LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags,
                    DWORD* threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return BeginThread([start, param] { return start(param); }, flags, threadId);
}

DWORD ResumeThread(HANDLE thread) {
    auto t = ThreadOf(thread);
    return t ? t->Resume() : DWORD(-1);
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
    auto t = ThreadOf(thread);
    if (!t || !exitCode)
        return FALSE;
    std::lock_guard<std::mutex> g(t->m_lock);
    *exitCode = t->m_exitCode;
    return TRUE;
}

BOOL SetThreadPriority(HANDLE thread, int priority) {
    auto t = ThreadOf(thread);
    if (!t)
        return FALSE;
    t->m_priority = priority;
    return TRUE;
}

int GetThreadPriority(HANDLE thread) {
    auto t = ThreadOf(thread);
    return t ? t->m_priority.load() : THREAD_PRIORITY_NORMAL;
}

CWorkerThread::~CWorkerThread() {
    if (m_hThread)
        CloseHandle(m_hThread);
}

CWorkerThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority, UINT, DWORD flags,
                              SECURITY_ATTRIBUTES*) {
    if (!proc)
        return nullptr;
    CWorkerThread* worker = new CWorkerThread;
    // Always start held, so the object is complete before the thread can delete it.
    HANDLE h = BeginThread(
        [worker, proc, param] {
            // m_bAutoDelete is read only after proc returns. Deleting the worker closes its handle
            // on this very thread, which is harmless to the thread object because BeginThread's
            // lambda still holds a reference.
            UINT code = proc(param);
            if (worker->m_bAutoDelete)
                delete worker;
            return DWORD(code);
        },
        CREATE_SUSPENDED, &worker->m_nThreadID);
    if (!h) {
        delete worker;
        return nullptr;
    }
    worker->m_hThread = h;
    ::SetThreadPriority(h, priority);
    // m_hThread and the priority must be set before this point, since an auto-deleting worker may
    // be gone as soon as the thread runs.
    if (!(flags & CREATE_SUSPENDED))
        ::ResumeThread(h);
    return worker;
}

HANDLE CreateEvent(SECURITY_ATTRIBUTES*, BOOL manualReset, BOOL initialState, LPCSTR) {
    auto e = std::make_shared<EventObject>();
    e->m_manual = manualReset != FALSE;
    e->m_signalled = initialState != FALSE;
    return RegisterHandle(e);
}

BOOL SetEvent(HANDLE event) {
    auto e = LookupHandleAs<EventObject>(event);
    if (!e) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(e->m_lock);
    e->m_signalled = true;
    // A manual event stays signalled, so all waiters can pass. For an automatic one the first to
    // wake takes the signal, so waking more would be wasted.
    e->m_manual ? e->m_cv.notify_all() : e->m_cv.notify_one();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    auto e = LookupHandleAs<EventObject>(event);
    if (!e) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard<std::mutex> g(e->m_lock);
    e->m_signalled = false;
    return TRUE;
}
