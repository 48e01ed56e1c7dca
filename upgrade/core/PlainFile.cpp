#include "upgrade/core/PlainFile.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int OpenPlainFile(int folder, const char* name, bool own) {
    // A pipe opened for reading without O_NONBLOCK waits for a writer, so a planted one would
    // hang the program before it could look at what it opened.
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0)
        error = errno;
    else if (!S_ISREG(st.st_mode))
        error = EINVAL;
    else if (own && st.st_uid != ::geteuid())
        error = EPERM;
    const int flags = error ? -1 : ::fcntl(fd, F_GETFL);
    if (!error && (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0))
        error = errno;
    if (error) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
