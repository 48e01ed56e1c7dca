#pragma once
#include "engines/positional/DigStatChart.h"
#include "engines/positional/DigTrendMaker.h"
#include "engines/positional/PositionalEngine.h"

namespace digchart {

// The single-number chart engine: the positional engine's shell and distribution maker over the
// whole number (host service 50), with its own tree, notes, trend grids and statistics charts.
class CDigChartEngine : public fivechart::CEngineWith<CTrendMaker, CStatChart> {
public:
    static ComponentKey Key() { return DigChartKey(); }
    void GetKey(ComponentKey* out) override;
    BOOL Initialize(IZovMain* host) override;
    int FillChartTree(CTreeCtrl* tree, int arg) override;
    ~CDigChartEngine() override = default;

    bool DetailLines(int chartId, std::vector<std::string>* lines) override;
    // One line of number classes of a category 1-5.
    std::string ClassLine(int category);
    // The lines of the numbers 1 to N by their remainder modulo m.
    std::vector<std::string> RemainderLines(int m);
    // Publish the lines above as configuration values (101 + line; 100 the count).
    int PublishClassDetails(int category, int line);
    void PublishRemainderDetails(int divisor);
};

} // namespace digchart
