#pragma once
#include "toolkit/controls/BaseFrameWnd.h"

class CBaseStatusBar;

namespace appframe {

// The main frame both applications derive from: created maximised, with the view in the first
// pane and the three-pane status bar made at creation.
class CAppFrameWnd : public CBaseFrameWnd {
protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Makes view a visible child in the first pane (bordered when asked) and the active view, then
    // the status bar with the site caption, and sets the window text. FALSE when either cannot be
    // made; view is null when it was the view.
    template <class View>
    BOOL CreateViewAndStatus(View*& view, DWORD viewStyle, CBaseStatusBar& status, const char* siteText,
                             const char* title) {
        view = new View;
        if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | viewStyle, CRect(0, 0, 0, 0), this,
                          AFX_IDW_PANE_FIRST)) {
            view = nullptr;
            return FALSE;
        }
        view->OnInitialUpdate();
        SetActiveView(view);
        return CreateStatus(status, siteText, title);
    }

private:
    BOOL CreateStatus(CBaseStatusBar& status, const char* siteText, const char* title);
};

} // namespace appframe
