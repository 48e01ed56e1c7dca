#include "testing/DesktopSession.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string rest = path ? path : "/usr/bin:/bin";
    for (size_t at = 0; at <= rest.size();) {
        size_t end = rest.find(':', at);
        if (end == std::string::npos)
            end = rest.size();
        const std::string file = rest.substr(at, end - at) + "/" + program;
        if (!file.empty() && access(file.c_str(), X_OK) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

void End(int& pid) {
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    kill(pid, SIGCONT); // a held manager takes its end only once it runs again
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// The display range to try.
std::pair<int, int> Displays() {
    int first = 100, last = 199;
    if (const char* given = std::getenv("SUITE_TEST_DISPLAYS"))
        if (std::sscanf(given, "%d-%d", &first, &last) < 2)
            last = first;
    return {first, std::max(first, last)};
}

} // namespace

DesktopSession& DesktopSession::Start() {
    static DesktopSession session;
    return session;
}

namespace {
// A connection the server dropped ends the program with that said, not with a silent SIGPIPE.
int OnLostServer(Display*) {
    std::fprintf(stderr, "desktop session: the X server on %s dropped the connection\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    return 0; // Xlib ends the program
}
} // namespace

DesktopSession::DesktopSession() {
    std::signal(SIGPIPE, SIG_IGN);
    XSetIOErrorHandler(OnLostServer);
    for (const char* program : {"Xvfb", "openbox"})
        if (!OnPath(program)) {
            m_reason = std::string(program) + " is not installed (scripts/install-deps.sh installs it)";
            return;
        }
    const auto [first, last] = Displays();
    for (int display = first; display <= last && !m_display; ++display)
        StartServer(display);
    if (!m_display) {
        m_reason = "no free X display in " + std::to_string(first) + "-" + std::to_string(last);
        return;
    }
    Run({"openbox", "--sm-disable"}, &m_managerPid);
    // It names itself early in its start; answering a request means it is in its main loop. On a
    // busy machine a request sent while it still starts up goes unanswered: it is asked again.
    bool settled = false;
    if (WaitForManager())
        for (int tries = 0; tries < 4 && !settled; ++tries)
            settled = Settle();
    if (!settled) {
        m_reason = "openbox did not start";
        XCloseDisplay(m_display);
        m_display = nullptr;
        End(m_managerPid);
        End(m_serverPid);
    }
}

DesktopSession::~DesktopSession() {
    if (m_display)
        XCloseDisplay(m_display);
    End(m_managerPid);
    End(m_serverPid);
    if (m_displayLock >= 0)
        close(m_displayLock);
}

// Starts a program that ends with this one (it gets SIGTERM when the test program goes).
void DesktopSession::Run(const std::vector<std::string>& args, int* pid, int keepFd) {
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = getpid();
    *pid = fork();
    if (*pid != 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd)
            close(fd);
    execvp(argv[0], argv.data());
    _exit(127);
}

bool DesktopSession::StartServer(int display) {
    // Test programs started together each take a display of their own before starting a server
    // on it: two servers racing for one display can leave a client connected to the one that
    // loses, which then drops it.
    const std::string lockName = "/tmp/.suite-desktop-" + std::to_string(display) + ".lock";
    const int lock = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) {
        if (lock >= 0)
            close(lock);
        return false;
    }
    // Xvfb writes the display's number to the pipe once it takes connections; it ends at once
    // when another server holds the display.
    int ready[2];
    if (pipe(ready) != 0) {
        close(lock);
        return false;
    }
    const std::string name = ":" + std::to_string(display);
    Run({"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-displayfd",
         std::to_string(ready[1])},
        &m_serverPid, ready[1]);
    close(ready[1]);
    char answer[16] = {};
    pollfd p{ready[0], POLLIN, 0};
    ssize_t n = 0;
    if (poll(&p, 1, 20000) > 0)
        n = read(ready[0], answer, sizeof answer - 1);
    close(ready[0]);
    if (n <= 0 || std::atoi(answer) != display) {
        End(m_serverPid);
        close(lock);
        return false;
    }
    setenv("DISPLAY", name.c_str(), 1);
    m_display = XOpenDisplay(name.c_str());
    if (!m_display) {
        End(m_serverPid);
        close(lock);
        return false;
    }
    m_displayLock = lock;
    return true;
}

// The manager is up once it names its check window on the root window.
bool DesktopSession::WaitForManager() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (!Property(DefaultRootWindow(m_display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty())
            return true;
        if (waitpid(m_managerPid, nullptr, WNOHANG) == m_managerPid) {
            m_managerPid = -1;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

unsigned long DesktopSession::AtomOf(const char* name) const {
    return XInternAtom(m_display, name, False);
}

std::vector<unsigned long> DesktopSession::Property(unsigned long window, const char* name,
                                                    unsigned long type) const {
    std::vector<unsigned long> out;
    if (!m_display)
        return out;
    ::Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, window, AtomOf(name), 0, 4096, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data); // Xlib widens 32-bit items to long
        out.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return out;
}

unsigned long DesktopSession::TransientFor(unsigned long window) const {
    std::vector<unsigned long> v = Property(window, "WM_TRANSIENT_FOR", XA_WINDOW);
    return v.empty() ? 0 : v[0];
}

std::vector<std::string> DesktopSession::AtomNames(unsigned long window, const char* property) const {
    std::vector<std::string> out;
    for (unsigned long atom : Property(window, property, XA_ATOM))
        if (char* name = XGetAtomName(m_display, atom)) {
            out.emplace_back(name);
            XFree(name);
        }
    return out;
}

std::vector<std::string> DesktopSession::WindowTypes(unsigned long window) const {
    return AtomNames(window, "_NET_WM_WINDOW_TYPE");
}

std::vector<std::string> DesktopSession::NetWmStates(unsigned long window) const {
    return AtomNames(window, "_NET_WM_STATE");
}

std::vector<unsigned long> DesktopSession::Stacking() const {
    return m_display ? Property(DefaultRootWindow(m_display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW)
                     : std::vector<unsigned long>();
}

unsigned long DesktopSession::WmState(unsigned long window) const {
    const std::vector<unsigned long> v = Property(window, "WM_STATE", AtomOf("WM_STATE"));
    return v.empty() ? 0 : v[0];
}

std::vector<unsigned long> DesktopSession::FrameExtents(unsigned long window) const {
    return Property(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
}

// A request to the manager about window, as a pager or taskbar sends it to the root window.
void DesktopSession::AskManager(unsigned long window, const char* request, std::array<long, 4> data) {
    if (!m_display)
        return;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = AtomOf(request);
    e.xclient.format = 32;
    for (size_t i = 0; i < data.size(); ++i)
        e.xclient.data.l[i] = data[i];
    XSendEvent(m_display, DefaultRootWindow(m_display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XSync(m_display, False);
}

void DesktopSession::Activate(unsigned long window) {
    // From a pager or taskbar: the user's own request.
    AskManager(window, "_NET_ACTIVE_WINDOW", {2, CurrentTime, 0, 0});
}

void DesktopSession::Close(unsigned long window) {
    AskManager(window, "_NET_CLOSE_WINDOW", {CurrentTime, 2, 0, 0});
}

void DesktopSession::Maximize(unsigned long window, bool maximized) {
    // Add or remove both states, from a pager or taskbar.
    AskManager(window, "_NET_WM_STATE",
               {maximized ? 1 : 0, long(AtomOf("_NET_WM_STATE_MAXIMIZED_VERT")),
                long(AtomOf("_NET_WM_STATE_MAXIMIZED_HORZ")), 2});
}

bool DesktopSession::Maximized(unsigned long window) const {
    const std::vector<std::string> states = NetWmStates(window);
    const auto has = [&](const char* state) {
        return std::find(states.begin(), states.end(), state) != states.end();
    };
    return has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
}

bool DesktopSession::IsAbove(unsigned long upper, unsigned long lower) const {
    const std::vector<unsigned long> s = Stacking();
    auto u = std::find(s.begin(), s.end(), upper), l = std::find(s.begin(), s.end(), lower);
    return u != s.end() && l != s.end() && u > l;
}

bool DesktopSession::Settle() {
    if (!m_display)
        return false;
    const Window probe = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = probe;
    e.xclient.message_type = AtomOf("_NET_REQUEST_FRAME_EXTENTS");
    e.xclient.format = 32;
    bool answered = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Asked again now and then: a manager still starting may not take requests yet, and loses them.
    for (int round = 0; !answered && std::chrono::steady_clock::now() < until; ++round) {
        if (round % 100 == 0) {
            XSendEvent(m_display, DefaultRootWindow(m_display), False,
                       SubstructureRedirectMask | SubstructureNotifyMask, &e);
            XSync(m_display, False);
        }
        answered = !Property(probe, "_NET_FRAME_EXTENTS", XA_CARDINAL).empty();
        if (!answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XDestroyWindow(m_display, probe);
    XSync(m_display, False);
    return answered;
}

void DesktopSession::HoldManager(bool held) {
    if (m_managerPid > 0)
        kill(m_managerPid, held ? SIGSTOP : SIGCONT);
}

void DesktopSession::MoveMouse(int x, int y) {
    if (!m_display)
        return;
    XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
    XSync(m_display, False);
}

void DesktopSession::Press(int button) {
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    XSync(m_display, False);
    // The manager holds the pointer from a press until it has passed the press on, and the server
    // then gives what was held the pointer's place of that moment: a move sent meanwhile would
    // carry the release, and the click, away from where it was given.
    Settle();
}

void DesktopSession::Release(int button) {
    if (!m_display)
        return;
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    XSync(m_display, False);
}

void DesktopSession::Click(int x, int y, int button) {
    MoveMouse(x, y);
    Press(button);
    Release(button);
}

void DesktopSession::Key(const char* keysym, bool down) {
    if (!m_display)
        return;
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, XStringToKeysym(keysym)), down, CurrentTime);
    XSync(m_display, False);
}

bool DesktopSession::RootPosition(unsigned long window, int* x, int* y) const {
    Window child = 0;
    return m_display &&
           XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, x, y, &child);
}

bool DesktopSession::FollowUntil(unsigned long window, int x, int y, int wx, int wy) {
    QElapsedTimer waited;
    waited.start();
    for (int round = 0; waited.elapsed() < 3000; ++round) {
        int at[2] = {0, 0};
        if (RootPosition(window, &at[0], &at[1]) && at[0] == wx && at[1] == wy)
            return true;
        if (round % 10 == 9) {
            MoveMouse(x + 1, y);
            MoveMouse(x, y);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool DesktopSession::DragWhenMoving(unsigned long window, int x, int y, int dx, int dy,
                                    const std::function<bool()>& moving, const std::function<bool()>& ended,
                                    const std::function<void()>& atFarPoint, bool* dragged) {
    *dragged = false;
    // While the window manager holds the pointer the move goes on inside a nested loop of the
    // application, so the drag is made from a timer.
    QTimer drag;
    QObject::connect(&drag, &QTimer::timeout, [&] {
        if (*dragged || !moving())
            return;
        *dragged = true;
        Settle();
        int wx = 0, wy = 0;
        RootPosition(window, &wx, &wy);
        MoveMouse(x + dx / 2, y + dy / 2);
        FollowUntil(window, x + dx / 2, y + dy / 2, wx + dx / 2, wy + dy / 2);
        MoveMouse(x + dx, y + dy);
        FollowUntil(window, x + dx, y + dy, wx + dx, wy + dy);
        Settle();
        if (atFarPoint)
            atFarPoint();
        Release();
    });
    drag.start(10);
    MoveMouse(x, y);
    Press();
    QElapsedTimer waited;
    waited.start();
    while (!ended() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    drag.stop();
    // A drag that never began lets the button go: no test after it finds the button held.
    if (!*dragged)
        Release();
    return ended();
}
