/*
 * Builds time-stamped text entries and appends them to one log file. The constructor derives the
 * path from the state folder and the running program's name, and SetFileName can replace it.
 * Error, Warning, Debug and Write format their arguments and hand the text to Append, which opens,
 * checks, writes and closes the file for one entry under the mutex. While logging is disabled or
 * the path is empty, entries are dropped without a report.
 */
#include "upgrade/core/UpgradeLog.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs vsnprintf twice, first to measure and then to fill. The measuring pass uses up its va_list,
// so it gets the copy. For "%d" with 42, n is 2 and the buffer has 3 bytes. An empty result or a
// format error gives an empty string.
std::string Format(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::vector<char> text(static_cast<size_t>(n) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    return std::string(text.data(), static_cast<size_t>(n));
}

std::string ProgramName() {
    char buffer[4096];
    // readlink adds no terminating zero, so one byte is kept back for it.
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "Upgrader";
    buffer[n] = 0;
    const char* slash = std::strrchr(buffer, '/');
    return slash ? slash + 1 : buffer;
}

} // namespace

std::string CUpgradeLog::StateFolder() {
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        base = state;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::string(home) + "/.local/state";
    else
        return {};
    const std::string folder = base + "/lottery-suite";
    std::error_code ec;
    std::filesystem::create_directories(base, ec);
    ::mkdir(folder.c_str(), 0700);
    struct stat st;
    // The result of mkdir is not checked because the folder may exist already. What counts is that
    // the name is now a real directory, not a link, and owned by this user.
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    if ((st.st_mode & 077) != 0)
        ::chmod(folder.c_str(), 0700);
    return folder + "/";
}

CUpgradeLog::CUpgradeLog() {
    const std::string folder = StateFolder();
    if (!folder.empty())
        m_path = folder + ProgramName() + ".log";
}

// Returns the bytes copied including the terminating zero, so a path of 10 characters gives 11.
// The caller's buffer must hold that many; with no path it stays untouched and 0 comes back.
int CUpgradeLog::GetFileName(char* out) const {
    if (m_path.empty())
        return 0;
    std::memcpy(out, m_path.c_str(), m_path.size() + 1);
    return static_cast<int>(m_path.size()) + 1;
}

void CUpgradeLog::SetFileName(const char* path, bool banner) {
    if (!path)
        return;
    m_path = path;
    if (banner)
        WriteBanner();
}

void CUpgradeLog::WriteBanner() {
    if (m_path.empty())
        return;
    {
        // The lock ends with this block because Debug goes on to Append, which takes the same
        // non-recursive mutex.
        std::lock_guard<std::mutex> g(m_mutex);
        struct stat st;
        if (::lstat(m_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kMaxSize) {
            ::unlink(m_path.c_str());
            return;
        }
    }
    Debug("\r\n\r\n====================== 新日志开始 ========================\r\n");
}

void CUpgradeLog::Error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Append(3, Format(format, args));
    va_end(args);
}

void CUpgradeLog::Warning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Append(2, Format(format, args));
    va_end(args);
}

void CUpgradeLog::Debug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Append(1, Format(format, args));
    va_end(args);
}

void CUpgradeLog::Write(int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    Append(level, Format(format, args));
    va_end(args);
}

void CUpgradeLog::Append(int level, const std::string& text) {
    if (!m_enabled || m_path.empty())
        return;
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char header[128];
    std::snprintf(header, sizeof header, "%04d 年 %02d 月 %02d 日  %02d:%02d:%02d", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    std::string entry = std::string(80, '=') + "\r\n" + header +
                        (level == 1   ? "\t［调试信息］\r\n"
                         : level == 2 ? "\t［警告信息］\r\n"
                                      : "\t［错误信息］\r\n") +
                        std::string(80, '-') + "\r\n" + text + "\r\n\r\n";
    std::lock_guard<std::mutex> g(m_mutex);
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    // Checks the opened descriptor, not the path, so the file tested is the one written.
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()) {
        ::fchmod(fd, 0600);
        size_t done = 0;
        while (done < entry.size()) {
            const ssize_t n = ::write(fd, entry.data() + done, entry.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
    }
    ::close(fd);
}
