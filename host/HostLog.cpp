#include "host/HostLog.h"

#include <cstdarg>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <strings.h>

namespace {

std::string Trimmed(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// Integer of a key in a private-profile file; first section and first key of that name win,
// names compare without case, a value without leading digits reads as 0.
int ReadProfileInt(const std::string& file, const char* section, const char* key, int defaultValue) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    bool inSection = false, seenSection = false;
    while (std::getline(in, line)) {
        std::string text = Trimmed(line);
        if (!text.empty() && text[0] == '[') {
            if (seenSection && inSection)
                break;
            size_t close = text.find(']');
            std::string name =
                Trimmed(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = strcasecmp(name.c_str(), section) == 0;
            seenSection = seenSection || inSection;
            continue;
        }
        if (!inSection)
            continue;
        size_t equals = text.find('=');
        if (equals == std::string::npos || strcasecmp(Trimmed(text.substr(0, equals)).c_str(), key) != 0)
            continue;
        std::string value = Trimmed(text.substr(equals + 1));
        return value.empty() ? defaultValue : static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
    }
    return defaultValue;
}

} // namespace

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
    enabled_ = ReadProfileInt(path_, "DEBUG", "Enable", 0) == 1;
    if (enabled_)
        file_ = fopen(path_.c_str(), "ab");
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
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    fprintf(file_, kEntryFormat, local.tm_hour, local.tm_min, local.tm_sec,
            static_cast<int>(now.tv_nsec / 1000000), text ? text : "");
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
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    Write(text.c_str());
}
