#include "engines/three/StatChart.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <vector>

namespace trichart {

RECT* CStatChart::GetRect(RECT* out) {
    if (out)
        *out = m_rect;
    return out;
}

void CStatChart::Draw(CDC* dc) {
    if (m_created)
        m_bars.Draw(dc);
}

BOOL CStatChart::Init(int chartId, IDrawData* draws, IParse* parse) {
    m_created = false;
    int items, gap;
    CRect rect;
    if (chartId == 0x4000001)
        items = 10, gap = 20, rect.SetRect(10, 80, 600, 500);
    else if (chartId == 0x4000002)
        items = 28, gap = 10, rect.SetRect(10, 80, 780, 500);
    else if (chartId == 0x4000003)
        items = 10, gap = 20, rect.SetRect(10, 80, 600, 500);
    else
        return FALSE;
    if (!m_bars.Create(&rect, items))
        return FALSE;
    m_rect = rect;
    const int n = draws ? draws->GetDrawCount(DRAW_VIEW_ANALYSIS) : 0;
    IDrawRecord* first = n > 0 ? draws->GetDraw(0, DRAW_VIEW_ANALYSIS) : nullptr;
    IDrawRecord* last = n > 0 ? draws->GetDraw(n - 1, DRAW_VIEW_ANALYSIS) : nullptr;
    char title[64];
    if (first && last)
        std::snprintf(title, sizeof title, "第%d期 － %d期", first->GetIssue(), last->GetIssue());
    else
        std::snprintf(title, sizeof title, "%s", "注意：当前没有任何数据");
    m_bars.SetTitle(title, 0x000000);
    m_bars.SetBarGap(gap);
    m_bars.SetBackColor(0xFFFFFF);
    m_bars.SetPaired(FALSE);
    m_bars.SetFrameColor(0x000000);
    std::vector<int> counts(size_t(items), 0);
    for (int i = 0; parse && i < n; ++i) {
        IDrawRecord* draw = draws->GetDraw(i, DRAW_VIEW_ANALYSIS);
        if (!draw)
            continue;
        parse->SetNumber(draw->GetNumbers());
        if (chartId == 0x4000001) {
            for (AttributeCode code : {PARSE_POS1, PARSE_POS2, PARSE_POS3}) {
                const int d = parse->GetAttribute(code);
                if (d >= 0 && d < items)
                    ++counts[size_t(d)];
            }
        } else {
            const int v = parse->GetAttribute(chartId == 0x4000002 ? PARSE_SUM : PARSE_SUMTAIL);
            if (v >= 0 && v < items)
                ++counts[size_t(v)];
        }
    }
    for (int i = 0; i < items; ++i) {
        char label[16];
        std::snprintf(label, sizeof label, "%d", i);
        m_bars.SetItem(i, counts[size_t(i)], 0, label);
    }
    m_created = true;
    return TRUE;
}

} // namespace trichart
