/*
 * Keeps a list of windows for each tab and shows the current tab's list while hiding the others.
 * Selection by code goes through SetCurSel and selection by the user through OnChildNotify; both
 * hide before they show, so a window attached to both the old and the new tab ends up visible. The
 * lists hold plain pointers that are used at each switch, so a window object must be detached
 * before it is deleted.
 */
#include "toolkit/controls/BaseTabCtrl.h"
#include <algorithm>

int CBaseTabCtrl::AddTab(int index, const char* title, CWnd* page) {
    const int count = GetItemCount();
    if (index < 0 || index > count)
        index = count;
    if (page && page->GetSafeHwnd()) {
        page->ShowWindow(SW_HIDE);
        CRect r;
        GetWindowRect(&r);
        if (CWnd* parent = GetParent())
            parent->ScreenToClient(&r);
        // The page keeps its own size, and its place is worked out only here, in the parent's
        // coordinates.
        page->SetWindowPos(nullptr, r.left + 4, r.top + 24, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Page records move with their tabs when a tab is inserted in the middle.
    if (size_t(index) > m_pages.size())
        m_pages.resize(size_t(index));
    m_pages.insert(m_pages.begin() + index, std::vector<CWnd*>());
    if (page)
        m_pages[size_t(index)].push_back(page);
    CString text = m_margin + (title ? title : "") + m_margin;
    const int at = InsertItem(index, text);
    if (page && GetCurSel() == index)
        page->ShowWindow(SW_SHOW);
    return at;
}

const std::vector<CWnd*>& CBaseTabCtrl::GetPages(int tab) const {
    static const std::vector<CWnd*> none;
    // An index outside the lists, such as -1 for no current tab, gives an empty list.
    return tab >= 0 && size_t(tab) < m_pages.size() ? m_pages[size_t(tab)] : none;
}

void CBaseTabCtrl::ShowTab(int tab, bool show) {
    for (CWnd* w : GetPages(tab))
        if (w && w->GetSafeHwnd())
            w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

int CBaseTabCtrl::SetCurSel(int index) {
    const int old = GetCurSel();
    if (old != index)
        ShowTab(old, false);
    const int result = CTabCtrl::SetCurSel(index);
    // The selection is read again, so the tab that is really current is shown even if index was
    // refused.
    ShowTab(GetCurSel(), true);
    return result;
}

void CBaseTabCtrl::AttachPage(int tab, CWnd* window, BOOL attach) {
    if (tab < 0 || !window)
        return;
    if (size_t(tab) >= m_pages.size())
        m_pages.resize(size_t(tab) + 1);
    auto& list = m_pages[size_t(tab)];
    auto it = std::find(list.begin(), list.end(), window);
    if (attach) {
        if (it == list.end())
            list.push_back(window);
        if (window->GetSafeHwnd())
            window->ShowWindow(GetCurSel() == tab ? SW_SHOW : SW_HIDE);
    } else if (it != list.end()) {
        // Detaching leaves the window as visible or hidden as it was.
        list.erase(it);
    }
}

void CBaseTabCtrl::SetCaptionMargin(int width) {
    // Applies to tabs added afterwards; existing titles keep their text.
    m_margin = width < 1 ? CString() : CString(' ', width);
}

BOOL CBaseTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_NOTIFY && lParam) {
        const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
        if (h->hwndFrom == GetSafeHwnd() && h->code == TCN_SELCHANGE) {
            const int current = GetCurSel();
            for (int i = 0; i < int(m_pages.size()); ++i)
                if (i != current)
                    ShowTab(i, false);
            ShowTab(current, true);
        }
    }
    // The owner still gets the notification.
    return CTabCtrl::OnChildNotify(message, wParam, lParam, result);
}
