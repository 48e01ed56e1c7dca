/*
 * Tests the chart and picking applications on threads of their own, using the real CAppThreads and
 * CZovHost over doubles. The doubles write their calls into one shared record, which a test clears
 * before a step and compares as joined text after it. The test's own thread plays the launcher, so
 * it has to run its event loop while it waits for the others. The last tests cover the key filter
 * and commands that are handed over to the launcher's thread.
 */
#include "host/AppThread.h"
#include "host/ComponentManager.h"
#include "host/ZovHost.h"
#include "host/tests/HostDoubles.h"
#include "interfaces/HostServices.h"
#include "interfaces/Messages.h"
#include "platform/Message.h"

#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace hosttest {
namespace {

using Kind = CAppThread::Kind;

// An application whose frame ends its thread when closed, as the real frames do.
template <class Base> struct App : Base {
    explicit App(Record& r) : Base(r) {}
    void Close() override {
        // The quit goes to the thread noted in Begin and not to the caller's, because the tests
        // also call Close from their own thread.
        Base::Close();
        if (endOnClose)
            PostThreadMessage(thread, WM_QUIT, 0, 0);
    }
    // Shared body of both Initialize signatures. It runs on the application's thread, so the
    // thread id and analyser kept here are that thread's and can be compared with the launcher's.
    int Begin(IZovMain* host) {
        this->Note("Initialize");
        thread = GetCurrentUiThreadId();
        analyser = host->GetInterface(HOST_SVC_PARSE_MAIN);
        return initResult;
    }
    // False plays a frame that takes the close but leaves its thread running.
    bool endOnClose = true;
    // What Initialize answers; 0 plays an application that cannot start.
    int initResult = 1;
    DWORD thread = 0;
    void* analyser = nullptr;
};
struct Picking : App<CPickingDouble> {
    using App::App;
    int Initialize(IZovMain* host, HWND) override { return Begin(host); }
};
struct Chart : App<CChartDouble> {
    using App::App;
    int Initialize(IZovMain* host, HWND, int, int) override { return Begin(host); }
};

class AppThreadTest : public ::testing::Test {
protected:
    // The members are built in their declared order: the record before the doubles that write to
    // it, the manager before the host, and the host before the threads.
    AppThreadTest()
        : manager(std::getenv("SUITE_DIR") ? std::getenv("SUITE_DIR") : "", nullptr), host(manager, nullptr),
          config(record), dataMan(record), command(record), picking(record), chart(record), threads(host) {
        host.SetConfig(&config);
        host.SetDataMan(&dataMan);
        host.SetCommand(&command);
        host.SetThreadIdSource([] { return GetCurrentUiThreadId(); });
        // Made-up handles that only need to differ, so a test can tell which application's window
        // the host returned.
        picking.hwnd = reinterpret_cast<HWND>(0x30);
        chart.hwnd = reinterpret_cast<HWND>(0x20);
        threads.SetSource(Kind::Picking, SourceOf(&picking));
        threads.SetSource(Kind::Chart, SourceOf(&chart));
        threads.onFailure = [this](Kind, const char* text) { failures.push_back(text); };
        threads.onEnded = [this](Kind kind) { ended.push_back(kind); };
    }
    // The test's own thread may have asked for analysers too. They are released here, while the
    // manager that made them still exists.
    ~AppThreadTest() override { host.ReleaseAllAnalysers(); }

    // The application is a member of the fixture, so release only notes the call and deletes
    // nothing. This also lets a test start the same application again.
    CAppThread::Source SourceOf(void* app) {
        CAppThread::Source s;
        s.create = [app](CZovHost&) { return app; };
        s.release = [this](CZovHost&, void*) { record.push_back("released"); };
        return s;
    }
    // Runs this thread's events while waiting, so work meant for it can be done; false when the
    // condition is not met within 5000 ms.
    bool Until(const std::function<bool()>& done) { return RunEventLoopUntil(done, 5000); }
    // The calls of the applications and their release; analyser bindings left out.
    std::string Calls() const {
        Record calls;
        for (const std::string& line : record)
            if (line != "analyser.Bind")
                calls.push_back(line);
        return Joined(calls);
    }

    Record record;
    CComponentManager manager;
    CZovHost host;
    CConfigDouble config;
    CDataManDouble dataMan;
    CCommandDouble command;
    Picking picking;
    Chart chart;
    CAppThreads threads;
    std::vector<std::string> failures;
    std::vector<Kind> ended;
};

TEST_F(AppThreadTest, PickingStartsShowsTakesNotificationsAndStops) {
    // Asked for on the test's thread first, so that the launcher has a pair of its own to compare
    // with the one made on the picking thread.
    void* launcherAnalyser = host.GetInterface(HOST_SVC_PARSE_MAIN);
    ASSERT_EQ(threads.Run(Kind::Picking), 1);
    EXPECT_NE(host.GetInterface(HOST_SVC_PICKING), nullptr) << "the start returns once the application is up";
    EXPECT_EQ(Calls(), "picking.Initialize\npicking.Show\n");
    EXPECT_NE(picking.thread, GetCurrentUiThreadId()) << "the application runs on a thread of its own";
    EXPECT_NE(picking.analyser, nullptr);
    EXPECT_NE(picking.analyser, launcherAnalyser) << "the picking thread has its own analysers";
    EXPECT_EQ(host.GetWindow(HOST_WND_PICKING), picking.hwnd);
    EXPECT_EQ(host.IsChartRunning(), 0);

    record.clear();
    EXPECT_EQ(threads.Run(Kind::Picking), 1);
    EXPECT_EQ(Calls(), "picking.Show\n") << "a second start only brings it up";

    record.clear();
    host.NotifyDataChanged();
    EXPECT_EQ(Calls(), "picking.OnDataChanged\n");

    record.clear();
    // Counted while the application runs. Its thread owns one pair, services 50 and 51, so the
    // stop must lower the count by exactly two and leave the launcher's pair alone.
    const size_t instances = manager.InstanceCount();
    EXPECT_TRUE(threads.Stop(Kind::Picking));
    EXPECT_EQ(Calls(), "picking.Close\nreleased\n");
    EXPECT_EQ(host.GetInterface(HOST_SVC_PICKING), nullptr);
    EXPECT_EQ(host.GetWindow(HOST_WND_PICKING), nullptr);
    EXPECT_EQ(manager.InstanceCount(), instances - 2) << "the thread's analysers go with it";
    EXPECT_FALSE(threads.IsRunning(Kind::Picking));
    EXPECT_EQ(ended, std::vector<Kind>{Kind::Picking});

    record.clear();
    ASSERT_EQ(threads.Run(Kind::Picking), 1) << "it can start again";
    ASSERT_TRUE(Until([&] { return host.GetInterface(HOST_SVC_PICKING) != nullptr; }));
    threads.StopAll();
    EXPECT_FALSE(threads.IsRunning(Kind::Picking));
}

TEST_F(AppThreadTest, ChartRunningFollowsItsThread) {
    EXPECT_EQ(host.IsChartRunning(), 0);
    ASSERT_EQ(threads.Run(Kind::Chart), 1);
    ASSERT_TRUE(Until([&] { return host.GetInterface(HOST_SVC_CHART) != nullptr; }));
    EXPECT_EQ(host.IsChartRunning(), 1);
    EXPECT_EQ(host.GetWindow(HOST_WND_CHART), chart.hwnd);
    // The frame closed by the user ends the thread without the host asking.
    host.Chart()->Close();
    // Nobody calls Stop here: the frame's own quit message ends the thread, and the end has to be
    // noticed while this thread's events run.
    ASSERT_TRUE(Until([&] { return !threads.IsRunning(Kind::Chart); }));
    EXPECT_EQ(host.IsChartRunning(), 0);
    EXPECT_EQ(host.GetInterface(HOST_SVC_CHART), nullptr);
    EXPECT_EQ(ended, std::vector<Kind>{Kind::Chart});
}

TEST_F(AppThreadTest, FailedInitialisationEndsTheThread) {
    // The application is created but refuses to initialise, so it has to be released although it
    // was never shown.
    picking.initResult = 0;
    EXPECT_EQ(threads.Run(Kind::Picking), 0);
    ASSERT_TRUE(Until([&] { return !failures.empty() && !threads.IsRunning(Kind::Picking); }));
    EXPECT_EQ(failures[0], "选号软件无法启动：初始化失败。");
    EXPECT_EQ(Calls(), "picking.Initialize\nreleased\n") << "never shown, released once";
    EXPECT_EQ(host.GetWindow(HOST_WND_PICKING), nullptr);

    // Here the creation itself fails. The release function is left empty, as there is no object to
    // give back.
    threads.SetSource(Kind::Chart, CAppThread::Source{[](CZovHost&) -> void* { return nullptr; }, {}});
    failures.clear();
    EXPECT_EQ(threads.Run(Kind::Chart), 0);
    ASSERT_TRUE(Until([&] { return !failures.empty() && !threads.IsRunning(Kind::Chart); }));
    EXPECT_EQ(failures[0], "图表软件无法启动：组件无法创建。");
    EXPECT_EQ(host.IsChartRunning(), 0);
}

// A thread whose frame does not end it is stopped once the host has waited for it: it ends, its
// application is released and the launcher hears of the end, as after a close.
TEST_F(AppThreadTest, AThreadThatDoesNotEndIsStoppedAfterTheWait) {
    picking.endOnClose = false;
    // A real window this time, because the test ends by asking the platform whether the frame was
    // destroyed.
    CWnd frame;
    ASSERT_TRUE(
        frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    const HWND window = frame.m_hWnd;
    picking.hwnd = window;
    ASSERT_EQ(threads.Run(Kind::Picking), 1);
    ASSERT_TRUE(Until([&] { return host.GetInterface(HOST_SVC_PICKING) != nullptr; }));
    record.clear();
    // Close is noted, but no quit follows within 50 ms. False tells that the thread did not end by
    // itself; it is stopped all the same when the call returns.
    EXPECT_FALSE(threads.Stop(Kind::Picking, 50)) << "not ended within the wait";
    EXPECT_FALSE(threads.IsRunning(Kind::Picking));
    EXPECT_EQ(host.GetInterface(HOST_SVC_PICKING), nullptr) << "stopped, not left running";
    EXPECT_EQ(Calls(), "picking.Close\nreleased\n");
    EXPECT_FALSE(::IsWindow(window)) << "its frame went before its module";
    EXPECT_EQ(ended, std::vector<Kind>{Kind::Picking});
}

TEST_F(AppThreadTest, KeyDownsOfAnApplicationThreadGoToTheHotKeys) {
    // Hot keys are offered only while a lottery is open; without this the first row would fail.
    host.OpenCurrentLottery();
    // Never started: the filter is called directly on the test's thread.
    CAppThread thread(host, Kind::Chart, {});
    // The first and last rows use the same key, so only the message kind makes the difference
    // between them.
    struct Row {
        const char* name;
        UINT message;
        WPARAM key;
        BOOL taken;
    } rows[] = {
        {"hot key taken", WM_KEYDOWN, 0x70, TRUE},
        {"other key passed on", WM_KEYDOWN, 0x41, FALSE},
        {"key-up passed on", WM_KEYUP, 0x70, FALSE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSG msg{};
        msg.message = row.message;
        msg.wParam = row.key;
        EXPECT_EQ(thread.PreTranslateMessage(&msg), row.taken);
    }
}

// A launcher window that hands WM_HOST_RUNCOMMAND to the host, as the launcher dialog does.
class CLauncherWindow : public CWnd {
public:
    explicit CLauncherWindow(CZovHost& host) : host_(host) {}
    // The lParam carries only the job's id; the host finds the name and parameter under it. Other
    // messages take the normal way.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_HOST_RUNCOMMAND)
            return host_.RunCommandMessage(lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CZovHost& host_;
};

TEST_F(AppThreadTest, CommandsFromOtherThreadsRunOnTheLaunchersThread) {
    CLauncherWindow launcher(host);
    ASSERT_TRUE(launcher.CreateEx(0, "Launcher", "launcher", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    host.SetLauncherWindow(launcher.m_hWnd);
    const DWORD launcherThread = GetCurrentUiThreadId();
    // Two identities are kept: the user-interface thread id for the call from a logical thread,
    // and the operating system's thread id for the call from a worker.
    DWORD ranOn = 0;
    std::thread::id ranOnOs;
    host.SetCommandHandler("About", [&](intptr_t param) {
        ranOn = GetCurrentUiThreadId();
        ranOnOs = std::this_thread::get_id();
        return param + 1;
    });

    // From a logical user-interface thread.
    struct Caller : CWinThread {
        explicit Caller(CZovHost& h) : host(h) {}
        BOOL InitInstance() override {
            // The handler adds one, so 41 comes back as 42, a value that can only stem from the
            // command having run.
            result = host.RunCommand("About", 41);
            PostQuitMessage(0);
            return TRUE;
        }
        CZovHost& host;
        intptr_t result = 0;
    } caller(host);
    // The caller lives on the stack and its result is read after its end, so the thread must not
    // delete it.
    caller.m_bAutoDelete = FALSE;
    ASSERT_TRUE(caller.CreateThread());
    ASSERT_EQ(caller.WaitForEnd(5000), WAIT_OBJECT_0);
    EXPECT_EQ(caller.result, 42) << "the caller gets the command's result";
    EXPECT_EQ(ranOn, launcherThread) << "the command ran as the launcher's thread";

    // From a worker thread: the call waits while the launcher's thread runs it.
    std::atomic<intptr_t> workerResult{0};
    // The worker waits inside RunCommand until this thread's events run the command, so joining it
    // before the loop has run would block both. The result starts at 0 and becomes 9 + 1 = 10, so
    // any value but 0 marks the end.
    std::thread worker([&] { workerResult = host.RunCommand("About", 9); });
    EXPECT_TRUE(Until([&] { return workerResult.load() != 0; }));
    worker.join();
    EXPECT_EQ(workerResult.load(), 10);
    EXPECT_EQ(ranOnOs, std::this_thread::get_id()) << "never on the worker itself";
    EXPECT_EQ(host.RunCommandMessage(12345), 0) << "an unknown job is refused";
    // The host forgets the window before it is destroyed, so that no later command or notification
    // goes to a dead handle.
    host.SetLauncherWindow(nullptr);
    launcher.DestroyWindow();
}

} // namespace
} // namespace hosttest
