/*
 * Sets the maximised style before the base class handles the creation data, and titles the window
 * only once the status panes have been made.
 */
#include "apps/frame/AppFrameWnd.h"
#include "toolkit/controls/FrameCommon.h"

namespace appframe {

BOOL CAppFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= WS_MAXIMIZE;
    return CBaseFrameWnd::PreCreateWindow(cs);
}

BOOL CAppFrameWnd::CreateStatus(CBaseStatusBar& status, const char* siteText, const char* title) {
    if (!frame::CreateStatusPanes(status, this, siteText))
        return FALSE;
    SetWindowText(title);
    return TRUE;
}

} // namespace appframe
