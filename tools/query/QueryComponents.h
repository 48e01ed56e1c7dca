/*
 * Adapts a dialog class to a component interface, so the host can drive a window without knowing
 * its type. Initialize attaches the shared services and then creates the window; before that, Show
 * and GetHwnd return zero or null, messages pass through and Refresh does nothing. The component
 * owns the window object and deletes it in its destructor.
 */
#pragma once
#include "interfaces/HostServices.h"
#include "interfaces/IQuery.h"
#include "interfaces/IZovMain.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "platform/Wnd.h"
#include "tools/query/QueryApp.h"
#include "tools/query/QueryWindow.h"

class IParse;

// One component object of the module: it makes its window once, as a hidden child of the view,
// and destroys it with itself.
template <class Iface, class Window> class CQueryComponent final : public Iface {
public:
    ~CQueryComponent() override { DestroyWindow(); }
    int QueryInterface(void** out) override {
        *out = static_cast<Iface*>(this);
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = Window::Key(); }
    int Initialize(IZovMain* host, HWND parent, FunctionId id, int) override {
        // A repeated call keeps the existing window and reports success without attaching the host
        // again.
        if (m_window)
            return 1;
        // Attach precedes the constructor so that the new window can already reach its services
        // through QueryApp().
        QueryApp().Attach(host);
        auto* parse = static_cast<IParse*>(host ? host->GetInterface(HOST_SVC_PARSE_MAIN) : nullptr);
        m_window = new Window(CWnd::FromHandle(parent), id, parse);
        m_window->Create(Window::Template(), CWnd::FromHandle(parent));
        return 1;
    }
    int Show(int nCmdShow) override {
        if (!m_window || !m_window->GetSafeHwnd())
            return 0;
        // Visibility is read before ShowWindow changes it, because the result reports the earlier
        // state.
        const BOOL visible = m_window->IsWindowVisible();
        m_window->ShowWindow(nCmdShow);
        return visible ? 1 : 0;
    }
    void Reserved() override {}
    HWND GetHwnd() override { return m_window ? m_window->GetSafeHwnd() : nullptr; }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (!m_window || !m_window->GetSafeHwnd() || !msg)
            return FALSE;
        // Dialog keys of the window's own controls stay inside it.
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN) &&
            ::IsChild(m_window->GetSafeHwnd(), msg->hwnd))
            return TRUE;
        return FALSE;
    }
    void Refresh() override {
        if (m_window && m_window->GetSafeHwnd())
            m_window->Refresh();
    }
    Window* GetWindow() { return m_window; }

private:
    void DestroyWindow() {
        if (!m_window)
            return;
        // The native window is destroyed first, while the C++ object that receives its messages
        // still exists.
        if (m_window->GetSafeHwnd())
            m_window->DestroyWindow();
        delete m_window;
        m_window = nullptr;
    }
    Window* m_window = nullptr;
};
