#pragma once
#include "engines/core/CountStatChart.h"

class IDrawData;
class IParse;

namespace trichart {

// The statistics charts of the three-digit tree: how often each digit, sum or sum tail was drawn.
class CStatChart : public chartcore::CCountStatChart {
public:
    BOOL Init(int chartId, IDrawData* draws, IParse* parse);
};

} // namespace trichart
