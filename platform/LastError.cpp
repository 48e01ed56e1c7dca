/*
 * Keeps one error code per thread and turns errno values into the Win32 codes callers test for. A
 * translated success overwrites an earlier failure too, so a caller has to read the code before
 * the next call that may set it.
 */
#include "platform/LastError.h"
#include <cerrno>

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

DWORD GetLastError() {
    return t_lastError;
}
void SetLastError(DWORD code) {
    t_lastError = code;
}

DWORD SetLastErrorFromErrno(int err, bool pathMissing) {
    DWORD code;
    switch (err) {
    case 0:
        code = ERROR_SUCCESS;
        break;
    case ENOENT:
        code = pathMissing ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
        break;
    case ENOTDIR:
        code = ERROR_PATH_NOT_FOUND;
        break;
    case EMFILE:
    case ENFILE:
        code = ERROR_TOO_MANY_OPEN_FILES;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        code = ERROR_ACCESS_DENIED;
        break;
    case EBADF:
        code = ERROR_INVALID_HANDLE;
        break;
    case ENOMEM:
        code = ERROR_NOT_ENOUGH_MEMORY;
        break;
    // A non-blocking flock fails this way when another holder has the lock, which callers know as
    // a sharing violation.
    case EWOULDBLOCK:
        code = ERROR_SHARING_VIOLATION;
        break;
    case EEXIST:
        code = ERROR_ALREADY_EXISTS;
        break;
    case EINVAL:
        code = ERROR_INVALID_PARAMETER;
        break;
    case ENOSPC:
    case EDQUOT:
        code = ERROR_DISK_FULL;
        break;
    case ENAMETOOLONG:
        code = ERROR_FILENAME_EXCED_RANGE;
        break;
    case ENOTEMPTY:
        code = ERROR_DIR_NOT_EMPTY;
        break;
    case ENOTSUP:
        code = ERROR_NOT_SUPPORTED;
        break;
    default:
        // An errno not listed still comes out as a failure, not as success.
        code = ERROR_GEN_FAILURE;
        break;
    }
    t_lastError = code;
    return code;
}
