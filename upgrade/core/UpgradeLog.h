#pragma once
#include <mutex>
#include <string>

// The upgrade program's own log: entries with date, time and level, appended under a lock. The
// file lives in the user's private state folder, owner-only, and is never opened through a link.
class CUpgradeLog {
public:
    // The default path: the state folder + the program's file name + ".log".
    CUpgradeLog();
    virtual ~CUpgradeLog() = default;

    virtual void WriteBanner();
    virtual void Enable(bool on) { m_enabled = on; }
    bool Enabled() const { return m_enabled; }
    virtual int GetFileName(char* out) const;
    virtual void SetFileName(const char* path, bool banner);
    virtual void Error(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void Warning(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void Debug(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual void Write(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    const std::string& Path() const { return m_path; }
    static constexpr long kMaxSize = 131072;
    // $XDG_STATE_HOME/lottery-suite (else ~/.local/state/lottery-suite), made with mode 0700.
    static std::string StateFolder();

private:
    void Append(int level, const std::string& text);
    std::string m_path;
    bool m_enabled = false;
    std::mutex m_mutex;
};
