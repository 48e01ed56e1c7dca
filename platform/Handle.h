#pragma once
#include "platform/Types.h"
#include <memory>

// Kernel-style objects (files, threads, events, mutexes, find searches) are reached through
// HANDLE values the layer issues. A handle is a key into a table, never a pointer: a closed or
// made-up handle is detected, and values are not reused while the process runs.

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(intptr_t(-1)))

class PLATFORM_API KernelObject {
public:
    virtual ~KernelObject();
    // Waits up to timeoutMs for the object to be signalled; WAIT_FAILED for objects that
    // cannot be waited on.
    virtual DWORD Wait(DWORD timeoutMs);
};

PLATFORM_API HANDLE RegisterHandle(std::shared_ptr<KernelObject> object);
PLATFORM_API std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
template <class T> std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(LookupHandle(handle));
}
PLATFORM_API BOOL CloseHandle(HANDLE handle);
PLATFORM_API DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs);
