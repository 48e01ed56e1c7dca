/*
 * Exercises the painted grid classes through their public calls and checks cell types, geometry,
 * hit codes, footer statistics and single pixels. A grid is created, filled, given a visible
 * rectangle and drawn through a CDC attached to a QImage. Draw is also what collects the
 * statistics, so counters and footer cells are read only after it. StatsGrid wraps that sequence
 * for the statistics tests, while DatedDraw and Placed feed draws to the period tables and find
 * where they landed. The screenshot tests save into a screenshots folder beside SUITE_DIR, or
 * beside the working directory when it is unset.
 */
#include "components/analysis/Parse.h"
#include "components/grid/painted/ChartGrids.h"
#include "components/grid/painted/PeriodGrid.h"
#include "interfaces/IDrawData.h"
#include "interfaces/Lottery.h"
#include "platform/Dc.h"
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include "testing/RealDraws.h"

namespace {
// A grid of rows x 1 labelled column whose hits are the rows marked 'x' in pattern; drawing it
// once collects the statistics and fills the footer.
struct StatsGrid {
    explicit StatsGrid(const std::string& pattern, int forecastRow = -1) {
        // Style -1 sets every style bit, so the statistics, the omission numbers and the footer
        // are on together.
        grid.Create(0, 0, int(pattern.size()), 2, -1);
        // The second text is the label that turns statistics on: column 0 has one, column 1 gets
        // an empty string and serves as the counterexample.
        grid.SetColumnTexts(0, "1", "1", nullptr);
        grid.SetColumnTexts(1, "2", "", nullptr); // no label: no statistics
        for (size_t r = 0; r < pattern.size(); ++r)
            if (pattern[r] == 'x')
                grid.SetCellInt(int(r), 0, 1, GRID_CELL_INT);
        // The forecast row must be set before Draw, because the collection stops at it.
        if (forecastRow >= 0)
            grid.SetForecastRow(forecastRow, COLORREF(-1));
        // The rectangle and the image have fixed sizes, yet the counts must cover all rows: the
        // 70000-row pattern goes through the same 400 x 2000 image.
        const RECT all{0, 0, 2000, 20000};
        grid.SetVisibleRect(nullptr, &all);
        image = QImage(400, 2000, QImage::Format_RGB32);
        CDC dc;
        dc.AttachImage(&image);
        grid.Draw(&dc);
    }
    // Footer rows used here: 0 is the hit count, 1 the current omission and 3 the longest
    // omission.
    int Footer(int row, int col) { return grid.Footer().StatisticsRows().Cell(row, col).intValue; }
    // A footer cell keeps no colour itself: its text field is the value PaletteColour resolves, so
    // the colour is looked up in two steps.
    COLORREF FooterColour(int row, int col) {
        CGridBody& rows = grid.Footer().StatisticsRows();
        return rows.PaletteColour(rows.Cell(row, col).text);
    }
    CGrid grid;
    QImage image;
};
} // namespace

TEST(PaintedGridStats, OmissionsRunsAndFooter) {
    // The expected values treat an omission as closed only when a hit ends it. In "xxx.." the two
    // trailing empty rows give currentOmission 2 but leave longestOmission at 0. In "..x....x" the
    // closed omissions are 2 and 4, so the longest and the previous are both 4 and the average is
    // (2 + 4) / 2 = 3.
    struct Row {
        const char* name;
        std::string pattern;
        uint32_t count, longestRun, currentRun, currentOmission, longestOmission, previousOmission;
        float average;
    } rows[] = {
        {"all empty", "....", 0, 0, 0, 4, 0, 0, 0.0f},
        {"hit in the first three", "xxx..", 3, 3, 0, 2, 0, 0, 0.0f},
        {"hit only in row 3", "...x.", 1, 1, 0, 1, 3, 3, 3.0f},
        {"two omissions", "..x....x", 2, 1, 1, 0, 4, 4, 3.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StatsGrid g(row.pattern);
        const GridColumnStats& s = g.grid.Stats(0);
        EXPECT_EQ(s.count, row.count);
        EXPECT_EQ(s.longestRun, row.longestRun);
        EXPECT_EQ(s.currentRun, row.currentRun);
        EXPECT_EQ(s.currentOmission, row.currentOmission);
        EXPECT_EQ(s.longestOmission, row.longestOmission);
        EXPECT_EQ(s.previousOmission, row.previousOmission);
        // After Draw, omissionTotal holds the mean omission per hit, not the sum: 3 for omissions
        // of 2 and 4.
        EXPECT_FLOAT_EQ(s.omissionTotal, row.average);
        EXPECT_EQ(g.Footer(0, 0), int(row.count));
        EXPECT_EQ(g.Footer(1, 0), int(row.currentOmission));
        EXPECT_EQ(g.Footer(3, 0), int(row.longestOmission));
        EXPECT_EQ(g.grid.Footer().StatisticsRows().Cell(0, 1).type, GRID_CELL_EMPTY)
            << "no label, no statistics";
    }
    StatsGrid empty("....");
    // Drawing writes the omission numbers into the empty cells themselves, so cells that were
    // never set read 1, 2, 3, 4 afterwards.
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(empty.grid.GetCellType(r, 0), GRID_CELL_OMISSION);
        EXPECT_EQ(empty.grid.GetCellInt(r, 0, nullptr), r + 1) << "omission numbers down the column";
        EXPECT_EQ(empty.grid.GetCellType(r, 1), GRID_CELL_EMPTY) << "an unlabelled column stays empty";
    }
    // One empty row follows the hit, against a longest omission of 3, so the footer cell must not
    // be red. COLORREF keeps red in the low byte, which makes 0x0000FF pure red.
    StatsGrid late("...x.");
    EXPECT_NE(late.FooterColour(3, 0), COLORREF(0x0000FF)) << "longest omission red only when reached";
    // The closed omission is 3 and the trailing one is 3 as well, so the longest has been reached
    // and its footer cell turns red.
    StatsGrid reached("x...x...");
    EXPECT_EQ(reached.FooterColour(3, 0), COLORREF(0x0000FF));
}

TEST(PaintedGridStats, ForecastRowIsNotCountedAndLongRunsDoNotWrap) {
    std::string pattern(12, 'x');
    // The gap in row 2 separates counting hits from counting rows: rows 0 to 9 lie before the
    // forecast row, and nine of those ten are hits.
    pattern[2] = '.';
    StatsGrid g(pattern, 10);
    EXPECT_EQ(g.grid.Stats(0).count, 9u) << "rows 10 and after are not counted";
    // A hit below the forecast row is left out of the count but keeps its cell type.
    EXPECT_EQ(g.grid.GetCellType(11, 0), GRID_CELL_INT);

    // A 16-bit counter would show 70000 - 65536 = 4464 here. Both the column counter and the
    // number written in the last cell are checked.
    StatsGrid big(std::string(70000, '.'));
    EXPECT_EQ(big.grid.Stats(0).currentOmission, 70000u) << "counters do not wrap at 65,535";
    EXPECT_EQ(big.grid.GetCellInt(69999, 0, nullptr), 70000);

    // The single row is a hit, so a count of 0 shows that the collection did not run.
    StatsGrid one("x");
    EXPECT_EQ(one.grid.Stats(0).count, 0u) << "fewer than 2 rows: no collection";
}

TEST(PaintedGrid, GeometryAndHits) {
    CGrid grid;
    ASSERT_TRUE(grid.Create(10, 20, 5, 3, 0));
    RECT r;
    grid.GetRect(&r, GRID_PART_BODY);
    EXPECT_EQ(r.top, 20) << "style 0: no title part, the body starts at y";
    // Edges: X0 = 10 + 2 - 1 = 11, X1 = 32, X2 = 53, X3 = 74; right 76; bottom 20 + 100 + 4 + 4 - 1.
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right, 76);
    EXPECT_EQ(r.bottom, 127);
    // Cells are 20 pixels wide and high with a one-pixel line between them, which makes the step
    // 21. Column 2 starts one past its edge at 53 and ends, exclusive, at the edge at 74.
    grid.GetCellRect(&r, 1, 2);
    EXPECT_EQ(r.left, 54);
    EXPECT_EQ(r.right, 74);
    // Row 0 starts at 20 + 2 = 22, so row 1 covers 43 up to but not including 63.
    EXPECT_EQ(r.top, 20 + 2 + 21);
    EXPECT_EQ(r.bottom, 20 + 2 + 21 + 20);
    grid.GetRect(&r, GRID_PART_TITLE);
    EXPECT_EQ(r.bottom - r.top, 0);

    const RECT all{0, 0, 500, 500};
    grid.SetVisibleRect(nullptr, &all);
    int row = -1, col = -1;
    // The point (60, 50) lies within 54..74 and 43..63, the rectangle of row 1, column 2 worked
    // out above.
    EXPECT_EQ(grid.HitTest(60, 50, &row, &col), GRID_HIT_CELL);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(grid.HitTest(53, 50, &row, &col), GRID_HIT_BODY) << "a grid line between cells";
    // The same point now reports the forecast code, so a caller that only looks for GRID_HIT_CELL
    // misses clicks in the forecast row.
    grid.SetForecastRow(1, COLORREF(-1));
    EXPECT_EQ(grid.HitTest(60, 50, &row, &col), GRID_HIT_FORECAST);
    EXPECT_EQ(grid.HitTest(300, 300, &row, &col), GRID_HIT_NONE);
    // The grid has rows 0 to 4, so 5 is the first invalid index. It removes the forecast row set
    // before instead of being ignored.
    grid.SetForecastRow(5, COLORREF(-1));
    EXPECT_EQ(grid.GetForecastRow(), -1) << "a row past the grid clears the forecast row";
    grid.SetForecastRow(2, COLORREF(-1));
    grid.SelectRow(2, RGB(1, 2, 3), COLORREF(-1));
    EXPECT_EQ(grid.GetSelectedRow(), -1) << "the forecast row is not selected";

    // With all style bits set the title has a height, unlike the style 0 grid above, whose title
    // part is empty. The row and column pointers may be null.
    CGrid styled;
    styled.Create(0, 0, 3, 2, -1);
    styled.GetRect(&r, GRID_PART_TITLE);
    EXPECT_GT(r.bottom, r.top);
    EXPECT_EQ(styled.HitTest(5, 3, nullptr, nullptr), GRID_HIT_TITLE);
    RECT foot;
    styled.GetRect(&foot, GRID_PART_FOOTER);
    EXPECT_EQ(styled.HitTest(5, foot.bottom - 2, nullptr, nullptr), GRID_HIT_FOOTER);
}

TEST(PaintedGrid, CellsAndColumns) {
    CGrid grid;
    grid.Create(0, 0, 4, 3, 0);
    // Column 1 gets 4 bytes of text storage per row. "abcd" just fits and is kept in the row,
    // while "abcde" is one character too long and goes to the heap.
    grid.SetColumnStorage(1, 4);
    grid.SetCellText(0, 0, "ab");
    grid.SetCellText(0, 1, "abcd");
    grid.SetCellText(1, 1, "abcde");
    EXPECT_EQ(grid.GetCellType(0, 0), 18);
    EXPECT_EQ(grid.GetCellType(0, 1), GRID_CELL_ROW_TEXT);
    EXPECT_EQ(grid.GetCellType(1, 1), GRID_CELL_HEAP_TEXT);
    // A cell outside the 4 x 3 grid reads as type 0 and is not an error.
    EXPECT_EQ(grid.GetCellType(9, 9), 0);
    BYTE type = 0;
    // GetCellText reports the heap type for a cell whose GetCellType is the row type. Code that
    // needs the real storage kind must ask GetCellType.
    EXPECT_STREQ(grid.GetCellText(0, 1, &type), "abcd");
    EXPECT_EQ(type, GRID_CELL_HEAP_TEXT);
    grid.SetCellFloat(2, 0, 2.5f, 65);
    grid.SetCellInt(3, 0, 7, GRID_CELL_COUNT);
    // The numeric getters do not convert: an integer read from a float cell gives -1, and a float
    // read from a count cell gives 0. Only GetCellText formats either kind.
    EXPECT_EQ(grid.GetCellInt(2, 0, nullptr), -1);
    EXPECT_EQ(grid.GetCellFloat(3, 0, nullptr), 0.0f);
    EXPECT_STREQ(grid.GetCellText(3, 0, nullptr), "7");
    EXPECT_STREQ(grid.GetCellText(2, 0, nullptr), "2.5");
    grid.SetCellColors(0, 0, RGB(255, 0, 0), COLORREF(-1));
    EXPECT_EQ(grid.GetCellTextColor(0, 0, 0), RGB(255, 0, 0));

    grid.SetColumnTexts(2, "", nullptr, nullptr);
    grid.AutoFitColumn(2);
    EXPECT_EQ(grid.GetColumnWidth(2, nullptr), 20) << "one-digit numbers and no caption: 20";
    EXPECT_FALSE(grid.IsForecastColumn(2));
    // The second text decides whether a column can take a forecast; without one, IsForecastColumn
    // is false.
    grid.SetColumnTexts(2, nullptr, "3", nullptr);
    EXPECT_TRUE(grid.IsForecastColumn(2));

    CGrid hide;
    hide.Create(0, 0, 2, 3, 0);
    for (int c = 0; c < 3; ++c)
        hide.SetColumnTexts(c, "c", nullptr, nullptr);
    // The only image is in column 0, so columns 1 and 2 count as empty although all three have
    // captions.
    hide.SetCellImage(0, 0, 0);
    hide.HideEmptyColumns(0x01, 0);
    EXPECT_EQ(hide.GetColumnWidth(1, nullptr), 20) << "a sweep from the left stops at an image column";
    // Flag 0x02 sweeps from the right: columns 2 and 1 are hidden by setting their width to 0, and
    // the sweep stops at the image in column 0.
    hide.HideEmptyColumns(0x02, 0);
    EXPECT_EQ(hide.GetColumnWidth(2, nullptr), 0);
    EXPECT_EQ(hide.GetColumnWidth(1, nullptr), 0);
    EXPECT_EQ(hide.GetColumnWidth(0, nullptr), 20);
}

// The code table's date (blue) and weekday (dark blue) cells in a selected row: their own
// colour where it reads on the selection, the selection's text colour where it would vanish.
TEST(PaintedGrid, SelectedRowTextStaysReadable) {
    struct Row {
        const char* name;
        COLORREF selectionBack;
        // COLORREF(-1) stands for "each cell keeps its own colour" and is resolved per column
        // below.
        COLORREF expected; // the text's colour in both cells
    } rows[] = {
        {"the chart's blue selection: the selection's white text", 0xFF0000, RGB(255, 255, 255)},
        {"the grid's light selection: the cells' own colours", 0xFBBCB7, COLORREF(-1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CGrid grid;
        ASSERT_TRUE(grid.Create(0, 0, 3, 2, 0));
        grid.SetColumnWidth(0, 90, 0);
        grid.SetColumnWidth(1, 70, 0);
        for (int r = 0; r < 3; ++r) {
            grid.SetCellText(r, 0, "2024-01-02");
            // COLORREF is laid out as 0x00BBGGRR, so 0xFF0000 is pure blue and 0xC00000 a darker
            // blue. On a 0xFF0000 selection the first would vanish completely.
            grid.SetCellColors(r, 0, 0xFF0000, COLORREF(-1));
            grid.SetCellText(r, 1, "星期二");
            grid.SetCellColors(r, 1, 0xC00000, COLORREF(-1));
        }
        grid.SelectRow(1, row.selectionBack, RGB(255, 255, 255));
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        const RECT all{0, 0, 200, 100};
        grid.SetVisibleRect(nullptr, &all);
        grid.Draw(&dc);
        const COLORREF own[2] = {0xFF0000, 0xC00000};
        for (int c = 0; c < 2; ++c) {
            RECT cell;
            grid.GetCellRect(&cell, 1, c);
            // One table row covers two cells, so the wanted colour is either the shared expected
            // one or the column's own entry.
            const COLORREF want = row.expected != COLORREF(-1) ? row.expected : own[c];
            const QColor back(GetRValue(row.selectionBack), GetGValue(row.selectionBack),
                              GetBValue(row.selectionBack));
            const QColor text(GetRValue(want), GetGValue(want), GetBValue(want));
            int textPixels = 0, backPixels = 0;
            for (int y = cell.top; y < cell.bottom; ++y)
                for (int x = cell.left; x < cell.right; ++x) {
                    const QColor p = image.pixelColor(x, y);
                    // Text edges may be blended with the background, so a pixel matches when its
                    // three channel differences add up to less than 60.
                    auto near = [&](const QColor& q) {
                        return std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                                   std::abs(p.blue() - q.blue()) <
                               60;
                    };
                    // Pixels close to the selection colour are left out, otherwise the fill itself
                    // could pass as text. On the light selection pure blue differs by 183 + 188 +
                    // 4 = 375, so its text pixels still count.
                    textPixels += near(text) && !near(back);
                    // The fill is compared exactly, because it is a flat colour.
                    backPixels += p == back;
                }
            EXPECT_GT(backPixels, 0) << "cell " << c << " is filled with the selection";
            EXPECT_GT(textPixels, 5) << "cell " << c << " shows its text in the expected colour";
        }
    }
}

TEST(PaintedGridScreenshot, BodyStatisticsAndGlyphs) {
    CGrid grid;
    ASSERT_TRUE(grid.Create(0, 0, 20, 10,
                            GRID_STYLE_TOP_CAPTIONS | GRID_STYLE_TOP_TITLE | GRID_STYLE_FOOT_CAPTIONS |
                                GRID_STYLE_STATISTICS | GRID_STYLE_OMISSIONS));
    grid.SetTitle("百位走势", nullptr, 0, 37);
    QImage image(260, 620, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    for (int c = 0; c < 10; ++c) {
        const std::string digit(1, char('0' + c));
        grid.SetColumnTexts(c, digit.c_str(), digit.c_str(), nullptr);
        // Glyphs are added in digit order, so the image index equals the digit and the cells below
        // can use one number for both column and image.
        grid.AddGlyph(&dc, 18, 18, digit.c_str(), RGB(220, 40, 40), RGB(160, 0, 0), RGB(255, 255, 255));
    }
    // The step 7 shares no factor with 10, so the hits run 3, 0, 7, 4 and so on, and each column
    // is hit exactly twice in 20 rows.
    for (int r = 0; r < 20; ++r)
        grid.SetCellImage(r, (r * 7 + 3) % 10, (r * 7 + 3) % 10);
    grid.SelectRow(5, COLORREF(-1), RGB(0, 0, 160));
    const RECT all{0, 0, 260, 620};
    grid.SetVisibleRect(nullptr, &all);
    grid.Draw(&dc);
    RECT whole;
    // The grid must end within the 620-pixel image, or the screenshot would cut off the footer.
    grid.GetRect(&whole, GRID_PART_ALL);
    EXPECT_LE(whole.bottom, 620);
    const char* suite = std::getenv("SUITE_DIR");
    const std::string folder = std::string(suite ? suite : ".") + "/../screenshots";
    // QImage::save does not create directories, so the folder has to exist before the save below.
    QDir().mkpath(QString::fromStdString(folder));
    EXPECT_TRUE(image.save(QString::fromStdString(folder + "/grid_painted.png")));
}

TEST(ChartGrids, TrendLinesAndForecast) {
    CTrendGrid trend;
    ASSERT_TRUE(trend.Create(0, 0, 8, 6, GRID_STYLE_TREND_LINES));
    trend.SetTrendPoint(3, 1, -1, 0);
    trend.SetTrendPoint(4, 2, -1, 0);
    trend.SetTrendPoint(6, 4, -1, 0);
    EXPECT_EQ(trend.GetCellType(3, 1), GRID_CELL_IMAGE);
    EXPECT_EQ(trend.GetCellInt(3, 1, nullptr), 1) << "image -1 is the column's own glyph";
    // 0xFFFF in place of a column means "no point". It clears the row's entry but not the image
    // that the earlier call put in column 2.
    trend.SetTrendPoint(4, 0xFFFF, 0, 0);
    EXPECT_EQ(trend.Point(4), 0xFFFF);
    EXPECT_EQ(trend.GetCellType(4, 2), GRID_CELL_IMAGE) << "removing a point leaves the cell";

    trend.SetForecastRow(7, COLORREF(-1));
    // A trend row holds one point, so marking column 5 takes the mark off column 2, and toggling
    // the marked column again leaves the row without a point.
    trend.ToggleForecast(2);
    trend.ToggleForecast(5);
    EXPECT_EQ(trend.GetCellType(7, 2), GRID_CELL_EMPTY);
    EXPECT_EQ(trend.GetCellType(7, 5), GRID_CELL_IMAGE) << "only the last toggled column is marked";
    EXPECT_EQ(trend.Point(7), 5);
    trend.ToggleForecast(5);
    EXPECT_EQ(trend.GetCellType(7, 5), GRID_CELL_EMPTY);
    EXPECT_EQ(trend.Point(7), 0xFFFF);
    CString name;
    trend.GetClassName(&name);
    EXPECT_STREQ(name, "CTrendGrid");

    // The line: a segment joins rows 2 and 3 (both with points), drawn in the line's colour.
    trend.SetTrendPoint(2, 1, -1, 0);
    trend.SetLineStyle(1, RGB(0, 0, 255), PS_SOLID, 0);
    const RECT all{0, 0, 400, 400};
    trend.SetVisibleRect(nullptr, &all);
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    trend.Draw(&dc);
    RECT a, b;
    trend.GetCellRect(&a, 2, 1);
    trend.GetCellRect(&b, 3, 1);
    // Both points are in column 1, so the segment runs straight down the column's centre. The
    // sampled pixel is in the gap between the two cells, where only the line can put this blue.
    const int x = (a.left + a.right) / 2, y = (a.bottom + b.top) / 2;
    EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 255)) << "the segment between the two points";
}

TEST(ChartGrids, DistributionCountsAndForecast) {
    CDistributeGrid grid;
    ASSERT_TRUE(grid.Create(0, 0, 4, 10, GRID_STYLE_STATISTICS));
    QImage image(400, 400, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    // The images are shared out evenly: 20 over 10 columns gives 2 for each, so column 3 starts at
    // image 3 * 2 = 6.
    for (int i = 0; i < 20; ++i)
        grid.AddGlyph(&dc, 18, 18, "x", RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255));
    grid.SetForecastRow(3, COLORREF(-1));
    grid.ToggleForecast(3);
    EXPECT_EQ(grid.GetCellInt(3, 3, nullptr), 6) << "20 images over 10 columns: column 3 takes image 6";
    // Unlike the trend grid, marking column 4 leaves the mark in column 3, and each toggle affects
    // its own column only.
    grid.ToggleForecast(4);
    EXPECT_EQ(grid.GetCellType(3, 3), GRID_CELL_IMAGE) << "several values can be marked";
    grid.ToggleForecast(3);
    EXPECT_EQ(grid.GetCellType(3, 3), GRID_CELL_EMPTY);

    grid.SetColumnTexts(0, "0", "0", nullptr);
    grid.SetCellImage(0, 0, 0);
    grid.SetCellImage(1, 0, 0);
    // Row 0 counts once and row 1 three times, which gives the footer's 4. The label set above is
    // needed for column 0 to be counted at all.
    for (int i = 0; i < 3; ++i)
        grid.IncrementCount(1, 0);
    const RECT all{0, 0, 400, 400};
    grid.SetVisibleRect(nullptr, &all);
    grid.Draw(&dc);
    EXPECT_EQ(grid.Footer().StatisticsRows().Cell(0, 0).intValue, 4) << "a cell counted three times adds two";
    // The count is kept in one byte, so 255 plus one reads 0, the same as a cell that was never
    // counted.
    grid.SetCount(2, 5, 255);
    grid.IncrementCount(2, 5);
    EXPECT_EQ(grid.Count(2, 5), 0) << "counts wrap at 256";
}

TEST(ChartGrids, FourDigitCountsHaveRoomInTheirColumns) {
    // A long history: a column hit in every draw counts 2400, drawn in the narrow footer font.
    CDistributeGrid grid;
    ASSERT_TRUE(grid.Create(0, 0, 2400, 10, GRID_STYLE_STATISTICS));
    for (int c = 0; c < 10; ++c) {
        const std::string label = std::to_string(c);
        grid.SetColumnTexts(c, label.c_str(), label.c_str(), nullptr);
        grid.SetColumnWidth(c, 20, 1);
    }
    QImage image(600, 200, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&image);
    grid.AddGlyph(&dc, 18, 18, "0", RGB(255, 0, 0), RGB(0, 0, 0), RGB(255, 255, 255));
    // Each of the 2400 rows hits column 0, which gives the largest count this grid can reach.
    for (int r = 0; r < 2400; ++r)
        grid.SetCellImage(r, 0, 0);
    grid.MoveTo(0, 0);
    // 2400 rows at 21 pixels each take 50400, so a height of 60000 has room for all rows although
    // the image is only 200 high.
    const RECT all{0, 0, 600, 60000};
    grid.SetVisibleRect(nullptr, &all);
    grid.Draw(&dc);
    // The widths mean nothing until the footer really holds four digits, so the test stops here if
    // it does not.
    ASSERT_EQ(grid.Footer().StatisticsRows().Cell(0, 0).intValue, 2400);
    CFont narrow;
    narrow.CreateFont(12, 5, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_STRING_PRECIS, CLIP_CHARACTER_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
    dc.SelectObject(&narrow);
    // The text is measured in the narrow font, so it must be selected first; another font would
    // give a different width.
    const int text = dc.GetTextExtent("2400", 4).cx;
    // Only column 0 holds 2400, but all ten columns must be wider than the text.
    for (int c = 0; c < 10; ++c)
        EXPECT_GT(grid.GetColumnWidth(c, nullptr), text) << "column " << c << " shows a four-digit count with room to spare";
}

namespace {
// The hundreds digits of the published three-digit history, oldest first.
std::vector<int> PublishedHundreds() {
    std::ifstream in(realdata::Path("fc3d.csv"));
    std::vector<int> out;
    std::string line;
    // The first line is the header and holds no draw.
    std::getline(in, line);
    while (std::getline(in, line)) {
        // The hundreds digit follows the second comma. If the first is not found, b stays npos;
        // searching from npos + 1 would wrap round to the start of the line.
        const size_t a = line.find(','), b = a == std::string::npos ? a : line.find(',', a + 1);
        // Lines that are too short or have no digit there are dropped, so the result can hold
        // fewer entries than the file has lines.
        if (b != std::string::npos && b + 1 < line.size() && line[b + 1] >= '0' && line[b + 1] <= '9')
            out.push_back(line[b + 1] - '0');
    }
    return out;
}
} // namespace

TEST(ChartGrids, RealDrawsTrendScreenshotAndStatistics) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    const std::vector<int> all = PublishedHundreds();
    // The subtraction below would step before the start of the vector if there were fewer than 100
    // draws.
    ASSERT_GE(all.size(), 100u);
    const std::vector<int> draws(all.end() - 100, all.end());
    CTrendGrid trend;
    // Rows 0 to 99 take the draws, and row 100 is the forecast row, which stays out of the
    // statistics.
    ASSERT_TRUE(trend.Create(0, 0, 101, 10, -1));
    trend.SetTitle("百位走势", nullptr, 0, 37);
    for (int c = 0; c < 10; ++c) {
        const std::string digit(1, char('0' + c));
        trend.SetColumnTexts(c, digit.c_str(), digit.c_str(), nullptr);
    }
    QImage image(260, 2400, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    // The points below pass image -1, the column's own glyph, so those glyphs are made first.
    trend.CreateColumnGlyphs(&dc, RGB(220, 40, 40), RGB(160, 0, 0), RGB(255, 255, 255));
    for (int r = 0; r < 100; ++r)
        trend.SetTrendPoint(r, draws[size_t(r)], -1, 0);
    trend.SetForecastRow(100, COLORREF(-1));
    trend.SetLineStyle(1, RGB(200, 0, 0), PS_SOLID, 0);
    const RECT visible{0, 0, 260, 2400};
    trend.SetVisibleRect(nullptr, &visible);
    trend.Draw(&dc);

    // The footer against a count made here from the published draws.
    for (int digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        uint32_t count = 0, current = 0;
        for (int d : draws) {
            count += d == digit;
            // The omission restarts at 0 on each hit. If the last draws were 4, 7, 7, digit 4
            // would end at 2 and digit 7 at 0.
            current = d == digit ? 0 : current + 1;
        }
        EXPECT_EQ(trend.Stats(digit).count, count);
        EXPECT_EQ(trend.Stats(digit).currentOmission, current);
        EXPECT_EQ(trend.Footer().StatisticsRows().Cell(0, digit).intValue, int(count));
    }
    const char* suite = std::getenv("SUITE_DIR");
    const std::string folder = std::string(suite ? suite : ".") + "/../screenshots";
    QDir().mkpath(QString::fromStdString(folder));
    EXPECT_TRUE(image.save(QString::fromStdString(folder + "/grid_trend_fc3d.png")));
}

namespace {
// A minimal draw record: a date as yyyymmdd and three numbers, with the other entries zero and a
// fixed time and issue. GetNumbers points into the object, so the record must outlive any use of
// that pointer.
struct DatedDraw : IDrawRecord {
    DatedDraw(int date, int a, int b, int c) : m_date(date) {
        m_numbers[0] = uint8_t(a), m_numbers[1] = uint8_t(b), m_numbers[2] = uint8_t(c);
    }
    const uint8_t* GetNumbers() override { return m_numbers; }
    int GetTime() override { return 2030; }
    int GetDate(CTime*, int) override { return m_date; }
    int GetIssue() override { return 0; }
    int m_date;
    uint8_t m_numbers[16] = {};
};

// Where the draw's number landed: (row, col) of the single cell of type 35.
std::pair<int, int> Placed(CPeriodGrid& grid, int value) {
    // The value is the draw's digits read as one number, so 1, 2, 3 is 123 and 0, 3, 1 is 31.
    // Column 0 is skipped because it holds the row labels.
    for (int r = 0; r < grid.GetRowCount(); ++r)
        for (int c = 1; c < grid.GetColumnCount(); ++c)
            if (grid.GetCellType(r, c) == 35 && grid.GetCellInt(r, c, nullptr) == value)
                return {r, c};
    // No real cell has these indices, so a draw that was not placed fails the comparison and shows
    // up as (-1, -1).
    return {-1, -1};
}
} // namespace

TEST(PeriodGrid, YearTablesPlaceDraws) {
    // Weeks start on Sunday. Four blank days before Thursday plus 365 days make 369, which is 52
    // full weeks and 5 days, so 53 rows.
    EXPECT_EQ(CPeriodGrid::WeekRows(2015), 53) << "1 January and 31 December both Thursdays";
    CPeriodGrid weeks;
    ASSERT_TRUE(weeks.CreateYear(0, 0, PERIOD_GRID_WEEKS, 2015));
    EXPECT_EQ(weeks.GetRowCount(), 53);
    EXPECT_STREQ(weeks.GetTitle(), "2015年度");
    EXPECT_STREQ(weeks.GetCellText(0, 0, nullptr), "第01周");
    // Columns run from Sunday = 1 to Saturday = 7, so Thursday 1 January is column 5 and Sunday 4
    // January opens the second row.
    DatedDraw newYear(20150101, 1, 2, 3), sunday(20150104, 4, 5, 6);
    weeks.AddDraw(&newYear, nullptr);
    weeks.AddDraw(&sunday, nullptr);
    EXPECT_EQ(Placed(weeks, 123), std::make_pair(0, 5)) << "a Thursday in week 1";
    EXPECT_EQ(Placed(weeks, 456), std::make_pair(1, 1)) << "the following Sunday";

    CPeriodGrid tens;
    ASSERT_TRUE(tens.CreateYear(0, 0, PERIOD_GRID_TEN_DAYS, 2015));
    // Each month has three rows, so late March is row 2 * 3 + 2 = 8. Its days count from the 21st,
    // which puts the 31st in column 11, the extra day of a long month.
    DatedDraw last(20150331, 0, 3, 1), late(20150321, 0, 2, 1);
    tens.AddDraw(&last, nullptr);
    tens.AddDraw(&late, nullptr);
    EXPECT_EQ(Placed(tens, 31), std::make_pair(8, 11));
    EXPECT_EQ(Placed(tens, 21), std::make_pair(8, 1));
    EXPECT_STREQ(tens.GetCellText(8, 0, nullptr), "三月下旬");

    CPeriodGrid months;
    ASSERT_TRUE(months.CreateYear(0, 0, PERIOD_GRID_MONTHS, 2015));
    // One label column plus 31 days.
    EXPECT_EQ(months.GetColumnCount(), 32);
    EXPECT_FALSE(months.CreateYear(0, 0, 0x2000004, 2015)) << "not a year kind";
}

TEST(PeriodGrid, CustomTablesFillInOrder) {
    // The layout bytes are rows, columns, starting offset and direction, where 1 fills down the
    // columns first. With three columns, offset 4 starts at row 4 / 3 = 1 and column 4 % 3 + 1 =
    // 2, after the label column.
    const BYTE across[4] = {2, 3, 0, 0}, down[4] = {2, 3, 0, 1}, offset[4] = {3, 3, 4, 0};
    struct Row {
        const char* name;
        const BYTE* layout;
        BOOL first;
        std::vector<std::pair<int, int>> cells;
    } rows[] = {
        {"across", across, FALSE, {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}},
        {"down", down, FALSE, {{0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}}},
        {"from offset 4 across", offset, TRUE, {{1, 2}, {1, 3}, {2, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPeriodGrid grid;
        ASSERT_TRUE(grid.CreateCustom(0, 0, "自定义", row.layout, row.first));
        for (size_t i = 0; i < row.cells.size(); ++i) {
            // The last digit is the draw's index, so each draw has its own value, 100 upwards, and
            // Placed cannot confuse two of them.
            DatedDraw draw(20150101, 1, 0, int(i));
            EXPECT_TRUE(grid.AddDraw(&draw, nullptr));
            EXPECT_EQ(Placed(grid, 100 + int(i)), row.cells[i]) << "draw " << i;
        }
        // The 2 x 3 table is full after six draws, so the next AddDraw must return false.
        if (row.layout == across) {
            DatedDraw seventh(20150101, 9, 9, 9);
            EXPECT_FALSE(grid.AddDraw(&seventh, nullptr)) << "the seventh draw is refused";
            EXPECT_EQ(grid.GetCellInt(1, 0, nullptr), 2) << "row labels count from 1";
        }
    }
}

TEST(PeriodGrid, MonthTableOfPublishedDrawsScreenshot) {
    SUITE_NEEDS_REALDATA("fc3d.csv");
    std::ifstream in(realdata::Path("fc3d.csv"));
    CParse parse;
    ASSERT_EQ(parse.Bind(FAMILY_DIGIT, 3, 0, 9, 0), 1);
    CPeriodGrid grid;
    ASSERT_TRUE(grid.CreateYear(0, 0, PERIOD_GRID_MONTHS, 2023));
    grid.SetBackground(RGB(84, 136, 227), 0, 0x01);
    std::string line;
    std::getline(in, line);
    int placed = 0, leopards = 0;
    while (std::getline(in, line)) {
        // issue,yyyy-mm-dd,d d d,...
        if (line.size() < 22 || line.compare(8, 4, "2023") != 0)
            continue;
        // The fields sit at fixed offsets behind a seven-character issue and a comma: year at 8,
        // month at 13, day at 16. 2023-05-07 becomes 20230507.
        const int date = std::atoi(line.substr(8, 4).c_str()) * 10000 +
                         std::atoi(line.substr(13, 2).c_str()) * 100 + std::atoi(line.substr(16, 2).c_str());
        DatedDraw draw(date, line[19] - '0', line[21] - '0', line[23] - '0');
        ASSERT_TRUE(grid.AddDraw(&draw, &parse));
        ++placed;
        // With a parser passed to AddDraw, a draw of three equal digits gets white text.
        if (line[19] == line[21] && line[21] == line[23]) {
            ++leopards;
            // Row and column come from the date: for 20230507 the month gives row 5 - 1 = 4 and
            // the day gives column 7, since column 0 is the label.
            EXPECT_EQ(grid.GetCellTextColor(date / 100 % 100 - 1, date % 100, 0), RGB(255, 255, 255));
        }
    }
    EXPECT_GT(placed, 300);
    const RECT visible{0, 0, 1320, 340};
    grid.SetVisibleRect(nullptr, &visible);
    QImage image(1320, 340, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    grid.Draw(&dc);
    const char* suite = std::getenv("SUITE_DIR");
    const std::string folder = std::string(suite ? suite : ".") + "/../screenshots";
    QDir().mkpath(QString::fromStdString(folder));
    EXPECT_TRUE(image.save(QString::fromStdString(folder + "/grid_period_months.png")));
}
