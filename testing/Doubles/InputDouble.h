#pragma once
#include <string>
#include <vector>
#include "interfaces/IInput.h"

namespace doubles {

// The number pad: records the edits it is opened on and the shows; open is what a test sets.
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
        return nullptr;
    }
    void Hide() override {}
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
    int SetAutoSeparator(const char*, int width) override { return width; }
    void AddKey(const char*, const char*) override {}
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
    std::vector<Opened> m_opened;
    std::vector<int> m_shows;
};

}  // namespace doubles
