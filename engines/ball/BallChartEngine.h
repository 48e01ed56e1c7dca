#pragma once
#include "engines/ball/DistributeMaker.h"
#include "engines/ball/TrendMaker.h"
#include "interfaces/IChartEngine.h"
#include <string>
#include <vector>

class IConfig;
class IDrawData;
class IParse;

namespace ballchart {

// The chart engine of the ball lotteries (family 0x2000000) and of family 0x8000000: the whole
// chart tree of those lotteries, its notes, the ball trend and distribution grids and one
// statistics chart, all over the whole-number analyser (host service 50).
class CBallChartEngine : public IChartEngine {
public:
    CBallChartEngine() = default;
    static ComponentKey Key() { return BallChartKey(); }
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    BOOL Initialize(IZovMain* host) override;
    int FillChartTree(CTreeCtrl* tree, int arg) override;
    void Reserved() override {}
    BOOL SetChartDetails(int chartId) override;
    uint32_t GetGridLayoutId(unsigned* gridId, int chartId) override;
    int AdjustGridLayout(LayoutRecord** rec, int chartId) override;
    int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) override;
    int FillDistributionGrid(IComponent* grid, unsigned gridId, int chartId) override;
    BOOL CreatePeriodGrids(CPtrArray* grids, int chartId) override;
    void ReleasePeriodGrids(CPtrArray* grids) override;
    BOOL CreateStatChart(IStatChart** out, int chartId) override;
    void ReleaseStatChart(IStatChart** chart) override;
    BOOL AppendChartMenu(CMenu* menu, int chartId, UINT cmdId) override;
    BOOL RunChartMenu(int chartId, int item, char command[128], int* param) override;
    ~CBallChartEngine() override = default;

    // The note lines of a chart; false for a chart without notes (its count is then 0).
    bool DetailLines(int chartId, std::vector<std::string>* lines);
    // The lines of one class kind 1-5 as the notes hold them.
    std::vector<std::string> ClassLines(int kind);
    CTrendMaker& Trend() { return m_trend; }
    CDistributeMaker& Distribution() { return m_distribution; }

private:
    IDrawData* m_draws = nullptr;
    IConfig* m_config = nullptr;
    IParse* m_parse = nullptr;
    IZovMain* m_host = nullptr;
    CTrendMaker m_trend;
    CDistributeMaker m_distribution;
};

} // namespace ballchart
