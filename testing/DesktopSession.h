#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

// A virtual X display with a real window manager (Xvfb and openbox) beside a test program, for
// what only a window manager does with the suite's windows: owners, stacking, moves. The program's
// main (DesktopMain.cpp, linked by suite_desktop_test) starts it before the Qt application, so
// Qt runs on it; where Xvfb or openbox is missing every test is skipped with the reason.
// Displays come from SUITE_TEST_DISPLAYS ("first-last", default 100-199), the first free one.
class DesktopSession {
public:
    static DesktopSession& Start();
    bool Running() const { return m_display != nullptr; }
    const std::string& Reason() const { return m_reason; }
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // What the window manager reads of a window (an X window id, QWidget::winId()).
    unsigned long TransientFor(unsigned long window) const;           // 0 when none
    std::vector<std::string> WindowTypes(unsigned long window) const; // "_NET_WM_WINDOW_TYPE_DIALOG", ...
    // WM_STATE as the manager set it: 1 normal, 3 iconic, 0 withdrawn or not set.
    unsigned long WmState(unsigned long window) const;
    // _NET_WM_STATE as the manager set it ("_NET_WM_STATE_MAXIMIZED_VERT", ...).
    std::vector<std::string> NetWmStates(unsigned long window) const;
    // Whether the manager has the window maximised both ways.
    bool Maximized(unsigned long window) const;
    // _NET_FRAME_EXTENTS (left, right, top, bottom): the manager's decoration; empty when not set.
    std::vector<unsigned long> FrameExtents(unsigned long window) const;
    // Asks the manager to activate the window as a taskbar does (_NET_ACTIVE_WINDOW from a pager).
    void Activate(unsigned long window);
    // Asks the manager to close the window as a taskbar or pager does (_NET_CLOSE_WINDOW, as
    // "wmctrl -ic" sends it): the manager asks the program by WM_DELETE_WINDOW.
    void Close(unsigned long window);
    // Asks the manager to maximise the window or to restore it, as a taskbar's menu does
    // (_NET_WM_STATE from a pager): the program hears of it only from the manager.
    void Maximize(unsigned long window, bool maximized);
    // The managed windows from the bottom up, as the window manager stacks them.
    std::vector<unsigned long> Stacking() const;
    bool IsAbove(unsigned long upper, unsigned long lower) const;
    // Where the server has the window's inside, in screen coordinates.
    bool RootPosition(unsigned long window, int* x, int* y) const;
    // Returns once the window manager has handled every input and request sent before (it answers
    // a frame-extents request in turn); false when it did not within 5 s.
    bool Settle();
    // Stops the window manager, or lets it run again, as a machine too busy to run it does.
    void HoldManager(bool held);

    // Input as a user gives it (XTest): it reaches the window manager first.
    void MoveMouse(int x, int y);
    // Button 1 is the left, 3 the right. A press returns once the manager has passed it on.
    void Press(int button = 1);
    void Release(int button = 1);
    void Click(int x, int y, int button = 1);
    // A key as X names it ("Alt_L", "F4") pressed or let go.
    void Key(const char* keysym, bool down);
    // A drag the window manager takes of window (an X window id): presses at (x, y); once moving()
    // says its move has begun, moves by (dx, dy) in two steps, each time until the window is seen
    // there (a busy manager may take the pointer late), runs atFarPoint (a screenshot, say) and
    // lets go. Runs the event loop until ended() holds, at most 10 s; *dragged tells whether the
    // drag was made (when not, the button is let go at the end).
    bool DragWhenMoving(unsigned long window, int x, int y, int dx, int dy,
                        const std::function<bool()>& moving, const std::function<bool()>& ended,
                        const std::function<void()>& atFarPoint, bool* dragged);

private:
    DesktopSession();
    void Run(const std::vector<std::string>& args, int* pid, int keepFd = -1);
    bool StartServer(int display);
    bool WaitForManager();
    unsigned long AtomOf(const char* name) const;
    void AskManager(unsigned long window, const char* request, std::array<long, 4> data);
    // Keeps the pointer at (x, y), nudging it by a pixel now and then, until window is at (wx, wy)
    // or 3 s have passed; the event loop runs meanwhile (the layer's own move needs it).
    bool FollowUntil(unsigned long window, int x, int y, int wx, int wy);
    std::vector<unsigned long> Property(unsigned long window, const char* name, unsigned long type) const;
    std::vector<std::string> AtomNames(unsigned long window, const char* property) const;

    struct _XDisplay* m_display = nullptr;
    int m_serverPid = -1, m_managerPid = -1;
    int m_displayLock = -1; // held while this program may use its display (StartServer)
    std::string m_reason;
};
