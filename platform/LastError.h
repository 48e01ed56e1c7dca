#pragma once
#include "platform/Types.h"

// The calling thread's last error, with the codes callers compare against and log.
PLATFORM_API DWORD GetLastError();
PLATFORM_API void SetLastError(DWORD code);
// Sets the last error from an errno value and returns it; pathMissing picks
// ERROR_PATH_NOT_FOUND over ERROR_FILE_NOT_FOUND for ENOENT.
PLATFORM_API DWORD SetLastErrorFromErrno(int err, bool pathMissing = false);

enum : DWORD {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_PATH_NOT_FOUND = 3,
    ERROR_TOO_MANY_OPEN_FILES = 4,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_NOT_ENOUGH_MEMORY = 8,
    ERROR_NO_MORE_FILES = 18,
    ERROR_SHARING_VIOLATION = 32,
    ERROR_LOCK_VIOLATION = 33,
    ERROR_HANDLE_EOF = 38,
    ERROR_NOT_SUPPORTED = 50,
    ERROR_FILE_EXISTS = 80,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_DISK_FULL = 112,
    ERROR_INSUFFICIENT_BUFFER = 122,
    ERROR_INVALID_NAME = 123,
    ERROR_NEGATIVE_SEEK = 131,
    ERROR_DIR_NOT_EMPTY = 145,
    ERROR_ALREADY_EXISTS = 183,
    ERROR_FILENAME_EXCED_RANGE = 206,
    ERROR_NOT_OWNER = 288,
    ERROR_GEN_FAILURE = 31,
};
