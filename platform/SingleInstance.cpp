/*
 * Lets one process own a name through a file lock, and lets others send it short requests over a
 * Unix socket. Acquire takes the lock first and only then replaces and binds the socket, so the
 * lock alone decides who is primary. On that side a notifier leads to Accept, which registers a
 * client, and then to Read, which runs a handler and answers. On the other side Request connects,
 * writes one line and blocks for the reply.
 */
#include "platform/SingleInstance.h"
#include "platform/Path.h"
#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Each request and reply is one line. The newline marks its end, because a stream socket may
// deliver it in pieces.
const char kShow[] = "show\n";
const char kClose[] = "close\n";
const char kWithdrawClose[] = "stay\n";
const char kDone[] = "ok\n";
const char kRefused[] = "no\n";

bool Starts(const std::string& text, const char* request) {
    return text.compare(0, std::strlen(request), request) == 0;
}

// The path must fit with its closing zero: on Linux sun_path has 108 bytes, so 107 characters fit
// and 108 are rejected.
bool FillAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}
} // namespace

struct SingleInstance::Impl {
    std::string lockPath, socketPath;
    int lockFd = -1, listenFd = -1;
    bool primary = false;
    std::unique_ptr<QSocketNotifier> listener;
    struct Client {
        std::unique_ptr<QSocketNotifier> notifier;
        std::string received;
    };
    // Keyed by descriptor. An entry owns its notifier but not the descriptor, which has to be
    // closed by hand wherever an entry goes.
    std::map<int, Client> clients;
    std::function<void()> handler, closeHandler, withdrawnHandler;

    void Accept() {
        // Non-blocking, so that a read without data returns at once and does not stall the event
        // loop.
        int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        // The folder is private already; the peer's own user id says so once more.
        ucred peer{};
        socklen_t len = sizeof peer;
        if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 || peer.uid != getuid()) {
            ::close(fd);
            return;
        }
        Client& c = clients[fd];
        c.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(c.notifier.get(), &QSocketNotifier::activated, [this, fd] { Read(fd); });
    }

    void Read(int fd) {
        auto it = clients.find(fd);
        if (it == clients.end())
            return;
        char buf[64];
        ssize_t n = ::read(fd, buf, sizeof buf);
        // Nothing to read yet: the client stays and the notifier fires again. Other errors, and
        // zero for a peer that hung up, end the connection.
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        bool close = n <= 0;
        if (n > 0) {
            it->second.received.append(buf, size_t(n));
            // The handler runs before the reply is written, so the asker waits for as long as the
            // handler takes. A show request without a handler is still answered as done, unlike
            // the other two.
            if (it->second.received.find('\n') != std::string::npos) {
                const char* reply = kDone;
                if (Starts(it->second.received, kShow)) {
                    if (handler)
                        handler();
                } else if (Starts(it->second.received, kClose) && closeHandler) {
                    closeHandler();
                } else if (Starts(it->second.received, kWithdrawClose) && withdrawnHandler) {
                    withdrawnHandler();
                } else {
                    reply = kRefused;
                }
                ssize_t w = ::write(fd, reply, std::strlen(reply));
                (void)w;
                close = true;
            } else if (it->second.received.size() > 256) {
                // The check follows each read of up to 64 bytes, so at most 256 + 64 = 320 bytes
                // gather without a newline.
                close = true; // not one of ours
            }
        }
        if (close) {
            // Stop watching before the descriptor is closed, since its number may soon be given to
            // another file.
            it->second.notifier->setEnabled(false);
            // The notifier may be the sender of this call: delete it once control is back in the loop.
            it->second.notifier.release()->deleteLater();
            clients.erase(it);
            ::close(fd);
        }
    }

    ~Impl() {
        for (auto& [fd, c] : clients) {
            c.notifier.reset();
            ::close(fd);
        }
        listener.reset();
        if (listenFd >= 0) {
            ::close(listenFd);
            // Done only by the copy that bound the socket, and while it still holds the lock:
            // after the lock is gone, a new copy could already have its own socket at this path.
            unlink(socketPath.c_str());
        }
        // The lock file stays on disk. If it were removed, one copy could hold the old file while
        // another locks a new one of the same name.
        if (lockFd >= 0)
            ::close(lockFd);
    }
};

// With no folder both paths stay empty, which the other methods read as no lock and no channel.
SingleInstance::SingleInstance(const char* name, const std::string& folder) : d(std::make_unique<Impl>()) {
    std::string base = folder.empty() ? UserRuntimeFolder() : folder;
    std::string safe = RuntimeFileName("instance-", name);
    if (!base.empty()) {
        d->lockPath = base + "/" + safe + ".lock";
        d->socketPath = base + "/" + safe + ".sock";
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsPrimary() const {
    return d->primary;
}

bool SingleInstance::HeldElsewhere() const {
    if (d->primary || d->lockPath.empty())
        return false;
    // Opened without O_CREAT: if there is no lock file, nobody holds it. The primary has returned
    // above, because a second descriptor would conflict with its own lock.
    const int fd = ::open(d->lockPath.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd); // closing drops a lock taken here
    return held;
}

void SingleInstance::SetShowHandler(std::function<void()> handler) {
    d->handler = std::move(handler);
}

void SingleInstance::SetCloseHandler(std::function<void()> handler) {
    d->closeHandler = std::move(handler);
}

void SingleInstance::SetCloseWithdrawnHandler(std::function<void()> handler) {
    d->withdrawnHandler = std::move(handler);
}

bool SingleInstance::Acquire() {
    if (d->primary)
        return true;
    int fd = d->lockPath.empty() ? -1 : ::open(d->lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        // No private folder or lock file: run unguarded rather than refuse to start.
        d->primary = true;
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The lock lasts as long as this descriptor is open. The kernel drops it when the process
    // dies, so a leftover file does not block the next start.
    d->lockFd = fd;
    d->primary = true;
    // Holding the lock, any socket left by a copy that died is ours to replace.
    sockaddr_un addr;
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s >= 0 && FillAddress(d->socketPath, addr)) {
        // bind fails on an existing path, so the old socket file has to go first.
        unlink(d->socketPath.c_str());
        if (bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(s, 8) == 0) {
            d->listenFd = s;
            // The notifier belongs to the thread that calls Acquire; requests and handlers run in
            // that thread's event loop.
            d->listener = std::make_unique<QSocketNotifier>(s, QSocketNotifier::Read);
            QObject::connect(d->listener.get(), &QSocketNotifier::activated,
                             [impl = d.get()] { impl->Accept(); });
            return true;
        }
    }
    if (s >= 0)
        ::close(s);
    return true; // still the only copy, just not reachable for show requests
}

bool SingleInstance::RequestShow(int timeoutMs) {
    return Request(kShow, timeoutMs);
}

bool SingleInstance::RequestClose(int timeoutMs) {
    return Request(kClose, timeoutMs);
}

bool SingleInstance::WithdrawClose(int timeoutMs) {
    return Request(kWithdrawClose, timeoutMs);
}

bool SingleInstance::Request(const char* request, int timeoutMs) {
    sockaddr_un addr;
    if (d->socketPath.empty() || !FillAddress(d->socketPath, addr))
        return false;
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    bool ok = false;
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::write(s, request, std::strlen(request)) == ssize_t(std::strlen(request))) {
        // A fixed end time on a clock that ignores changes of the system time. An interrupted poll
        // or a partial reply does not extend it: of 3000 ms, 2000 are left after a signal at 1000.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        std::string reply;
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            pollfd p = {s, POLLIN, 0};
            int r = poll(&p, 1, int(left.count()));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            char buf[16];
            ssize_t n = ::read(s, buf, sizeof buf);
            if (n <= 0)
                break;
            reply.append(buf, size_t(n));
            if (reply.find('\n') != std::string::npos) {
                // A refusal, an early hang-up and a time-out all end as false; the caller cannot
                // tell them apart.
                ok = reply == kDone;
                break;
            }
        }
    }
    ::close(s);
    return ok;
}
