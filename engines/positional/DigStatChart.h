#pragma once
#include "engines/core/CountStatChart.h"

class IDrawData;
class IParse;

namespace digchart {

// The single-number statistics charts: numbers, tails, digit sums and digit spans.
class CStatChart : public chartcore::CCountStatChart {
public:
    BOOL Init(int chartId, IDrawData* draws, IParse* parse);
};

} // namespace digchart
