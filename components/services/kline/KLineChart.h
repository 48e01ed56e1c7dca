#pragma once
#include "platform/CString.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/ToolTip.h"
#include "toolkit/controls/BaseScrollBar.h"
#include <vector>

namespace zovother {

// One point of the chart: an occurrence's ended omission, or the open one (no issue).
struct KLinePoint {
    char issue[12];
    char numbers[32];
    unsigned value;
};
static_assert(sizeof(KLinePoint) == 48);

struct KLineLine {
    int style;
    int width;
    COLORREF colour;
    int period; // -1 middle line, 0 mean, 1 the values, 2 or more a moving average
};

// The K-line chart of one item's omission history, painted into its dialog's client area at its
// rectangle through a memory bitmap that is redrawn only when something changed.
class CKLineChart {
public:
    enum : UINT { IDC_SCROLL = 89888 };
    static constexpr int kLeft = 28, kTop = 50;

    CKLineChart();
    ~CKLineChart();

    BOOL Create(const RECT& rect, CWnd* parent);
    void SetPointCount(int n);
    void AddPoint(unsigned value, const char* issue, const char* numbers);
    int AddLine(int period, COLORREF colour, int width, int style);
    void RemoveLine(int period);
    int UpdateLine(int period, COLORREF colour, int width, int style);
    void SetStep(double pixels);
    void SetShowValues(BOOL on);
    void SetTitle(const char* text);
    void SetToolTip(CToolTipCtrl* tips);
    void SetRect(const RECT* rect);
    void Draw(CDC* dc);
    void ScrollTo(int first);
    void OnHScroll(UINT code, UINT position);

    // Geometry, for tests and the dialog.
    int VisibleCount() const;
    int FirstInView() const { return m_first; }
    int ScaleMaximum() const { return m_scaleMax; }
    // The scale step s and count k of the value axis for the largest value.
    static void Scale(unsigned largest, int* step, int* count);
    // y of a value in a plot of height h.
    int ValueY(double value) const;
    const std::vector<KLineLine>& Lines() const { return m_lines; }
    const std::vector<KLinePoint>& Points() const { return m_points; }
    // The moving average of period p ending at point i (i >= p - 1).
    double MovingAverage(int i, int p) const;
    CBaseScrollBar& ScrollBar() { return m_bar; }
    BOOL IsDirty() const { return m_dirty; }
    bool IsScrollEnabled() const { return m_barEnabled; }

private:
    void UpdateScrollRange();
    void DrawAxes(CDC& dc);
    void DrawLines(CDC& dc);
    int Width() const { return m_rect.Width(); }
    int Height() const { return m_rect.Height(); }

    CRect m_rect;
    double m_step = 25.0;
    COLORREF m_background = 0xFFFFFF;
    CFont m_valueFont, m_axisFont, m_titleFont;
    int m_scaleMax = 0;
    std::vector<KLineLine> m_lines;
    CToolTipCtrl* m_tips = nullptr;
    CWnd* m_parent = nullptr;
    unsigned m_largest = 0, m_sum = 0, m_added = 0;
    std::vector<KLinePoint> m_points;
    int m_first = 0;
    CString m_title = "未设置标题";
    BOOL m_showValues = FALSE;
    CDC m_mem;
    CBitmap m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    bool m_hasMem = false;
    BOOL m_dirty = TRUE;
    bool m_barEnabled = false;
    CBaseScrollBar m_bar;
};

} // namespace zovother
