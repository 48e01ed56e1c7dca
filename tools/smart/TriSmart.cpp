/*
 * Puts the method window behind a component interface through which a host shows it, refreshes it
 * and offers it key messages. Initialize comes first: it binds the host services and builds the
 * window; until then the calls that need the window do nothing or return 0, null or FALSE.
 */
#include "tools/smart/TriSmart.h"
#include "platform/Input.h"
#include "platform/Message.h"
#include "tools/smart/SmartMainDlg.h"
#include "tools/smart/TriSmartApp.h"

CTriSmart::~CTriSmart() {
    DestroyWindow();
}

// Also deletes an object whose window is already gone, and nulls the pointer so that a repeated
// call does nothing.
void CTriSmart::DestroyWindow() {
    if (!m_window)
        return;
    if (m_window->GetSafeHwnd())
        m_window->DestroyWindow();
    delete m_window;
    m_window = nullptr;
}

int CTriSmart::QueryInterface(void** out) {
    *out = static_cast<ITriSmart*>(this);
    return 1;
}

void CTriSmart::GetKey(ComponentKey* out) {
    *out = TriSmartKey();
}

int CTriSmart::Initialize(IZovMain* host, HWND parent, FunctionId id, int) {
    // The services must be bound before the window exists, because the dialog code reads them from
    // SmartApp().
    SmartApp().BindHost(host);
    m_parent = parent;
    m_id = id;
    // Every call replaces the window, so the undo list starts anew.
    DestroyWindow();
    m_window = new CSmartMainDlg(CWnd::FromHandle(parent));
    m_window->Create(CSmartMainDlg::Template(), CWnd::FromHandle(parent));
    m_window->OpenMethod(int(id));
    m_window->ShowWindow(SW_SHOW);
    return 1;
}

int CTriSmart::Show(int nCmdShow) {
    return m_window && m_window->GetSafeHwnd() ? m_window->ShowWindow(nCmdShow) : 0;
}

HWND CTriSmart::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}

BOOL CTriSmart::PreTranslateMessage(MSG* msg) {
    // Dialog keys: Enter in a page computes, Esc does nothing.
    if (!m_window || !m_window->GetSafeHwnd() || !msg || msg->message != WM_KEYDOWN)
        return FALSE;
    // IsChild covers descendants at any depth but not the main window itself.
    if (msg->wParam == VK_ESCAPE && ::IsChild(m_window->GetSafeHwnd(), msg->hwnd))
        return TRUE;
    if (msg->wParam == VK_RETURN && ::IsChild(m_window->GetSafeHwnd(), msg->hwnd)) {
        m_window->SendMessage(WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    return FALSE;
}

void CTriSmart::Refresh() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->FullRecompute();
}
