/*
 * Keeps one process-wide, mutex-guarded list of window handles per family base and sends a rebuild
 * message to the windows of one family. Register adds a handle, Unregister takes it out, and
 * BroadcastRebuild copies the handles under the lock before it sends.
 */
#include "components/filter/ConWndRegistry.h"
#include "interfaces/IZovConWnd.h"
#include "platform/Wnd.h"
#include <algorithm>
#include <mutex>
#include <vector>

namespace conwnd {

namespace {

struct Entry {
    std::vector<HWND> windows;
    int familyBase;
};

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// Entries are never removed.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void Register(HWND window, int familyBase) {
    std::lock_guard<std::mutex> guard(Lock());
    for (Entry& e : Entries())
        if (e.familyBase == familyBase) {
            e.windows.push_back(window);
            return;
        }
    Entries().push_back(Entry{{window}, familyBase});
}

void Unregister(HWND window, int familyBase) {
    std::lock_guard<std::mutex> guard(Lock());
    for (Entry& e : Entries())
        if (e.familyBase == familyBase)
            e.windows.erase(std::remove(e.windows.begin(), e.windows.end(), window), e.windows.end());
}

void BroadcastRebuild(int familyBase) {
    // SendMessage waits for the receiving window's thread, so holding the mutex while sending
    // could deadlock with a handler that registers or unregisters. A copied handle may be
    // destroyed meanwhile, hence the IsWindow test.
    std::vector<HWND> targets;
    {
        std::lock_guard<std::mutex> guard(Lock());
        for (const Entry& e : Entries())
            if (e.familyBase == familyBase)
                targets.insert(targets.end(), e.windows.begin(), e.windows.end());
    }
    for (HWND w : targets)
        if (::IsWindow(w))
            ::SendMessage(w, WM_CONWND_REBUILD, 0, 0);
}

int RegisteredCount(int familyBase) {
    std::lock_guard<std::mutex> guard(Lock());
    for (const Entry& e : Entries())
        if (e.familyBase == familyBase)
            return int(e.windows.size());
    return 0;
}

} // namespace conwnd
