// Opening a three-digit chart of 7,700 draws to its first painted screen, and repainting after a
// page of scrolling, through the chart document with a small engine that fills three trend grids.
// The forecast bar taking a sent set of 100,000 five-digit tickets into its list (the copy through
// the analysis mode, repeats removed, the grid filled) beside a plain loop that copies the same
// records and drops repeats.
#include "apps/charts/ForecastBar.h"
#include "apps/charts/VezadApp.h"
#include "apps/charts/tests/ChartTestSupport.h"
#include "bench/PairTiming.h"
#include "components/codedata/CodeData.h"
#include "platform/Dc.h"
#include "platform/Profile.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <unordered_set>

namespace {
constexpr int kDraws = 7700;

// A chart engine reduced to what the model asks for while opening and painting: three grids, one
// for each digit position, all using layout 10. The grid ids must agree with the Grids entry that
// Setup writes, and the layout id with the record in its layout file.
class Engine : public charttest::EngineDouble {
public:
    Engine() : EngineDouble("ITriChart") { layouts = {{101, 10}, {102, 10}, {103, 10}}; }
    int FillTrendGrid(IComponent* grid, unsigned gridId, int) override {
        auto* trend = static_cast<ITrendGrid*>(grid);
        // Grid 101 shows the first digit, 102 the second and 103 the third.
        const int position = int(gridId) - 101;
        // Rows are draw indexes, so each fill walks all the draws. The draws pointer must be set
        // before the model asks for a grid.
        for (int row = 0; row < draws->GetDrawCount(0); ++row)
            trend->SetTrendPoint(row, draws->GetDraw(row, 0)->GetNumbers()[position], -1, 0);
        return 1;
    }
    BOOL SetChartDetails(int) override { return FALSE; }
    uint32_t GetGridLayoutId(unsigned* gridId, int) override { return layouts[*gridId]; }
    IDrawData* draws = nullptr;
};

struct Setup {
    Setup() {
        // The slash at the end matters because file names are appended to this string directly.
        folder = dir.path().toStdString() + "/";
        host.config.m_paths[CFG_PATH_CONFIG] = folder;
        std::vector<std::array<int, 3>> d;
        // Three fixed formulas keep the digits within 0 to 9 and the same on every run: draw 0 is
        // 3 1 5 and draw 1 is 0 4 6. The largest square, 7699 * 7699, still fits an int.
        for (int i = 0; i < kDraws; ++i)
            d.push_back({(i * 7 + 3) % 10, (i * 3 + 1) % 10, (i * i + 5) % 10});
        host.draws.SetDraws(d);
        vezad::DisplayOptions options;
        options.rowSelection = 1;
        host.config.Put(1006, options);
        host.config.Put(1007, int(GRID_STYLE_TOP_CAPTIONS | GRID_STYLE_FOOT_CAPTIONS | GRID_STYLE_STATISTICS |
                                  GRID_STYLE_TREND_LINES));
        engine.draws = &host.draws;
        host.mainEngine = &engine;
        charttest::WriteFile(folder + "S3Grids.dat",
                             charttest::LayoutFileBytes({{10, std::vector<int16_t>(10, 20)}}));
        // The section name is the chart id that both benchmarks pass to SelectChart.
        WritePrivateProfileString("0X01000001", "Grids", "1,101,102,103", (folder + "S3Vezad.ini").c_str());
    }
    // Declared first and so destroyed last: the folder with the two files stays until the other
    // members are gone.
    QTemporaryDir dir;
    std::string folder;
    charttest::Host host;
    Engine engine;
};

// The view's drawing of one 1000 x 700 screen whose top is at y.
void PaintScreen(vezad::CChartModel& model, QImage& image, int y) {
    CDC dc;
    dc.AttachImage(&image);
    // The background is filled while the origin is still at the image's corner. After the shift
    // below, the same rectangle would land y pixels higher and miss the screen.
    dc.FillSolidRect(0, 0, 1000, 700, RGB(255, 255, 255));
    // Moves the chart up by y, so with y = 504 a point at chart height 600 is painted at 96. The
    // visible rectangle stays in chart coordinates.
    dc.SetViewportOrg(0, -y);
    const RECT visible{0, y, 1000, y + 700};
    model.Draw(&dc, &visible);
}

void BM_OpenChartToFirstScreen(benchmark::State& state) {
    Setup setup;
    QImage image(1000, 700, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new model in each iteration puts binding, opening, refreshing and selecting into the
        // measured time, with nothing kept from the pass before.
        vezad::CChartModel model;
        model.Bind(&setup.host);
        model.OpenLottery();
        model.Refresh();
        CDC dc;
        dc.AttachImage(&image);
        CRect extent;
        model.SelectChart(0x01000001, &dc, &extent);
        // A chart shorter than the 700-pixel screen is painted from its top instead of a negative
        // offset.
        PaintScreen(model, image, std::max(0, int(extent.bottom) - 700)); // the newest draws
        model.CloseLottery();
    }
}
BENCHMARK(BM_OpenChartToFirstScreen)->Unit(benchmark::kMillisecond);

void BM_RepaintAfterOnePage(benchmark::State& state) {
    Setup setup;
    QImage image(1000, 700, QImage::Format_RGB32);
    vezad::CChartModel model;
    model.Bind(&setup.host);
    model.OpenLottery();
    model.Refresh();
    CRect extent;
    {
        // The block ends this device context before PaintScreen attaches its own to the same
        // image.
        CDC dc;
        dc.AttachImage(&image);
        model.SelectChart(0x01000001, &dc, &extent);
    }
    const int page = 504; // (700 / 21 - 4) * 21
    int y = std::max(0, int(extent.bottom) - 700);
    for (auto _ : state) {
        // Each pass goes one page up, towards older draws. When less than a page is left above,
        // the view jumps back to the bottom, so the loop can run for any number of iterations.
        y = y >= page ? y - page : std::max(0, int(extent.bottom) - 700);
        PaintScreen(model, image, y);
    }
    model.CloseLottery();
}
BENCHMARK(BM_RepaintAfterOnePage)->Unit(benchmark::kMillisecond);

constexpr int kRecords = 100000;

void BM_ForecastBarLoadsSentSet(benchmark::State& state) {
    charttest::Host host;
    charttest::ServeCodeData<CCodeData>(host);
    host.draws.m_lotteryId = 0x11000150;
    host.draws.count = 5;
    // The application object is shared, so it gets its host and draw data before the bar is
    // created.
    vezad::App().host = &host;
    vezad::App().drawData = &host.draws;
    CCodeData sent;
    sent.Initialize(&host);
    sent.Create(0, 5, 0, nullptr);
    for (int i = 0; i < kRecords; ++i) {
        // Splits the counter into its five decimal digits: 40725 becomes 4 0 7 2 5. Every ticket
        // from 00000 to 99999 occurs once, so the search for repeats does its full work and drops
        // none.
        const uint8_t d[5] = {uint8_t(i / 10000 % 10), uint8_t(i / 1000 % 10), uint8_t(i / 100 % 10),
                              uint8_t(i / 10 % 10), uint8_t(i % 10)};
        sent.AddRecord(d, FALSE);
    }
    CForecastBar bar;
    if (!bar.CreateBar(nullptr)) {
        state.SkipWithError("the bar cannot be made");
        return;
    }
    TimeAgainstPlainLoop(
        state, size_t(kRecords),
        [&](int* out) {
            // Each output tells whether the list reaches that record, so it reflects the number of
            // records kept.
            bar.LoadCodes(&sent);
            for (int i = 0; i < kRecords; ++i)
                out[i] = i < int(bar.Records().size()) ? 1 : 0;
        },
        [&](int* out) {
            std::vector<std::vector<uint8_t>> records;
            records.reserve(kRecords);
            std::unordered_set<uint64_t> seen;
            seen.reserve(kRecords);
            for (int i = 0; i < kRecords; ++i) {
                const uint8_t* numbers = sent.GetRecord(i, nullptr);
                // Only five of the eight bytes are copied over. The zero start keeps the other
                // three equal, so two keys match exactly when their digits do.
                uint64_t packed = 0;
                std::memcpy(&packed, numbers, 5);
                if (seen.insert(packed).second)
                    records.emplace_back(numbers, numbers + 5);
            }
            for (int i = 0; i < kRecords; ++i)
                out[i] = i < int(records.size()) ? 1 : 0;
        },
        [] {});
    bar.DestroyWindow();
    // The host is local to this function while the application object lives on, so the pointers
    // are cleared before the host goes.
    vezad::App().host = nullptr;
    vezad::App().drawData = nullptr;
}
BENCHMARK(BM_ForecastBarLoadsSentSet)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when QApplication is constructed, so the variable has to be set before
    // that. A value already in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
