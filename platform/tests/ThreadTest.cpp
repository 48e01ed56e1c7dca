/*
 * Runs the platform layer's Win32-style threads, events and named mutexes against each other and
 * reads the outcome through WaitForSingleObject. A wait of 0 ms probes an object's state without
 * blocking, while the waits of 10000 ms bound how long a failed hand-over can hold up the run.
 * What a second thread finds out travels back as its exit code, read once the wait on that thread
 * has succeeded.
 */
#include "platform/Thread.h"
#include "platform/LastError.h"
#include "platform/Mutex.h"
#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {
DWORD WaitThenExit(LPVOID param) {
    // The caller's event decides when the thread ends, so the test can look at it while it is
    // surely still running.
    WaitForSingleObject(static_cast<HANDLE>(param), INFINITE);
    return 7;
}
} // namespace

TEST(Thread, HandleIsSignalledWhenTheThreadEnds) {
    HANDLE go = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, WaitThenExit, go, 0, &id);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    // The event is not set yet, so the thread cannot have ended and the timeout does not depend on
    // scheduling.
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_TIMEOUT) << "a running thread is not signalled";
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    SetEvent(go);
    EXPECT_EQ(WaitForSingleObject(t, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_TRUE(CloseHandle(t));
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_FAILED) << "a closed handle cannot be waited on";
    CloseHandle(go);
}

TEST(Thread, SuspendedStartWaitsForResume) {
    std::atomic<bool> ran{false};
    HANDLE t = BeginThread(
        [&] {
            ran = true;
            return DWORD(0);
        },
        CREATE_SUSPENDED);
    ASSERT_NE(t, nullptr);
    // 20 ms rather than 0 gives a thread that started by mistake the time to show itself.
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    EXPECT_FALSE(ran);
    // ResumeThread returns the suspend count from before the call: 1 for the suspended start, 0
    // below when nothing was left to resume.
    EXPECT_EQ(ResumeThread(t), 1u);
    EXPECT_EQ(WaitForSingleObject(t, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ResumeThread(t), 0u);
    CloseHandle(t);

    // The object form, kept after the end as its owner asks.
    std::atomic<int> calls{0};
    // The counter goes from 0 to 1 and its new value is the exit code, so a code of 1 shows that
    // the parameter arrived.
    CWorkerThread* w =
        AfxBeginThread([](LPVOID p) -> UINT { return UINT(++*static_cast<std::atomic<int>*>(p)); }, &calls,
                       THREAD_PRIORITY_BELOW_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(w, nullptr);
    // Must be cleared while the thread is still suspended: an object that deletes itself at the
    // end would leave m_hThread and the delete below with freed memory.
    w->m_bAutoDelete = FALSE;
    w->ResumeThread();
    EXPECT_EQ(WaitForSingleObject(w->m_hThread, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(w->m_hThread, &code);
    EXPECT_EQ(code, 1u);
    EXPECT_EQ(w->GetThreadPriority(), THREAD_PRIORITY_BELOW_NORMAL);
    delete w;
}

TEST(Thread, EventsResetAsAsked) {
    HANDLE autoEvent = CreateEvent(nullptr, FALSE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(autoEvent, 0), WAIT_TIMEOUT) << "an automatic event serves one wait";
    HANDLE manual = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
    ResetEvent(manual);
    EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
    CloseHandle(autoEvent);
    CloseHandle(manual);
}

TEST(Mutex, NamedMutexIsOneObjectAndOwnedByAThread) {
    std::string name = "test-mutex-" + std::to_string(getpid());
    HANDLE a = CreateMutex(nullptr, TRUE, name.c_str());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    HANDLE b = CreateMutex(nullptr, FALSE, name.c_str());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    // Raises the owner's count to 2, which is why two releases succeed further down and the third
    // fails.
    EXPECT_EQ(WaitForSingleObject(b, 0), WAIT_OBJECT_0) << "the owner takes it again through another handle";

    // Ownership belongs to a thread, so this needs a second one. The error code is read there too,
    // right after the failed release, and all three conditions fold into an exit code of 1.
    HANDLE probe = BeginThread([b] {
        DWORD first = WaitForSingleObject(b, 0);
        BOOL released = ReleaseMutex(b);
        return DWORD(first == WAIT_TIMEOUT && !released && GetLastError() == ERROR_NOT_OWNER);
    });
    ASSERT_EQ(WaitForSingleObject(probe, 10000), WAIT_OBJECT_0);
    DWORD ok = 0;
    GetExitCodeThread(probe, &ok);
    EXPECT_EQ(ok, 1u) << "another thread neither gets nor releases an owned mutex";
    CloseHandle(probe);

    EXPECT_TRUE(ReleaseMutex(a));
    EXPECT_TRUE(ReleaseMutex(b)) << "released as often as taken";
    EXPECT_FALSE(ReleaseMutex(a));
    HANDLE taker = BeginThread([b] { return WaitForSingleObject(b, 10000); });
    ASSERT_EQ(WaitForSingleObject(taker, 10000), WAIT_OBJECT_0);
    GetExitCodeThread(taker, &ok);
    // ok still holds 1 from the probe, and WAIT_OBJECT_0 is 0, so a stale value cannot pass.
    EXPECT_EQ(ok, WAIT_OBJECT_0) << "a free mutex is taken by the next waiter";
    CloseHandle(taker);
    CloseHandle(a);
    CloseHandle(b);

    // Both handles have to be closed first; either one would keep the name alive.
    EXPECT_EQ(OpenMutex(MUTEX_ALL_ACCESS, FALSE, name.c_str()), nullptr)
        << "the name goes with its last handle";
    HANDLE c = CreateMutex(nullptr, FALSE, name.c_str());
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    CloseHandle(c);
}
