#pragma once
#include "platform/Controls.h"
#include "platform/Gdi.h"

// Skinned check box keeping its own state. A push-like box (BS_PUSHLIKE) shows a two-image
// picture (unchecked left, checked right) over an optional face strip instead of its caption.
class CBaseCheckBox : public CButton {
public:
    CBaseCheckBox();
    ~CBaseCheckBox() override;

    // The state is stored as given; any non-zero state is drawn checked.
    virtual void SetCheck(int state, BOOL redraw = TRUE);
    int GetCheck() const { return m_check; }
    // Push-like boxes only: non-zero when taken, 0 for another box. The bitmap stays the caller's.
    BOOL SetBitmap(CBitmap* picture);
    // Push-like boxes only: the face strip drawn behind the picture; other boxes ignore it.
    void SetFaceBitmap(CBitmap* strip);
    void SetCursor(HCURSOR cursor) { m_cursor = cursor; }
    void SetHoverCursor(HCURSOR cursor) { m_cursor = cursor; }
    BOOL IsPushLike() const;
    // What a click does: toggles between 0 and 1 and tells the parent.
    virtual void OnClicked();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override { OnLButtonDown(flags, point); }
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnKeyUp(UINT ch, UINT repeat, UINT flags) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void NotifyClicked();
    virtual const char* MarkPicture() const { return "CheckBox.bmp"; }
    virtual void DrawPlainMark(CDC* dc, const CRect& box, bool checked, bool enabled);

    int m_check = 0;
    CBitmap* m_picture = nullptr;
    CBitmap* m_faceStrip = nullptr;
    CBitmap m_marks;
    HCURSOR m_cursor = nullptr;
    bool m_down = false;
    bool m_hover = false;
};
