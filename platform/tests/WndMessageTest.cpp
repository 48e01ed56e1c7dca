/*
 * Checks that windows, messages, timers, threads and keys of a Windows-style layer over Qt behave
 * as Win32 code expects. Most tests make a small CWnd or CWinThread subclass that records what
 * reaches it, drive it by a send, a post, a timer or a Qt key event, and compare the record. Sent
 * messages can be checked at once, while posted ones need RunEventLoopUntil to turn the loop until
 * a condition holds or its milliseconds run out. Where a worker thread sends to a window, the main
 * thread must run that loop before it joins the worker.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/WinThread.h"
#include "platform/Wnd.h"
#include "platform/tests/TestSupport.h"
#include "testing/ChineseSystemTexts.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"

namespace {
constexpr UINT WM_TEST_ASK = WM_USER + 7;

// A window that answers one private message and notes which thread handled it.
class AnswerWnd : public CWnd {
public:
    // The thread and wParam are noted before either throw, so a failing call is recorded too.
    // Other values are answered with their double, 21 giving 42, which a test can tell from the 0
    // of a failed send.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TEST_ASK) {
            handledOn = std::this_thread::get_id();
            seen.push_back((int)wParam);
            if (wParam == 99)
                throw std::runtime_error("handler failed");
            if (wParam == 98)
                throw std::system_error(EACCES, std::generic_category());
            return (LRESULT)(wParam * 2);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // A default id equals that of no running thread, so comparing it fails if no message was
    // handled.
    std::thread::id handledOn;
    std::vector<int> seen;
};

// Makes an unowned window of 200 by 100 at (10, 10). WS_VISIBLE is not among the styles, so it is
// not asked to show.
bool CreateTop(CWnd& w, const char* title = "窗口") {
    return w.CreateEx(0, "TestWnd", title, WS_OVERLAPPEDWINDOW, CRect(10, 10, 210, 110), nullptr, 0);
}
} // namespace

TEST(Handles, StaleHandleIsDetectedNotDereferenced) {
    HWND stale;
    {
        CWnd w;
        ASSERT_TRUE(CreateTop(w));
        // The handle is copied out because w goes at the end of the block, and its destructor has
        // to take the window with it: there is no DestroyWindow call here.
        stale = w.m_hWnd;
        EXPECT_TRUE(IsWindow(stale));
        EXPECT_EQ(CWnd::FromHandle(stale), &w);
    }
    EXPECT_FALSE(IsWindow(stale));
    EXPECT_EQ(CWnd::FromHandle(stale), nullptr);
    EXPECT_EQ(SendMessage(stale, WM_TEST_ASK, 1, 0), 0);
    EXPECT_FALSE(PostMessage(stale, WM_TEST_ASK, 1, 0));
    EXPECT_FALSE(IsWindow((HWND)0x12345));
}

TEST(Messages, SendCallsNowPostQueuesInOrder) {
    AnswerWnd w;
    ASSERT_TRUE(CreateTop(w));
    EXPECT_EQ(w.SendMessage(WM_TEST_ASK, 21), 42);
    // The send has run WindowProc before returning, so the 21 is already in seen without any turn
    // of the loop.
    ASSERT_EQ(w.seen.size(), 1u);
    EXPECT_TRUE(w.PostMessage(WM_TEST_ASK, 1));
    EXPECT_TRUE(w.PostMessage(WM_TEST_ASK, 2));
    EXPECT_EQ(w.seen.size(), 1u) << "posted messages wait for the event loop";
    ASSERT_TRUE(RunEventLoopUntil([&] { return w.seen.size() == 3; }, 5000));
    EXPECT_EQ(w.seen, (std::vector<int>{21, 1, 2}));
}

TEST(Messages, SendFromWorkerThreadRunsOnTheGuiThreadAndReturnsTheResult) {
    AnswerWnd w;
    ASSERT_TRUE(CreateTop(w));
    HWND h = w.m_hWnd;
    std::atomic<LRESULT> result{0};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = SendMessage(h, WM_TEST_ASK, 50, 0);
        done = true;
    });
    // The worker is blocked in SendMessage until this thread handles the message. Joining first
    // would leave each waiting for the other, so the loop runs until done is set, and only then
    // comes the join.
    EXPECT_TRUE(RunEventLoopUntil([&] { return done.load(); }, 5000));
    worker.join();
    EXPECT_EQ(result.load(), 100);
    EXPECT_EQ(w.handledOn, std::this_thread::get_id());
}

TEST(Messages, ExceptionInAHandlerIsCaughtAndReported) {
    // Static, so the hook's lambda can write to it without a capture; a lambda with captures does
    // not convert to a plain function pointer.
    static std::string reported;
    DispatchErrorHook old = SetDispatchErrorHook([](const char* where, const char* what) {
        reported = std::string(where) + ": " + what;
    });
    AnswerWnd w;
    ASSERT_TRUE(CreateTop(w));
    EXPECT_EQ(w.SendMessage(WM_TEST_ASK, 99), 0);
    EXPECT_NE(reported.find("handler failed"), std::string::npos) << reported;
    // The standard library says what went wrong in the locale's UTF-8; the hook is given GBK.
    if (ChineseSystemTexts chinese; ChineseSystemTexts::Available()) {
        EXPECT_EQ(w.SendMessage(WM_TEST_ASK, 98), 0);
        EXPECT_NE(reported.find(Utf8ToGbk(std::strerror(EACCES))), std::string::npos) << GbkToUtf8(reported);
    }
    // The hook is shared state, so the one found at the start is put back for the tests that
    // follow.
    SetDispatchErrorHook(old);
}

TEST(Messages, RecorderSeesSentAndPostedMessages) {
    AnswerWnd w;
    ASSERT_TRUE(CreateTop(w));
    MessageRecorder rec;
    rec.Watch(w.m_hWnd);
    // Without the filter, other messages of the window could take places among the records and
    // upset the comparison by position.
    rec.Only({WM_TEST_ASK, WM_SIZE});
    w.SendMessage(WM_TEST_ASK, 3);
    w.PostMessage(WM_TEST_ASK, 4);
    // The window keeps its corner and grows from 200 by 100 to 300 by 120, which is what brings
    // the WM_SIZE.
    w.MoveWindow(10, 10, 300, 120);
    ASSERT_TRUE(RunEventLoopUntil([&] { return rec.Records().size() >= 3; }, 5000));
    // The order is that of handling, not of the calls above: the size message overtakes the posted
    // 4, which waits for the loop. Hence record 0 is a sent message and record 2 a posted one.
    EXPECT_EQ(rec.Compare({{w.m_hWnd, WM_TEST_ASK, 3}, {w.m_hWnd, WM_SIZE, SIZE_RESTORED}, {w.m_hWnd, WM_TEST_ASK, 4}}), "");
    EXPECT_FALSE(rec.Records()[0].posted);
    EXPECT_TRUE(rec.Records()[2].posted);
}

TEST(Timers, WmTimerArrivesUntilKilled) {
    struct TimerWnd : CWnd {
        // The timer is killed from inside its own second tick, so a later tick would show as a
        // third id.
        void OnTimer(UINT_PTR id) override {
            ids.push_back(id);
            if (ids.size() == 2)
                KillTimer(id);
        }
        std::vector<UINT_PTR> ids;
    } w;
    ASSERT_TRUE(CreateTop(w));
    w.SetTimer(7, 5);
    ASSERT_TRUE(RunEventLoopUntil([&] { return w.ids.size() >= 2; }, 5000));
    // The condition is never true, so the loop runs its full 40 ms. That is eight periods of the 5
    // ms timer, time enough for a tick that outlived KillTimer to be recorded.
    RunEventLoopUntil([] { return false; }, 40);
    EXPECT_EQ(w.ids, (std::vector<UINT_PTR>{7, 7}));
}

namespace {
// A logical user-interface thread that keeps the thread messages it gets and quits on one.
class ChartThread : public CWinThread {
public:
    BOOL InitInstance() override {
        started = GetCurrentUiThreadId();
        return TRUE;
    }
    BOOL OnThreadMessage(MSG* msg) override {
        got.push_back(msg->message);
        if (msg->message == 1025)
            PostQuitMessage(5);
        return TRUE;
    }
    // Returns 0 unless a test sets exitCode. PostQuitAndWaitWithTimeOut leaves it at 0 and still
    // expects the 5 given to PostQuitMessage as the thread's exit code.
    int ExitInstance() override { return exitCode; }
    DWORD started = 0;
    int exitCode = 0;
    std::vector<UINT> got;
};
} // namespace

TEST(UiThreads, PostQuitAndWaitWithTimeOut) {
    ChartThread t;
    // The thread object is a local that is read after the thread ends, so it must not delete
    // itself then.
    t.m_bAutoDelete = FALSE;
    ASSERT_TRUE(t.CreateThread());
    EXPECT_NE(t.m_nThreadID, GetCurrentUiThreadId()) << "each thread has its own id";
    EXPECT_EQ(t.WaitForEnd(30), WAIT_TIMEOUT) << "a running thread does not end by itself";
    EXPECT_EQ(t.started, t.m_nThreadID) << "InitInstance runs as the thread";
    EXPECT_TRUE(PostThreadMessage(t.m_nThreadID, WM_USER + 1, 0, 0));
    EXPECT_TRUE(PostThreadMessage(t.m_nThreadID, 1025, 0, 0));
    EXPECT_EQ(t.WaitForEnd(5000), WAIT_OBJECT_0);
    EXPECT_EQ(t.got, (std::vector<UINT>{WM_USER + 1, 1025}));
    DWORD code = 0;
    EXPECT_TRUE(t.GetExitCode(&code));
    EXPECT_EQ(code, 5u) << "the quit message's code when ExitInstance gives none";
    EXPECT_FALSE(PostThreadMessage(t.m_nThreadID, WM_USER + 2, 0, 0)) << "an ended thread takes no messages";
}

TEST(UiThreads, WorkerWaitsForTheEndWithTimeOut) {
    ChartThread t;
    t.m_bAutoDelete = FALSE;
    ASSERT_TRUE(t.CreateThread());
    HANDLE h = t.m_hThread;
    // Both start at 1, which is neither WAIT_OBJECT_0 nor WAIT_TIMEOUT, so a wait that never
    // stored its result cannot pass.
    std::atomic<DWORD> first{1}, second{1};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        first = WaitForSingleObject(h, 20);
        PostThreadMessage(t.m_nThreadID, 1025, 0, 0);
        second = WaitForSingleObject(h, 5000);
        done = true;
    });
    // The worker's two waits take at most 20 + 5000 ms, so a limit of 6000 outlasts them.
    EXPECT_TRUE(RunEventLoopUntil([&] { return done.load(); }, 6000));
    worker.join();
    EXPECT_EQ(first.load(), WAIT_TIMEOUT);
    EXPECT_EQ(second.load(), WAIT_OBJECT_0);
}

TEST(UiThreads, WindowsBelongToTheThreadThatMadeThemAndItsMainWindowEndsIt) {
    struct FrameThread : CWinThread {
        BOOL InitInstance() override {
            frame = new CWnd;
            frame->CreateEx(0, "Frame", "图表", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0);
            // Being the thread's main window is what ties the two together: destroying it has to
            // end the thread, with no quit message posted by the test.
            m_pMainWnd = frame;
            return TRUE;
        }
        CWnd* frame = nullptr;
    } t;
    t.m_bAutoDelete = FALSE;
    ASSERT_TRUE(t.CreateThread());
    ASSERT_TRUE(RunEventLoopUntil([&] { return t.frame != nullptr; }, 5000));
    EXPECT_EQ(GetWindowThreadProcessId(t.frame->m_hWnd, nullptr), t.m_nThreadID);
    t.frame->DestroyWindow();
    EXPECT_EQ(t.WaitForEnd(5000), WAIT_OBJECT_0);
    // DestroyWindow ends the window but not this CWnd, which is freed once the thread that refers
    // to it has ended.
    delete t.frame;
}

TEST(Messages, SendWithTimeOutGivesUpWhenTheGuiThreadIsBusy) {
    AnswerWnd w;
    ASSERT_TRUE(CreateTop(w));
    HWND h = w.m_hWnd;
    // Three states are told apart: -1 for no send finished yet, 0 for one that timed out, and
    // anything else for one that was answered.
    std::atomic<LRESULT> sent{-1};
    DWORD_PTR answer = 0;
    // The GUI thread does not run its loop while the worker sends: the send times out.
    std::thread worker([&] { sent = SendMessageTimeout(h, WM_TEST_ASK, 5, 0, SMTO_NORMAL, 30, &answer); });
    worker.join();
    EXPECT_EQ(sent.load(), 0);
    // Gives the message that timed out a chance to arrive late, before the next send. The result
    // is not checked, so the test holds whether it comes or not.
    RunEventLoopUntil([&] { return !w.seen.empty(); }, 2000);
    std::thread again([&] { sent = SendMessageTimeout(h, WM_TEST_ASK, 6, 0, SMTO_NORMAL, 5000, &answer); });
    // sent still holds the 0 of the first try, so the wait has to rule out 0 as well as -1.
    EXPECT_TRUE(RunEventLoopUntil([&] { return sent.load() != -1 && sent.load() != 0; }, 6000));
    again.join();
    // answer is a plain variable written through the worker's call, so it is read only after the
    // join. 6 doubled is 12; the first message would have given 10.
    EXPECT_EQ(answer, 12u);
}

TEST(Messages, PostsFromAWorkerArriveInOrder) {
    AnswerWnd w;
    ASSERT_TRUE(CreateTop(w));
    HWND h = w.m_hWnd;
    std::thread worker([h] {
        for (int i = 0; i < 50; ++i)
            PostMessage(h, WM_TEST_ASK, (WPARAM)i, 0);
    });
    // The join comes before the loop, so all 50 posts are made before the first is handled. Only
    // this thread touches seen.
    worker.join();
    ASSERT_TRUE(RunEventLoopUntil([&] { return w.seen.size() == 50; }, 5000));
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(w.seen[(size_t)i], i);
}

TEST(UiThreads, EachThreadReadsItsOwnQueue) {
    struct Reader : CWinThread {
        BOOL InitInstance() override {
            ::PostThreadMessage(m_nThreadID, WM_USER + 9, 3, 0);
            MSG m{};
            // The main thread's message is not in this thread's queue.
            foundOwn = PeekMessage(&m, nullptr, 0, 0, PM_REMOVE) && m.message == WM_USER + 9 && m.wParam == 3;
            MSG none{};
            emptyAfter = !PeekMessage(&none, nullptr, 0, 0, PM_NOREMOVE);
            // The quit comes after both peeks, since PeekMessage would report a pending quit
            // message and emptyAfter would be false.
            PostQuitMessage(0);
            return TRUE;
        }
        bool foundOwn = false, emptyAfter = false;
    } t;
    t.m_bAutoDelete = FALSE;
    ::PostThreadMessage(GetCurrentUiThreadId(), WM_USER + 8, 0, 0);
    ASSERT_TRUE(t.CreateThread());
    EXPECT_EQ(t.WaitForEnd(5000), WAIT_OBJECT_0);
    EXPECT_TRUE(t.foundOwn);
    EXPECT_TRUE(t.emptyAfter);
}

TEST(Handles, DestroyingAnOwnerDestroysItsOwnedWindowsFirst) {
    struct Noting : CWnd {
        void OnDestroy() override {
            order->push_back(name);
            CWnd::OnDestroy();
        }
        std::vector<std::string>* order = nullptr;
        std::string name;
    };
    // Declared before the windows, so it outlives them: each holds a pointer to it and may write
    // there while being destroyed.
    std::vector<std::string> order;
    Noting owner, popup, nested;
    owner.order = popup.order = nested.order = &order;
    owner.name = "owner", popup.name = "popup", nested.name = "nested";
    ASSERT_TRUE(owner.CreateEx(0, "W", "主", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(popup.CreateEx(0, "W", "弹出", WS_POPUP, CRect(0, 0, 50, 50), &owner, 0));
    ASSERT_TRUE(nested.CreateEx(0, "W", "再弹出", WS_POPUP, CRect(0, 0, 20, 20), &popup, 0));
    owner.DestroyWindow();
    // Ownership runs owner, popup, nested. Each window notes its name in OnDestroy, so destroying
    // the outermost has to work inward first and record the innermost name first.
    EXPECT_EQ(order, (std::vector<std::string>{"nested", "popup", "owner"}));
    EXPECT_FALSE(IsWindow(popup.m_hWnd));
}

TEST(Keys, PunctuationKeysArriveAsTheirOemCodesShiftedOrNot) {
    struct KeyWnd : CWnd {
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
            if (message == WM_KEYDOWN)
                downs.push_back((UINT)wParam);
            return CWnd::WindowProc(message, wParam, lParam);
        }
        std::vector<UINT> downs;
    } wnd;
    ASSERT_TRUE(CreateTop(wnd));
    // Qt names a key by the character it gives, Windows by the key itself. So each pair of rows
    // shares one code: Key_Equal without Shift and Key_Plus with it are both VK_OEM_PLUS.
    struct Row {
        const char* name;
        int qtKey;
        bool shift;
        UINT vk;
    } rows[] = {
        {"=", Qt::Key_Equal, false, VK_OEM_PLUS},        {"+", Qt::Key_Plus, true, VK_OEM_PLUS},
        {"-", Qt::Key_Minus, false, VK_OEM_MINUS},       {"_", Qt::Key_Underscore, true, VK_OEM_MINUS},
        {",", Qt::Key_Comma, false, VK_OEM_COMMA},       {"<", Qt::Key_Less, true, VK_OEM_COMMA},
        {".", Qt::Key_Period, false, VK_OEM_PERIOD},     {">", Qt::Key_Greater, true, VK_OEM_PERIOD},
        {";", Qt::Key_Semicolon, false, VK_OEM_1},       {":", Qt::Key_Colon, true, VK_OEM_1},
        {"/", Qt::Key_Slash, false, VK_OEM_2},           {"?", Qt::Key_Question, true, VK_OEM_2},
        {"`", Qt::Key_QuoteLeft, false, VK_OEM_3},       {"~", Qt::Key_AsciiTilde, true, VK_OEM_3},
        {"[", Qt::Key_BracketLeft, false, VK_OEM_4},     {"{", Qt::Key_BraceLeft, true, VK_OEM_4},
        {"\\", Qt::Key_Backslash, false, VK_OEM_5},      {"|", Qt::Key_Bar, true, VK_OEM_5},
        {"]", Qt::Key_BracketRight, false, VK_OEM_6},    {"}", Qt::Key_BraceRight, true, VK_OEM_6},
        {"'", Qt::Key_Apostrophe, false, VK_OEM_7},      {"\"", Qt::Key_QuoteDbl, true, VK_OEM_7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        wnd.downs.clear();
        QKeyEvent press(QEvent::KeyPress, row.qtKey, row.shift ? Qt::ShiftModifier : Qt::NoModifier);
        // sendEvent delivers before it returns, so downs can be checked without running the loop.
        QCoreApplication::sendEvent(wnd.GetWidget(), &press);
        ASSERT_EQ(wnd.downs.size(), 1u);
        EXPECT_EQ(wnd.downs[0], row.vk) << "the key's WM_KEYDOWN carries its VK_OEM code";
        QKeyEvent release(QEvent::KeyRelease, row.qtKey, row.shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(wnd.GetWidget(), &release);
    }
    // The way back is not one to one: two Qt keys lead to VK_OEM_PLUS, and the unshifted one is
    // expected.
    EXPECT_EQ(QtKeyFromVk(VK_OEM_PLUS), (int)Qt::Key_Equal) << "a driven VK_OEM_PLUS is the = key";
    wnd.DestroyWindow();
}

TEST(Keys, ModifiersReadAsTheDeliveredEventCarriesThem) {
    struct KeyWnd : CWnd {
        void OnKeyDown(UINT ch, UINT repeat, UINT flags) override {
            // GetKeyState sets the top bit of its short result while a key is down, which makes
            // the value negative.
            shift.push_back(GetKeyState(VK_SHIFT) < 0);
            ctrl.push_back(GetKeyState(VK_CONTROL) < 0);
            CWnd::OnKeyDown(ch, repeat, flags);
        }
        std::vector<bool> shift, ctrl;
    } wnd;
    ASSERT_TRUE(CreateTop(wnd));
    const Qt::KeyboardModifiers mods[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::NoModifier};
    for (Qt::KeyboardModifiers m : mods) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, m);
        // The event goes straight to the widget and no real key is held, so the modifiers seen in
        // OnKeyDown can come only from the event.
        QCoreApplication::sendEvent(wnd.GetWidget(), &press);
    }
    EXPECT_EQ(wnd.shift, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(wnd.ctrl, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(GetKeyState(VK_SHIFT) < 0) << "after the delivery the application's state answers";
    wnd.DestroyWindow();
}
