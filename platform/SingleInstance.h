#pragma once
#include "platform/Types.h"
#include <functional>
#include <memory>
#include <string>

// One running copy per user: the first copy holds a lock file and listens on a local socket,
// both in the user's private runtime folder (mode 0700). A later copy finds the lock taken and
// can ask the running copy to show its window, or to close (the upgrade program does); a request
// is answered once the running copy's handler has run, on its GUI thread (a Qt event loop must
// run there). Only the same user reaches the channel.
class PLATFORM_API SingleInstance {
public:
    // folder: an OS path; empty means UserRuntimeFolder().
    explicit SingleInstance(const char* name, const std::string& folder = std::string());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another copy holds the lock. When no lock can be made (no private
    // folder), the process runs unguarded and this is true.
    bool Acquire();
    bool IsPrimary() const;
    // True while another copy holds the lock; takes nothing and makes no socket, so any thread
    // may ask (the upgrade program waits with it for the host to end).
    bool HeldElsewhere() const;
    // Called on the running copy for every show request.
    void SetShowHandler(std::function<void()> handler);
    // Called on the running copy for every close request; without one, close requests are refused.
    void SetCloseHandler(std::function<void()> handler);
    // Called on the running copy when the asker gave up waiting for it to close: the close it
    // asked for is withdrawn. Without one, these are refused.
    void SetCloseWithdrawnHandler(std::function<void()> handler);
    // From a later copy: true when the running copy took the request within the time-out.
    bool RequestShow(int timeoutMs = 3000);
    bool RequestClose(int timeoutMs = 3000);
    bool WithdrawClose(int timeoutMs = 3000);

private:
    bool Request(const char* request, int timeoutMs);
    struct Impl;
    std::unique_ptr<Impl> d;
};
