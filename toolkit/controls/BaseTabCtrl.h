#pragma once
#include "platform/Controls.h"
#include <vector>

// Skinned tab control that shows and hides the page windows and controls attached to its tabs.
class CBaseTabCtrl : public CTabCtrl {
public:
    // Inserts a tab; a page is hidden, placed at the control's left + 4, top + 24 on the parent and
    // shown when its tab is the current one. A null page only inserts the tab.
    int AddTab(int index, const char* title, CWnd* page);
    // Hides the current tab's windows, selects the tab and shows its windows.
    int SetCurSel(int index);
    // A window shown only while the tab is current (attach), or no longer tied to it.
    void AttachPage(int tab, CWnd* window, BOOL attach = TRUE);
    // The text around every title: width blanks (none below 1).
    void SetCaptionMargin(int width);
    const CString& GetCaptionMargin() const { return m_margin; }
    // The windows of a tab.
    const std::vector<CWnd*>& GetPages(int tab) const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void ShowTab(int tab, bool show);
    std::vector<std::vector<CWnd*>> m_pages;
    CString m_margin;
};
