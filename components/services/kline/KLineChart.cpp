/*
 * Draws a series of values as a scrollable line chart, buffered in a memory bitmap. Changes to the
 * data, lines or position only set m_dirty; the next Draw repaints the bitmap if that is set and
 * then copies it to the target. SetPointCount comes before AddPoint, since it sizes the series
 * that AddPoint fills in order. In a repaint DrawAxes runs before DrawLines, because it sets the
 * m_scaleMax that ValueY needs. m_first, the leftmost point shown, follows the scroll bar.
 */
#include "components/services/kline/KLineChart.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zovother {

CKLineChart::CKLineChart() {
    m_valueFont.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    m_axisFont.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    m_titleFont.CreateFont(16, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "黑体");
}

// GDI does not delete a bitmap while it is selected into a device context, so the original one
// goes back first.
CKLineChart::~CKLineChart() {
    if (m_hasMem)
        m_mem.SelectObject(m_oldBitmap);
}

BOOL CKLineChart::Create(const RECT& rect, CWnd* parent) {
    m_parent = parent;
    // This size is provisional; SetRect below moves the bar to the chart's bottom edge.
    CRect bar(0, 0, 10, 16);
    if (!m_bar.Create(WS_CHILD | WS_VISIBLE, &bar, parent, IDC_SCROLL, parent))
        return FALSE;
    m_bar.ShowWindow(SW_SHOW);
    SetRect(&rect);
    return TRUE;
}

// Discards all earlier points. Slots that AddPoint has not filled yet still count as points for
// scrolling, drawing and the mean.
void CKLineChart::SetPointCount(int n) {
    m_points.assign(size_t(std::max(0, n)), KLinePoint{});
    m_added = m_largest = m_sum = 0;
    UpdateScrollRange();
    m_dirty = TRUE;
}

// Calls beyond the count given to SetPointCount are ignored. A point with an empty issue is drawn
// with the label 预测期 and gets the shorter tooltip.
void CKLineChart::AddPoint(unsigned value, const char* issue, const char* numbers) {
    if (m_added >= m_points.size())
        return;
    KLinePoint& p = m_points[m_added++];
    if (issue)
        std::strncpy(p.issue, issue, sizeof p.issue - 1);
    if (numbers)
        std::strncpy(p.numbers, numbers, sizeof p.numbers - 1);
    p.value = value;
    m_largest = std::max(m_largest, value);
    m_sum += value;
    m_dirty = TRUE;
}

// The period identifies a line and also selects its kind in DrawLines: -1 is a line at half
// height, 0 the mean of the whole series, 1 the values themselves, and a larger one a moving
// average over that many points. A period already present is refused with 0; UpdateLine changes it
// instead.
int CKLineChart::AddLine(int period, COLORREF colour, int width, int style) {
    for (const KLineLine& l : m_lines)
        if (l.period == period)
            return 0;
    m_lines.push_back({style, width, colour, period});
    m_dirty = TRUE;
    return 1;
}

void CKLineChart::RemoveLine(int period) {
    std::erase_if(m_lines, [&](const KLineLine& l) { return l.period == period; });
    m_dirty = TRUE;
}

int CKLineChart::UpdateLine(int period, COLORREF colour, int width, int style) {
    for (KLineLine& l : m_lines)
        if (l.period == period) {
            l = {style, width, colour, period};
            m_dirty = TRUE;
            return 1;
        }
    return 0;
}

void CKLineChart::SetStep(double pixels) {
    // The step is a divisor in VisibleCount and UpdateScrollRange, so zero and negative values
    // become 1.
    m_step = pixels > 0 ? pixels : 1.0;
    UpdateScrollRange();
    m_dirty = TRUE;
}

void CKLineChart::SetShowValues(BOOL on) {
    m_showValues = on;
    m_dirty = TRUE;
}

void CKLineChart::SetTitle(const char* text) {
    m_title = text ? text : "";
    m_dirty = TRUE;
}

// The tools are registered while the value line is drawn, so a new control gets them only through
// a repaint.
void CKLineChart::SetToolTip(CToolTipCtrl* tips) {
    m_tips = tips;
    m_dirty = TRUE;
}

void CKLineChart::SetRect(const RECT* rect) {
    m_rect = *rect;
    if (m_bar.GetSafeHwnd())
        m_bar.MoveWindow(m_rect.left + 1, m_rect.bottom - 17, std::max(0, Width() - 2), 16);
    UpdateScrollRange();
    // The bitmap still has the old size; dropping it makes the next Draw create one that fits. It
    // has to be selected out before it can be deleted.
    if (m_hasMem) {
        m_mem.SelectObject(m_oldBitmap);
        m_mem.DeleteDC();
        m_bitmap.DeleteObject();
        m_hasMem = false;
    }
    m_dirty = TRUE;
}

// The added 1 counts the point on the axis itself: 300 pixels at a step of 10 hold points 0 to 30,
// which is 31.
int CKLineChart::VisibleCount() const {
    const int n = int(m_points.size());
    return std::min(n, int((Width() - kLeft) / m_step) + 1);
}

void CKLineChart::UpdateScrollRange() {
    const int n = int(m_points.size());
    const int v = int((Width() - kLeft) / m_step);
    if (v >= n) {
        m_barEnabled = false;
        if (m_bar.GetSafeHwnd())
            m_bar.EnableScrollBar(FALSE);
        m_first = 0;
        return;
    }
    m_barEnabled = true;
    // A scroll bar's position reaches up to maximum - page + 1, here n - 1, so the last point can
    // be scrolled as far as the axis. With n = 100 and v = 30 the maximum is 128 and the highest
    // position 99.
    const int maximum = n + v - 2;
    int pos = m_bar.GetSafeHwnd() ? m_bar.GetScrollPos() : m_first;
    if (v + pos > maximum)
        pos = maximum - v;
    // This happens with a single point and no room for a whole step: n = 1 and v = 0 give a
    // maximum of -1.
    if (maximum < v)
        pos = 0;
    if (m_bar.GetSafeHwnd()) {
        m_bar.EnableScrollBar(TRUE);
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, maximum, UINT(v), pos, 0};
        m_bar.SetScrollInfo(&si, TRUE);
    }
    m_first = pos;
}

void CKLineChart::ScrollTo(int first) {
    if (!m_barEnabled || !m_bar.GetSafeHwnd()) {
        m_first = 0;
        m_dirty = TRUE;
        return;
    }
    // -1 asks for the end of the series. With n = 100 and v = 30, d is 128 - 60 = 68 and first
    // becomes 69, so points 69 to 99 fill the width.
    if (first == -1) {
        int minPos = 0, maxPos = 0;
        m_bar.GetScrollRange(&minPos, &maxPos);
        const int d = maxPos - 2 * int(m_bar.GetPage());
        first = d > 0 ? d + 1 : 0;
    }
    m_bar.SetScrollPos(first, TRUE);
    // The control may limit the position, so m_first is read back from it instead of taken from
    // the argument.
    m_first = m_bar.GetScrollPos();
    m_dirty = TRUE;
}

// The position argument counts only while the thumb is dragged; the other handled codes move
// relative to the bar's own position, and unhandled ones leave the chart as it is.
void CKLineChart::OnHScroll(UINT code, UINT position) {
    int minPos = 0, maxPos = 0;
    m_bar.GetScrollRange(&minPos, &maxPos);
    const int page = int(m_bar.GetPage());
    int pos = m_bar.GetScrollPos();
    switch (code) {
    case SB_LINELEFT:
        if (pos > minPos)
            --pos;
        break;
    case SB_LINERIGHT:
        if (pos < maxPos)
            ++pos;
        break;
    case SB_PAGELEFT:
        pos = std::max(minPos, pos - page);
        break;
    case SB_PAGERIGHT:
        pos = std::min(maxPos, pos + page);
        break;
    case SB_THUMBTRACK:
        pos = int(position);
        break;
    default:
        return;
    }
    m_bar.SetScrollPos(pos, TRUE);
    m_first = m_bar.GetScrollPos();
    m_dirty = TRUE;
}

// The step is a tenth of the largest value, rounded up, and the count is the number of steps that
// reach it. 37 gives 10 steps of 4, a scale up to 40; 7 gives 7 steps of 1.
void CKLineChart::Scale(unsigned largest, int* step, int* count) {
    // A largest value of 0 gives a scale of 0 alone (no division by a zero step).
    const int s = int(std::ceil(largest * 0.1));
    *step = s;
    *count = s > 0 ? int(std::ceil(double(largest) / s)) : 0;
}

// m_scaleMax lies at kTop and 0 at the bottom of the plot. With a height of 290 the plot is 200
// high, and the value 10 on a scale up to 40 lies at kTop + 150. Without a scale every value falls
// on the base line.
int CKLineChart::ValueY(double value) const {
    const int plot = Height() - 90;
    if (m_scaleMax <= 0)
        return plot + kTop;
    return int(plot - value / m_scaleMax * plot + kTop);
}

// Needs i >= p - 1, or the index drops below 0; the loop in DrawLines starts accordingly.
double CKLineChart::MovingAverage(int i, int p) const {
    double sum = 0;
    for (int j = i - p + 1; j <= i; ++j)
        sum += m_points[size_t(j)].value;
    return sum / p;
}

void CKLineChart::Draw(CDC* dc) {
    if (m_rect.IsRectEmpty())
        return;
    const int w = Width(), h = Height();
    // The bitmap is created here and not in SetRect because it has to be compatible with the
    // target dc.
    if (!m_hasMem) {
        m_mem.CreateCompatibleDC(dc);
        m_bitmap.CreateCompatibleBitmap(dc, w, h);
        m_oldBitmap = m_mem.SelectObject(&m_bitmap);
        m_hasMem = true;
        m_dirty = TRUE;
    }
    if (m_dirty) {
        m_mem.FillSolidRect(0, 0, w, h, m_background);
        CPen frame(PS_SOLID, 1, 0xB99D7F);
        CPen* oldPen = m_mem.SelectObject(&frame);
        CBrush hollow;
        hollow.CreateStockNull();
        CBrush* oldBrush = m_mem.SelectObject(&hollow);
        m_mem.Rectangle(0, 0, w, h);
        // The old objects go back before the local pen and brush are destroyed, which must not
        // happen while they are selected.
        m_mem.SelectObject(oldBrush);
        m_mem.SelectObject(oldPen);
        CFont* oldFont = m_mem.SelectObject(&m_titleFont);
        m_mem.SetTextColor(0);
        m_mem.SetBkMode(TRANSPARENT);
        CRect title(0, 0, w, 40);
        m_mem.DrawText(m_title, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        m_mem.SelectObject(oldFont);
        DrawAxes(m_mem);
        DrawLines(m_mem);
        m_dirty = FALSE;
    }
    // Everything but the band of the scroll bar.
    dc->BitBlt(m_rect.left, m_rect.top, w, h - 17, &m_mem, 0, 0, SRCCOPY);
    // The scroll bar leaves the frame visible at the left, right and bottom, so these strips are
    // copied on their own without painting over the bar.
    dc->BitBlt(m_rect.left, m_rect.bottom - 17, 1, 17, &m_mem, 0, h - 17, SRCCOPY);
    dc->BitBlt(m_rect.right - 2, m_rect.bottom - 17, 2, 17, &m_mem, w - 2, h - 17, SRCCOPY);
    dc->BitBlt(m_rect.left, m_rect.bottom - 1, w, 1, &m_mem, 0, h - 1, SRCCOPY);
}

void CKLineChart::DrawAxes(CDC& dc) {
    const int w = Width(), h = Height();
    CFont* oldFont = dc.SelectObject(&m_axisFont);
    dc.SetTextColor(0);
    dc.SetBkMode(TRANSPARENT);
    CPen black(PS_SOLID, 1, 0);
    CPen* oldPen = dc.SelectObject(&black);
    dc.MoveTo(kLeft, h - 40);
    dc.LineTo(w, h - 40);
    const int n = int(m_points.size()), v = VisibleCount();
    CRect last;
    for (int i = 0; i < v && m_first + i < n; ++i) {
        const KLinePoint& p = m_points[size_t(m_first + i)];
        const int x = int(kLeft + i * m_step);
        CString label;
        if (p.issue[0])
            label.Format(" %.11s", p.issue);
        else
            label = "预测期";
        const CSize size = dc.GetTextExtent(label);
        CRect r(x - size.cx / 2, h - 37, x - size.cx / 2 + size.cx, h - 37 + size.cy);
        CRect overlap;
        // A label that would overlap the last drawn one is left out, and its tick is 2 pixels long
        // instead of 5. last changes only when a label is drawn, so skipped labels do not block
        // later ones.
        const bool drawn = last.IsRectEmpty() || !overlap.IntersectRect(&r, &last);
        if (drawn) {
            dc.DrawText(label, &r, DT_SINGLELINE | DT_NOCLIP);
            last = r;
        }
        dc.MoveTo(x, h - 40);
        dc.LineTo(x, h - 40 - (drawn ? 5 : 2));
    }
    dc.MoveTo(kLeft, h - 40);
    dc.LineTo(kLeft, kTop);
    int s = 0, k = 0;
    // The scale has to be set before the first ValueY call, here and in DrawLines.
    Scale(m_largest, &s, &k);
    m_scaleMax = s * k;
    CPen grid(PS_DOT, 1, 0xCCCCCC);
    for (int j = 0; j <= k; ++j) {
        const int y = ValueY(j * s);
        CString label;
        label.Format("%d", j * s);
        CRect r(0, y - 8, 25, y + 8);
        dc.DrawText(label, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        if (j >= 1) {
            dc.SelectObject(&grid);
            dc.MoveTo(kLeft, y);
            dc.LineTo(w, y);
            dc.SelectObject(&black);
        }
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

// Lines are drawn in the order of m_lines, so a later one covers an earlier one where they cross.
void CKLineChart::DrawLines(CDC& dc) {
    const int w = Width(), h = Height();
    const int n = int(m_points.size()), v = VisibleCount();
    for (const KLineLine& line : m_lines) {
        CPen pen(line.style, line.width, line.colour);
        CBrush brush(line.colour);
        CPen* oldPen = dc.SelectObject(&pen);
        CBrush* oldBrush = dc.SelectObject(&brush);
        if (line.period == -1) {
            const int y = (h - 90) / 2 + kTop;
            dc.MoveTo(kLeft, y);
            dc.LineTo(w, y);
        } else if (line.period == 0) {
            // The mean divides by n, so an empty series gets no line.
            if (n > 0) {
                const int y = ValueY(double(m_sum) / n);
                dc.MoveTo(kLeft, y);
                dc.LineTo(w, y);
            }
        } else if (line.period == 1) {
            // The tools of the last repaint go first, or they would pile up at outdated positions.
            // Ids are given from 1 without gaps, which lets the countdown from the tool count
            // reach each of them.
            if (m_tips)
                for (int id = m_tips->GetToolCount(); id >= 1; --id)
                    m_tips->DelTool(m_parent, UINT_PTR(id));
            CPen red(PS_SOLID, 1, 0x0000FF);
            UINT_PTR nextId = 1;
            bool started = false;
            CFont* oldFont = dc.SelectObject(&m_valueFont);
            dc.SetBkMode(TRANSPARENT);
            // The loop runs past the visible count so that the curve goes on to the right edge;
            // the bitmap clips the rest.
            for (int i = m_first; i < n && i <= m_first + v; ++i) {
                const KLinePoint& p = m_points[size_t(i)];
                const int x = int(kLeft + (i - m_first) * m_step), y = ValueY(p.value);
                if (!started) {
                    dc.MoveTo(x, y);
                } else {
                    // Red marks the segment leading to the last point of the series, not to the
                    // last visible one.
                    dc.SelectObject(i == n - 1 ? &red : &pen);
                    dc.LineTo(x, y);
                    dc.SelectObject(&pen);
                }
                dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
                dc.MoveTo(x, y);
                if (m_tips) {
                    CString tip;
                    if (p.issue[0])
                        tip.Format("期号：%.11s\r\n奖号：%.31s\r\n当前值：%d", p.issue, p.numbers,
                                   int(p.value));
                    else
                        tip.Format("当前遗漏值：%d", int(p.value));
                    CRect r(x - 3, y - 3, x + 4, y + 4);
                    // The chart is drawn from 0, 0 in its bitmap, but the tool belongs to the
                    // parent window, so the chart's position is added.
                    r.OffsetRect(m_rect.left, m_rect.top);
                    m_tips->AddTool(m_parent, tip, &r, nextId++);
                }
                if (m_showValues) {
                    CString text;
                    text.Format("%d", int(p.value));
                    const CSize size = dc.GetTextExtent(text);
                    // The first visible point lies on the vertical axis; a centred value would be
                    // crossed by it, so this one starts to its right.
                    const int left = started ? x - size.cx / 2 : x + 2;
                    dc.TextOut(left, y - 5 - size.cy, text);
                }
                started = true;
            }
            dc.SelectObject(oldFont);
        } else {
            bool started = false;
            // A period of 5 has its first full window at index 4. Points left of m_first still
            // enter the average, so scrolling does not change the curve.
            for (int i = std::max(m_first, line.period - 1); i < n && i <= m_first + v; ++i) {
                const int x = int(kLeft + (i - m_first) * m_step), y = ValueY(MovingAverage(i, line.period));
                if (started)
                    dc.LineTo(x, y);
                else
                    dc.MoveTo(x, y);
                started = true;
            }
        }
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

} // namespace zovother
