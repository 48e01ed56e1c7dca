#pragma once
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IChartEngine.h"
#include <string>
#include <vector>

namespace digchart {

// The single-number trend maker: grids 200tu (value kind t, class u) and the remainder grids
// 201du, with their shared layouts and own titles.
class CTrendMaker : public chartcore::CChartMakerBase {
public:
    uint32_t GetGridLayoutId(unsigned* gridId, int chartId);
    int AdjustGridLayout(LayoutRecord** record, int chartId);
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId);
    // The title a grid id gives its layout record; empty when it keeps the stored one.
    static std::string Title(unsigned gridId);
    static std::vector<unsigned> KnownGrids();

private:
    bool Load(int row);
    int Value(int kind, int row);
    int Column(int kind, int cls, int value);
};

} // namespace digchart
