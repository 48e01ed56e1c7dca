/*
 * Works out, without a DC or window, how many tickets fit on a page and how many pages a job
 * needs. PrintScale converts the printer's resolution, ComputePrintLayout uses that scale with
 * measured font sizes, and TableRowsOnPage reads the finished layout. Lengths in the settings are
 * tenths of a millimetre; those in the layout are dots.
 */
#include "components/services/print/PrintLayout.h"
#include <cstring>

namespace zovother {

double PrintScale(int printQuality) {
    const int dpi = printQuality < 0 ? 100 * -printQuality : printQuality;
    return dpi / 254.0;
}

bool ComputePrintLayout(PrintSettings& settings, double scale, const PrintMetrics& metrics, int lineCount,
                        PrintLayout* out) {
    PrintLayout l;
    l.scale = scale;
    l.paperWidth = int(settings.paperWidth * scale);
    l.paperHeight = int(settings.paperHeight * scale);
    l.left = int(settings.marginLeft * scale);
    l.top = int(settings.marginTop * scale);
    l.right = int(settings.marginRight * scale);
    l.bottom = int(settings.marginBottom * scale);
    const int twoMm = l.Dots(20);
    l.titleHeight = metrics.titleCharHeight + twoMm;
    l.infoHeight = 3 * (metrics.infoCharHeight + metrics.infoExternalLeading);
    const int spacing = l.Dots(settings.lineSpacing);
    l.cellWidth = metrics.lineWidth + 2 * twoMm;
    // The line spacing is added both above and below the text.
    l.cellHeight = metrics.lineHeight + 2 * spacing;
    *out = l;
    // Both values are divisors below.
    if (l.cellWidth + twoMm <= 0 || l.cellHeight <= 0)
        return false;
    // Each column needs 2 mm beyond its cell: 4016 usable dots with 1094 + 47 per column give 3.
    const int columnsFit = l.UsableWidth() / (l.cellWidth + twoMm);
    const int rowsFit = (l.UsableHeight() - l.titleHeight - l.infoHeight) / l.cellHeight;
    if (settings.columns > columnsFit)
        settings.columns = columnsFit;
    if (settings.rows > rowsFit)
        settings.rows = rowsFit;
    l.columns = settings.columns;
    l.rows = settings.rows;
    if (l.columns <= 0 || l.rows <= 0) {
        *out = l;
        return false;
    }
    const long long perPage = (long long)l.rows * l.columns;
    // Rounds up: 81 tickets at 40 a page give 120 / 40 = 3 pages, and no tickets give 0.
    l.pageCount = int((lineCount + perPage - 1) / perPage);
    *out = l;
    return true;
}

int TableRowsOnPage(const PrintLayout& layout, const PrintSettings& settings, int page, int lineCount) {
    if (settings.printBlankTable || page < layout.pageCount)
        return layout.rows;
    const long long perPage = (long long)layout.rows * layout.columns;
    const long long used = lineCount - (page - 1) * perPage;
    if (used <= 0)
        return 0;
    if (used >= perPage)
        return layout.rows;
    // Rounds up to whole rows: 5 tickets left in 2 columns need 3.
    return int((used + layout.columns - 1) / layout.columns);
}

PrintSettings DefaultPrintSettings() {
    PrintSettings s;
    // Zeroes the flags as well, which selects the table style without blank rows.
    std::memset(&s, 0, sizeof s);
    s.paperWidth = 2100;
    s.paperHeight = 2970;
    s.marginLeft = s.marginTop = s.marginRight = s.marginBottom = 200;
    s.portrait = 1;
    s.lineSpacing = 10;
    s.rows = 40;
    s.columns = 1;
    return s;
}

} // namespace zovother
