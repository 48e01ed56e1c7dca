#include "platform/ModalLoop.h"

#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/MessageImpl.h"
#include "platform/WinThread.h"
#include "platform/Wnd.h"
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>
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

namespace {
void Forget(unsigned long serial) {
    for (auto it = g_loops.begin(); it != g_loops.end(); ++it)
        if (it->serial == serial) {
            g_loops.erase(it);
            return;
        }
}
} // namespace

ModalLoopNote::~ModalLoopNote() {
    Forget(m_serial);
}

TaskNote::TaskNote(HWND window, std::function<void()> end) : m_serial(g_nextSerial++) {
    // It runs in the loop that runs now, never innermost of a loop of its own.
    g_loops.push_back({m_serial, window, GetCurrentUiThreadId(), -1, g_pumps, std::move(end)});
}

TaskNote::~TaskNote() {
    Forget(m_serial);
}

int ModalLoopCount(DWORD threadId) {
    int count = 0;
    for (const Entry& e : g_loops)
        if (e.thread == threadId)
            ++count;
    return count;
}

namespace {

bool IsInnermost(const Entry& e) {
    return e.level == CurrentLevel() && e.pumps == g_pumps;
}

// The loops noted after the dialog's own run inside it: they all share the one stack.
std::vector<Entry>::const_iterator FirstInside(HWND dialog) {
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it)
        if (it->window == dialog)
            return it.base();
    return g_loops.end();
}

// Throws away the user's input to every window there was when it began, a close by the window
// manager included; the windows opened since (a cancel's question) take theirs. A click on a held
// window brings the newest of them back to the front.
class HoldExisting : public QObject {
public:
    HoldExisting() {
        for (QWidget* w : QApplication::topLevelWidgets())
            m_held.emplace_back(w);
        qApp->installEventFilter(this);
    }
    ~HoldExisting() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = obj->isWidgetType() ? static_cast<QWidget*>(obj) : nullptr;
        if (!w)
            return false;
        switch (ev->type()) {
        case QEvent::Show:
            if (w->isWindow() && !Held(w))
                m_newest = w;
            return false;
        case QEvent::Close:
            if (!ev->spontaneous() || !w->isWindow() || !Held(w))
                return false;
            ev->ignore();
            return true;
        default:
            if (!IsUserInput(ev) || !Held(w->window()))
                return false;
            if (ev->type() == QEvent::MouseButtonPress && m_newest && m_newest->isVisible()) {
                m_newest->raise();
                m_newest->activateWindow();
            }
            return true;
        }
    }

private:
    bool Held(const QWidget* top) const {
        for (const QPointer<QWidget>& h : m_held)
            if (h == top)
                return true;
        return false;
    }
    std::vector<QPointer<QWidget>> m_held;
    QPointer<QWidget> m_newest;
};

void EndLoops(std::vector<unsigned long> serials) {
    if (g_ending)
        return;
    g_ending = true;
    const HoldExisting hold;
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

} // namespace

void EndModalLoops(DWORD threadId) {
    std::vector<unsigned long> serials;
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it)
        if (it->thread == threadId)
            serials.push_back(it->serial);
    EndLoops(std::move(serials));
}

int ModalLoopsInside(HWND dialog) {
    return int(g_loops.end() - FirstInside(dialog));
}

void EndModalLoopsInside(HWND dialog) {
    std::vector<unsigned long> serials;
    for (auto it = g_loops.end(); it != FirstInside(dialog);)
        serials.push_back((--it)->serial);
    EndLoops(std::move(serials));
}

std::vector<HWND> ModalLoopWindows() {
    std::vector<HWND> windows;
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it)
        if (it->window)
            windows.push_back(it->window);
    return windows;
}

BOOL ModalLoopIsInnermost(HWND dialog) {
    for (auto it = g_loops.rbegin(); it != g_loops.rend(); ++it)
        if (it->window == dialog)
            return IsInnermost(*it);
    return FALSE;
}

bool ModalLoopNote::Innermost() const {
    for (const Entry& e : g_loops)
        if (e.serial == m_serial)
            return IsInnermost(e);
    return false;
}

PumpNote::PumpNote() {
    ++g_pumps;
}
PumpNote::~PumpNote() {
    --g_pumps;
}

ModalForOwner::ModalForOwner(CWnd* owner) {
    CWnd* top = owner && owner->IsWindow() ? owner->GetTopLevelParent() : nullptr;
    if (top && top->IsWindowEnabled()) {
        m_owner = top->m_hWnd;
        m_disabledOwner = true;
        top->EnableWindow(FALSE);
    } else if (top) {
        m_owner = top->m_hWnd;
    }
}

ModalForOwner::~ModalForOwner() {
    GiveBack();
}

void ModalForOwner::Run(HWND window, std::function<void()> end, std::function<bool()> hide) {
    m_hide = std::move(hide);
    if (!m_givenBack && !m_quit) {
        QEventLoop loop;
        m_loop = &loop;
        const ModalLoopNote note(window, std::move(end));
        const WaitCursorLift lift;
        m_note = &note;
        loop.exec();
        m_note = nullptr;
        m_loop = nullptr;
    }
    GiveBack();
}

void ModalForOwner::Quit() {
    m_quit = true;
    if (!m_loop)
        return;
    m_loop->quit();
    // Ended from inside another loop: that one may run long, while this owner is free already.
    if (!m_note->Innermost())
        GiveBack();
}

void ModalForOwner::GiveBack() {
    if (m_givenBack)
        return;
    m_givenBack = true;
    // The owner comes back before the window goes, so the focus returns to it.
    if (m_disabledOwner && ::IsWindow(m_owner))
        ::EnableWindow(m_owner, TRUE);
    const bool wasActive = m_hide && m_hide();
    // And it is the window the user works in again, as it was before the loop's window came up.
    if (CWnd* back = wasActive && ::IsWindow(m_owner) ? CWnd::FromHandle(m_owner) : nullptr;
        back && back->IsWindowVisible())
        back->SetActiveWindow();
}
