#pragma once
#include "platform/Frame.h"

// Skinned frame window: keeps the caption text it shows, the minimum tracking size, and the
// five-line border the skinned windows draw around themselves. Made with new, as every frame.
class CBaseFrameWnd : public CFrameWnd {
public:
    enum { kMinTrackWidth = 640, kMinTrackHeight = 480 };
    CBaseFrameWnd();
    ~CBaseFrameWnd() override;

    // Keeps the caption text and repaints the whole window.
    void SetCaption(const char* text);
    const CString& GetCaption() const { return m_caption; }
    // Five nested one-pixel lines, outermost first, each down the left edge, along the bottom and
    // up the right edge; the rectangle shrinks by one at the left, right and bottom after each.
    static void DrawFrameBorder(CDC* dc, RECT rect);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC* dc) override;

    CString m_caption;
    CBitmap m_captionPicture;
};
