/*
 * Translates a chart id into a CountSpec and an attribute code, then lets Build make the chart
 * from them.
 */
#include "engines/positional/DigStatChart.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <algorithm>

namespace digchart {

BOOL CStatChart::Init(int chartId, IDrawData* draws, IParse* parse) {
    chartcore::CountSpec spec;
    AttributeCode code;
    switch (chartId) {
    case 0x4010001:
        // One bar per number of the game (01 to N).
        spec.right = 800, spec.gap = 18, spec.first = 1, code = PARSE_NUMBER;
        // Without draw data 16 bars are assumed; with it there is at least one.
        spec.items = draws ? std::max(draws->GetMaxNumber(DRAW_VIEW_ANALYSIS), 1) : 16;
        break;
    case 0x4010002:
        // Only the code is set, so the bounds and item count keep CountSpec's defaults.
        code = PARSE_TAIL1;
        break;
    case 0x4010003:
        spec.right = 540, spec.items = 9, spec.first = 1, code = PARSE_DIGITSUM1;
        break;
    case 0x4010004:
        code = PARSE_DIGITSPAN1;
        break;
    default:
        return m_created = false, FALSE;
    }
    // The code is captured by value, so the function stays usable after Init returns.
    spec.values = [code](IParse* p, const std::function<void(int)>& add) { add(p->GetAttribute(code)); };
    return Build(spec, draws, parse);
}

} // namespace digchart
