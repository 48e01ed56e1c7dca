#pragma once
#include "platform/Types.h"

// In-process objects that travel inside window messages (ticket sets handed between windows and
// applications) go as handles the layer issues, never as raw pointers: a receiver finds the object
// only while its handle is open and was opened for the same kind, so a stale, made-up or
// mistyped value finds nothing. Values are not reused while the process runs. Any thread may call.
PLATFORM_API LPARAM OpenObjectHandle(void* object, const char* kind);
// The object, or null for a closed, unknown or other-kind handle.
PLATFORM_API void* LookupObjectHandle(LPARAM handle, const char* kind);
PLATFORM_API void CloseObjectHandle(LPARAM handle);
// Closes every handle of an object that is going away.
PLATFORM_API void CloseObjectHandles(const void* object);

// A handle open for the life of one scope (the length of a SendMessage).
class ScopedObjectHandle {
public:
    ScopedObjectHandle(void* object, const char* kind) : m_handle(object ? OpenObjectHandle(object, kind) : 0) {}
    ~ScopedObjectHandle() {
        if (m_handle)
            CloseObjectHandle(m_handle);
    }
    ScopedObjectHandle(const ScopedObjectHandle&) = delete;
    ScopedObjectHandle& operator=(const ScopedObjectHandle&) = delete;
    LPARAM Get() const { return m_handle; }

private:
    LPARAM m_handle;
};
