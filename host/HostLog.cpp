/*
 * Appends time-stamped entries to a text file that also holds the switch for them. Open reads the
 * switch and keeps the file open until Close; Write and Format do nothing without it. One mutex
 * guards the file pointer and the flag.
 */
#include "host/HostLog.h"

#include "platform/Path.h"
#include "platform/Profile.h"
#include "platform/Time.h"
#include <cstdarg>

CHostLog::~CHostLog() {
    Close();
}

bool CHostLog::Open(const std::string& programFile) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_) {
        fclose(file_);
        file_ = nullptr;
    }
    path_ = programFile + ".txt";
    enabled_ = GetPrivateProfileInt("DEBUG", "Enable", 0, path_.c_str()) == 1;
    if (enabled_)
        file_ = fopen(ToOsPath(path_.c_str()).c_str(), "ab");
    // A failed fopen turns logging off too, so the flag is true only with an open file.
    enabled_ = file_ != nullptr;
    return enabled_;
}

void CHostLog::Close() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (file_)
        fclose(file_);
    file_ = nullptr;
    enabled_ = false;
}

bool CHostLog::IsEnabled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return enabled_;
}

void CHostLog::Write(const char* text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!file_)
        return;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    fprintf(file_, kEntryFormat, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, text ? text : "");
    // Each entry reaches the file at once: the log is read after crashes.
    fflush(file_);
}

void CHostLog::Format(const char* format, ...) {
    if (!IsEnabled())
        return;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // Measures on a copy, since vsnprintf uses up the va_list: "%d" with 42 gives 2, and the
    // second pass writes two characters plus the terminator.
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    // Write takes the mutex itself, so it must not be held here: std::mutex is not recursive.
    Write(text.c_str());
}
