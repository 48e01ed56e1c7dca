#pragma once
#include "interfaces/IZovConWnd.h"
#include <memory>

class CConditionWnd;

// The IZovConWnd component: one condition window bound to one engine (its own, created in
// Create, or the caller's).
class CZovConWnd : public IZovConWnd {
public:
    CZovConWnd();
    ~CZovConWnd() override;
    CZovConWnd(const CZovConWnd&) = delete;
    CZovConWnd& operator=(const CZovConWnd&) = delete;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host, HWND parent) override;
    int Show(int nCmdShow) override;
    HWND GetHwnd() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    int Create(int type, const RECT* rect, IFilterWnd* owner) override;
    void Move(const RECT* rect) override;
    void CommitTolerance() override;
    int SetFilter(IZovFilter* filter) override;
    IZovFilter* GetFilter() override { return m_filter; }
    void Refresh() override;

    CConditionWnd* Window() const { return m_window.get(); }

private:
    std::unique_ptr<CConditionWnd> m_window;
    HWND m_parent = nullptr;
    IZovFilter* m_filter = nullptr;
    int m_familyBase = 0;
    bool m_ownsFilter = true;
    HWND m_registered = nullptr; // the handle in the registry; the window may be gone first
};
