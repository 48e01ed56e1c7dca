#pragma once
#include <set>
#include <string>
#include <vector>
#include "platform/Message.h"

// Records the messages chosen windows receive (sent, or posted and dispatched), so a test can
// compare them with a short expected sequence. Noisy messages (painting, hit tests, cursor,
// colours, text queries) are left out unless asked for.
class MessageRecorder {
public:
    struct Record {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        int notifyCode;  // WM_NOTIFY: the header's code
        bool posted;
    };
    // One expected message: wParam and the notify code are compared only when given.
    struct Expect {
        HWND hwnd;
        UINT message;
        long long wParam = -1;
        int notifyCode = 0;
        bool checkCode = false;
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void Watch(HWND hwnd) { m_windows.insert(hwnd); }
    void Also(UINT message) { m_noisy.erase(message); }
    void Only(std::set<UINT> messages) { m_only = std::move(messages); }
    void Clear() { m_records.clear(); }
    const std::vector<Record>& Records() const { return m_records; }
    // Empty when the records are exactly the expected sequence, else a description of both.
    std::string Compare(const std::vector<Expect>& expected) const;
    std::string Describe() const;

private:
    std::set<HWND> m_windows;
    std::set<UINT> m_noisy;
    std::set<UINT> m_only;
    std::vector<Record> m_records;
    MessageSpy m_previous;
};
