/*
 * Keeps a process-wide table from issued numbers to object pointers, each tagged with a kind,
 * under one mutex. Closing a handle removes the entry and leaves the object alone.
 */
#include "platform/ObjectHandle.h"
#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace {
struct Entry {
    void* object;
    std::string kind;
};
std::mutex g_mutex;
std::map<LPARAM, Entry> g_handles;
// Handles start far from small integers and from typical heap addresses, so neither is taken for one.
LPARAM g_next = 0x4F420000;
} // namespace

LPARAM OpenObjectHandle(void* object, const char* kind) {
    if (!object)
        return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    LPARAM h = g_next++;
    g_handles[h] = Entry{object, kind ? kind : ""};
    return h;
}

void* LookupObjectHandle(LPARAM handle, const char* kind) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_handles.find(handle);
    if (it == g_handles.end() || it->second.kind != (kind ? kind : ""))
        return nullptr;
    // The lock covers only the search, so the caller must see to it that the object outlives its
    // use of the pointer.
    return it->second.object;
}

void CloseObjectHandle(LPARAM handle) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_handles.erase(handle);
}

void CloseObjectHandles(const void* object) {
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto it = g_handles.begin(); it != g_handles.end();)
        it = it->second.object == object ? g_handles.erase(it) : std::next(it);
}
