#pragma once
#include <string>

namespace zovother {

// An advisory lock (flock) on a lock file beside a download's target: while one engine holds it,
// in this process or another, no other engine writes that target or its resume record.
class CTargetLock {
public:
    CTargetLock() = default;
    CTargetLock(const CTargetLock&) = delete;
    CTargetLock& operator=(const CTargetLock&) = delete;
    ~CTargetLock() { Release(); }

    enum Outcome { Held, Busy, Error };
    // One try on the lock file of target (an OS path); Error leaves errno set.
    Outcome TryAcquire(const std::string& target);
    // Removes the lock file and releases; nothing when not held.
    void Release();
    bool IsHeld() const { return m_fd >= 0; }

    // Releases the lock when the scope that took it ends.
    struct Scope {
        CTargetLock& lock;
        ~Scope() { lock.Release(); }
    };

    static std::string LockFileOf(const std::string& target) { return target + ".lck"; }

private:
    int m_fd = -1;
    std::string m_path;
};

} // namespace zovother
