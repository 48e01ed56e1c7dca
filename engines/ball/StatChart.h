#pragma once
#include "engines/core/CountStatChart.h"

class IDrawData;
class IParse;

namespace ballchart {

// The ball statistics chart: how often each number 1..N was drawn at any position.
class CStatChart : public chartcore::CCountStatChart {
public:
    // Built only for chart id 0x4100001.
    BOOL Init(int chartId, IDrawData* draws, IParse* parse);
    BOOL BuildNumberCounts(IDrawData* draws, IParse* parse);
};

} // namespace ballchart
