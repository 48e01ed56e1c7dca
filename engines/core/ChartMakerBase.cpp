/*
 * Gives chart makers guarded access to draws, configuration and the grids they fill. A draw row
 * goes from the draw data into the shared analyser, which then answers for that row until another
 * is loaded. The grid wrappers measure rows and columns once, on construction, so a grid must have
 * its final size before it is wrapped.
 */
#include "engines/core/ChartMakerBase.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstring>

namespace chartcore {

// On a null return the analyser still holds whatever was loaded before, so test the result before
// querying it.
const uint8_t* CChartMakerBase::LoadRow(int row) {
    IDrawRecord* draw = m_draws ? m_draws->GetDraw(row, DRAW_VIEW_CHART) : nullptr;
    if (!draw || !m_parse)
        return nullptr;
    const uint8_t* numbers = draw->GetNumbers();
    m_parse->SetNumber(numbers);
    return numbers;
}

// The buffer is cleared before the configuration is checked, so it holds zeros even without one; a
// negative result is reported as 0 bytes.
int CChartMakerBase::ReadValue(int id, void* out, int size) const {
    std::memset(out, 0, size_t(size));
    if (!m_config)
        return 0;
    const int n = m_config->GetValue(id, out, size);
    return n < 0 ? 0 : n;
}

TrendTarget::TrendTarget(ITrendGrid* grid) : m_trend(grid), m_grid(grid ? grid->GetGrid() : nullptr) {
    m_rows = m_grid ? m_grid->GetRowCount() : 0;
    m_cols = m_grid ? m_grid->GetColumnCount() : 0;
}

void TrendTarget::Point(int row, int col, int image) const {
    if (!m_trend || row < 0 || col < 0)
        return;
    // A trend grid without its grid part cannot be measured: it takes what it is given.
    if (!m_grid || (row < m_rows && col < m_cols))
        m_trend->SetTrendPoint(row, col, image, 0);
}

DistributeTarget::DistributeTarget(IDistributeGrid* grid)
    : m_dist(grid), m_grid(grid ? grid->GetGrid() : nullptr) {
    // Without a grid both sizes stay 0, so Inside rejects every cell and neither pointer is
    // dereferenced.
    m_rows = m_grid ? m_grid->GetRowCount() : 0;
    m_cols = m_grid ? m_grid->GetColumnCount() : 0;
}

void DistributeTarget::Image(int row, int col, int image) const {
    if (Inside(row, col))
        m_grid->SetCellImage(row, col, image);
}

void DistributeTarget::Count(int row, int col, int count) const {
    if (Inside(row, col))
        m_dist->SetCount(row, col, BYTE(count));
}

void DistributeTarget::Int(int row, int col, int value, BYTE type, COLORREF text) const {
    if (!Inside(row, col))
        return;
    m_grid->SetCellInt(row, col, value, type);
    m_grid->SetCellColors(row, col, text, COLORREF(-1));
}

void DistributeTarget::Text(int row, int col, const char* text) const {
    if (Inside(row, col))
        m_grid->SetCellText(row, col, text);
}

} // namespace chartcore
