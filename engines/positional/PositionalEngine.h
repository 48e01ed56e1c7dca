#pragma once
#include "engines/core/EngineCommon.h"
#include "engines/positional/DistributeMaker.h"
#include "interfaces/IChartEngine.h"
#include "platform/TreeCtrl.h"
#include <string>
#include <vector>

class IConfig;
class IDrawData;
class IParse;

namespace fivechart {

// The engine shell the positional and the single-number engines share: services, the
// distribution maker, no period tables, the root item's menu entry and the release of what the
// caller hands back.
class CPositionalEngine : public IChartEngine {
public:
    int QueryInterface(void** out) override;
    void Reserved() override {}
    BOOL SetChartDetails(int chartId) override;
    uint32_t GetGridLayoutId(unsigned* gridId, int chartId) override;
    int AdjustGridLayout(LayoutRecord** rec, int chartId) override;
    int FillDistributionGrid(IComponent* grid, unsigned gridId, int chartId) override;
    BOOL CreatePeriodGrids(CPtrArray* grids, int chartId) override;
    void ReleasePeriodGrids(CPtrArray* grids) override;
    void ReleaseStatChart(IStatChart** chart) override;
    BOOL AppendChartMenu(CMenu* menu, int chartId, UINT cmdId) override;
    BOOL RunChartMenu(int chartId, int item, char command[128], int* param) override;
    ~CPositionalEngine() override = default;

    // The explanation lines of a chart and whether it has notes, as SetChartDetails publishes them.
    virtual bool DetailLines(int chartId, std::vector<std::string>* lines) = 0;
    CDistributeMaker& Distribution() { return m_distribution; }

protected:
    // Keeps the host and takes the draw data, the configuration and the given analyser.
    void TakeServices(IZovMain* host, int parseService);
    virtual uint32_t TrendLayoutId(unsigned* gridId, int chartId) = 0;
    virtual int AdjustTrendLayout(LayoutRecord** rec, int chartId) = 0;
    // Inserts "%s图表" with the lottery name as the root.
    HTREEITEM InsertRootItem(CTreeCtrl* tree);

    IDrawData* m_draws = nullptr;
    IConfig* m_config = nullptr;
    IParse* m_parse = nullptr;
    IZovMain* m_host = nullptr;
    CDistributeMaker m_distribution;
};

// An engine of the shell with its own trend maker and statistics charts.
template <class TrendMaker, class StatChart> class CEngineWith : public CPositionalEngine {
public:
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) override {
        return m_trend.FillTrendGrid(grid, gridId, chartId);
    }
    BOOL CreateStatChart(IStatChart** out, int chartId) override {
        return chartcore::MakeStatChart<StatChart>(out, chartId, m_draws, m_parse);
    }
    TrendMaker& Trend() { return m_trend; }

protected:
    uint32_t TrendLayoutId(unsigned* gridId, int chartId) override {
        return m_trend.GetGridLayoutId(gridId, chartId);
    }
    int AdjustTrendLayout(LayoutRecord** rec, int chartId) override {
        return m_trend.AdjustGridLayout(rec, chartId);
    }
    // Attaches both makers to the services taken.
    void BindMakers() {
        m_trend.Attach(m_draws, m_parse, m_config);
        m_distribution.Bind(m_draws, m_parse, m_config);
    }

    TrendMaker m_trend;
};

} // namespace fivechart
