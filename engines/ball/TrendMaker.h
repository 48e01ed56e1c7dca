#pragma once
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IChartEngine.h"
#include "interfaces/ParseCodes.h"
#include <functional>
#include <string>
#include <vector>

namespace ballchart {

// The ball trend maker: the trend grids 50100 to 58678 of the ball and 0x8000000 lotteries, their
// layout ids and titles. Number count and highest number stay as Attach read them.
class CTrendMaker : public chartcore::CChartMakerBase {
public:
    int Attach(IDrawData* draws, IParse* parse, IConfig* config);
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId);
    int FillAttributeTrend(unsigned gridId, IComponent* grid, AttributeCode code);
    void FillMaxDistanceTrend(const chartcore::TrendTarget& grid);
    // s = 1..5: numbers also in the draw s back; 100 + s: numbers in any of the s draws before.
    void FillRepeatTrend(const chartcore::TrendTarget& grid, int s);
    uint32_t GetGridLayoutId(unsigned* gridId, int chartId);
    int AdjustGridLayout(LayoutRecord** record, int chartId);

    int GetPatternColumn(int pattern, int ternary);
    int GetCountShape(int counts);
    int GetCountPatternColumn(int counts, int reversed);

    int NumberCount() const { return m_n; }
    int HighestNumber() const { return m_h; }
    // Every grid id the maker fills, ascending.
    static std::vector<unsigned> KnownGrids();

    // How one grid is filled: plain columns or distances of a value, then hidden empty columns.
    struct Family {
        enum Kind { None, Plain, Distance, Own } kind = None;
        std::function<int(int row)> column; // plain: column of row, INT_MIN for no point
        std::function<int(int row)> value;  // distance: value of row
        bool hide = false;                  // HideEmptyColumns(3, 4) after the rows
        int hideFlags = 3;
    };
    Family FamilyOf(unsigned gridId, int k, int family);

private:
    bool Load(int row) { return LoadRow(row) != nullptr; }
    const uint8_t* Numbers(int row);

    int m_n = 0;
    int m_h = 0;
};

} // namespace ballchart
