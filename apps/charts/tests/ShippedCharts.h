#pragma once
// Checks of the chart files the suite ships, for the chart frame tests of the engines: the charts a
// settings file lists, and the grids the frame built for one of them.
#include "apps/charts/ChartModel.h"
#include "components/grid/painted/ChartGrids.h"
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace charttest {

struct ListedChart {
    unsigned id;
    std::vector<unsigned> grids; // the code table (1) first
};

// The charts of a chart settings file, in file order.
inline std::vector<ListedChart> ListedCharts(const std::string& path) {
    std::vector<ListedChart> charts;
    std::ifstream in(path);
    std::string line;
    unsigned chart = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind("[0X", 0) == 0)
            chart = unsigned(std::stoul(line.substr(3, 8), nullptr, 16));
        if (line.rfind("Grids=", 0) != 0)
            continue;
        ListedChart c{chart, {}};
        for (size_t at = 6; at < line.size();) {
            const size_t comma = line.find(',', at);
            c.grids.push_back(unsigned(std::stoul(line.substr(at, comma - at))));
            at = comma == std::string::npos ? line.size() : comma + 1;
        }
        charts.push_back(c);
    }
    return charts;
}

// Every grid but the code table is built and titled, and marks inside its columns every drawn row
// but at most gaps(id) (a trend grid its point, a distribution grid at least one cell): gaps are
// the rows a grid has no value for, such as the first row of a distance or the first rows of a
// relation with the history.
template <class Gaps>
void ExpectGridsBuilt(vezad::CChartGridSet& grids, const ListedChart& chart, int rows, Gaps gaps) {
    ASSERT_EQ(grids.GridCount(), int(chart.grids.size()) - 1) << "every grid but the code table is built";
    for (int g = 0; g < grids.GridCount(); ++g) {
        const unsigned id = chart.grids[size_t(g) + 1];
        SCOPED_TRACE(id);
        IGrid* grid = grids.Grid(g);
        EXPECT_STRNE(grid->GetTitle(), "");
        int marked = 0;
        if (auto* trend = dynamic_cast<CTrendGrid*>(grid)) {
            for (int r = 0; r < rows; ++r)
                marked += trend->Point(r) != 0xFFFF;
            EXPECT_GE(marked, rows - gaps(id)) << "points outside the columns";
        } else {
            for (int r = 0; r < rows; ++r) {
                bool any = false;
                for (int c = 0; c < grid->GetColumnCount() && !any; ++c)
                    any = grid->GetCellType(r, c) == 1 || grid->GetCellType(r, c) == 32; // glyph, number
                marked += any;
            }
            EXPECT_GE(marked, rows - gaps(id)) << "marks outside the columns";
        }
    }
}

} // namespace charttest
