/*
 * Declares a component that owns one main window, replaces it on each Initialize and routes
 * display, key and refresh calls to it.
 */
#pragma once
#include "interfaces/ITriSmart.h"

class CSmartMainDlg;

// The component the picking frame makes for function ids 48-54.
class CTriSmart final : public ITriSmart {
public:
    ~CTriSmart() override;
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent, FunctionId id, int subId) override;
    int Show(int nCmdShow) override;
    void Reserved() override {}
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void Refresh() override;

    // Null before Initialize; a pointer taken here goes stale when Initialize runs again.
    CSmartMainDlg* Window() { return m_window; }

private:
    void DestroyWindow();

    HWND m_parent = nullptr;
    FunctionId m_id = 0;
    CSmartMainDlg* m_window = nullptr;
};
