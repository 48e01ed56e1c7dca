// The host's start-up to its first painted launcher, timed as a whole process, against a bare Qt
// program that shows one window (BareWindow), in turn in every iteration. Both get the same
// offscreen Qt platform and the probe that ends them once their first window is painted.
// Reported: suite_ns and plain_ns (fastest runs), ratio (their ratio) and median_ratio.
#include "bench/PairTiming.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A suite folder of its own (programs and modules linked, settings and data copied), so that
// the runs neither change the build's folder nor meet a running copy of the host.
class SuiteCopy {
public:
    SuiteCopy() {
        char pattern[] = "/tmp/startup-bench-XXXXXX";
        root_ = mkdtemp(pattern) ? pattern : "";
        if (root_.empty())
            return;
        folder_ = root_ + "/suite";
        runtime_ = root_ + "/runtime";
        fs::create_directories(folder_);
        fs::create_directories(runtime_);
        fs::permissions(runtime_, fs::perms::owner_all, fs::perm_options::replace);
        for (const fs::directory_entry& e : fs::directory_iterator(SUITE_DIR)) {
            const fs::path to = fs::path(folder_) / e.path().filename();
            std::error_code ec;
            if (e.is_directory())
                fs::copy(e.path(), to, fs::copy_options::recursive, ec);
            else if (fs::create_hard_link(e.path(), to, ec); ec)
                fs::copy_file(e.path(), to, ec);
        }
    }
    ~SuiteCopy() {
        std::error_code ec;
        if (!root_.empty())
            fs::remove_all(root_, ec);
    }
    std::string Program() const { return folder_ + "/ZovMain"; }
    const std::string& Runtime() const { return runtime_; }

private:
    std::string root_, folder_, runtime_;
};

// Runs the program to its end (at most 30 s); true when it ended by the probe's exit code 0.
bool RunToFirstPaint(const std::string& program, const std::string& runtime) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("LD_PRELOAD=", 0) != 0 &&
            v.rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back(std::string("LD_PRELOAD=") + STARTUP_PROBE);
    env.push_back("XDG_RUNTIME_DIR=" + runtime);
    std::vector<char*> envp;
    for (std::string& v : env)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        return false;
    std::mutex m;
    std::condition_variable cv;
    bool ended = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        if (!cv.wait_for(lock, std::chrono::seconds(30), [&] { return ended; }))
            kill(pid, SIGKILL);
    });
    int status = 0;
    const pid_t got = waitpid(pid, &status, 0);
    {
        std::lock_guard<std::mutex> lock(m);
        ended = true;
    }
    cv.notify_one();
    watchdog.join();
    return got == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_HostStartupToLauncher(benchmark::State& state) {
    SuiteCopy suite;
    TimeAgainstPlainLoop(
        state, 1, [&](int* out) { out[0] = RunToFirstPaint(suite.Program(), suite.Runtime()) ? 1 : 0; },
        [&](int* out) { out[0] = RunToFirstPaint(BARE_WINDOW, suite.Runtime()) ? 1 : 0; });
    if (state.counters.count("kept") && state.counters["kept"] != 1)
        state.SkipWithError("a program did not reach its first painted window");
}
BENCHMARK(BM_HostStartupToLauncher)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
