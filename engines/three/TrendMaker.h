/*
 * The class serves as the trend half of the three-digit engine. Layout requests for grid ids up to
 * GRID_ID_LAST_TREND reach it from there, and so do the calls that fill a trend grid. Behind the
 * public entry points stand private fillers, which take the target grid by const reference and a
 * count n, and differ in the kind of chart they draw.
 */
#pragma once
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IChartEngine.h"
#include "interfaces/ParseCodes.h"
#include <vector>

namespace trichart {

// The three-digit trend-chart maker: layout handshake, layout edits and the filling of every trend
// grid of the three-digit charts.
class CTrendMaker : public chartcore::CChartMakerBase {
public:
    uint32_t GetLayoutId(unsigned* gridId, int chartId);
    int AdjustLayout(LayoutRecord** record, int chartId);
    int FillGrid(IComponent* grid, unsigned gridId, int chartId);

    int PartitionCount() const { return m_partitions; }
    AttributeCode ComparisonAttribute() const { return m_comparison; }
    // Every grid id the maker fills, ascending.
    static std::vector<unsigned> KnownGrids();

    // Only declared here: the private methods take it by reference, so its fields can change
    // without touching this header.
    struct Spec;

private:
    int DrawColumn(const Spec& spec, int row);
    void FillPerDraw(const chartcore::TrendTarget& grid, const Spec& spec, int n);
    void FillProduct(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillResidueShapeGrid(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillCustomOrderGrid(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillPartitionGrid(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillClassComboGrid(const chartcore::TrendTarget& grid, int n);
    void FillNeighbourGrid(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillDistanceGrid(const chartcore::TrendTarget& grid, int n);
    void FillTestGrid(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillTestMatchGrid(const chartcore::TrendTarget& grid, unsigned gridId, int n);
    void FillTestRepeatGrid(const chartcore::TrendTarget& grid, int n);
    const uint8_t* Load(int row);

    // Zero from construction until a member function sets it.
    int m_partitions = 0;
    AttributeCode m_comparison = 0;
};

} // namespace trichart
