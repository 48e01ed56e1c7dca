/*
 * Implements what the positional engines have in common. TakeServices stores the service pointers
 * that the other methods read, so a derived engine calls it before the rest. Layout requests split
 * on the grid id: from 1000001 upwards they are answered here without change, and below that they
 * go to the trend hooks of the derived class.
 */
#include "engines/positional/PositionalEngine.h"
#include "engines/core/ChartDetails.h"
#include "engines/core/ChartTree.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "platform/Collections.h"
#include "platform/Menu.h"
#include "platform/TreeCtrl.h"
#include <cstdio>

namespace fivechart {

int CPositionalEngine::QueryInterface(void** out) {
    *out = static_cast<IChartEngine*>(this);
    return 1;
}

// A null host leaves the earlier service pointers as they were. A negative parseService picks the
// analyser by family, which is why the draw data is fetched first.
void CPositionalEngine::TakeServices(IZovMain* host, int parseService) {
    m_host = host;
    if (!host)
        return;
    m_draws = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    m_config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    if (parseService < 0)
        parseService = m_draws && m_draws->GetFamily(DRAW_VIEW_ANALYSIS) == 0x1000000 ? HOST_SVC_PARSE_MAIN
                                                                                      : HOST_SVC_PARSE_ALT;
    m_parse = static_cast<IParse*>(host->GetInterface(parseService));
}

HTREEITEM CPositionalEngine::InsertRootItem(CTreeCtrl* tree) {
    char text[128];
    std::snprintf(text, sizeof text, "%s图表", m_draws ? m_draws->GetName(10) : "");
    return chartcore::InsertRoot(tree, text);
}

// Publishes even when no lines were added; the result comes from DetailLines, not from the number
// of lines.
BOOL CPositionalEngine::SetChartDetails(int chartId) {
    std::vector<std::string> lines;
    const bool has = DetailLines(chartId, &lines);
    chartcore::PublishDetails(m_config, lines);
    return has ? TRUE : FALSE;
}

uint32_t CPositionalEngine::GetGridLayoutId(unsigned* gridId, int chartId) {
    if (!gridId)
        return 0;
    if (*gridId >= 1000001)
        return *gridId;
    return TrendLayoutId(gridId, chartId);
}

// A missing record, or one with an id from 1000001 upwards, counts as handled and stays unchanged.
int CPositionalEngine::AdjustGridLayout(LayoutRecord** rec, int chartId) {
    if (!rec || !*rec)
        return 1;
    if ((*rec)->head.id >= 1000001)
        return 1;
    return AdjustTrendLayout(rec, chartId);
}

int CPositionalEngine::FillDistributionGrid(IComponent* grid, unsigned gridId, int chartId) {
    return m_distribution.FillGrid(grid, gridId, chartId);
}

// Empties the caller's array before returning FALSE, so no stale grids remain in it.
BOOL CPositionalEngine::CreatePeriodGrids(CPtrArray* grids, int) {
    if (grids)
        grids->RemoveAll();
    return FALSE;
}

void CPositionalEngine::ReleasePeriodGrids(CPtrArray* grids) {
    chartcore::ReleasePeriodGrids(m_host, grids);
}

void CPositionalEngine::ReleaseStatChart(IStatChart** chart) {
    chartcore::ReleaseStatChart(chart);
}

BOOL CPositionalEngine::AppendChartMenu(CMenu* menu, int chartId, UINT cmdId) {
    if (!menu || chartId != 0)
        return FALSE;
    return menu->AppendMenu(MF_STRING, cmdId, "周期表设置(&Z)") ? TRUE : FALSE;
}

// Clears the command buffer whatever the chart; chart 0, the one AppendChartMenu serves, returns
// TRUE.
BOOL CPositionalEngine::RunChartMenu(int chartId, int, char command[128], int*) {
    if (command)
        command[0] = 0;
    return chartId == 0 ? TRUE : FALSE;
}

} // namespace fivechart
