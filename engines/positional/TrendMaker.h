#pragma once
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IChartEngine.h"
#include "interfaces/ParseCodes.h"
#include <functional>
#include <string>
#include <vector>

namespace fivechart {

// The positional trend maker: layout ids and titles of the trend grids below 50000 and the
// filling of every family of them, one marked column per charted draw.
class CTrendMaker : public chartcore::CChartMakerBase {
public:
    uint32_t GetGridLayoutId(unsigned* gridId, int chartId);
    int AdjustGridLayout(LayoutRecord** record, int chartId);
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId);
    void FillAttributeTrend(unsigned gridId, IComponent* grid, AttributeCode code);
    void FillDistanceTrend(unsigned gridId, IComponent* grid, int variant);

    // The title a grid id gives its layout record; empty when the id keeps the stored title.
    std::string Title(unsigned gridId, int columnCount);
    // Every grid id the maker fills, ascending.
    static std::vector<unsigned> KnownGrids();

    // How one grid is filled: plain columns, distances of a value, or a fill of its own.
    struct Family {
        enum Kind { None, Plain, Distance, Own } kind = None;
        std::function<int(int row)> column; // plain: column of row (loads what it needs), INT_MIN none
        std::function<int(int row)> value;  // distance: value of row
        int clamp = 1 << 30;
        int hideFlags = 0;
        bool firstRowZero = false; // plain columns from row 1, row 0 marked in column 0
    };
    Family FamilyOf(unsigned gridId, int n, int family);

private:
    bool Load(int row);
    int Attr(int row, AttributeCode code);
    int ClassColumn(int cls, AttributeCode arg);
};

} // namespace fivechart
