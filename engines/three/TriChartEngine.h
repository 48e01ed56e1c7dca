/*
 * Implements IChartEngine for the three-digit charts: a host starts the engine through Initialize
 * and then drives it by chart id. Trend and distribution grids have separate fill calls, and the
 * engine holds one maker object for each kind by value, so both makers live exactly as long as the
 * engine. Period grids and the statistics chart come as create and release pairs that take the
 * same array or pointer.
 */
#pragma once
#include "engines/three/DistributeMaker.h"
#include "engines/three/TrendMaker.h"
#include "interfaces/IChartEngine.h"
#include <string>
#include <vector>

class IConfig;
class IDrawData;
class IParse;

namespace trichart {

// The module's application object: it keeps the configuration the settings dialogs use.
struct CChartEngineApp {
    IConfig* config = nullptr;
};
CChartEngineApp& App();

// The three-digit chart engine.
class CTriChartEngine : public IChartEngine {
public:
    static ComponentKey Key() { return TriChartKey(); }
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
    ~CTriChartEngine() override = default;

    // The explanation lines of a chart, as SetChartDetails publishes them.
    std::vector<std::string> DetailLines(int chartId);
    // Returns a reference to the member, so it is valid only while the engine exists.
    CTrendMaker& Trend() { return m_trend; }
    CDistributeMaker& Distribution() { return m_distribution; }

private:
    void BuildYearTables(CPtrArray* grids, int kind);
    void BuildCustomTables(CPtrArray* grids);
    IComponent* NewPeriodGrid();

    // These four raw pointers start null, and the defaulted destructor releases none of them.
    // Anything that needs releasing has to be released before the engine is destroyed.
    IZovMain* m_host = nullptr;
    IDrawData* m_draws = nullptr;
    IConfig* m_config = nullptr;
    IParse* m_parse = nullptr;
    CTrendMaker m_trend;
    CDistributeMaker m_distribution;
};

} // namespace trichart
