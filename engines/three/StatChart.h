#pragma once
#include "engines/core/StatBarChart.h"
#include "interfaces/IChartEngine.h"

class IDrawData;
class IParse;

namespace trichart {

// The statistics charts of the three-digit tree: how often each digit, sum or sum tail was drawn.
class CStatChart : public IStatChart {
public:
    RECT* GetRect(RECT* out) override;
    void Draw(CDC* dc) override;
    ~CStatChart() override = default;

    BOOL Init(int chartId, IDrawData* draws, IParse* parse);
    const chartcore::CStatBarChart& Bars() const { return m_bars; }

private:
    chartcore::CStatBarChart m_bars;
    bool m_created = false;
    CRect m_rect;
};

} // namespace trichart
