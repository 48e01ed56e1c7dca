#pragma once
#include "toolkit/controls/BaseScrollBar.h"

// The two skinned bars a control shows in place of its own: made together, placed, shown,
// hidden and destroyed together. What they show is the control's own business.
class CSkinBarPair {
public:
    // Makes the vertical bar and, when asked, the horizontal one as children of parent that
    // tell owner. hidden: a child made before its dialog shows would show with it.
    void Create(CWnd* parent, CWnd* owner, UINT vertId, UINT horzId, bool horz, bool hidden);
    bool IsMade() const { return m_vert.GetSafeHwnd() != nullptr; }
    CBaseScrollBar& Vert() { return m_vert; }
    CBaseScrollBar& Horz() { return m_horz; }
    void SetRedraw(BOOL redraw);
    void Show(BOOL show);
    void Destroy();

    // Moves a bar to a place in its parent's client area only when it is elsewhere, and shows
    // or hides it by its own flag: the control may not be on screen yet.
    static void Place(CBaseScrollBar& bar, CWnd* parent, const CRect& at, bool shown);
    // Where a bar's scroll code moves from current: a line or a page either way, or the thumb's
    // pos. False for the codes the control leaves to its default handling.
    static bool ScrollTarget(UINT code, UINT pos, int current, int line, int page, int& target);
    // The control's border: what its rows' area and the bars' room leave of its client width.
    static int Border(CWnd* control, CSize area, int roomWidth);

private:
    CBaseScrollBar m_vert, m_horz;
};
