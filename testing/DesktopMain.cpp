#include "platform/Message.h"
#include "testing/DesktopSession.h"
#include "testing/DialogDriver.h"
#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>

namespace {
// Without a desktop there is nothing these tests can look at.
class NoDesktop : public ::testing::Environment {
public:
    explicit NoDesktop(std::string reason) : m_reason(std::move(reason)) {}
    void SetUp() override { GTEST_SKIP() << "no desktop with a window manager: " << m_reason; }

private:
    std::string m_reason;
};

// A desktop test that stops answering ends its program long before ctest would, naming the test and
// the waits of the event loop under way. Progress is a test starting or ending, or a wait
// returning; SUITE_TEST_STALL_SECONDS sets how long none may come (120 s). Its state outlives the
// listener, which the watching thread may outlive at exit.
struct Progress {
    std::atomic<unsigned long> steps{0};
    std::mutex mutex;
    std::string test; // under mutex
};
Progress& Watched() {
    static Progress* progress = new Progress;
    return *progress;
}

void Watch(std::chrono::seconds bound) {
    unsigned long seen = 0;
    auto since = std::chrono::steady_clock::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const unsigned long now = Watched().steps + EventLoopWaitsEnded();
        if (now != seen) {
            seen = now;
            since = std::chrono::steady_clock::now();
            continue;
        }
        if (std::chrono::steady_clock::now() - since < bound)
            continue;
        std::string test;
        {
            std::lock_guard<std::mutex> lock(Watched().mutex);
            test = Watched().test.empty() ? "(before the first test)" : Watched().test;
        }
        const std::string waits = EventLoopWaits();
        std::fprintf(stderr,
                     "\ndesktop test stalled: %s made no progress for %lld s, waiting for:\n%s"
                     "(gdb -p PID -batch -ex 'thread apply all bt' on a stalled run shows where it is)\n",
                     test.c_str(), (long long)bound.count(),
                     waits.empty() ? "  nothing of the event loop (no RunEventLoopUntil under way)\n"
                                   : waits.c_str());
        std::fflush(stderr);
        std::abort();
    }
}

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    Watchdog() {
        const char* given = std::getenv("SUITE_TEST_STALL_SECONDS");
        const int seconds = given && std::atoi(given) > 0 ? std::atoi(given) : 120;
        std::thread(Watch, std::chrono::seconds(seconds)).detach();
    }
    void OnTestStart(const ::testing::TestInfo& test) override {
        {
            std::lock_guard<std::mutex> lock(Watched().mutex);
            Watched().test = std::string(test.test_suite_name()) + "." + test.name();
        }
        ++Watched().steps;
    }
    void OnTestEnd(const ::testing::TestInfo&) override { ++Watched().steps; }
};
} // namespace

// Under LeakSanitizer: Qt's accessibility bridge on X opens the session bus, and libdbus keeps a
// buffer of it to the end. Not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The main of the desktop tests: Xvfb and openbox first, then one Qt application on them.
int main(int argc, char** argv) {
    DesktopSession& desktop = DesktopSession::Start();
    setenv("QT_QPA_PLATFORM", desktop.Running() ? "xcb" : "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!desktop.Running())
        ::testing::AddGlobalTestEnvironment(new NoDesktop(desktop.Reason()));
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    FailOnUnhandledCommands();
    return RUN_ALL_TESTS();
}
