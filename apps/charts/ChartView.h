#pragma once
#include "platform/Frame.h"
#include "platform/Gdi.h"
#include "platform/ToolTip.h"
#include <cstdint>
#include <memory>
#include <vector>

class CForecastBar;
class ICodeData;
class IZovPic;

namespace vezad {
// One row pitch of the charts; scrolling moves by whole rows.
inline constexpr int kRowPitch = 21;
// Page of the scroll bars: the whole rows of the extent in sight, at least one.
int PageSize(int inSight);
// Vertical thumb tracking at p with the range maximum: the first row, the end, or a whole row.
int ThumbTrackY(int p, int maximum);
// A wheel turn of delta at y.
int WheelY(int y, int delta);
} // namespace vezad

// The scrolling view in the middle of the chart frame: the chosen chart, drawn by the document
// double buffered, or the background picture while no chart is chosen.
class CVezadView : public CScrollView {
public:
    CVezadView();
    ~CVezadView() override;

    BOOL SelectChart(uint32_t chartId);
    uint32_t CurrentChart() const { return m_chartId; }
    void SetCurrentChart(uint32_t chartId) { m_chartId = chartId; }
    void OnFirstShow();
    void OnInitialUpdate() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The forecast bar of the open lottery identity, made when it is first needed; kept while
    // the application runs so its list comes back with the lottery.
    CForecastBar* PrepareForecastBar();
    CForecastBar* ForecastBar() const { return m_bar; }
    void HideForecastBar();
    // Shows the bar at the forecast cell's bottom-left corner (or the client's bottom left).
    void ShowForecastBar();
    void ShowForecastBarWithCodes(int code, ICodeData* codes);
    // Moves a shown bar the user has not moved to the forecast cell's bottom-left corner.
    void PlaceForecastBar();
    // The forecast cell in client coordinates.
    BOOL ForecastCell(CRect* out);

protected:
    void OnPaint() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnTimer(UINT_PTR id) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void DrawBackgroundPicture(CDC& dc);
    void ReleasePicture();
    int VerticalMax() const;
    // The pages of what is in sight between the parts the chart keeps at the edges, taken again
    // whenever the view's size changes.
    CSize PageInSight();
    void UpdatePage();

    uint32_t m_chartId = 0;
    CBitmap m_background;
    CBrush m_backBrush;
    IZovPic* m_picture = nullptr;
    bool m_pictureTried = false;
    std::vector<std::unique_ptr<CForecastBar>> m_bars;
    CForecastBar* m_bar = nullptr;
    CToolTipCtrl m_tip;
    bool m_hoverTips = false;
};
