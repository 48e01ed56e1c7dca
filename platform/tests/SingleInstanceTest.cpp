/*
 * Checks that one copy of a program holds a lock for a name and folder, and that later copies can
 * ask it to show, close or withdraw a close. The holder answers from its Qt event loop, so a test
 * that asks must keep that loop turning while another process or thread waits for the answer. One
 * test starts this same program again as the second copy and passes it the folder and a mutex
 * suffix through the environment. Temporary folders keep the locks of different tests apart.
 */
#include "platform/SingleInstance.h"
#include "platform/LastError.h"
#include "platform/Mutex.h"
#include "platform/Path.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <gtest/gtest.h>

// The install name is the instance name, GBK text with a space.
static const char kInstallName[] = "彩票 助手";

// The second copy: run by the test below as a child process of this test program.
TEST(SingleInstanceChild, SecondCopy) {
    // These two variables are set by the parent test alone, so an ordinary run of the whole suite
    // skips this one.
    const char* folder = std::getenv("SUITE_TEST_INSTANCE_DIR");
    const char* mutexSuffix = std::getenv("SUITE_TEST_MUTEX");
    if (!folder || !mutexSuffix)
        GTEST_SKIP() << "only run as the second copy";
    SingleInstance second(kInstallName, folder);
    EXPECT_FALSE(second.Acquire()) << "the lock is held by the first copy";
    EXPECT_TRUE(second.RequestShow(10000)) << "the first copy answers the show request";
    // The name must be built just as in the parent, from the install name and the suffix. Opening
    // an existing mutex still gives a handle, and GetLastError is what tells the two cases apart,
    // so it is read before any other call.
    HANDLE m = CreateMutex(nullptr, FALSE, (std::string(kInstallName) + mutexSuffix).c_str());
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS) << "a name open in another process exists";
    CloseHandle(m);
}

TEST(SingleInstance, SecondCopyAsksTheFirstToShow) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string folder = dir.path().toStdString();
    SingleInstance first(kInstallName, folder);
    int shown = 0;
    first.SetShowHandler([&] { ++shown; });
    // Must succeed before the child starts, or the child could take the lock itself.
    ASSERT_TRUE(first.Acquire());
    EXPECT_TRUE(first.IsPrimary());
    // The process id keeps the mutex name from clashing with another run of the tests on the same
    // machine, so the mutex is expected to be new.
    std::string suffix = std::to_string(QCoreApplication::applicationPid());
    std::string mutexName = std::string(kInstallName) + suffix;
    HANDLE m = CreateMutex(nullptr, FALSE, mutexName.c_str());
    ASSERT_EQ(GetLastError(), ERROR_SUCCESS);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SUITE_TEST_INSTANCE_DIR", dir.path());
    env.insert("SUITE_TEST_MUTEX", QString::fromStdString(suffix)); // ASCII: the environment is UTF-8
    child.setProcessEnvironment(env);
    // Brings the child's error output in with the rest, so that its failures are shown when the
    // exit code is not 0.
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SingleInstanceChild.SecondCopy"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QDeadlineTimer deadline(30000);
    // Waiting with a blocking call would stop this process's event loop, and the child's show
    // request would go unanswered. Events are handled in slices of up to 20 ms, for 30 seconds at
    // most.
    while (child.state() != QProcess::NotRunning && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QByteArray output = child.readAll();
    ASSERT_EQ(child.state(), QProcess::NotRunning) << "the second copy ended";
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_EQ(shown, 1) << "the show request reached the first copy";
    // Kept open until the child has ended, because the child checks that the name exists.
    CloseHandle(m);

    SingleInstance again(kInstallName, folder);
    EXPECT_FALSE(again.Acquire()) << "also refused inside the same process while the first lives";
}

TEST(SingleInstance, LockGoesWithItsHolder) {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    SingleInstance watcher("Update", folder);
    EXPECT_FALSE(watcher.HeldElsewhere()) << "no lock file yet";
    {
        // The inner block ends this holder's life, which must free the lock for the checks after
        // it.
        SingleInstance first("Update", folder);
        ASSERT_TRUE(first.Acquire());
        EXPECT_TRUE(watcher.HeldElsewhere());
        EXPECT_TRUE(watcher.HeldElsewhere()) << "asking takes nothing";
        // The holder's own lock does not count as held elsewhere.
        EXPECT_FALSE(first.HeldElsewhere());
    }
    EXPECT_FALSE(watcher.HeldElsewhere());
    SingleInstance next("Update", folder);
    EXPECT_TRUE(next.Acquire()) << "a copy that ended leaves no lock behind";
    // A different name in the same folder has its own lock, so the running "Update" copy does not
    // answer for it.
    SingleInstance nobody("Other", folder);
    EXPECT_FALSE(nobody.RequestShow(1000)) << "no running copy to ask";
    EXPECT_FALSE(UserRuntimeFolder().empty());
}

TEST(SingleInstance, CloseRequestsReachOnlyACopyThatTakesThem) {
    struct Row {
        const char* name;
        enum { Show, Close, Withdraw } request;
        bool closeHandler; // the running copy takes close requests and their withdrawals
        bool accepted;
        int closes, shows, withdrawals;
    } rows[] = {
        {"close taken by the running copy", Row::Close, true, true, 1, 0, 0},
        {"close refused by a copy that takes none", Row::Close, false, false, 0, 0, 0},
        {"show never closes", Row::Show, true, true, 0, 1, 0},
        {"a withdrawn close", Row::Withdraw, true, true, 0, 0, 1},
        {"a withdrawal refused by a copy that takes no close", Row::Withdraw, false, false, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        SingleInstance first(kInstallName, dir.path().toStdString());
        int closes = 0, shows = 0, withdrawals = 0;
        first.SetShowHandler([&] { ++shows; });
        if (row.closeHandler) {
            first.SetCloseHandler([&] { ++closes; });
            first.SetCloseWithdrawnHandler([&] { ++withdrawals; });
        }
        ASSERT_TRUE(first.Acquire());
        SingleInstance second(kInstallName, dir.path().toStdString());
        ASSERT_FALSE(second.Acquire());
        // The running copy answers on its event loop, so ask from another thread and drive it.
        std::atomic<int> answer{-1};
        // The thread uses locals of this row by reference, so it must be joined before they go out
        // of scope.
        std::thread asker([&] {
            const bool taken = row.request == Row::Close  ? second.RequestClose(10000)
                               : row.request == Row::Show ? second.RequestShow(10000)
                                                          : second.WithdrawClose(10000);
            answer = taken ? 1 : 0;
        });
        // Longer than the 10 seconds a request may wait, so a request that times out still sets
        // its answer before the loop gives up.
        QDeadlineTimer deadline(15000);
        while (answer < 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        asker.join();
        EXPECT_EQ(answer, row.accepted ? 1 : 0);
        EXPECT_EQ(closes, row.closes);
        EXPECT_EQ(shows, row.shows);
        EXPECT_EQ(withdrawals, row.withdrawals);
    }
}
