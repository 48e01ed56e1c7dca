/*
 * Installs a message spy for the object's lifetime and stores what passes its filters, for Compare
 * to check against an expected sequence. The destructor puts the earlier spy back, so nested
 * recorders must end in reverse order.
 */
#include "testing/MessageRecorder.h"
#include <cstdio>
#include "platform/Wnd.h"

MessageRecorder::MessageRecorder()
    : m_noisy{WM_PAINT, WM_NCPAINT, WM_ERASEBKGND, WM_NCHITTEST, WM_SETCURSOR, WM_MOUSEMOVE, WM_GETTEXT,
              WM_GETTEXTLENGTH, WM_GETDLGCODE, WM_CTLCOLORMSGBOX, WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX,
              WM_CTLCOLORBTN, WM_CTLCOLORDLG, WM_CTLCOLORSCROLLBAR, WM_CTLCOLORSTATIC, WM_GETFONT, WM_NULL,
              WM_DRAWITEM, WM_MEASUREITEM, WM_TIMER} {
    // The spy holds this, so the recorder must stay at one address while installed.
    m_previous = SetMessageSpy([this](const MSG& m, bool posted) {
        if (!m_windows.count(m.hwnd))
            return;
        // A non-empty m_only replaces the noisy filter altogether: a message named there is
        // recorded even if noisy.
        if (!m_only.empty() ? !m_only.count(m.message) : m_noisy.count(m.message) > 0)
            return;
        // The code is copied now because the header belongs to the sender and may be gone when
        // records are compared.
        int code = m.message == WM_NOTIFY && m.lParam ? ((const NMHDR*)m.lParam)->code : 0;
        m_records.push_back({m.hwnd, m.message, m.wParam, m.lParam, code, posted});
    });
}

MessageRecorder::~MessageRecorder() { SetMessageSpy(std::move(m_previous)); }

std::string MessageRecorder::Describe() const {
    std::string out;
    char line[160];
    for (const Record& r : m_records) {
        snprintf(line, sizeof line, "  %p %s 0x%04X wParam=0x%llX code=%d\n", (void*)r.hwnd, r.posted ? "posted" : "sent",
                 r.message, (unsigned long long)r.wParam, r.notifyCode);
        out += line;
    }
    return out;
}

std::string MessageRecorder::Compare(const std::vector<Expect>& expected) const {
    // Equal lengths are required first, which keeps m_records[i] in range.
    bool same = expected.size() == m_records.size();
    for (size_t i = 0; same && i < expected.size(); ++i) {
        const Expect& e = expected[i];
        const Record& r = m_records[i];
        // A negative expected wParam, the default, matches any value.
        same = e.hwnd == r.hwnd && e.message == r.message && (e.wParam < 0 || (WPARAM)e.wParam == r.wParam) &&
               (!e.checkCode || e.notifyCode == r.notifyCode);
    }
    if (same)
        return std::string();
    std::string out = "expected:\n";
    char line[160];
    for (const Expect& e : expected) {
        snprintf(line, sizeof line, "  %p 0x%04X wParam=%lld code=%d\n", (void*)e.hwnd, e.message, e.wParam, e.notifyCode);
        out += line;
    }
    return out + "received:\n" + Describe();
}
