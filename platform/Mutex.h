#pragma once
#include "platform/Handle.h"
#include "platform/Types.h"

struct SECURITY_ATTRIBUTES;

// Mutexes owned by a thread, recursively, taken with WaitForSingleObject (time-out allowed) and
// given back with ReleaseMutex. A named mutex is one object for every handle of that name in this
// process. Whether the name already exists is also known across the user's processes:
// CreateMutex then returns a handle and sets ERROR_ALREADY_EXISTS (initialOwner ignored), which is
// what single-instance checks look at. Ownership itself is not shared between processes.
PLATFORM_API HANDLE CreateMutex(SECURITY_ATTRIBUTES* security, BOOL initialOwner, LPCSTR name);
// NULL with ERROR_FILE_NOT_FOUND when no mutex of that name is open in this process.
PLATFORM_API HANDLE OpenMutex(DWORD access, BOOL inherit, LPCSTR name);
// FALSE with ERROR_NOT_OWNER when the calling thread does not own it.
PLATFORM_API BOOL ReleaseMutex(HANDLE mutex);

#define MUTEX_ALL_ACCESS 0x001F0001u
#define SYNCHRONIZE 0x00100000u
