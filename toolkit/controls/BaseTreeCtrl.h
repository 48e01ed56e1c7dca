#pragma once
#include "platform/TreeCtrl.h"
#include "toolkit/controls/SkinBars.h"
#include <vector>

// Skinned tree: its background from "Skin\TreeBack.BMP" (or plain white), and a button press on
// an item selects it before the default handling. Its own skinned bars stand in for the tree's,
// also for trees placed from a dialog template.
class CBaseTreeCtrl : public CTreeCtrl {
public:
    enum : UINT { kVertBarId = 343, kHorzBarId = 342 };
    CBaseTreeCtrl();
    void SetBackgroundPicture(BOOL on);
    BOOL HasBackgroundPicture() const { return m_pictureOn; }
    void SyncScrollBars();
    CBaseScrollBar& GetVertBar() { return m_bars.Vert(); }
    // The rows the tree shows when scrolled: every item whose parents are expanded, in order.
    std::vector<HTREEITEM> VisibleRows() const;

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;

private:
    void ApplyBackground();
    void SelectAt(CPoint point);
    void MakeScrollBars();
    CBitmap m_picture;
    BOOL m_pictureOn = TRUE;
    CSkinBarPair m_bars;
    int m_room = 0; // what the vertical bar takes from the rows' width
    bool m_syncing = false;
};
