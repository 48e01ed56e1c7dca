#pragma once
#include "interfaces/IChartEngine.h"
#include <new>

class CPtrArray;
class IDrawData;
class IParse;
class IZovMain;

namespace chartcore {

// Releases every period grid through the host, last first, and empties the array.
void ReleasePeriodGrids(IZovMain* host, CPtrArray* grids);
// Deletes a handed-back statistics chart and clears the pointer.
void ReleaseStatChart(IStatChart** chart);

// A statistics chart of type Chart built for chartId, stored in out: 1; 0 with out unchanged
// when the chart id is not one of Chart's or memory ran out.
template <class Chart> BOOL MakeStatChart(IStatChart** out, int chartId, IDrawData* draws, IParse* parse) {
    if (!out)
        return FALSE;
    auto* chart = new (std::nothrow) Chart;
    if (!chart)
        return FALSE;
    if (!chart->Init(chartId, draws, parse)) {
        delete chart;
        return FALSE;
    }
    *out = chart;
    return TRUE;
}

} // namespace chartcore
