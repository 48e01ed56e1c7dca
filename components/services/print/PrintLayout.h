#pragma once
#include "interfaces/ConfigRecords.h"

namespace zovother {

// What the page layout needs to know of the fonts on the printer, in printer dots.
struct PrintMetrics {
    int titleCharHeight = 0;     // character height of the title font
    int infoCharHeight = 0;      // character height of the information font
    int infoExternalLeading = 0; // its external leading
    int lineWidth = 0;           // extent of the first ticket line in the body font
    int lineHeight = 0;
};

// The page layout of a print job, in printer dots.
struct PrintLayout {
    double scale = 0; // dots per 0.1 mm
    int paperWidth = 0, paperHeight = 0;
    int left = 0, top = 0, right = 0, bottom = 0; // margins
    int titleHeight = 0, infoHeight = 0;
    int cellWidth = 0, cellHeight = 0;
    int columns = 0, rows = 0; // per page, lowered to what fits
    int pageCount = 0;
    int UsableWidth() const { return paperWidth - left - right; }
    int UsableHeight() const { return paperHeight - top - bottom; }
    int BodyTop() const { return top + titleHeight + infoHeight; }
    int Dots(double tenthsMm) const { return int(tenthsMm * scale); }
};

// Scale in dots per 0.1 mm of a printer's quality: dots per inch, or for a negative quality
// code q, 100 x |q| dots per inch.
double PrintScale(int printQuality);

// Lays the pages out; lowers the settings' rows and columns to what fits. False when not even one
// row and one column fit or the settings hold none (then no page is laid out).
bool ComputePrintLayout(PrintSettings& settings, double scale, const PrintMetrics& metrics, int lineCount,
                        PrintLayout* out);

// Rows of the grid on a page of the table style (page from 1).
int TableRowsOnPage(const PrintLayout& layout, const PrintSettings& settings, int page, int lineCount);

// The settings under configuration id 4210, or the shipped defaults when none is stored.
PrintSettings DefaultPrintSettings();

} // namespace zovother
