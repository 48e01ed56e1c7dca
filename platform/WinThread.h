#pragma once
#include <memory>
#include "platform/Thread.h"
#include "platform/Wnd.h"


// A logical user-interface thread. Qt keeps every window on the GUI thread, so these threads
// run there too: each has its id, its own queue of thread messages, a quit message and an end
// that can be waited for with a time-out. Sends between them are direct calls and never deadlock.
class PLATFORM_API CWinThread {
public:
    CWinThread();
    virtual ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // Starts the thread: InitInstance runs from the event loop (at once when resumed later).
    BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0, void* security = nullptr);
    DWORD ResumeThread();

    virtual BOOL InitInstance();  // FALSE ends the thread at once (ExitInstance still runs)
    virtual int ExitInstance();   // its result is the exit code
    virtual BOOL PreTranslateMessage(MSG* msg);
    // A message posted to the thread itself (hwnd null); TRUE when handled.
    virtual BOOL OnThreadMessage(MSG* msg);

    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT after timeoutMs. On the GUI thread the
    // wait runs the event loop (the thread being waited for runs there).
    DWORD WaitForEnd(DWORD timeoutMs);
    BOOL IsRunning() const;
    BOOL HasEnded() const;
    BOOL GetExitCode(DWORD* code) const;

    // The message chain of the thread: the target window and its parents, then the main window.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);
    static CWinThread* FromId(DWORD id);

    DWORD m_nThreadID = 0;
    HANDLE m_hThread = nullptr;
    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    // Deleted by the layer after it ends (set to FALSE to keep the object, as a waiter would).
    BOOL m_bAutoDelete = TRUE;

    struct State;
    std::shared_ptr<State> m_state;

protected:
    friend struct ThreadAccess;
    void Start();
    void End(int exitCode);
};

// m_hThread is a handle of the layer's table: WaitForSingleObject waits for the end (running the
// event loop when called on the GUI thread), GetExitCodeThread gives the exit code.
PLATFORM_API DWORD WaitForUiThread(HANDLE thread, DWORD timeoutMs);
PLATFORM_API BOOL GetExitCodeUiThread(HANDLE thread, DWORD* code);

// The application: the main logical thread, its main window and its names.
class PLATFORM_API CWinApp : public CWinThread {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    ~CWinApp() override;
    // Runs the event loop until the main thread's quit message; returns ExitInstance's code.
    virtual int Run();
    HCURSOR LoadStandardCursor(LPCTSTR id) const;
    HCURSOR LoadCursor(UINT id) const;
    HICON LoadIcon(UINT) const { return nullptr; }
    CString m_strAppName;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    HINSTANCE m_hInstance = nullptr;
};

PLATFORM_API CWinApp* AfxGetApp();
PLATFORM_API CWinThread* AfxGetThread();
PLATFORM_API CWnd* AfxGetMainWnd();
PLATFORM_API LPCTSTR AfxGetAppName();
PLATFORM_API void AfxSetAppName(LPCTSTR name);
PLATFORM_API HINSTANCE AfxGetInstanceHandle();
PLATFORM_API HINSTANCE AfxGetResourceHandle();
PLATFORM_API void AfxSetResourceHandle(HINSTANCE h);
// Starts a logical thread of a class (its object is made by the caller).
PLATFORM_API CWinThread* AfxBeginThread(CWinThread* thread, int priority = 0, UINT stackSize = 0,
                                        DWORD flags = 0);
