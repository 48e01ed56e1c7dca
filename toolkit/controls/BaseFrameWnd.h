#pragma once
#include "platform/Frame.h"
#include <vector>

// The skinned windows' own caption, drawn in their non-client area: the 29-pixel band of
// "Skin\DlgCap.bmp" (six columns of left end, the middle column repeated, six of right end), the
// caption text in the window's font made bold and white, the caption buttons the window's style
// asks for (minimise, maximise or restore, close: "FrmMin.bmp", "FrmMax.bmp" or "FrmRes.bmp",
// "DlgClose.bmp", each three 45 x 24 images for normal, hover and pressed) and the five-line
// border around the window. The window forwards its non-client messages; the layer's standard
// handling moves, sizes and runs the buttons' commands.
class CSkinCaption {
public:
    enum { kCaptionHeight = 29, kBorder = 5, kButtonWidth = 45, kButtonHeight = 24 };
    // Loads the pictures from the Skin folder.
    void Load();
    // The client area: the window less the caption and the border.
    static void CalcSize(NCCALCSIZE_PARAMS* params);
    void Paint(CWnd* wnd, const CString& text);
    // A button's hit for points over it, else the layer's answer.
    LRESULT HitTest(CWnd* wnd, CPoint screenPoint, LRESULT defaultHit) const;
    // Hover and press follow the mouse; each change repaints the caption.
    void MouseMove(CWnd* wnd, UINT hit);
    void MouseLeave(CWnd* wnd);
    void ButtonDown(CWnd* wnd, UINT hit);
    void ButtonUp(CWnd* wnd);
    // A caption button in window coordinates (HTMINBUTTON, HTMAXBUTTON or HTCLOSE); empty when
    // the window's style has none.
    static CRect ButtonRect(CWnd* wnd, int hit);
    // The caption buttons a window shows (screen rectangles): those of its style that its own hit
    // test answers as buttons, so a window without the skinned caption has none.
    static std::vector<CRect> ShownButtons(CWnd* wnd);
    int Hover() const { return m_hover; }
    int Pressed() const { return m_pressed; }

    // Pieces the upgrade programs' caption shares: the band, the bold white text, and the copy of
    // a window-sized picture to the window that leaves the client area alone.
    static void DrawBand(CDC* dc, const CBitmap* band, int width);
    static void DrawText(CDC* dc, CWnd* wnd, const CString& text, CPoint at);
    static void CopyToWindow(CWnd* wnd, CDC* picture, CPoint clientOrigin);

private:
    void Set(CWnd* wnd, int hover, int pressed);
    CBitmap m_band, m_close, m_minimise, m_maximise, m_restore;
    int m_hover = 0, m_pressed = 0;
};

// A window wearing the skinned caption: Base (a frame or a dialog) with its non-client messages
// handed to a CSkinCaption. The caption shows CaptionText(), the window text unless overridden.
// A frame made without the caption style wears it from creation; a window that has the desktop's
// caption puts it on with WearSkinCaption(). Until it wears it, the window is left as Base has it.
template <class Base> class TSkinCaptioned : public Base {
public:
    using Base::Base;
    const CSkinCaption& SkinCaption() const { return m_skin; }
    bool WearsSkinCaption() const { return m_worn; }

protected:
    void WearSkinCaption() {
        m_skin.Load();
        m_worn = true;
        this->ModifyStyle(WS_CAPTION, 0, SWP_FRAMECHANGED);
    }
    virtual CString CaptionText() {
        CString text;
        this->GetWindowText(text);
        return text;
    }
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params) override {
        if (m_worn)
            CSkinCaption::CalcSize(params);
        else
            Base::OnNcCalcSize(calcValidRects, params);
    }
    void OnNcPaint() override {
        if (m_worn)
            m_skin.Paint(this, CaptionText());
        else
            Base::OnNcPaint();
    }
    LRESULT OnNcHitTest(CPoint screenPoint) override {
        const LRESULT hit = Base::OnNcHitTest(screenPoint);
        return m_worn ? m_skin.HitTest(this, screenPoint, hit) : hit;
    }
    void OnNcMouseMove(UINT hitTest, CPoint screenPoint) override {
        if (m_worn)
            m_skin.MouseMove(this, hitTest);
        Base::OnNcMouseMove(hitTest, screenPoint);
    }
    void OnNcMouseLeave() override {
        if (m_worn)
            m_skin.MouseLeave(this);
        Base::OnNcMouseLeave();
    }
    void OnNcLButtonDown(UINT hitTest, CPoint screenPoint) override {
        if (m_worn)
            m_skin.ButtonDown(this, hitTest);
        Base::OnNcLButtonDown(hitTest, screenPoint);
    }
    void OnNcLButtonUp(UINT hitTest, CPoint screenPoint) override {
        if (m_worn)
            m_skin.ButtonUp(this);
        Base::OnNcLButtonUp(hitTest, screenPoint);
    }
    void OnSize(UINT type, int cx, int cy) override {
        Base::OnSize(type, cx, cy);
        // The buttons keep to the right edge; the maximise button shows restore while maximised.
        if (m_worn)
            this->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    }

    CSkinCaption m_skin;
    bool m_worn = false;
};

// Skinned frame window: the skinned caption in place of the desktop's, showing the caption text it
// keeps, the minimum tracking size, and the five-line border the skinned windows draw around
// themselves. Made with new, as every frame.
class CBaseFrameWnd : public TSkinCaptioned<CFrameWnd> {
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
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    CString CaptionText() override;

    CString m_caption;
};
