#pragma once
#include "platform/Frame.h"
#include "toolkit/controls/BaseCheckBox.h"

// The 7-pixel strip beside a pane: a toggle opens and closes the pane by click, by hover or both,
// and dragging the strip resizes the pane. Messages to the parent are sent synchronously.
class CBaseFlexBar : public CDialogBar {
public:
    enum { kWidth = 7, kToggleHeight = 100, kHoverMs = 100 };
    enum OpenMode { ModeClick = 0, ModeHover = 1, ModeBoth = 2 };
    struct Ids {
        UINT toggle = 6000;     // the push-like toggle box
        UINT cursor = 6014;     // cursor resource over an open strip
        UINT hoverOpen = 1034;  // WM_FLEX_HOVER_OPEN
        UINT hoverClose = 1035; // WM_FLEX_HOVER_CLOSE
        UINT dragged = 1036;    // WM_FLEX_DRAGGED
        UINT hoverTimer = 1000;
        const char* picture = "FlxNav.bmp";
        UINT templateId = 6016; // the bar's template: the toggle at 26,80, 8 x 159 dialog units
        bool bottom = false;    // a bar along the bottom: turned by 90 degrees, dragged up and down
    };

    CBaseFlexBar();
    explicit CBaseFlexBar(const Ids& ids);
    ~CBaseFlexBar() override;

    // The dialog bar on the template (a registered one, else the toggle alone), then 7 x 0 pixels.
    BOOL Create(CWnd* parent, UINT id);
    // Loads the picture and attaches the toggle (the frame's first show does it).
    void SetUp();

    void SetExpanded(BOOL expanded);
    void SetOpenState(BOOL expanded, int left, int top, int right, int bottom);
    BOOL IsExpanded() const { return m_expanded; }
    void SetPaneRect(int left, int top, int right, int bottom);
    void SetDragBounds(int left, int top, int right, int bottom);
    void SetOpenMode(int mode);
    int GetOpenMode() const { return m_openMode; }
    // The chart frame's names for the same operations.
    void SetOpen(BOOL expanded) { SetExpanded(expanded); }
    void SetPaneState(BOOL e, int l, int t, int r, int b) { SetOpenState(e, l, t, r, b); }
    BOOL IsOpen() const { return IsExpanded(); }
    void SetMode(int mode) { SetOpenMode(mode); }
    int GetMode() const { return GetOpenMode(); }

    const CRect& GetPaneRect() const { return m_paneRect; }
    const CRect& GetGhostRect() const { return m_ghostRect; }
    CBaseCheckBox& GetToggle() { return m_toggle; }

    // The strip is 7 pixels across whatever its template's size: wide for a side pane, high for a bottom one.
    CSize CalcFixedLayout(BOOL stretch, BOOL horz) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;

private:
    CPoint ToParent(CPoint p) const;
    void FillGhost();
    void DragAlongY(CPoint point);

    Ids m_ids;
    DialogTemplate m_template;
    CBitmap m_strip;
    CBaseCheckBox m_toggle;
    HCURSOR m_cursor = nullptr;
    int m_openMode = ModeClick;
    BOOL m_expanded = TRUE;
    CRect m_clientRect, m_paneRect, m_dragBounds, m_ghostRect;
    int m_grabX = 0, m_grabOffset = 0;
    int m_downX = 0, m_downY = 0, m_curX = 0, m_curY = 0;
    bool m_dragging = false;
};
