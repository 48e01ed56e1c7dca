/*
 * Binds one condition window to one filter engine and offers both as a single component.
 * Initialize has to come first, since Create takes the parent window and the host services from
 * it. SetFilter, if used, comes before Create; otherwise Create makes an engine and owns it. Once
 * the window exists, Show, Move, Refresh and the like are passed on to it, and they do nothing
 * without a live handle.
 */
#include "components/filter/ZovConWnd.h"
#include "components/filter/ConWndRegistry.h"
#include "components/filter/ConditionWnd.h"
#include "components/filter/FilterModule.h"
#include "components/filter/FixedConditionDlg.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovFilter.h"
#include "interfaces/IZovMain.h"
#include "toolkit/ComponentFactory.h"

CZovConWnd::CZovConWnd() = default;

CZovConWnd::~CZovConWnd() {
    if (m_registered)
        conwnd::Unregister(m_registered, m_familyBase);
    // The window goes before the engine, whose pointer it was given in Setup; the other order
    // would leave a live window with a dangling pointer.
    if (m_window) {
        HWND hwnd = m_window->GetSafeHwnd();
        if (hwnd)
            m_window->DestroyWindow();
        m_window.reset();
    }
    if (m_filter && m_ownsFilter) {
        void* object = m_filter;
        if (IZovMain* host = TheFilterApp().host)
            host->ReleaseInstance(&object);
    }
    m_filter = nullptr;
}

int CZovConWnd::QueryInterface(void** out) {
    *out = static_cast<IZovConWnd*>(this);
    return 1;
}

void CZovConWnd::GetKey(ComponentKey* out) {
    toolkit::CopyKey(ZovConWndKey(), out);
}

int CZovConWnd::Initialize(IZovMain* host, HWND parent) {
    m_parent = parent;
    CacheHostServices(host);
    return 1;
}

int CZovConWnd::Show(int nCmdShow) {
    return m_window && m_window->GetSafeHwnd() ? m_window->ShowWindow(nCmdShow) : 0;
}

HWND CZovConWnd::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}

BOOL CZovConWnd::PreTranslateMessage(MSG* msg) {
    return m_window && m_window->GetSafeHwnd() ? m_window->PreTranslateMessage(msg) : FALSE;
}

int CZovConWnd::Create(int type, const RECT* rect, IFilterWnd* owner) {
    // The modal form runs to its end here: no window is kept or registered, and 1 means the dialog
    // was left with OK.
    if (type & CONWND_MODAL) {
        CFixedConditionDlg dlg(type, m_filter, CWnd::FromHandle(m_parent));
        return dlg.DoModal() == IDOK ? 1 : 0;
    }
    if (m_window || type < CONWND_GROUPS || type > CONWND_FIXED_BUTTONS)
        return 0;
    IZovMain* host = TheFilterApp().host;
    if (!m_filter) {
        ComponentKey key = ZovFilterComponentKey();
        void* object = nullptr;
        if (!host || !host->CreateInstance(&key, &object) || !object)
            return 0;
        auto* filter = static_cast<IZovFilter*>(object);
        int mode = type == CONWND_GROUPS || type == CONWND_GROUPS_DETAIL ? FILTER_MODE_COMBINATION
                                                                         : FILTER_MODE_FIXED;
        if (!filter->Initialize(host, mode)) {
            host->ReleaseInstance(&object);
            return 0;
        }
        // Stored before the window is made, so if that fails the engine stays bound: a later
        // Create reuses it and SetFilter is refused.
        m_filter = filter;
        m_ownsFilter = true;
    }
    auto window = std::make_unique<CConditionWnd>();
    window->Setup(type, m_filter, owner);
    if (!window->Create(CWnd::FromHandle(m_parent)))
        return 0;
    m_window = std::move(window);
    m_window->ShowWindow(SW_SHOW);
    if (rect)
        Move(rect);
    IConfig* config = TheFilterApp().config;
    // Kept beside the handle so that Unregister gets the same pair that was registered.
    m_familyBase = config ? config->GetFamilyConfigBase() : 0;
    m_registered = m_window->GetSafeHwnd();
    conwnd::Register(m_registered, m_familyBase);
    return 1;
}

void CZovConWnd::Move(const RECT* rect) {
    if (!rect || !m_window || !m_window->GetSafeHwnd())
        return;
    m_window->MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    m_window->Invalidate();
}

void CZovConWnd::CommitTolerance() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->CommitTolerance();
}

int CZovConWnd::SetFilter(IZovFilter* filter) {
    // A bound engine is not replaced. A null filter is accepted but binds nothing, so Create still
    // makes its own.
    if (m_filter)
        return 0;
    m_filter = filter;
    if (filter)
        m_ownsFilter = false;
    return 1;
}

void CZovConWnd::Refresh() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->Refresh();
}
