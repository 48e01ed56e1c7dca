#pragma once
#include "engines/positional/PositionalEngine.h"
#include "engines/positional/TrendMaker.h"

namespace fivechart {

// The positional chart engine of the digit lotteries of 2, 5, 6 and 7 positions and the main
// engine of the ball, card and 0x8000000 families; it works on the analyser's digits.
class CFiveChartEngine : public CPositionalEngine {
public:
    static ComponentKey Key() { return FiveChartKey(); }
    void GetKey(ComponentKey* out) override;
    BOOL Initialize(IZovMain* host) override;
    int FillChartTree(CTreeCtrl* tree, int arg) override;
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) override;
    BOOL CreateStatChart(IStatChart** out, int chartId) override;
    ~CFiveChartEngine() override = default;

    bool DetailLines(int chartId, std::vector<std::string>* lines) override;
    CTrendMaker& Trend() { return m_trend; }

protected:
    uint32_t TrendLayoutId(unsigned* gridId, int chartId) override;
    int AdjustTrendLayout(LayoutRecord** rec, int chartId) override;

private:
    CTrendMaker m_trend;
};

} // namespace fivechart
