// Writes the shipped chart settings and grid layout files of the digit lotteries the positional
// engine charts (kind codes S2, P5, S6, 7X: 2, 5, 6 and 7 positions of 0-9): which grids each chart
// of the tree shows and the columns of the layouts the grids share. The engine writes the titles
// of the grids it names; the others keep the layout's title.
#include "engines/core/DigitChartTables.h"
#include <cstdio>
#include <string>
#include <vector>

using chartfiles::Chart;
using chartfiles::Layout;

// Arguments: the configuration folder (ending in '/').
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s config-folder/\n", argv[0]);
        return 2;
    }
    const struct {
        const char* kind;
        int positions;
    } kinds[] = {{"S2", 2}, {"P5", 5}, {"S6", 6}, {"7X", 7}};
    for (const auto& k : kinds) {
        const std::vector<Layout> layouts = chartfiles::digits::Layouts(k.positions);
        const std::vector<Chart> charts = chartfiles::digits::Charts(k.positions);
        uint32_t chart = 0;
        if (const uint32_t g = chartfiles::digits::GridWithoutLayout(charts, layouts, &chart)) {
            std::fprintf(stderr, "%s: chart 0x%X lists grid %u without a layout\n", k.kind, unsigned(chart),
                         unsigned(g));
            return 1;
        }
        const std::string folder = argv[1];
        if (!chartfiles::WriteAll(folder + k.kind + "Vezad.ini", chartfiles::SettingsText(charts)) ||
            !chartfiles::WriteAll(folder + k.kind + "Grids.dat", chartfiles::LayoutBytes(layouts))) {
            std::fprintf(stderr, "cannot write the chart files of %s\n", k.kind);
            return 1;
        }
    }
    return 0;
}
