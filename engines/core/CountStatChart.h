#pragma once
#include "engines/core/StatBarChart.h"
#include "interfaces/IChartEngine.h"
#include <functional>

class IDrawData;
class IDrawRecord;
class IParse;

namespace chartcore {

// How one statistics chart counts: its rectangle's right edge, bars, gap, the value of the first
// bar, the form of the labels and the values a loaded draw adds (one call of add per value; values outside
// the bars are not counted).
struct CountSpec {
    int right = 600;
    int items = 10;
    int gap = 20;
    int first = 0;
    const char* label = "%d"; // printf form of a bar's value
    std::function<void(IParse* parse, const std::function<void(int)>& add)> values;
};

// A statistics chart of how often each value was drawn over the analysis view: titled with the
// first and last issue, white with black frame and title, single bars labelled by their value.
class CCountStatChart : public IStatChart {
public:
    RECT* GetRect(RECT* out) override;
    void Draw(CDC* dc) override;
    ~CCountStatChart() override = default;

    BOOL Build(const CountSpec& spec, IDrawData* draws, IParse* parse);
    const CStatBarChart& Bars() const { return m_bars; }
    bool Built() const { return m_created; }

protected:
    CStatBarChart m_bars;
    bool m_created = false;
    CRect m_rect;
};

} // namespace chartcore
