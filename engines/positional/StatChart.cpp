/*
 * Turns a chart id into a CountSpec, whose values callback passes a draw's numbers to add, and
 * hands it to Build; an unknown id clears m_created and returns FALSE.
 */
#include "engines/positional/StatChart.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>

namespace fivechart {

BOOL CStatChart::Init(int chartId, IDrawData* draws, IParse* parse) {
    const int n = draws ? std::clamp(draws->GetNumberCount(DRAW_VIEW_ANALYSIS), 0, 8) : 0;
    // The sum chart replaces some defaults: three positions give 28 items, for sums 0 to 27, and a
    // right of 730.
    chartcore::CountSpec spec;
    if (chartId == 0x4000001)
        spec.values = [n](IParse* p, const std::function<void(int)>& add) {
            for (int k = 1; k <= n; ++k)
                add(p->GetAttribute(PARSE_NUMBER + AttributeCode(k)));
        };
    else if (chartId == 0x4000002)
        spec.right = 225 * n + 55, spec.items = 9 * n + 1, spec.gap = 10,
        spec.values = [](IParse* p, const std::function<void(int)>& add) { add(p->GetAttribute(PARSE_SUM)); };
    else if (chartId == 0x4000003)
        spec.values = [](IParse* p, const std::function<void(int)>& add) {
            add(p->GetAttribute(PARSE_SUMTAIL));
        };
    else
        return m_created = false, FALSE;
    return Build(spec, draws, parse);
}

} // namespace fivechart
