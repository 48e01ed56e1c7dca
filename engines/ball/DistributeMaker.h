#pragma once
#include "engines/positional/DistributeMaker.h"

namespace ballchart {

// The ball distribution grids (ids above 1049999): number, order, class, distance, run,
// remainder and zone grids over the whole numbers, and the positional engine's omission columns.
class CDistributeMaker : public fivechart::CDistributeMaker {
public:
    int Bind(IDrawData* draws, IParse* parse, IConfig* config);
    uint32_t GetLayoutId(unsigned* gridId, int chartId);
    int AdjustLayout(LayoutRecord** record, int chartId);
    int FillGrid(IComponent* grid, unsigned gridId, int chartId);
    int HighestNumber() const { return m_h; }

    // The first-half column of number v in the order grids 1050011 to 1050014.
    int OrderColumn(unsigned gridId, int v) const;

private:
    void FillNumberHits(int rows, const chartcore::DistributeTarget& grid);
    void FillOrderHits(unsigned gridId, int rows, const chartcore::DistributeTarget& grid);
    void MarkPatterns(int rows, int columns, const chartcore::DistributeTarget& grid);
    void FillClassHits(int rows, const chartcore::DistributeTarget& grid, unsigned code);
    void FillClassLists(int rows, const chartcore::DistributeTarget& grid, unsigned code);
    void FillDistanceCounts(int rows, const chartcore::DistributeTarget& grid);
    void FillRunLengths(int rows, const chartcore::DistributeTarget& grid);
    void FillRunStarts(int rows, const chartcore::DistributeTarget& grid, int length);
    // kind 0 remainders of m, 1 zones of m.
    void FillCounts(int rows, const chartcore::DistributeTarget& grid, int m, int kind);
    void FillZoneHits(int rows, const chartcore::DistributeTarget& grid, int z, int k);
    // The values at positions 1..n of a charted row, loaded into the analyser.
    bool Values(int row, int out[8]);

    int m_h = 0;
};

} // namespace ballchart
