#include "components/services/download/TargetLock.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zovother {

CTargetLock::Outcome CTargetLock::TryAcquire(const std::string& target) {
    if (m_fd >= 0)
        return Held;
    const std::string path = LockFileOf(target);
    // The holder removes the file before it lets go, so a lock taken on a file that is no longer
    // the one at the path is worth nothing: open again.
    for (int tries = 0; tries < 100; ++tries) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return Error;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Busy;
            errno = error;
            return Error;
        }
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino) {
            m_fd = fd;
            m_path = path;
            return Held;
        }
        ::close(fd);
    }
    return Busy;
}

void CTargetLock::Release() {
    if (m_fd < 0)
        return;
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

} // namespace zovother
