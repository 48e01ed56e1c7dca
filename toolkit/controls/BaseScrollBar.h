#pragma once
#include "platform/Controls.h"
#include "platform/Wnd.h"

// Skinned scroll bar window (class "BaseScrollBar") standing in for a control's own bar. It
// sends WM_VSCROLL / WM_HSCROLL to its notify window; the owner sets the position in answer.
class CBaseScrollBar : public CWnd {
public:
    enum { kRepeatTimer = 1000, kRepeatMs = 300, kArrow = 16 };
    // The parts of the bar a point can hit.
    enum Part { None, ArrowUp, PageUp, Thumb, PageDown, ArrowDown };

    CBaseScrollBar();
    ~CBaseScrollBar() override;

    // Bit 0 of style selects a vertical bar; the other bits are window styles.
    BOOL Create(int style, const RECT* rect, CWnd* parent, UINT id, CWnd* notify);
    BOOL SetScrollInfo(SCROLLINFO* info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(SCROLLINFO* info, UINT mask = SIF_ALL);
    int SetScrollPos(int pos, BOOL redraw = TRUE);
    int GetScrollPos() const { return m_pos; }
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int* minPos, int* maxPos) const;
    int GetScrollLimit() const { return m_max; } // the range maximum
    UINT GetPage() const { return m_page; }
    void EnableScrollBar(BOOL enable);
    BOOL IsVertical() const { return m_vertical; }
    CWnd* GetNotifyWnd() const { return m_notify; }
    void SetNotifyWnd(CWnd* notify) { m_notify = notify; }

    // Layout, in client coordinates along the bar: the thumb's start and length.
    int ThumbStart() const { return m_thumbStart; }
    int ThumbLength() const { return m_thumbLength; }
    Part HitTest(CPoint point) const;

protected:
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnTimer(UINT_PTR id) override;

private:
    // What a paint of the bar shows; a call that leaves it as it was paints nothing.
    struct Look {
        int min, max, thumbStart, thumbLength;
        UINT page;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const { return {m_min, m_max, m_thumbStart, m_thumbLength, m_page}; }
    void RedrawIfChanged(const Look& before, BOOL redraw);
    void Clamp();
    void Layout();
    int Length() const;
    int PositionFromThumb(int thumbStart) const;
    void Notify(UINT code, int pos);
    void LoadPictures();
    void DrawArrow(CDC* dc, const CRect& r, int which, int state);

    bool m_vertical = false;
    CWnd* m_notify = nullptr;
    int m_min = 0, m_max = 100, m_pos = 0, m_trackPos = 0;
    UINT m_page = 0;
    int m_thumbStart = kArrow, m_thumbLength = kArrow;
    Part m_pressed = None, m_hot = None;
    bool m_tracking = false;
    int m_grabOffset = 0;
    bool m_trackingLeave = false;
    struct Pictures;
    Pictures* m_pictures = nullptr;
};
