#pragma once
#include "platform/Types.h"
#include <functional>
#include <vector>

// The modal loops under way: the dialogs' DoModal, the message boxes and the common dialogs, each
// noted with the logical thread it runs for. The logical threads share the GUI thread's stack, so
// a loop of one thread can run inside a loop of another and the outer one cannot return before the
// inner one has; ending a thread's loops is how a caller gets out of them, as the end of a thread
// got out of them on the original platform.

// How many modal loops run for the thread, its long tasks (TaskNote) counted with them.
PLATFORM_API int ModalLoopCount(DWORD threadId);
// Ends the thread's modal loops, innermost first, each as its cancel does: a dialog's own IDCANCEL
// handling runs (and may ask the user) and one that stays open is then ended with IDCANCEL; a box
// gives its cancel answer; a long task ends as its confirmed cancel ends it. Each loop returns once
// control is back with it. While the cancels run, the windows that were there before take no input
// (a cancel's question waits for the user alone, and nothing is made meanwhile that the caller then
// drops). A call made while such a cancel runs (from a loop it opened) does nothing.
PLATFORM_API void EndModalLoops(DWORD threadId);
// How many modal loops run inside the dialog's own, whichever thread each was noted for (a command
// one thread runs for another opens its dialog on the thread that runs it).
PLATFORM_API int ModalLoopsInside(HWND dialog);
// Ends those loops, innermost first, each as its cancel does (as EndModalLoops). The dialog's own
// loop runs on.
PLATFORM_API void EndModalLoopsInside(HWND dialog);
// The windows of the modal loops under way, innermost first (boxes, which have none, left out):
// the windows a change beneath them must reach although their owners are held.
PLATFORM_API std::vector<HWND> ModalLoopWindows();
// TRUE while the dialog's modal loop is the event loop that runs now (no other loop nor pump runs
// inside it), so that its EndDialog takes effect at once.
PLATFORM_API BOOL ModalLoopIsInnermost(HWND dialog);

// What a modal loop notes for the time it runs (inside the layer): its window (null for a box),
// how to end it, and whether it has been ended.
class ModalLoopNote {
public:
    ModalLoopNote(HWND window, std::function<void()> end);
    ~ModalLoopNote();
    ModalLoopNote(const ModalLoopNote&) = delete;
    ModalLoopNote& operator=(const ModalLoopNote&) = delete;

    // The loop is the event loop that runs now (as ModalLoopIsInnermost).
    bool Innermost() const;

private:
    unsigned long m_serial;
};

class CWnd;
class QEventLoop;

// A modal loop that holds its owner only, as the original platform's modal dialogs and boxes do:
// the owner's top-level window is disabled while it runs and every other window keeps working. The
// owner is given back when the loop is ended, at once even when a loop opened inside it (another
// window's box) keeps it from returning yet; what the loop's caller gets back waits for that.
class ModalForOwner {
public:
    explicit ModalForOwner(CWnd* owner);
    ~ModalForOwner();
    ModalForOwner(const ModalForOwner&) = delete;
    ModalForOwner& operator=(const ModalForOwner&) = delete;

    // Runs the loop until Quit, noted with its window (null for a box) and how it is ended from
    // outside. hide takes the loop's window off the screen and tells whether it was the window the
    // user worked in, whose work then goes back to the owner.
    void Run(HWND window, std::function<void()> end, std::function<bool()> hide);
    void Quit();

private:
    void GiveBack();
    HWND m_owner = nullptr;
    bool m_disabledOwner = false;
    bool m_givenBack = false;
    bool m_quit = false;
    QEventLoop* m_loop = nullptr;
    const ModalLoopNote* m_note = nullptr;
    std::function<bool()> m_hide;
};

// A long task under way on the GUI thread's shared stack (the work behind a progress box, whose
// pumps run inside the loop that runs), noted for as long as it can be ended: it counts as a loop
// of its thread and of the loops it runs inside, and ending them ends it by end (its confirmed
// cancel, without the question); the task unwinds from there as from the user's cancel.
class PLATFORM_API TaskNote {
public:
    TaskNote(HWND window, std::function<void()> end);
    ~TaskNote();
    TaskNote(const TaskNote&) = delete;
    TaskNote& operator=(const TaskNote&) = delete;

private:
    unsigned long m_serial;
};

// Held while the layer dispatches events outside an event loop of its own (a pump inside a long
// operation): what it dispatches runs inside the loop that runs, not in it.
class PumpNote {
public:
    PumpNote();
    ~PumpNote();
    PumpNote(const PumpNote&) = delete;
    PumpNote& operator=(const PumpNote&) = delete;
};
