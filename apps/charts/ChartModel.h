#pragma once
#include "apps/charts/ChartFiles.h"
#include "interfaces/IChartEngine.h"
#include "interfaces/IGrid.h"
#include "platform/Collections.h"
#include "platform/Geometry.h"
#include <functional>
#include <string>
#include <vector>

class IConfig;
class IDrawData;
class IZovMain;
class ICodeTable;

namespace vezad {

// Kind code and engine keys of a lottery.
struct EngineChoice {
    char kindCode[8] = {}; // empty: no files
    bool hasMain = false, hasSecond = false;
    ComponentKey main{}, second{};
};
EngineChoice ChooseEngines(int family, int count, int lotteryId);

// Display options, configuration value 1006.
struct DisplayOptions {
    int32_t extraRows = 0; // positive: rows added after the forecast row
    uint8_t pinTitle = 0, pinFooter = 0, codeTableLeft = 0, rowSelection = 0;
};
static_assert(sizeof(DisplayOptions) == 8);

// What every chart grid shares: 1007 (style bits), 1006, and the colours 1010, 1011, 1012. The
// ints are the configuration's plain values, as the display settings dialog writes them.
struct DisplaySettings {
    int gridStyle = 0;
    DisplayOptions options;
    COLORREF selectBack = 0, selectText = 0, omissionColour = 0;
};
// The user's values, or with system the shipped defaults.
DisplaySettings ReadDisplaySettings(IConfig* config, bool system);

// Default colours of trend grids by their position among the chart's trend grids.
struct TrendColours {
    COLORREF body, text, fill, outline;
};
TrendColours TrendDefaults(int position);

// The grids of one grid chart: the code table (when available) and the trend and distribution
// grids the chart's list names, placed left to right sharing one pixel column.
class CChartGridSet {
public:
    ~CChartGridSet();
    BOOL Attach(int originX, int originY, IZovMain* host, IChartEngine* main, IChartEngine* second,
                const char* layoutFile);
    void Detach();
    void ApplyDisplaySettings();
    BOOL BuildChart(uint32_t chartId, CDC* dc, const ChartFileNames& files, const char* section);
    void ReleaseGrids();
    CRect GetChartRect() const { return m_chartRect; }
    // What the grids keep at the view's edges while their rows scroll: the code table's width at
    // the left, the tallest title at the top and the tallest footer at the bottom (0 without grids).
    CRect EdgeParts() const;
    void Draw(CDC* dc, const RECT* visible);
    int HitTest(int x, int y, int* row, int* col, IGrid** grid);
    void Click(int x, int y);
    void SelectRow(int row);
    void RebuildCodeTable();
    BOOL GetForecastCellRect(RECT* out);
    IGrid* CodeTable() const;
    int GetSelectedRow() const { return m_selectedRow; }
    const std::string& LayoutError() const { return m_layoutError; }
    int GridCount() const { return static_cast<int>(m_grids.size()); }
    IGrid* Grid(int i) const { return m_grids[size_t(i)].grid; }
    const DisplayOptions& Options() const { return m_options; }
    int GridStyle() const { return m_gridStyle; }
    int DrawCount() const { return m_drawCount; }

private:
    struct Made {
        IComponent* component = nullptr;
        IGrid* grid = nullptr;
    };
    void ForEachGrid(const std::function<void(IGrid*)>& apply);
    IGrid* CreateGrid(uint32_t chartId, int trendPosition, uint32_t gridId, int x, int y,
                      const GridEntry& entry, CDC* dc);
    void StyleCommon(IGrid* grid);

    IChartEngine* m_main = nullptr;
    IChartEngine* m_second = nullptr;
    IZovMain* m_host = nullptr;
    IDrawData* m_drawData = nullptr;
    IConfig* m_config = nullptr;
    int m_originX = 0, m_originY = 0;
    ICodeTable* m_codeTable = nullptr;
    std::vector<Made> m_grids;
    std::vector<GridEntry> m_entries;
    LayoutTable m_layouts;
    std::string m_layoutError;
    int m_drawCount = 0;
    int m_extraRows = 0;
    CRect m_chartRect;
    COLORREF m_omissionColour = 0x0000FF;
    int m_gridStyle = -1;
    DisplayOptions m_options;
    bool m_codeTableShown = false;
    int m_selectedRow = -1;
    COLORREF m_selectBack = 0xFF0000, m_selectText = 0xFFFFFF;
    const COLORREF m_forecastColour = 0xF0F0F0;
};

// The chart document: engines of the open lottery, the chart files, the chosen chart.
class CChartModel {
public:
    CChartModel();
    ~CChartModel();
    int Bind(IZovMain* host);
    void OpenLottery();
    void CloseLottery();
    void Refresh();
    void RebuildCodeTable() { m_grids.RebuildCodeTable(); }
    int FillChartTree(CTreeCtrl* tree, int arg);
    BOOL SelectChart(uint32_t chartId, CDC* dc, RECT* out);
    void Draw(CDC* dc, const RECT* visible);
    BOOL AppendChartMenu(CMenu* menu, uint32_t chartId, UINT firstCmd);
    BOOL RunChartMenu(uint32_t chartId, int index);
    void Click(int x, int y) { m_grids.Click(x, y); }
    void SelectRow(int row) { m_grids.SelectRow(row); }
    int GetSelectedRow() const { return m_grids.GetSelectedRow(); }
    int HitTest(int x, int y, int* row, int* col, IGrid** grid) {
        return m_grids.HitTest(x, y, row, col, grid);
    }
    BOOL GetForecastCellRect(RECT* out) { return m_grids.GetForecastCellRect(out); }
    CRect EdgeParts() const { return m_grids.EdgeParts(); }

    CChartGridSet& Grids() { return m_grids; }
    const ChartFileNames& Files() const { return m_files; }
    const EngineChoice& Choice() const { return m_choice; }
    IChartEngine* MainEngine() const { return m_main; }
    IChartEngine* SecondEngine() const { return m_second; }
    uint32_t CurrentChart() const { return m_currentChart; }
    const CString& Title() const { return m_title; }
    CRect TitleRect() const { return m_titleRect; }
    // Why the open lottery's layout file was refused; empty when it was read or is absent.
    const std::string& LayoutError() const { return m_grids.LayoutError(); }

private:
    IChartEngine* CreateEngine(const ComponentKey& key);
    void ReleaseEngine(IChartEngine** engine);
    void ReleaseChart();

    CChartGridSet m_grids;
    CString m_title;
    CRect m_titleRect;
    CFont* m_titleFont = nullptr;
    uint32_t m_currentChart = 0;
    IZovMain* m_host = nullptr;
    IDrawData* m_drawData = nullptr;
    IConfig* m_config = nullptr;
    IChartEngine* m_main = nullptr;
    IChartEngine* m_second = nullptr;
    IStatChart* m_mainStat = nullptr;
    IStatChart* m_secondStat = nullptr;
    IComponent* m_picture = nullptr;
    CPtrArray m_periodGrids;
    EngineChoice m_choice;
    ChartFileNames m_files;
};

} // namespace vezad
