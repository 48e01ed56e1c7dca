#pragma once
#include "platform/ImageList.h"
#include "platform/ToolBar.h"

// The one-button bar floating over the chart frame in full-screen mode ("全屏显示"); its button
// leaves the mode. The small frame that carries it loses its system menu once it floats.
class CFullScreenBar : public CToolBar {
public:
    BOOL CreateBar(CFrameWnd* frame);
    BOOL SystemMenuRemoved() const { return m_menuRemoved; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CImageList m_images;
    bool m_menuRemoved = false;
};
