/*
 * Configures the shared count chart for one chart id: Init accepts the id, and BuildNumberCounts
 * clamps the game's sizes and hands the base class a spec whose callback supplies the drawn
 * numbers.
 */
#include "engines/ball/StatChart.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>

namespace ballchart {

BOOL CStatChart::Init(int chartId, IDrawData* draws, IParse* parse) {
    if (chartId != 0x4100001)
        return m_created = false, FALSE;
    return BuildNumberCounts(draws, parse);
}

BOOL CStatChart::BuildNumberCounts(IDrawData* draws, IParse* parse) {
    if (!draws)
        return m_created = false, FALSE;
    const int n = std::clamp(draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, 8);
    chartcore::CountSpec spec;
    spec.right = 850, spec.gap = 8, spec.first = 1, spec.label = "%02d";
    spec.items = std::clamp(draws->GetMaxNumber(DRAW_VIEW_ANALYSIS), 0, 99);
    // n is captured by value, so the callback keeps no reference to this stack frame.
    spec.values = [n](IParse* p, const std::function<void(int)>& add) {
        for (int k = 1; k <= n; ++k)
            add(p->GetAttribute(PARSE_NUMBER + AttributeCode(k)));
    };
    return Build(spec, draws, parse);
}

} // namespace ballchart
