#pragma once
#include <cstdio>
#include <mutex>
#include <string>

// The host's log: "<program file>.txt", written only when that file's own section DEBUG has
// Enable = 1. Entries are appended whole from any thread.
class CHostLog {
public:
    // Format of one entry: local hours, minutes, seconds, milliseconds, then the text.
    static constexpr const char* kEntryFormat = "[%02d:%02d:%02d.%03d] %s\r\n";

    CHostLog() = default;
    ~CHostLog();
    CHostLog(const CHostLog&) = delete;
    CHostLog& operator=(const CHostLog&) = delete;

    // programFile is a system path. Reads the switch once; returns whether logging is on.
    // The file is not created by this.
    bool Open(const std::string& programFile);
    void Close();
    bool IsEnabled() const;
    const std::string& GetPath() const { return path_; }

    void Write(const char* text);
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    mutable std::mutex mutex_;
    std::string path_;
    bool enabled_ = false;
    FILE* file_ = nullptr;
};
