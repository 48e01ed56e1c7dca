/*
 * Chooses by chart id which values of a draw are counted and leaves the counting to the base
 * class.
 */
#include "engines/three/StatChart.h"
#include "interfaces/IParse.h"

namespace trichart {

BOOL CStatChart::Init(int chartId, IDrawData* draws, IParse* parse) {
    chartcore::CountSpec spec;
    // Adds three values per draw, while the other charts add one.
    if (chartId == 0x4000001)
        spec.values = [](IParse* p, const std::function<void(int)>& add) {
            for (AttributeCode code : {PARSE_POS1, PARSE_POS2, PARSE_POS3})
                add(p->GetAttribute(code));
        };
    else if (chartId == 0x4000002)
        spec.right = 780, spec.items = 28, spec.gap = 10,
        spec.values = [](IParse* p, const std::function<void(int)>& add) { add(p->GetAttribute(PARSE_SUM)); };
    else if (chartId == 0x4000003)
        spec.values = [](IParse* p, const std::function<void(int)>& add) {
            add(p->GetAttribute(PARSE_SUMTAIL));
        };
    else
        return m_created = false, FALSE;
    return Build(spec, draws, parse);
}

} // namespace trichart
