#pragma once
#include <deque>
#include <functional>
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
    // Keys go to the window that has the focus (or to the control given).
    void PressKey(UINT vk, int id = 0, bool shift = false, bool ctrl = false);
    void Type(const char* gbk, int id = 0);
    bool RunUntil(const std::function<bool()>& done, unsigned timeoutMs = 5000);
    void Pump();

    // The next modal dialog that starts runs this script from its own loop (once).
    static void OnNextModal(std::function<void(CDialog*)> script);

private:
    CWnd* m_wnd;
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
