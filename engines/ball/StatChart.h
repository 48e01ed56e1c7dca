#pragma once
#include "engines/core/CountStatChart.h"

class IDrawData;
class IParse;

namespace ballchart {

// The ball statistics chart: how often each number 1..N was drawn at any position.
class CStatChart : public chartcore::CCountStatChart {
public:
    BOOL Init(int chartId, IDrawData* draws, IParse* parse);
};

} // namespace ballchart
