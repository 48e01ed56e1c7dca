#pragma once
// Inside of the message layer, shared by the window and thread files.
#include "platform/Message.h"

class CWinThread;

// Runs the pre-translation chain of the message's thread (CWinThread::PreTranslateMessage,
// or the window chain when the thread has no object); TRUE when something took the message.
BOOL RunPreTranslate(MSG* msg);
// Pre-translates and dispatches a message as the message loop would.
void DeliverMessage(MSG msg);
// The logical thread object with this id, null when none.
CWinThread* FindUiThread(DWORD id);
// While alive, code runs as the given logical thread (windows created now belong to it).
class UiThreadScope {
public:
    explicit UiThreadScope(DWORD id);
    ~UiThreadScope();
    UiThreadScope(const UiThreadScope&) = delete;
    UiThreadScope& operator=(const UiThreadScope&) = delete;

private:
    DWORD m_saved;
};
// Whether the caller is on the GUI thread (where every window lives).
bool OnGuiThread();
// Reports an exception caught at dispatch through the hook.
void ReportDispatchError(const char* where, const char* what);
// A window is going away: a logical thread whose main window it was ends.
class CWnd;
void NoteWindowDestroyed(CWnd* wnd);
// As KeepInputDuringPumps, for a widget of Qt's own that no window object wraps.
class QWidget;
void KeepWidgetInputDuringPumps(QWidget* widget);
// The user's input: what a held window, or one outside a pump's gate, takes none of.
class QEvent;
bool IsUserInput(const QEvent* ev);
