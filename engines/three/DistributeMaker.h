/*
 * Declares the maker for distribution grids. The layout methods choose and adapt a layout, and
 * Fill then hands the grid to one of the private fillers by its id. The fillers share the draw
 * list and the parser of the base class, so the number set last in the parser is common state
 * between them.
 */
#pragma once
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IChartEngine.h"
#include <vector>

namespace trichart {

// The three-digit distribution-chart maker: one row per draw, a glyph in the column of each value
// the draw has, and the hit counts the footer statistics rest on.
class CDistributeMaker : public chartcore::CChartMakerBase {
public:
    uint32_t GetLayoutId(unsigned gridId) const;
    int AdjustLayout(LayoutRecord** record, int chartId);
    int Fill(IComponent* grid, unsigned gridId, int chartId);
    static std::vector<unsigned> KnownGrids();

private:
    // The value function is called once per row, after Load, and must write three column numbers
    // to out.
    void CountingFill(const chartcore::DistributeTarget& grid, int n, int styles,
                      void (CDistributeMaker::*values)(int row, const uint8_t* digits, int* out, unsigned id),
                      unsigned id);
    // The value functions share one signature, since CountingFill takes any of them through a
    // member pointer; some leave parameters unused.
    void AttributeValues(int row, const uint8_t* digits, int* out, unsigned id);
    void ChangeValues(int row, const uint8_t* digits, int* out, unsigned id);
    void ModuloValues(int row, const uint8_t* digits, int* out, unsigned id);
    void GroupValues(int row, const uint8_t* digits, int* out, unsigned id);
    void ArrangedValues(int row, const uint8_t* digits, int* out, unsigned id);
    void OmissionTailValues(int row, const uint8_t* digits, int* out, unsigned id);
    void FillOmissionValues(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillSkipStates(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillSkipText(const chartcore::DistributeTarget& grid, unsigned id);
    void FillSkipWanted(const chartcore::DistributeTarget& grid, unsigned id);
    void FillNeighbours(const chartcore::DistributeTarget& grid, int n);
    void FillRuns(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillBlocks(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillPairs(const chartcore::DistributeTarget& grid, int n);
    void FillConsecutive(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillForms(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillBankers(const chartcore::DistributeTarget& grid, unsigned id, int n);
    void FillProduct(const chartcore::DistributeTarget& grid, int n);
    void FillNumberTable(const chartcore::DistributeTarget& grid);
    // Must succeed for a row before the parser is asked about it.
    const uint8_t* Load(int row);
    int SkipRows() const;

    // Place of each digit in the configured order, rebuilt by Fill whenever grid 1000380 is filled
    // and read by ArrangedValues.
    int m_arrangement[10] = {};
};

} // namespace trichart
