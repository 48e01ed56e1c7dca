#pragma once
#include "apps/charts/tests/ChartTestSupport.h"
#include "components/analysis/Parse.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/PeriodGrid.h"
#include "engines/three/TriChartEngine.h"
#include "host/ComponentManager.h"
#include "interfaces/IChartGrids.h"
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tritest {

// Digits and test digits of one fixture draw; test[0] 0xFF: no test number.
struct Draw {
    std::array<uint8_t, 3> digits;
    std::array<uint8_t, 3> test;
};

// The fixture history: numbers of every form; row 23 keeps no test number, so the grids that stop
// there show it.
const std::vector<Draw>& FixtureDraws();

// Draw data over the fixture with omission and three-state answers that are plain functions of
// their arguments, so that a test can compute what a grid shows from them.
class FixtureData : public charttest::DrawData {
public:
    FixtureData();
    void Use(const std::vector<Draw>& draws);
    int GetDrawAttribute(unsigned code, int param, int index, const uint8_t* numbers) override {
        return numbers ? -1 : Omission(code, param, index);
    }
    int GetAttributeSkip(unsigned code, unsigned param, int index, const uint8_t* numbers) override {
        return numbers ? -1 : Skip(code, param, index);
    }
    static int Omission(unsigned code, int param, int index);
    static int Skip(unsigned code, unsigned param, int index);
    int GetDrawValue(int index, int view) override;
    IDrawRecord* GetForecastRow() override { return forecast ? &m_testDraw : nullptr; }
    bool forecast = false;
};

// A host serving the fixture, a real analyser and real grids; it makes the real engine for the
// three-digit key.
class EngineHost : public charttest::Host {
public:
    EngineHost();
    ~EngineHost() override;
    int CreateInstance(const ComponentKey* key, void** out) override;
    int ReleaseInstance(void** object) override;
    FixtureData fixture;
    CParse parse;
    bool makeEngine = true;
    // When set, the engine comes from the TriChart module of the suite folder instead.
    CComponentManager* modules = nullptr;
    int periodGrids = 0;
};

// An engine attached to a host; grids made and filled as the chart application would.
struct EngineRig {
    EngineHost host;
    trichart::CTriChartEngine engine;
    EngineRig() { engine.Initialize(&host); }
    // A trend grid of cols columns over every row, filled for gridId in chart chartId.
    std::unique_ptr<CTrendGrid> Trend(unsigned gridId, int chartId = 0, int cols = 64);
    std::unique_ptr<CDistributeGrid> Distribution(unsigned gridId, int cols, int rows = -1,
                                                  const std::vector<std::string>& captions = {});
};

// Image of a cell, -1 when the cell holds none.
int CellImage(CGrid& grid, int row, int col);

} // namespace tritest
