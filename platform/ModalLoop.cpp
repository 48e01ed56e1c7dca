#include "platform/ModalLoop.h"

#include "platform/Message.h"
#include "platform/WinThread.h"
#include <QThread>
#include <vector>

namespace {

struct Entry {
    unsigned long serial;
    HWND window;
    DWORD thread;
    int level; // the event-loop depth the loop runs at
    int pumps; // and the pumps under way when it started
    std::function<void()> end;
};

// Only touched on the GUI thread, where every modal loop runs.
std::vector<Entry> g_loops;
unsigned long g_nextSerial = 1;
bool g_ending = false;
int g_pumps = 0;

int CurrentLevel() {
    return QThread::currentThread()->loopLevel();
}

} // namespace

ModalLoopNote::ModalLoopNote(HWND window, std::function<void()> end) : m_serial(g_nextSerial++) {
    // Noted just before the loop starts: it runs one level below the current one.
    g_loops.push_back(
        {m_serial, window, GetCurrentUiThreadId(), CurrentLevel() + 1, g_pumps, std::move(end)});
}

ModalLoopNote::~ModalLoopNote() {
    for (auto it = g_loops.begin(); it != g_loops.end(); ++it)
        if (it->serial == m_serial) {
            g_loops.erase(it);
            return;
        }
}

int ModalLoopCount(DWORD threadId) {
    int count = 0;
    for (const Entry& e : g_loops)
        if (e.thread == threadId)
            ++count;
    return count;
}

void EndModalLoops(DWORD threadId) {
    if (g_ending)
        return;
    g_ending = true;
    std::vector<unsigned long> serials;
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it)
        if (it->thread == threadId)
            serials.push_back(it->serial);
    // A cancel may open and close loops of its own: each loop is looked up again before it is ended.
    for (unsigned long serial : serials)
        for (const Entry& e : g_loops)
            if (e.serial == serial) {
                std::function<void()> end = e.end;
                if (end)
                    end();
                break;
            }
    g_ending = false;
}

BOOL ModalLoopIsInnermost(HWND dialog) {
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it)
        if (it->window == dialog)
            return it->level == CurrentLevel() && it->pumps == g_pumps;
    return FALSE;
}

PumpNote::PumpNote() {
    ++g_pumps;
}
PumpNote::~PumpNote() {
    --g_pumps;
}
