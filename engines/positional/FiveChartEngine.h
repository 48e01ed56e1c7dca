#pragma once
#include "engines/positional/PositionalEngine.h"
#include "engines/positional/StatChart.h"
#include "engines/positional/TrendMaker.h"

namespace fivechart {

// The positional chart engine of the digit lotteries of 2, 5, 6 and 7 positions and the main
// engine of the ball, card and 0x8000000 families; it works on the analyser's digits.
class CFiveChartEngine : public CEngineWith<CTrendMaker, CStatChart> {
public:
    static ComponentKey Key() { return FiveChartKey(); }
    void GetKey(ComponentKey* out) override;
    BOOL Initialize(IZovMain* host) override;
    int FillChartTree(CTreeCtrl* tree, int arg) override;
    ~CFiveChartEngine() override = default;

    bool DetailLines(int chartId, std::vector<std::string>* lines) override;
};

} // namespace fivechart
