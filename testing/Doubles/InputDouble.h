#pragma once
#include <string>
#include <vector>
#include "interfaces/IInput.h"

namespace doubles {

// The number pad: records the edits it is opened on, the shows, the keys and separator it is
// given; open is what a test sets, or what Show and Hide set when m_showOpens is on.
class InputDouble : public IInput {
public:
    struct Opened {
        HWND parent;
        CWnd* edit;
        std::string keyword;
        int keySet;
    };
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = InputComponentKey(); }
    int Initialize(IZovMain*, int) override { return 1; }
    CWnd* Show(int cmd) override {
        m_shows.push_back(cmd);
        if (m_showOpens)
            m_open = TRUE;
        return nullptr;
    }
    void Hide() override {
        if (m_showOpens)
            m_open = FALSE;
    }
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int SetAutoSeparator(const char* text, int width) override {
        m_separator = std::string(text ? text : "") + "/" + std::to_string(width);
        return width;
    }
    void AddKey(const char* caption, const char* insert) override {
        m_keys += std::string(caption) + "=" + insert + " ";
    }
    BOOL IsWindow() override { return m_open; }
    BOOL Create(HWND parent, CWnd* edit, const char* keyword, int keySet) override {
        m_opened.push_back({parent, edit, keyword ? keyword : "", keySet});
        return TRUE;
    }
    void Reserved(int, int, int) override {}
    int SetKeyLayout(int, int) override { return 0; }
    void SetFreeInput(BOOL) override {}
    void Destroy(int) override {}

    BOOL m_open = FALSE;
    bool m_showOpens = false;
    std::string m_keys, m_separator;  // "caption=insert " per key; "text/width"
    std::vector<Opened> m_opened;
    std::vector<int> m_shows;
};

}  // namespace doubles
