/*
 * Declares a child window that shows IGrid tables side by side under one pair of scroll bars and
 * keeps one row selection across them. AddGrid and InsertGrid list a caller's grid, while
 * CreateGrid has the host make a component that the list then owns. Layout places the grids and
 * settles the bars; painting, left clicks and the scroll queries run it first. Create has to come
 * before CreateGrid because it supplies the host, and Destroy gives owned components back to it.
 */
#pragma once
#include "interfaces/IVezadGridCtrl.h"
#include "platform/Geometry.h"
#include "platform/Wnd.h"
#include "toolkit/controls/BaseScrollBar.h"
#include <vector>

// The grid host control: a window (class "VezadGridCtrl") carrying its IVezadGridCtrl part.
class CVezadGridCtrl : public CWnd, public IVezadGridCtrl {
public:
    CVezadGridCtrl();
    ~CVezadGridCtrl() override;
    static const ComponentKey& Key();

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    BOOL Create(IZovMain* host, const RECT* rect, CWnd* parent, UINT id) override;
    void Destroy() override;
    HWND GetHwnd() override { return m_hWnd; }
    void MoveWindow(const RECT* rect) override;
    void GetWindowRect(RECT* out) override;
    int GetGridCount() override { return int(m_grids.size()); }
    IGrid* GetGrid(int index) override;
    int AddGrid(IGrid* grid) override;
    BOOL InsertGrid(int index, IGrid* grid) override;
    void RemoveGrid(int index) override;
    void RemoveAllGrids() override;
    IGrid* CreateGrid(const ComponentKey* key, int rows, int cols) override;
    void ReleaseGrid(IGrid* grid) override;
    void Redraw() override;
    BOOL SetScrollPos(BOOL vertical, int pos) override;
    int GetScrollPos(BOOL vertical) override;
    int GetScrollLimit(BOOL vertical) override;
    SIZE* GetFitSize(SIZE* out, int minWidth, int minHeight, int maxWidth, int maxHeight) override;

    void Layout();
    int SelectedRow() const { return m_selected; }
    bool VerticalBarShown() const { return m_vbarShown; }
    bool HorizontalBarShown() const { return m_hbarShown; }
    const CRect& Content() const { return m_content; }

protected:
    void OnPaint() override;
    // OnPaint fills the client area from a buffer, so erasing first would only make it flicker.
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    struct Entry {
        IGrid* grid;
        void* component; // the component made by CreateGrid (owned), null for a caller's grid
    };
    void UpdateBars();
    void Scroll(bool vertical, UINT code, UINT pos);
    CPoint ContentPoint(CPoint client) const;
    bool OverForecast(CPoint client);

    IZovMain* m_host = nullptr;
    CBaseScrollBar m_vbar, m_hbar;
    std::vector<Entry> m_grids;
    // m_content is the unscrolled extent of all grids, kept so that Layout can tell when the bars
    // need work.
    CRect m_content, m_client;
    // One row index for all grids, or -1 for none.
    int m_selected = -1;
    bool m_vbarShown = false, m_hbarShown = false;
    HCURSOR m_hand = nullptr;
};
