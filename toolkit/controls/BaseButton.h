#pragma once
#include "platform/Controls.h"
#include "platform/Gdi.h"
#include "platform/ToolTip.h"

// Skinned push button: a face strip (normal, hot, pressed, disabled), its caption centred, or a
// picture drawn with a transparent colour instead of the caption.
class CBaseButton : public CButton {
public:
    CBaseButton();
    ~CBaseButton() override;

    // The current picture is deleted, path is loaded and shown; key is its transparent colour.
    BOOL SetImageFile(const char* path, COLORREF transparent);
    BOOL SetBitmapFile(const char* path, COLORREF transparent) { return SetImageFile(path, transparent); }
    // The tip text (every flags value behaves as 0x101: the text is the tip, and it is active).
    void SetToolTip(const char* text, UINT flags = 0x101);
    const CString& GetToolTip() const { return m_tip; }
    CToolTipCtrl& GetToolTipCtrl() { return m_tipCtrl; }
    // The cursor shown while the mouse is over the button; null keeps the default.
    void SetHoverCursor(HCURSOR cursor) { m_cursor = cursor; }
    void SetCursor(HCURSOR cursor) { m_cursor = cursor; }

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    // Which slice of the face strip: 0 normal, 1 hot, 2 pressed, 3 disabled.
    int FaceState() const;
    void DrawFace(CDC* dc, const CRect& r, int state);
    // Where the caption is centred: the whole button unless a part of it shows something else.
    virtual CRect CaptionRect(const CRect& client) const { return client; }

    CBitmap m_face;
    CBitmap m_image;
    COLORREF m_transparent = 0xFFFFFFFF;
    bool m_hover = false;
    bool m_down = false;
    HCURSOR m_cursor = nullptr;
    CString m_tip;
    CToolTipCtrl m_tipCtrl;
};
