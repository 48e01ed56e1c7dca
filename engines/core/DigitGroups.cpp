/*
 * Writes one grid row per draw, either as text built from digit groupings or as an image chosen by
 * a parsed attribute. Both functions leave the grid untouched when a source pointer they need is
 * null.
 */
#include "engines/core/DigitGroups.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include <cstdio>
#include <string>

namespace chartcore {

void FillDigitGroupRows(IDrawData* draws, const DistributeTarget& grid, unsigned grouping) {
    if (!draws)
        return;
    const int rows = draws->GetDrawCount(DRAW_VIEW_CHART) + (draws->GetForecastRow() ? 0 : 1);
    for (int row = 0; row < rows; ++row) {
        std::string parts[3];
        for (int d = 0; d < 10; ++d) {
            const int k = draws->GetAttributeSkip(grouping, unsigned(d), row, nullptr);
            // A digit whose result lies outside 0-2 appears in no group. With 0 and 3 in group 0
            // and 7 in group 1 the text begins "03 - 7 - ".
            if (k >= 0 && k <= 2)
                parts[k] += char('0' + d);
        }
        char text[64];
        std::snprintf(text, sizeof text, "%s - %s - %s", parts[0].c_str(), parts[1].c_str(),
                      parts[2].c_str());
        grid.Text(row, 0, text);
    }
}

void FillAttributeMarks(IDrawData* draws, IParse* parse, const DistributeTarget& grid, unsigned code) {
    if (!draws || !parse)
        return;
    const int rows = draws->GetDrawCount(DRAW_VIEW_CHART);
    for (int row = 0; row < rows; ++row) {
        IDrawRecord* draw = draws->GetDraw(row, DRAW_VIEW_CHART);
        if (!draw)
            continue;
        // The number must be set first, because GetAttribute takes only a code and works on the
        // number last given to the parser.
        parse->SetNumber(draw->GetNumbers());
        const int x = parse->GetAttribute(code);
        if (x >= 0)
            grid.Image(row, x, x);
    }
}

} // namespace chartcore
