#pragma once
#include "engines/core/CountStatChart.h"

class IDrawData;
class IParse;

namespace fivechart {

// The positional statistics charts: digits of every position, sums and sum tails.
class CStatChart : public chartcore::CCountStatChart {
public:
    BOOL Init(int chartId, IDrawData* draws, IParse* parse);
};

} // namespace fivechart
