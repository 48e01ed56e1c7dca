#pragma once
#include "platform/Handle.h"
#include "platform/Types.h"
#include <functional>

// Worker threads: real OS threads that never touch a window. Their handle is signalled when the
// thread function returns; WaitForSingleObject waits for that with a time-out. A thread cannot be
// suspended or killed from outside: stop it with a flag it checks.

struct SECURITY_ATTRIBUTES;
typedef DWORD (*LPTHREAD_START_ROUTINE)(LPVOID);
typedef UINT (*AFX_THREADPROC)(LPVOID);

#define CREATE_SUSPENDED 0x00000004u
#define STILL_ACTIVE 259u
#define THREAD_PRIORITY_IDLE (-15)
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define THREAD_PRIORITY_TIME_CRITICAL 15

// CREATE_SUSPENDED holds the thread until ResumeThread. NULL (with the last error) when no
// thread could be started.
PLATFORM_API HANDLE CreateThread(SECURITY_ATTRIBUTES* security, size_t stackSize,
                                 LPTHREAD_START_ROUTINE start, LPVOID param, DWORD flags, DWORD* threadId);
PLATFORM_API HANDLE BeginThread(std::function<DWORD()> body, DWORD flags = 0, DWORD* threadId = nullptr);
// The suspend count before the call: 1 when this call let a suspended thread start, else 0.
PLATFORM_API DWORD ResumeThread(HANDLE thread);
PLATFORM_API BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode); // STILL_ACTIVE while it runs
// Priorities are accepted and kept, but threads run at the normal priority.
PLATFORM_API BOOL SetThreadPriority(HANDLE thread, int priority);
PLATFORM_API int GetThreadPriority(HANDLE thread);
// A small number per OS thread, never 0; threads of this layer get theirs when created.
PLATFORM_API DWORD GetCurrentThreadId();

// The object form of a worker thread. With m_bAutoDelete (the default) the object deletes
// itself when the thread ends, so the caller must not use it after the start unless it was
// created suspended and m_bAutoDelete was switched off before ResumeThread.
class PLATFORM_API CWorkerThread {
public:
    ~CWorkerThread();
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    BOOL SetThreadPriority(int priority) { return ::SetThreadPriority(m_hThread, priority); }
    int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;

private:
    friend PLATFORM_API CWorkerThread* AfxBeginThread(AFX_THREADPROC, LPVOID, int, UINT, DWORD,
                                                      SECURITY_ATTRIBUTES*);
    CWorkerThread() = default;
};

PLATFORM_API CWorkerThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param,
                                           int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                                           DWORD flags = 0, SECURITY_ATTRIBUTES* security = nullptr);

// Events: signalled until reset (manual) or until one wait takes the signal (automatic).
// Names are not shared between processes.
PLATFORM_API HANDLE CreateEvent(SECURITY_ATTRIBUTES* security, BOOL manualReset, BOOL initialState,
                                LPCSTR name);
PLATFORM_API BOOL SetEvent(HANDLE event);
PLATFORM_API BOOL ResetEvent(HANDLE event);
