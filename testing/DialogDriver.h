#pragma once
#include <deque>
#include <functional>
#include <source_location>
#include <string>
#include <vector>
#include "platform/CString.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"

// Drives a window from a test as a user would: texts, clicks by control id, keys to the focused
// control (through the same path real keys take), and the event loop until a condition holds.
class DialogDriver {
public:
    explicit DialogDriver(CWnd* wnd) : m_wnd(wnd) {}
    CWnd* Item(int id) const;
    void SetText(int id, const char* gbk);
    CString Text(int id) const;
    // A click on a button: the control's own click (BN_CLICKED follows if it is enabled).
    void Click(int id);
    // A mouse press and release at a point of the control (client coordinates).
    void ClickAt(int id, int x, int y, bool right = false);
    // A left-button drag from one point of the control to another (client coordinates), in steps.
    void DragAt(int id, int fromX, int fromY, int toX, int toY);
    // The left button or a plain move at a point of the window itself in window coordinates, its
    // non-client area included: a user over a caption, a border or a painted caption button.
    enum class Mouse { Move, Press, Release, DoubleClick };
    void MouseOnFrame(Mouse what, int x, int y);
    // Keys go to the window that has the focus (or to the control given).
    void PressKey(UINT vk, int id = 0, bool shift = false, bool ctrl = false);
    void Type(const char* gbk, int id = 0);
    // Runs the event loop until done holds; a stalled desktop test names the caller's line.
    bool RunUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000,
                  std::source_location where = std::source_location::current());
    void Pump();

    // The next modal dialog that starts runs this script from its own loop (once).
    static void OnNextModal(std::function<void(CDialog*)> script);

private:
    CWnd* m_wnd;
};

// From now on a menu or accelerator command that reaches a window and that no window takes fails
// the test under way: it is a menu item that does nothing. A test that means to send one sets a
// hook of its own (SetUnhandledCommandHook) for the while.
void FailOnUnhandledCommands();
// While alive, commands no window takes are let pass: for tests of what sends them.
class UnhandledCommandsAllowed {
public:
    UnhandledCommandsAllowed();
    ~UnhandledCommandsAllowed();
    UnhandledCommandsAllowed(const UnhandledCommandsAllowed&) = delete;
    UnhandledCommandsAllowed& operator=(const UnhandledCommandsAllowed&) = delete;

private:
    std::function<void(HWND, UINT)> m_previous;
};

// Answers message boxes and common dialogs while alive, and keeps what each one showed.
class PromptAnswerer {
public:
    PromptAnswerer();
    ~PromptAnswerer();
    PromptAnswerer(const PromptAnswerer&) = delete;
    PromptAnswerer& operator=(const PromptAnswerer&) = delete;
    // Answers in order; once they run out, every prompt gets the fallback.
    void Queue(UiAnswer answer) { m_answers.push_back(std::move(answer)); }
    void Queue(int result) { m_answers.push_back(UiAnswer{result, {}, 0}); }
    void SetFallback(int result) { m_fallback = result; }
    const std::vector<UiPrompt>& Shown() const { return m_shown; }

private:
    std::deque<UiAnswer> m_answers;
    std::vector<UiPrompt> m_shown;
    int m_fallback = IDCANCEL;
    UiPromptHook m_previous;
};

class QMessageBox;
class QWidget;

// The real message box on the screen, the active one first; null when none shows. A box holds
// only its owner, so it is not the application's modal widget.
QMessageBox* ShownMessageBox();

// A left click in the middle of a widget, by real mouse events (press, then release).
void ClickWidget(QWidget* target);

// Answers the next real message box (shown while no PromptAnswerer is alive) with real input, as a
// user would: a mouse click on the button of that text (GBK, as the caller wrote it), or a key press on the
// box. A box that has not closed timeoutMs after the input was sent is closed by force, so the test ends;
// GaveUp() then tells that the box never took the input.
class RealBoxAnswerer {
public:
    explicit RealBoxAnswerer(const char* buttonText, unsigned timeoutMs = 3000)
        : RealBoxAnswerer(buttonText, 0, timeoutMs) {}
    explicit RealBoxAnswerer(int qtKey, unsigned timeoutMs = 3000)
        : RealBoxAnswerer(nullptr, qtKey, timeoutMs) {}
    ~RealBoxAnswerer();
    RealBoxAnswerer(const RealBoxAnswerer&) = delete;
    RealBoxAnswerer& operator=(const RealBoxAnswerer&) = delete;

    bool Seen() const { return !m_text.IsEmpty(); }
    bool Closed() const { return m_closed; }
    bool GaveUp() const { return m_gaveUp; }
    // The box's text, in GBK.
    const CString& Text() const { return m_text; }

private:
    RealBoxAnswerer(const char* buttonText, int qtKey, unsigned timeoutMs);
    void Poll();
    std::string m_button;
    int m_key;
    unsigned m_timeoutMs;
    CString m_text;
    bool m_closed = false, m_gaveUp = false;
    struct Impl;
    Impl* m_impl;
};
