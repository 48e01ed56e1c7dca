// The title part and the footer of a painted grid, and the footer's statistics rows.
#include "components/grid/painted/Grid.h"
#include "platform/Dc.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// Top to bottom: total hits, current omission, average omission, longest omission, longest run.
// The values and colours arrays in FillStatistics follow this order, so a change here has to be
// made there too.
const char* const kStatisticsLabels[5] = {"出现总次数", "当前遗漏值", "历史平均遗漏值", "历史最大遗漏值",
                                          "历史最大连出值"};
// COLORREF holds blue in the high byte and red in the low one, so 0xC0FFFF is a light yellow and
// 0xFFFFC0 a light cyan.
constexpr COLORREF kRowBacks[5] = {0xC0FFFF, 0xFFFFC0, 0xC0FFFF, 0xFFFFC0, 0xC0FFFF};
constexpr COLORREF kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000;
constexpr int kStatisticsRowHeight = 14;
} // namespace

// The flags start at 0, so the band shows nothing until SetStyle. A footer gets its statistics
// rows even when they are not shown yet, so that ShowStatistics can switch them on later.
void CGridBand::Create(bool footer, bool merged, std::vector<GridColumn>* columns, int captionHeight,
                       CFont* fonts[3]) {
    m_footer = footer;
    m_merged = merged;
    m_columns = columns;
    m_captionHeight = captionHeight;
    m_flags = 0;
    m_dirty = true;
    background = std::make_unique<CBrush>(RGB(255, 255, 255));
    if (footer) {
        std::vector<GridColumn>* statColumns = columns;
        if (merged) {
            GridColumn one{};
            one.separator = 1;
            // Has to come before m_stats.Create, which sizes its cells by the number of columns.
            // The width stays 0 until Layout sets it.
            m_mergedColumn.assign(1, one);
            statColumns = &m_mergedColumn;
        }
        m_stats.Create(5, statColumns, kStatisticsRowHeight);
        m_stats.background = std::make_unique<CBrush>(RGB(255, 255, 255));
        for (int i = 0; i < 3; ++i)
            m_stats.fonts[i] = fonts[i];
    }
}

// Only the statistics rows free anything; the columns, the buffer and the hit counts belong to
// others and are just let go.
void CGridBand::Destroy() {
    m_stats.Destroy();
    m_mergedColumn.clear();
    m_columns = nullptr;
    m_statsBuffer = nullptr;
    m_hitCounts = nullptr;
    m_hitRows = 0;
    m_flags = 0;
}

// Rebuilds all flags from the style, so an earlier ShowStatistics is overridden.
void CGridBand::SetStyle(int style) {
    m_flags = 0;
    if (m_footer) {
        if (style & GRID_STYLE_FOOT_TITLE)
            m_flags |= 0x01;
        if (style & GRID_STYLE_FOOT_CAPTIONS)
            m_flags |= 0x02;
        if (style & GRID_STYLE_STATISTICS)
            m_flags |= 0x10;
    } else {
        if (style & GRID_STYLE_TOP_TITLE)
            m_flags |= 0x01;
        if (style & GRID_STYLE_TOP_CAPTIONS)
            m_flags |= 0x02;
    }
    m_dirty = true;
}

void CGridBand::ShowStatistics(bool show) {
    if (!m_footer)
        return;
    m_flags = show ? m_flags | 0x10 : m_flags & ~0x10;
    m_dirty = true;
}

void CGridBand::Layout() {
    if (!m_dirty)
        return;
    m_dirty = false;
    const int bw = border.width, gw = lines.width, h = m_captionHeight;
    const int cols = m_columns ? int(m_columns->size()) : 0;
    int right = m_x + 2 * bw;
    // The last column's separator is left out. Two columns of 30 with separator 1 and border 2 at
    // x 0 end at 4 + 60 + 1 = 65, the same right edge as the body's when that last separator
    // equals the line width.
    for (int i = 0; i < cols; ++i)
        right += (*m_columns)[size_t(i)].width + (i + 1 < cols ? (*m_columns)[size_t(i)].separator : 0);
    const bool caption = m_flags & 0x02, titleRow = m_flags & 0x01, stats = m_flags & 0x10;
    int height = 0;
    if (caption)
        height += h + gw;
    if (titleRow)
        height += h + gw;
    if (stats) {
        // The inner width between the borders, 61 for a band 65 wide, capped because a column
        // width is a short.
        if (m_merged && !m_mergedColumn.empty())
            m_mergedColumn[0].width = short(std::min(right - m_x - 2 * bw, 0x7FFF));
        m_stats.MoveTo(m_x, caption ? m_y + h + gw : m_y + 1 - gw);
        m_stats.MarkDirty();
        // Five rows of 14 with lines of 1 and borders of 2 give 70 + 4 + 4 - 1 = 77. The 1 added
        // takes in the lowest border stroke, which lies on the rectangle's bottom.
        height += m_stats.Rect().Height() + 1;
    } else if (caption || titleRow) {
        height += bw - gw;
    }
    m_rect = CRect(m_x, m_y, right, m_y + height);
    if (m_footer) {
        // The footer runs captions, statistics, title from top to bottom; the top band has its
        // title above the captions.
        const int top = stats ? m_stats.Rect().bottom : m_y + gw + (caption ? h + gw : 0);
        m_titleRect = CRect(m_x + bw, top, right - bw, top + h);
    } else {
        m_titleRect = CRect(m_x + bw, m_y + bw, right - bw, m_y + bw + h);
    }
}

// Runs at each Draw in view but works only while a buffer is held. Merged rows show just the
// labels; otherwise each labelled column gets its five numbers.
void CGridBand::FillStatistics() {
    if (!m_statsBuffer || !(m_flags & 0x10) || !m_columns || m_columns->empty())
        return;
    for (int r = 0; r < 5; ++r) {
        if (m_merged) {
            GridCell& cell = m_stats.Cell(r, 0);
            // A later hand-over comes through here again, so the text of the previous one is freed
            // first.
            if (cell.type == GRID_CELL_HEAP_TEXT)
                delete[] cell.heapText;
            const size_t n = std::strlen(kStatisticsLabels[r]);
            cell.heapText = new char[n + 1];
            std::memcpy(cell.heapText, kStatisticsLabels[r], n + 1);
            cell.type = GRID_CELL_HEAP_TEXT;
            m_stats.SetCellColors(r, 0, COLORREF(-1), kRowBacks[r]);
        }
    }
    if (!m_merged && m_hitCounts) {
        const int cols = int(m_columns->size());
        for (int r = 0; r < m_hitRows; ++r)
            for (int c = 0; c < cols; ++c) {
                const BYTE hits = m_hitCounts[size_t(r) * size_t(cols) + size_t(c)];
                // The collection counted such a cell once, so three hits add 2 more. The average
                // was already divided by the lower count and stays as it is.
                if (hits > 1)
                    m_statsBuffer[c].count += hits - 1u;
            }
    }
    if (!m_merged) {
        const int cols = int(m_columns->size());
        for (int c = 0; c < cols; ++c) {
            const GridColumnStats& s = m_statsBuffer[c];
            // Unlabelled columns are not collected; they get empty cells but keep the row's
            // background.
            const bool labelled = (*m_columns)[size_t(c)].label[0] != 0;
            const float avg = s.omissionTotal;
            // Rounds halves up: 4.5 gives 5, 4.4 gives 4.
            const long long k = (long long)std::floor(avg) + (avg - std::floor(avg) >= 0.5f ? 1 : 0);
            const long long cur = s.currentOmission;
            // The limits drop their fractions: an average of 4.5 gives 5, 9 and 45.
            const long long f12 = (long long)std::trunc(1.2 * avg), f2 = (long long)std::trunc(2.0 * avg),
                            f10 = (long long)std::trunc(10.0 * avg);
            COLORREF row1 = COLORREF(-1);
            // With an average of 4.5, a current omission of 7 is above 5 and below 9, so green,
            // while 9 or more gets no colour. At 5 or less the previous omission decides: 6 is
            // below 9, so blue, and 12 lies within 9 to 45, so red.
            if (cur > f12)
                row1 = cur < f2 ? kGreen : COLORREF(-1);
            else
                row1 =
                    (long long)s.previousOmission < f2 || (long long)s.previousOmission > f10 ? kBlue : kRed;
            const long long values[5] = {s.count, cur, k, s.longestOmission, s.longestRun};
            // COLORREF(-1) leaves the cell's text colour as it was. Red marks a current value that
            // has reached the average or the record.
            const COLORREF colours[5] = {COLORREF(-1), row1, k <= cur ? kRed : COLORREF(-1),
                                         cur >= (long long)s.longestOmission ? kRed : COLORREF(-1),
                                         s.currentRun >= s.longestRun ? kRed : COLORREF(-1)};
            for (int r = 0; r < 5; ++r) {
                GridCell& cell = m_stats.Cell(r, c);
                if (labelled) {
                    cell.type = GRID_CELL_COUNT;
                    // The counters are unsigned, so a value beyond the signed range is capped
                    // instead of turning negative.
                    cell.intValue = int32_t(std::min<long long>(values[r], INT32_MAX));
                    m_stats.SetCellColors(r, c, colours[r], kRowBacks[r]);
                } else {
                    cell.type = GRID_CELL_EMPTY;
                    cell.raw = nullptr;
                    m_stats.SetCellColors(r, c, COLORREF(-1), kRowBacks[r]);
                }
            }
        }
    }
    // Letting go keeps the next Draw from adding the extra hits to the same buffer again.
    m_statsBuffer = nullptr;
}

void CGridBand::Draw(CDC* dc) {
    Layout();
    CRect meet;
    if (m_rect.IsRectEmpty() || !meet.IntersectRect(&m_rect, &m_visible))
        return;
    // Comes after the visibility test, so a footer out of view keeps its buffer until it is
    // painted.
    FillStatistics();
    if (background)
        dc->FillRect(&m_rect, background.get());
    const int bw = border.width, gw = lines.width, h = m_captionHeight;
    const int B = m_rect.bottom, R = m_rect.right;
    const bool caption = m_flags & 0x02, titleRow = m_flags & 0x01, any = m_flags != 0;
    CPen borderPen(border.style, 1, border.colour);
    CPen* old = dc->SelectObject(&borderPen);
    // Each round draws one stroke of every side. The footer is the top band mirrored: its open
    // side, the one drawn gw off the rectangle's edge, is at the top.
    for (int i = 0; i < bw; ++i) {
        if (!m_footer) {
            if (caption || titleRow) {
                dc->MoveTo(m_x, m_y + i);
                dc->LineTo(R - bw + gw, m_y + i);
            }
            if (any) {
                dc->MoveTo(m_x + i, m_y);
                dc->LineTo(m_x + i, B - gw + 1);
                dc->MoveTo(R - bw + i, m_y);
                dc->LineTo(R - bw + i, B - gw + 1);
                dc->MoveTo(m_x, B - gw + 1 + i);
                dc->LineTo(R - bw, B - gw + 1 + i);
            }
        } else {
            if (caption || titleRow) {
                dc->MoveTo(m_x, B + gw - bw + i);
                dc->LineTo(R - bw + gw, B + gw - bw + i);
            }
            if (any) {
                dc->MoveTo(m_x + i, B + gw - bw);
                dc->LineTo(m_x + i, m_y - gw);
                dc->MoveTo(R - bw + i, B + gw - bw);
                dc->LineTo(R - bw + i, m_y - gw);
                dc->MoveTo(m_x, m_y - gw + i);
                dc->LineTo(R - bw, m_y - gw + i);
            }
        }
    }
    const int cols = m_columns ? int(m_columns->size()) : 0;
    if (caption) {
        CPen gridPen(lines.style, 1, lines.colour);
        dc->SelectObject(&gridPen);
        const int L = m_footer ? m_y + h + gw : m_y + bw + (titleRow ? h : 0);
        for (int k = 0; k < gw; ++k) {
            dc->MoveTo(m_x + bw, L + k);
            dc->LineTo(R - bw, L + k);
        }
        int X = m_x + bw - gw;
        for (int i = 0; i + 1 < cols; ++i) {
            const GridColumn& c = (*m_columns)[size_t(i)];
            X += c.width + 1;
            for (int k = 0; k < c.separator; ++k) {
                dc->MoveTo(X + k, m_footer ? m_y : L);
                dc->LineTo(X + k, m_footer ? m_y + h + gw : B);
            }
            X += c.separator - 1;
        }
        // The old pen goes back before gridPen is destroyed at the end of this block.
        dc->SelectObject(old);
    }
    dc->SelectObject(old);
    dc->SetBkMode(TRANSPARENT);
    if (titleRow && title && *title) {
        CFont* oldFont = titleFont ? dc->SelectObject(titleFont) : nullptr;
        dc->SetTextColor(titleColour);
        CRect r = m_titleRect;
        dc->DrawText(title, -1, &r, titleFormat);
        if (oldFont)
            dc->SelectObject(oldFont);
    }
    if (caption) {
        CFont* oldFont = captionFont ? dc->SelectObject(captionFont) : nullptr;
        dc->SetTextColor(captionColour);
        const int top = m_footer ? m_y : B - h;
        int x = m_x + bw;
        for (int i = 0; i < cols; ++i) {
            const GridColumn& c = (*m_columns)[size_t(i)];
            // Caption rectangles step by width plus separator, as the body's cells do, so they
            // line up with the columns. A column of width 0 draws no caption but still takes up
            // its separator.
            CRect r(x, top, x + c.width, top + h);
            if (c.width > 0 && c.caption[0])
                dc->DrawText(c.caption, -1, &r, captionFormat);
            x += c.width + c.separator;
        }
        if (oldFont)
            dc->SelectObject(oldFont);
    }
    if (m_flags & 0x10) {
        // Frame, backgrounds, texts: the frame pass fills the whole area and would cover cells
        // painted before it.
        m_stats.DrawFrame(dc);
        m_stats.DrawCells(dc, false);
        m_stats.DrawCells(dc, true);
    }
}
