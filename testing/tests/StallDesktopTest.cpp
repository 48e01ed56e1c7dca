#include "platform/Message.h"
#include "testing/tests/OwnProgram.h"
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

// Run only by the test below, in a program of its own: it waits for what never comes.
TEST(Stall, DISABLED_AWaitForAStateThatNeverComes) {
    RunEventLoopUntil([] { return false; }, INFINITE, "a state that never comes");
}
constexpr int kWaitLine = __LINE__ - 2;

// A desktop test program that stops answering ends on its own, long before ctest's limit, and
// says which test it was in and what it waited for.
TEST(DesktopWatchdog, AStalledTestEndsItsProgramNamingTheTestAndWhatItWaitedFor) {
    int status = 0;
    const std::string said = RunOwnProgram("SUITE_TEST_STALL_SECONDS=3 timeout -s KILL 60",
                                           "--gtest_also_run_disabled_tests --gtest_filter=Stall.*", &status);
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGABRT) << "it ended itself, not killed after 60 s\n" << said;
    EXPECT_NE(said.find("desktop test stalled: Stall.DISABLED_AWaitForAStateThatNeverComes"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("StallDesktopTest.cpp:" + std::to_string(kWaitLine) + ": a state that never comes"),
              std::string::npos)
        << said;
}
