/*
 * Times four jobs on a 100,000-row grid (filling, painting a new screen, repainting the same one,
 * exporting text) and two on a trend grid of 5,000 draws. Fill and FillTrend give every benchmark
 * the same contents from run to run, so timings compare. The painting benchmarks attach a CDC to a
 * QImage, and the grid paints into memory. main creates the QApplication before it runs the
 * benchmarks.
 */
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "components/grid/painted/ChartGrids.h"
#include "platform/Dc.h"
#include "platform/Dialog.h"
#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kRows = 100000, kCols = 10;

// Row r: issue number, a draw as inline text, sums and spans as numbers, a percentage, a status
// from a shared table and a longer note in a per-row buffer.
void Fill(CZovGridCtrl& grid) {
    // Sizing and the storage of columns 7 and 8 come before the loop that writes their cells. The
    // 12 for column 8 equals the 11 characters of "note 099999" plus a terminator.
    grid.Reset(kRows, kCols);
    grid.SetColumnStorage(7, GRIDCTRL_STORE_SHARED);
    grid.SetColumnStorage(8, 12);
    // The longest text is the one for column 9: 21 bytes of UTF-8 around the row number, so five
    // digits and the terminator make 27 of the 32 bytes.
    char text[32];
    for (int r = 0; r < kRows; ++r) {
        grid.SetCellInt(r, 0, 2000001 + r, 32);
        std::snprintf(text, sizeof text, "%03d", r % 1000);
        grid.SetCellText(r, 1, text);
        grid.SetCellInt(r, 2, r % 28, 32);
        grid.SetCellInt(r, 3, r % 10, 34);
        // Row 1234 gives 234 / 10, so 23.4.
        grid.SetCellFloat(r, 4, float(r % 1000) / 10.0f, 76);
        grid.SetCellFloat(r, 5, float(r % 77) * 1.5f, 66);
        grid.SetCellInt(r, 6, r * 7, 32);
        grid.SetCellText(r, 7, r % 3 ? "正常状态" : "遗漏状态");
        std::snprintf(text, sizeof text, "note %06d", r);
        grid.SetCellText(r, 8, text);
        std::snprintf(text, sizeof text, "第%d期的说明文字", r);
        grid.SetCellText(r, 9, text);
    }
    grid.SetFixedRows(1, 1);
    grid.SetFixedColumns(1, 0);
}

// A grid inside a parent dialog, for the painting benchmarks. The parent is created first because
// the grid's Create takes it.
struct Window {
    Window() {
        static const DialogTemplate tpl{9200, "bench", 0, 0, 700, 560, WS_POPUP, 0, nullptr, 0, {}};
        parent.CreateIndirect(&tpl);
        const CRect rect(0, 0, 1000, 800);
        grid.Create(&rect, &parent, 100, 0, kCols, TRUE);
    }
    // Tears down in reverse order: the grid goes while its parent window still exists.
    ~Window() {
        grid.Destroy();
        parent.DestroyWindow();
    }
    CDialog parent;
    CZovGridCtrl grid;
};

// The grid has no window here, so no painting mixes into the time. One grid serves all iterations,
// and from the second on Reset meets a grid that is already full.
void BM_Fill100kRows(benchmark::State& state) {
    CZovGridCtrl grid;
    for (auto _ : state)
        Fill(grid);
    // An item is one cell: 1,000,000 for each iteration.
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_Fill100kRows)->Unit(benchmark::kMillisecond);

void BM_PaintOneScreen(benchmark::State& state) {
    Window w;
    Fill(w.grid);
    QImage image(1000, 800, QImage::Format_RGB32);
    // Positions run 0, 600, 1200 up to 59,400 and then start again at 0.
    int page = 0;
    for (auto _ : state) {
        // A different screen each time, so the layout runs too.
        w.grid.SetScrollPositions((page++ % 100) * 20 * 30, -2);
        CDC dc;
        dc.AttachImage(&image);
        w.grid.PaintTo(&dc);
    }
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMillisecond);

// The same screen again: painting alone, the layout kept.
void BM_RepaintSameScreen(benchmark::State& state) {
    Window w;
    Fill(w.grid);
    // Set once, before the timed loop, so the view stays at 1,000,000 for every iteration.
    w.grid.SetScrollPositions(50000 * 20, -2);
    QImage image(1000, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        CDC dc;
        dc.AttachImage(&image);
        w.grid.PaintTo(&dc);
    }
}
BENCHMARK(BM_RepaintSameScreen)->Unit(benchmark::kMillisecond);

void BM_ExportText100kRows(benchmark::State& state) {
    CZovGridCtrl grid;
    Fill(grid);
    // Holds the length of the latest export. Multiplying it by the iteration count is right
    // because each export sees the same cells.
    size_t bytes = 0;
    for (auto _ : state) {
        grid.SetCellInt(0, 0, 1, 32); // a change, so the columns are measured again
        const CString text = grid.GetText(0xFFFF);
        bytes = size_t(text.GetLength());
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_ExportText100kRows)->Unit(benchmark::kMillisecond);
// A trend grid over 5,000 draws with glyphs, lines, omission numbers and statistics rows.
void FillTrend(CTrendGrid& trend, CDC* dc) {
    // 5,001 rows: one for each of the 5,000 draws and one for the forecast.
    trend.Create(0, 0, 5001, 10, -1);
    for (int c = 0; c < 10; ++c) {
        const std::string digit(1, char('0' + c));
        trend.SetColumnTexts(c, digit.c_str(), digit.c_str(), nullptr);
    }
    trend.CreateColumnGlyphs(dc, RGB(220, 40, 40), RGB(160, 0, 0), RGB(255, 255, 255));
    unsigned seed = 12345;
    for (int r = 0; r < 5000; ++r) {
        // The fixed seed yields the same draws on every run. Unsigned arithmetic wraps on
        // overflow, and the shift drops the low bits, which repeat soonest in a generator of this
        // kind.
        seed = seed * 1103515245u + 12345u;
        trend.SetTrendPoint(r, int((seed >> 16) % 10), -1, 0);
    }
    // Rows count from 0, so 5000 is the row just after the last draw.
    trend.SetForecastRow(5000, COLORREF(-1));
}

void BM_TrendGridStatistics(benchmark::State& state) {
    QImage image(1280, 800, QImage::Format_RGB32);
    for (auto _ : state) {
        // Building the grid is kept out of the time. It is built anew for each iteration so that
        // no statistics are left from the one before.
        state.PauseTiming();
        CTrendGrid trend;
        CDC dc;
        dc.AttachImage(&image);
        FillTrend(trend, &dc);
        state.ResumeTiming();
        trend.Body().HandStatistics(nullptr);
        // One entry for each of the ten columns. The array is handed over before CollectStatistics
        // runs and must live until that call is done.
        GridColumnStats stats[10];
        trend.Body().HandStatistics(stats);
        trend.Body().CollectStatistics();
        benchmark::DoNotOptimize(stats[0].count);
    }
}
BENCHMARK(BM_TrendGridStatistics)->Unit(benchmark::kMillisecond);

void BM_TrendGridPaintOneScreen(benchmark::State& state) {
    QImage image(1280, 800, QImage::Format_RGB32);
    CTrendGrid trend;
    {
        // This dc serves the setup alone and ends with the block; the loop attaches a new one to
        // the same image.
        CDC dc;
        dc.AttachImage(&image);
        FillTrend(trend, &dc);
    }
    int screen = 0;
    for (auto _ : state) {
        // Scrolled down by one screen each time, as a host shows it.
        const int top = (screen++ % 100) * 800;
        const RECT visible{0, top, 1280, top + 800};
        trend.SetVisibleRect(nullptr, &visible);
        CDC dc;
        dc.AttachImage(&image);
        dc.SetViewportOrg(0, -top);
        trend.Draw(&dc);
    }
}
BENCHMARK(BM_TrendGridPaintOneScreen)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Must come before the QApplication, which picks its platform while it is constructed. A value
    // already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
