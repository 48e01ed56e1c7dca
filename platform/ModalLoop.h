#pragma once
#include "platform/Types.h"
#include <functional>

// The modal loops under way: the dialogs' DoModal, the message boxes and the common dialogs, each
// noted with the logical thread it runs for. The logical threads share the GUI thread's stack, so
// a loop of one thread can run inside a loop of another and the outer one cannot return before the
// inner one has; ending a thread's loops is how a caller gets out of them, as the end of a thread
// got out of them on the original platform.

// How many modal loops run for the thread.
PLATFORM_API int ModalLoopCount(DWORD threadId);
// Ends the thread's modal loops, innermost first, each as its cancel does: a dialog's own IDCANCEL
// handling runs (and may ask the user) and one that stays open is then ended with IDCANCEL; a box
// gives its cancel answer. Each loop returns once control is back with it. A call made while such
// a cancel runs (from a loop it opened) does nothing.
PLATFORM_API void EndModalLoops(DWORD threadId);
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
