/*
 * Turns key messages into WM_COMMAND messages by way of accelerator tables. Static resources are
 * registered by id, LoadAccelerators copies one into a handle-backed table, and
 * TranslateAccelerator looks that table up for a message. The id map is shared and guarded by a
 * mutex; a resource has to be registered before its id is loaded.
 */
#include <map>
#include <mutex>
#include "platform/Accel.h"
#include "platform/Handle.h"
#include "platform/Input.h"

namespace {
class AccelTable : public KernelObject {
public:
    explicit AccelTable(std::vector<ACCEL> k) : keys(std::move(k)) {}
    std::vector<ACCEL> keys;
};
std::mutex g_accelMutex;
std::map<UINT, const AcceleratorResource*> g_accelResources;
} // namespace

// The map keeps the pointer, not a copy, so the resource must outlive later loads. Registering an
// id again replaces the earlier entry.
void RegisterAcceleratorResource(const AcceleratorResource* resource) {
    if (!resource)
        return;
    std::lock_guard<std::mutex> lock(g_accelMutex);
    g_accelResources[resource->id] = resource;
}

HACCEL LoadAccelerators(HINSTANCE, UINT id) {
    const AcceleratorResource* r = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_accelMutex);
        auto it = g_accelResources.find(id);
        r = it == g_accelResources.end() ? nullptr : it->second;
    }
    return r ? CreateAcceleratorTable(r->keys.data(), (int)r->keys.size()) : nullptr;
}

HACCEL CreateAcceleratorTable(const ACCEL* keys, int count) {
    if (!keys || count <= 0)
        return nullptr;
    return (HACCEL)RegisterHandle(std::make_shared<AccelTable>(std::vector<ACCEL>(keys, keys + count)));
}

// The typed lookup runs first, so CloseHandle is not reached for a handle that fails it.
BOOL DestroyAcceleratorTable(HACCEL table) { return LookupHandleAs<AccelTable>((HANDLE)table) && CloseHandle((HANDLE)table); }

int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg) {
    auto t = LookupHandleAs<AccelTable>((HANDLE)table);
    // A disabled window (held by its box) takes no command, and its keys go on as if it had no table.
    if (!t || !msg || !IsWindow(window) || !IsWindowEnabled(window))
        return 0;
    bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
    bool charMsg = msg->message == WM_CHAR;
    if (!keyDown && !charMsg)
        return 0;
    bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
    // F10 comes as a system key without Alt.
    bool alt = (msg->message == WM_SYSKEYDOWN && msg->wParam != VK_F10) || GetKeyState(VK_MENU) < 0;
    // Entries are tried in table order and the first match ends the search.
    for (const ACCEL& a : t->keys) {
        if (a.fVirt & FVIRTKEY) {
            if (!keyDown || a.key != (WORD)msg->wParam)
                continue;
            // Modifiers must match exactly: an entry for Ctrl+S does not fire on Ctrl+Shift+S.
            if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != ctrl || ((a.fVirt & FALT) != 0) != alt)
                continue;
        } else if (!charMsg || a.key != (WORD)msg->wParam || ((a.fVirt & FALT) != 0) != alt) {
            continue;
        }
        ::SendMessage(window, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}
