/*
 * Links function ids to tool windows and runs one such window on behalf of the host. Initialize
 * has to come first: it attaches the host, looks up the maker for the id and creates the window
 * hidden, after which Show, PreTranslateMessage and Refresh act on it. Without a window these
 * calls do nothing.
 */
#include "tools/three/TriTool.h"
#include "platform/Message.h"
#include "toolkit/ComponentFactory.h"
#include "tools/three/BettingGuide.h"
#include "tools/three/BigBaseCheckPage.h"
#include "tools/three/BigBaseStatDlg.h"
#include "tools/three/ConditionExtractDlg.h"
#include "tools/three/NumberGroupStatDlg.h"
#include "tools/three/NumberStatDlg.h"
#include "tools/three/SetToolDlg.h"
#include "tools/three/ToolDialog.h"
#include "tools/three/TriToolApp.h"

namespace {
// A constructor has no address, so this gives the table a plain function pointer per window class.
// The caller owns the new object.
template <class T> CToolDialog* Make(CWnd* parent) {
    return new T(parent);
}

struct WindowRow {
    FunctionId id;
    ToolWindowMaker make;
};
const WindowRow kWindows[] = {
    {FUNC_TOOL_GUIDE, &Make<CBettingGuideDlg>},
    {FUNC_TOOL_BASE_PRIZE, &Make<CBigBaseCheckDlg>},
    {FUNC_TOOL_SET, &Make<CSetToolDlg>},
    {FUNC_TOOL_BASE_STAT, &Make<CBigBaseStatDlg>},
    {FUNC_TOOL_GROUP_STAT, &Make<CNumberGroupStatDlg>},
    {FUNC_TOOL_CODE_STAT, &Make<CNumberStatDlg>},
    {FUNC_TOOL_EXTRACT, &Make<CConditionExtractDlg>},
};
} // namespace

ToolWindowMaker FindToolWindow(FunctionId id) {
    for (const WindowRow& row : kWindows)
        if (row.id == id)
            return row.make;
    return nullptr;
}

// Destroys the window while the dialog object is still whole, before the unique_ptr deletes it.
CTriTool::~CTriTool() {
    if (m_window && m_window->GetSafeHwnd())
        m_window->DestroyWindow();
}

int CTriTool::QueryInterface(void** out) {
    *out = static_cast<ITriTool*>(this);
    return 1;
}

void CTriTool::GetKey(ComponentKey* out) {
    *out = TriToolKey();
}

// May be called again, in which case the previous window is destroyed first. The host is attached
// ahead of everything else, so the services are in place when the new window is built. An id
// without a window also returns 1; GetHwnd is then null.
int CTriTool::Initialize(IZovMain* host, HWND parent, FunctionId id, int) {
    TriToolApp().AttachHost(host);
    m_parent = parent;
    if (m_window) {
        if (m_window->GetSafeHwnd())
            m_window->DestroyWindow();
        m_window.reset();
    }
    m_id = id;
    if (ToolWindowMaker make = FindToolWindow(id)) {
        CWnd* parentWnd = parent ? CWnd::FromHandle(parent) : nullptr;
        m_window.reset(make(parentWnd));
        if (m_window->CreateTool(parentWnd) && m_window->GetSafeHwnd())
            m_window->ShowWindow(SW_HIDE);
    }
    return 1;
}

int CTriTool::Show(int nCmdShow) {
    // ShowWindow reports whether the window was visible before, not whether the call succeeded.
    return m_window && m_window->GetSafeHwnd() ? m_window->ShowWindow(nCmdShow) : 0;
}

HWND CTriTool::GetHwnd() {
    return m_window ? m_window->GetSafeHwnd() : nullptr;
}

BOOL CTriTool::PreTranslateMessage(MSG* msg) {
    HWND own = GetHwnd();
    if (!own || !msg || !msg->hwnd)
        return FALSE;
    // Only what is aimed inside the tool window: the climb from anywhere else would reach the
    // frame, which hands the message to its current function window, this one, again.
    if (msg->hwnd != own && !::IsChild(own, msg->hwnd))
        return FALSE;
    // The target and each of its parents up to the tool window, for their own keys and the
    // dialog's keyboard navigation.
    for (CWnd* wnd = CWnd::FromHandle(msg->hwnd); wnd; wnd = wnd->GetParent()) {
        if (wnd->PreTranslateMessage(msg))
            return TRUE;
        // Checked after the call above, so the tool window itself is still asked, as the last one.
        if (wnd->GetSafeHwnd() == own)
            break;
    }
    return FALSE;
}

void CTriTool::Refresh() {
    if (m_id == FUNC_TOOL_BASE_PRIZE && m_window)
        m_window->Refresh();
}
