#pragma once
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IChartEngine.h"

namespace fivechart {

// The positional distribution maker: one row per charted draw, glyphs in the columns of the
// digits (or classes) a draw hits and the hit counts. The single-number engine uses it with every
// grid id raised by 20000.
class CDistributeMaker : public chartcore::CChartMakerBase {
public:
    int Bind(IDrawData* draws, IParse* parse, IConfig* config);
    void SetSingleNumber(bool single) { m_single = single; }
    int FillGrid(IComponent* grid, unsigned gridId, int chartId);
    int NumberCount() const { return m_n; }

    void FillDigitCounts(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, int variant);
    void FillGroupMarks(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, int grouping);
    void MarkRowRuns(unsigned gridId, int rows, const chartcore::DistributeTarget& grid) {
        FillRuns(gridId, rows, grid, 0);
    }
    void MarkColumnRuns(unsigned gridId, int rows, const chartcore::DistributeTarget& grid) {
        FillRuns(gridId, rows, grid, 1);
    }
    void MarkDiagonalRuns(unsigned gridId, int rows, const chartcore::DistributeTarget& grid) {
        FillRuns(gridId, rows, grid, 2);
    }
    void FillSplitCounts(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, int order);
    void FillPairCombinations(unsigned gridId, int rows, const chartcore::DistributeTarget& grid);
    void FillDrawColumns(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, unsigned code);
    void FillTailCounts(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, unsigned code);
    void FillRepeatCounts(unsigned gridId, int rows, const chartcore::DistributeTarget& grid);
    void FillDigitGroupRows(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, int grouping);
    void FillAttributeMarks(unsigned gridId, int rows, const chartcore::DistributeTarget& grid,
                            unsigned code);
    // Whether the digit counts hold both digits of the pair (an equal pair needs the digit twice).
    static bool ContainsPair(const int counts[10], int first, int second);

private:
    // direction 0 within a row, 1 down a column, 2 diagonal.
    void FillRuns(unsigned gridId, int rows, const chartcore::DistributeTarget& grid, int direction);
    // Loads a charted row; counts, when given, how many positions hold each digit.
    bool LoadDraw(int row, int counts[10]);
    int Value(int position) const; // 1-based position of the loaded row
    static void MarkCounts(const chartcore::DistributeTarget& grid, int row, const int counts[10]);

    int m_n = 0;
    bool m_single = false;
};

} // namespace fivechart
