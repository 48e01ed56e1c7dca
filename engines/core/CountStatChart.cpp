/*
 * Counts values over the analysis view and shows them as bars. Build prepares the bars, loads each
 * draw into the analyser, lets the spec's callback report values, then labels the totals; Draw
 * paints nothing until a build has succeeded.
 */
#include "engines/core/CountStatChart.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <vector>

namespace chartcore {

RECT* CCountStatChart::GetRect(RECT* out) {
    if (out)
        *out = m_rect;
    return out;
}

void CCountStatChart::Draw(CDC* dc) {
    if (m_created)
        m_bars.Draw(dc);
}

BOOL CCountStatChart::Build(const CountSpec& spec, IDrawData* draws, IParse* parse) {
    // Cleared first, so a failed rebuild also stops the earlier chart from being drawn.
    m_created = false;
    CRect rect(10, 80, spec.right, 500);
    if (spec.items <= 0 || !m_bars.Create(&rect, spec.items))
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
    m_bars.SetBarGap(spec.gap);
    m_bars.SetBackColor(0xFFFFFF);
    m_bars.SetPaired(FALSE);
    m_bars.SetFrameColor(0x000000);
    std::vector<int> counts(size_t(spec.items), 0);
    const std::function<void(int)> add = [&](int v) {
        const int i = v - spec.first;
        // With first 3 and 10 items, value 12 lands in bar 9, while 2 and 13 are dropped.
        if (i >= 0 && i < spec.items)
            ++counts[size_t(i)];
    };
    // Without an analyser or callback the loop is skipped and the chart is still built, with every
    // bar at zero.
    for (int i = 0; parse && spec.values && i < n; ++i) {
        IDrawRecord* draw = draws->GetDraw(i, DRAW_VIEW_ANALYSIS);
        if (!draw)
            continue;
        parse->SetNumber(draw->GetNumbers());
        spec.values(parse, add);
    }
    for (int i = 0; i < spec.items; ++i) {
        char label[16];
        // The label form must take exactly one int; text beyond 15 bytes is cut.
        std::snprintf(label, sizeof label, spec.label, i + spec.first);
        m_bars.SetItem(i, counts[size_t(i)], 0, label);
    }
    m_created = true;
    return TRUE;
}

} // namespace chartcore
