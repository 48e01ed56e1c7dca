#pragma once
#include "apps/charts/tests/ChartTestSupport.h"
#include "components/analysis/Parse.h"
#include "components/grid/painted/ChartGrids.h"
#include "engines/positional/DigChartEngine.h"
#include "engines/positional/FiveChartEngine.h"
#include "host/ComponentManager.h"
#include "interfaces/IChartGrids.h"
#include <memory>
#include <string>
#include <vector>

namespace postest {

using Numbers = std::vector<int>;

// Draw data over a given history with omission and relation answers that are plain functions of
// their arguments, so that a test can compute what a grid shows from them.
class Data : public charttest::DrawData {
public:
    Data();
    void Use(const std::vector<Numbers>& draws);
    int GetDrawAttribute(unsigned code, int param, int index, const uint8_t* numbers) override {
        if (!fixedOmissions.empty())
            return numbers ? -1 : fixedOmissions[size_t(index) % fixedOmissions.size()];
        return numbers ? -1 : Omission(code, param, index);
    }
    std::vector<int> fixedOmissions; // when set, the figure of draw i whatever is asked
    int GetAttributeSkip(unsigned code, unsigned param, int index, const uint8_t* numbers) override {
        return numbers ? -1 : Skip(code, param, index);
    }
    static int Omission(unsigned code, int param, int index);
    static int Skip(unsigned code, unsigned param, int index);
    IDrawRecord* GetForecastRow() override { return nullptr; }
};

// Five-digit fixture draws: repeats, runs, wraps and pairs of every kind.
const std::vector<Numbers>& FiveDigitDraws();

// A host serving the data, real analysers (service 50, and 51 in tails mode) and real grids; it
// makes the real engines for their keys, from the suite's modules when modules is set.
class Host : public charttest::Host {
public:
    Host();
    ~Host() override;
    // The open lottery: family, numbers per draw and their range.
    void Lottery(uint32_t family, int count, int lowest, int highest);
    int CreateInstance(const ComponentKey* key, void** out) override;
    int ReleaseInstance(void** object) override;
    Data data;
    CParse parse, tails;
    charttest::StoringConfig notes;
    CComponentManager* modules = nullptr;
};

// An engine attached to a host; grids made and filled as the chart application would.
template <class Engine> struct Rig {
    Host host;
    Engine engine;
    Rig() { engine.Initialize(&host); }
    void Reinitialize() { engine.Initialize(&host); }
    std::unique_ptr<CTrendGrid> Trend(unsigned gridId, int cols = 80) {
        auto grid = std::make_unique<CTrendGrid>();
        grid->Create(0, 0, host.data.GetDrawCount(2) + 1, cols, -1);
        for (int c = 0; c < cols; ++c) // captioned as the layouts caption them
            grid->SetColumnTexts(c, std::to_string(c).c_str(), nullptr, nullptr);
        engine.FillTrendGrid(static_cast<ITrendGrid*>(grid.get()), gridId, 0);
        return grid;
    }
    std::unique_ptr<CDistributeGrid> Distribution(unsigned gridId, int cols,
                                                  const std::vector<std::string>& captions = {}) {
        auto grid = std::make_unique<CDistributeGrid>();
        grid->Create(0, 0, host.data.GetDrawCount(2) + 2, cols, -1);
        for (size_t c = 0; c < captions.size(); ++c)
            grid->SetColumnTexts(int(c), captions[c].c_str(), nullptr, nullptr);
        engine.FillDistributionGrid(static_cast<IDistributeGrid*>(grid.get()), gridId, 0);
        return grid;
    }
    // The note lines the engine stored.
    std::vector<std::string> Notes() {
        std::vector<std::string> lines;
        const int count = host.notes.GetValue(100, nullptr, 0);
        for (int k = 0; k < count; ++k) {
            auto it = host.notes.values.find(101 + k);
            lines.push_back(it == host.notes.values.end() ? "<none>" : std::string(it->second.c_str()));
        }
        return lines;
    }
};
using FiveRig = Rig<fivechart::CFiveChartEngine>;
using DigRig = Rig<digchart::CDigChartEngine>;

// Image of a cell, -1 when the cell holds none.
int CellImage(CGrid& grid, int row, int col);
// A layout record with cols column records, for the layout edits.
struct Layout {
    explicit Layout(uint32_t id, int cols);
    LayoutRecord record{};
    std::vector<GridColumnRecord> columns;
    LayoutRecord* pointer = &record;
};
// The published history of a lottery as numbers per draw; empty when the file is not there.
std::vector<Numbers> Published(const char* file, int count);
std::string PublishedPath(const char* file);

} // namespace postest
