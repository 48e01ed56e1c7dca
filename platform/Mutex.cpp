/*
 * Implements recursive, thread-owned mutexes behind handles. Each handle wraps a MutexObject
 * pointing at a shared MutexCore, and a process-wide map of weak pointers leads equal names to the
 * same core. Waiting ends in Acquire and ReleaseMutex in Release, both working on the core's count
 * and owner. Files locked with flock tell other processes that a name is open.
 */
#include "platform/Mutex.h"
#include "platform/LastError.h"
#include "platform/Path.h"
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {
// The lock itself, shared by every handle of one name.
class MutexCore {
public:
    // Closing the descriptor drops its shared lock, so the name stops counting as open here once
    // the last reference to the core goes.
    ~MutexCore() {
        if (m_presence >= 0)
            ::close(m_presence);
    }

    DWORD Acquire(DWORD timeoutMs) {
        std::unique_lock<std::mutex> g(m_lock);
        auto me = std::this_thread::get_id();
        // The owner never blocks on itself: a second Acquire makes the count 2, and two Releases
        // are then needed to free it.
        if (m_count > 0 && m_owner == me) {
            ++m_count;
            return WAIT_OBJECT_0;
        }
        // Checked again on every wake-up, so a spurious one does not grant the mutex. A time-out
        // of 0 tests it once and gives WAIT_TIMEOUT when it is held.
        auto free = [this] { return m_count == 0; };
        if (timeoutMs == INFINITE)
            m_cv.wait(g, free);
        else if (!m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), free))
            return WAIT_TIMEOUT;
        m_owner = me;
        m_count = 1;
        return WAIT_OBJECT_0;
    }

    BOOL Release() {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_count == 0 || m_owner != std::this_thread::get_id()) {
            SetLastError(ERROR_NOT_OWNER);
            return FALSE;
        }
        if (--m_count == 0)
            m_cv.notify_one();
        return TRUE;
    }

    int m_presence = -1; // descriptor holding a shared lock that says "open in this process"

private:
    // Guards m_owner and m_count for the length of a call; it is not held while a thread owns the
    // mutex.
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::thread::id m_owner;
    int m_count = 0;
};

class MutexObject : public KernelObject {
public:
    explicit MutexObject(std::shared_ptr<MutexCore> core) : m_core(std::move(core)) {}
    DWORD Wait(DWORD timeoutMs) override { return m_core->Acquire(timeoutMs); }
    std::shared_ptr<MutexCore> m_core;
};

std::mutex g_namesLock;
std::map<std::string, std::weak_ptr<MutexCore>>& Names() {
    // Never destroyed, so the map stays usable while other statics are torn down at exit.
    static auto* names = new std::map<std::string, std::weak_ptr<MutexCore>>;
    return *names;
}

// Marks the name as open in this process; true when another process already had it open.
// The check and the mark happen under a guard lock so two starting processes cannot both miss
// each other.
bool MarkPresence(const std::string& name, MutexCore& core) {
    std::string folder = UserRuntimeFolder();
    if (folder.empty())
        return false;
    std::string base = folder + "/" + RuntimeFileName("mutex-", name.c_str());
    int guard = ::open((base + ".guard").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    int presence = ::open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    bool existed = false;
    if (guard >= 0 && presence >= 0 && flock(guard, LOCK_EX) == 0) {
        // The exclusive try fails while another process holds its shared lock, which is how an
        // open name shows.
        existed = flock(presence, LOCK_EX | LOCK_NB) != 0;
        // Shared, so several processes can mark the name at once. Changing the lock type is not
        // atomic in flock, which is one more reason for the guard.
        flock(presence, LOCK_SH);
        flock(guard, LOCK_UN);
        // The core owns the descriptor now; -1 keeps the cleanup below from closing it and losing
        // the mark.
        core.m_presence = presence;
        presence = -1;
    }
    if (guard >= 0)
        ::close(guard);
    if (presence >= 0)
        ::close(presence);
    return existed;
}
} // namespace

HANDLE CreateMutex(SECURITY_ATTRIBUTES*, BOOL initialOwner, LPCSTR name) {
    std::shared_ptr<MutexCore> core;
    bool existed = false;
    if (name && *name) {
        std::lock_guard<std::mutex> g(g_namesLock);
        auto& slot = Names()[name];
        // An expired entry gives null, so a name whose handles are all gone is set up afresh in
        // the same slot.
        core = slot.lock();
        existed = core != nullptr;
        if (!core) {
            core = std::make_shared<MutexCore>();
            existed = MarkPresence(name, *core);
            slot = core;
        }
    } else {
        core = std::make_shared<MutexCore>();
    }
    if (initialOwner && !existed)
        core->Acquire(INFINITE);
    HANDLE h = RegisterHandle(std::make_shared<MutexObject>(core));
    // Set last, so that nothing done above can overwrite the result callers test.
    SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

HANDLE OpenMutex(DWORD, BOOL, LPCSTR name) {
    std::shared_ptr<MutexCore> core;
    if (name) {
        std::lock_guard<std::mutex> g(g_namesLock);
        auto it = Names().find(name);
        if (it != Names().end())
            core = it->second.lock();
    }
    if (!core) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return RegisterHandle(std::make_shared<MutexObject>(core));
}

BOOL ReleaseMutex(HANDLE mutex) {
    auto m = LookupHandleAs<MutexObject>(mutex);
    if (!m) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return m->m_core->Release();
}
