/*
 * A process-wide table, guarded by one mutex, maps issued numbers to shared objects. Registering
 * stores a reference, looking up hands out another, and closing drops the table's own, so an
 * object outlives its handle for as long as a lookup result is held.
 */
#include "platform/Handle.h"
#include "platform/LastError.h"
#include <mutex>
#include <unordered_map>

namespace {
struct Table {
    std::mutex lock;
    std::unordered_map<uintptr_t, std::shared_ptr<KernelObject>> objects;
    uintptr_t next = 0x1000;
};

Table& Handles() {
    static Table* table = new Table; // lives to the end: threads may close handles during exit
    return *table;
}
} // namespace

KernelObject::~KernelObject() = default;
// The answer for object types that do not override Wait.
DWORD KernelObject::Wait(DWORD) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
}

HANDLE RegisterHandle(std::shared_ptr<KernelObject> object) {
    if (!object)
        return nullptr;
    Table& t = Handles();
    std::lock_guard<std::mutex> g(t.lock);
    uintptr_t id = t.next;
    // Values only go up, 0x1000 then 0x1004, so a stale handle does not come to name a newer
    // object.
    t.next += 4;
    t.objects.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

std::shared_ptr<KernelObject> LookupHandle(HANDLE handle) {
    Table& t = Handles();
    std::lock_guard<std::mutex> g(t.lock);
    auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
    return it == t.objects.end() ? nullptr : it->second;
}

BOOL CloseHandle(HANDLE handle) {
    std::shared_ptr<KernelObject> object;
    {
        Table& t = Handles();
        std::lock_guard<std::mutex> g(t.lock);
        auto it = t.objects.find(reinterpret_cast<uintptr_t>(handle));
        if (it == t.objects.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // Moved out so that erasing does not destroy the object here: a destructor that closed
        // another handle would block on this non-recursive mutex.
        object = std::move(it->second);
        t.objects.erase(it);
    }
    object.reset(); // the object's own clean-up runs outside the table lock
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD timeoutMs) {
    // This reference keeps the object alive if another thread closes the handle during the wait,
    // which runs without the table lock.
    std::shared_ptr<KernelObject> object = LookupHandle(handle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return object->Wait(timeoutMs);
}
