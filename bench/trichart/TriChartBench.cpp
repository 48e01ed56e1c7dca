// Filling the trend grids of the three-digit engine for 7,700 draws: the grids of the first chart
// of the tree (digits, sum, sum tail, span) and, apart, every grid the trend maker knows.
// The chart document over the published three-digit history with the engine and the grids of the
// suite's modules: the first opening of a chart (modules loaded), switching charts in an open
// window and painting every page of the history, each beside a plain loop of the same cells.
#include "apps/charts/ChartModel.h"
#include "apps/charts/Resources.h"
#include "bench/PairTiming.h"
#include "datamgr/DataMan.h"
#include "datamgr/Settings.h"
#include "engines/three/tests/TriChartTestSupport.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/Lottery.h"
#include "platform/Dc.h"
#include "platform/Gbk.h"
#include "platform/Profile.h"
#include "testing/RealDraws.h"
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>

namespace {
constexpr int kDraws = 7700;

// Holds made-up draws in an engine rig together with the one grid that is filled again and again.
// It is constructed ahead of the timed loop, so making the draws costs the measurement nothing.
struct Setup {
    Setup() {
        std::vector<tritest::Draw> draws;
        // Digits come from plain arithmetic, so each run gets the same draws: i = 1 gives 0, 4, 6.
        // The second triple is i's own decimal digits, lowest first, so i = 123 gives 3, 2, 1.
        for (int i = 0; i < kDraws; ++i)
            draws.push_back(tritest::Draw{
                {uint8_t((i * 7 + 3) % 10), uint8_t((i * 3 + 1) % 10), uint8_t((i * i + 5) % 10)},
                {uint8_t(i % 10), uint8_t(i / 10 % 10), uint8_t(i / 100 % 10)}});
        rig.host.fixture.Use(draws);
    }
    void Fill(const std::vector<unsigned>& ids) {
        for (unsigned id : ids) {
            // The same grid is created anew for each id, so the creation is part of the measured
            // time. It gets one row more than there are draws.
            grid.Create(0, 0, kDraws + 1, 64, -1);
            rig.engine.FillTrendGrid(static_cast<ITrendGrid*>(&grid), id, 0x101);
        }
    }
    tritest::EngineRig rig;
    CTrendGrid grid;
};

void DefaultChartTrendGrids(benchmark::State& state) {
    Setup setup;
    const std::vector<unsigned> ids = {100, 200, 300, 600, 400, 500};
    for (auto _ : state)
        setup.Fill(ids);
    state.counters["grids"] = double(ids.size());
}
BENCHMARK(DefaultChartTrendGrids)->Unit(benchmark::kMillisecond);

void EveryTrendGrid(benchmark::State& state) {
    Setup setup;
    // The ids come from the trend maker itself, so a grid added to its list is measured here
    // without a change.
    const std::vector<unsigned> ids = trichart::CTrendMaker::KnownGrids();
    for (auto _ : state)
        setup.Fill(ids);
    state.counters["grids"] = double(ids.size());
}
BENCHMARK(EveryTrendGrid)->Unit(benchmark::kMillisecond);

// The chart window's document over the published history; the engine and the grids come from
// TriChart.so and ZovGrid.so, loaded by key as the host loads them.
class ModuleHost : public tritest::EngineHost {
public:
    // Both CreateInstance and ReleaseInstance ask this question, so an object goes back to the
    // side that made it. Change the test in one place only, or a module's object could reach the
    // base host's release.
    static bool FromModules(const ComponentKey& key) {
        return key == TriChartKey() || std::strncmp(key.module, "ZovGrid.dll", sizeof key.module) == 0;
    }
    int CreateInstance(const ComponentKey* key, void** out) override {
        if (!FromModules(*key))
            return EngineHost::CreateInstance(key, out);
        // The component manager reports success as 0, whereas the host interface reports it as 1,
        // so the result is turned round here and again in ReleaseInstance.
        if (modules->Create(key, out) != 0)
            return 0;
        ++live;
        return 1;
    }
    int ReleaseInstance(void** object) override {
        if (!object || !*object)
            return 0;
        // The key is read from the object while it still exists, because the release call gets
        // only a pointer and no key.
        ComponentKey key;
        static_cast<IComponent*>(*object)->GetKey(&key);
        if (!FromModules(key))
            return EngineHost::ReleaseInstance(object);
        --live;
        return modules->Release(object) == 0 ? 1 : 0;
    }
};

constexpr int kScreenW = 1000, kScreenH = 700;
constexpr uint32_t kChart = 0x101, kOtherChart = 0x102;

// Everything the history benchmarks share: the imported draws, the modules, the host and the chart
// files in a temporary folder. The constructor returns early when a step fails, and ready then
// stays false. Members are destroyed in reverse order, so the host goes before the modules it
// points to, the data manager before its settings, and the folder last.
struct History {
    History() {
        std::vector<int> values;
        const std::string zov = realdata::Fc3dZovText(values);
        if (zov.empty())
            return;
        const std::string file = Folder() + "/fc3d.zov";
        std::ofstream(file, std::ios::binary) << zov;
        datamgr::CDataMan::Options o;
        o.descriptionFile = SUITE_LOTTERY_INI;
        o.databaseFile = Folder() + "/ZovDraw.db";
        o.settings = &settings;
        dm = std::make_unique<datamgr::CDataMan>(o);
        int status = -1, added = 0, refused = 0;
        // The steps depend on each other and stop at the first that fails: initialise, open the
        // lottery, import into it. An import that adds no draw counts as a failure too.
        if (dm->Initialize(nullptr) != 1 || dm->OpenLottery(int(LOTTERY_FC3D), &status) != 1 ||
            dm->ImportDraws(file.c_str(), &added, &refused) != 1 || added == 0)
            return;
        // The reload comes after the import and before the draws are read into digits.
        dm->DrawData().Reload(0);
        IDrawData* draws = &dm->DrawData();
        for (int i = 0; i < draws->GetDrawCount(2); ++i) {
            const uint8_t* n = draws->GetDraw(i, 2)->GetNumbers();
            // Entry i holds draw i, so the index in digits is also the row that the plain loop
            // compares with a grid's row.
            digits.push_back({n[0], n[1], n[2]});
        }
        host.Serve(HOST_SVC_DRAWDATA, draws);
        modules = std::make_unique<CComponentManager>(SUITE_DIR, nullptr);
        // The host gets a plain pointer; ownership stays with the unique_ptr in this struct.
        host.modules = modules.get();
        // The closing slash matters, since file names are appended to this string directly.
        const std::string config = Folder() + "/";
        host.config.m_paths[CFG_PATH_CONFIG] = config;
        host.config.m_paths[CFG_PATH_IMAGE] = config;
        host.config.Put(vezad::CFG_GRID_STYLE,
                        int(GRID_STYLE_TOP_CAPTIONS | GRID_STYLE_FOOT_CAPTIONS | GRID_STYLE_STATISTICS |
                            GRID_STYLE_TREND_LINES | GRID_STYLE_OMISSIONS));
        vezad::DisplayOptions options;
        host.config.Put(vezad::CFG_DISPLAY_OPTIONS, options);
        std::vector<charttest::LayoutSpec> layouts;
        for (uint32_t id : {100u, 200u, 300u})
            layouts.push_back({id, std::vector<int16_t>(10, 20)});
        charttest::WriteFile(config + "S3Grids.dat", charttest::LayoutFileBytes(layouts));
        const std::string ini = config + "S3Vezad.ini";
        // The section name is the chart's id in hexadecimal, eight digits wide: this one is
        // kChart, the 102 section is kOtherChart. Both list the same three grids, the second in
        // reverse order.
        WritePrivateProfileString("0X00000101", "Title", "常规走势图", ini.c_str());
        WritePrivateProfileString("0X00000101", "Grids", "1,100,200,300", ini.c_str());
        WritePrivateProfileString("0X00000102", "Title", "位置走势图", ini.c_str());
        WritePrivateProfileString("0X00000102", "Grids", "1,300,200,100", ini.c_str());
        ready = true;
    }
    // The grids' positions, in the chart's order of its grids.
    static std::vector<int> Positions(uint32_t chart) {
        // Maps a grid's index in the chart to the digit position it shows. In kOtherChart grid 0
        // is id 300, hence position 2. The lists must follow the Grids entries written above.
        return chart == kChart ? std::vector<int>{0, 1, 2} : std::vector<int>{2, 1, 0};
    }
    QTemporaryDir dir;
    std::string Folder() const { return dir.path().toStdString(); }
    datamgr::MemorySettings settings;
    std::unique_ptr<datamgr::CDataMan> dm;
    std::unique_ptr<CComponentManager> modules;
    ModuleHost host;
    std::vector<std::array<uint8_t, 3>> digits;
    bool ready = false;
};

History& TheHistory() {
    // Built on the first call, which is in Skipped before any timing, and then shared by the
    // benchmarks that follow.
    static History history;
    return history;
}

// The view's drawing of one screen whose top is at y.
void PaintScreen(vezad::CChartModel& model, QImage& image, int y) {
    CDC dc;
    dc.AttachImage(&image);
    // The white fill must precede the origin shift. With y = 700 already applied it would land
    // above the image and leave the previous screen's pixels in place.
    dc.FillSolidRect(0, 0, kScreenW, kScreenH, RGB(255, 255, 255));
    dc.SetViewportOrg(0, -y);
    const RECT visible{0, y, kScreenW, y + kScreenH};
    model.Draw(&dc, &visible);
}

CRect Select(vezad::CChartModel& model, QImage& image, uint32_t chart) {
    CDC dc;
    dc.AttachImage(&image);
    CRect extent;
    model.SelectChart(chart, &dc, &extent);
    return extent;
}

// The document opened on the lottery and showing chart.
CRect Open(vezad::CChartModel& model, History& h, QImage& image, uint32_t chart) {
    model.Bind(&h.host);
    model.OpenLottery();
    model.Refresh();
    return Select(model, image, chart);
}

// True tells the caller to return at once; the benchmark has then been marked as skipped with the
// reason.
bool Skipped(benchmark::State& state) {
    if (TheHistory().ready)
        return false;
    state.SkipWithError(realdata::MissingReason("fc3d.csv").c_str());
    return true;
}

void BM_FirstOpening(benchmark::State& state) {
    if (Skipped(state))
        return;
    History& h = TheHistory();
    QImage image(kScreenW, kScreenH, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new model in each iteration, so no chart state carries over; its construction and
        // destruction are timed as well.
        vezad::CChartModel model;
        const CRect extent = Open(model, h, image, kChart);
        // The top is chosen so that the screen ends at the chart's bottom: a height of 1500 gives
        // 800. A chart shorter than the screen starts at 0.
        PaintScreen(model, image, std::max(0, int(extent.bottom) - kScreenH)); // the newest draws
        model.CloseLottery();
    }
    // Read once the models of the loop are closed and destroyed, so it shows the instances that
    // outlived them.
    state.counters["modules_left"] = double(h.modules->InstanceCount());
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond);

// One body cell of a grid as the plain loop sees it: where it is and what it shows.
struct Cell {
    // The grid is an index into the chart's grids, not a digit position; History::Positions
    // translates it.
    int grid, row, col;
    QRect rect;
};

// The body cells of the chart's grids that meet the screen rect (chart coordinates), read from
// the grids' geometry once.
std::vector<Cell> CellsOn(vezad::CChartModel& model, const CRect& screen) {
    std::vector<Cell> cells;
    vezad::CChartGridSet& grids = model.Grids();
    for (int g = 0; g < grids.GridCount(); ++g) {
        IGrid* grid = grids.Grid(g);
        CRect body;
        grid->GetRect(&body, GRID_PART_BODY);
        CRect meet;
        if (!meet.IntersectRect(&body, &screen))
            continue;
        for (int row = 0; row < grid->GetRowCount(); ++row) {
            RECT r;
            // The cell in column 0 stands for the whole row, so rows off the screen are dropped
            // without asking for each of their cells.
            grid->GetCellRect(&r, row, 0);
            // Edges that merely touch do not count: a row ending at 700 is not on a screen
            // starting at 700. A row crossing that line belongs to both screens.
            if (r.bottom <= screen.top || r.top >= screen.bottom)
                continue;
            for (int col = 0; col < grid->GetColumnCount(); ++col) {
                grid->GetCellRect(&r, row, col);
                if (r.right > screen.left && r.left < screen.right)
                    cells.push_back({g, row, col, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)});
            }
        }
    }
    return cells;
}

// What the suite's grids hold in the cells: the number shown, -1 for none.
void ReadCells(vezad::CChartModel& model, const std::vector<Cell>& cells, int* out) {
    for (size_t i = 0; i < cells.size(); ++i) {
        IGrid* grid = model.Grids().Grid(cells[i].grid);
        // An image cell is read by its column, because column d of these grids stands for digit d.
        // The result then equals what PlainCells holds for a hit.
        if (grid->GetCellType(cells[i].row, cells[i].col) == GRID_CELL_IMAGE) {
            out[i] = cells[i].col; // the digit's ball
            continue;
        }
        BYTE type = 0;
        const char* text = grid->GetCellText(cells[i].row, cells[i].col, &type);
        out[i] = text && *text ? std::atoi(text) : -1;
    }
}

// The plain computation: each position's digit where it was drawn, elsewhere the draws since the
// digit was last drawn.
struct PlainCells {
    void Compute(const std::vector<std::array<uint8_t, 3>>& digits) {
        values.resize(digits.size() * 30);
        // Counts start at zero before the first draw. For one position drawing 3, 5, 3 the column
        // of digit 3 holds 3, 1, 3 and that of digit 5 holds 1, 5, 1.
        int omitted[3][10] = {};
        for (size_t r = 0; r < digits.size(); ++r)
            for (int p = 0; p < 3; ++p)
                for (int d = 0; d < 10; ++d) {
                    const bool hit = digits[r][size_t(p)] == d;
                    omitted[p][d] = hit ? 0 : omitted[p][d] + 1;
                    // Thirty values per draw, ten per position: row 2, position 1, digit 4 is at
                    // 74. A stored 3 may be a digit or a count, which is why hits is kept beside
                    // it.
                    values[r * 30 + size_t(p * 10 + d)] = hit ? d : omitted[p][d];
                    hits[r * 30 + size_t(p * 10 + d)] = hit;
                }
    }
    int Value(int position, int row, int col) const {
        return values[size_t(row) * 30 + size_t(position * 10 + col)];
    }
    bool Hit(int position, int row, int col) const {
        return hits[size_t(row) * 30 + size_t(position * 10 + col)];
    }
    std::vector<int> values;
    std::vector<bool> hits = std::vector<bool>(size_t(8000) * 30);
};

// Fonts of the cells: the grid's own (points, omissions under 1000, omissions from 1000).
struct PlainFonts {
    // Made once before the timing, so the plain loop does not pay for creating fonts. The third
    // font sets a width of 5 to fit counts of four digits.
    PlainFonts() {
        point.CreateFont(-13, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_STRING_PRECIS, 0, 0, 0, "宋体");
        small.CreateFont(12, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_STRING_PRECIS, 0, 0, 0, "宋体");
        narrow.CreateFont(12, 5, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_STRING_PRECIS, 0, 0, 0, "宋体");
    }
    CFont point, small, narrow;
};

// The plain paint of the cells: each number's text centred in its cell.
void PlainPaint(QPainter& p, const PlainFonts& fonts, const PlainCells& plain,
                const std::vector<int>& positions, const std::vector<Cell>& cells, int top, int* out) {
    char text[16];
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        // With 100 draws there are 3000 values, so row 100 is the first without any. It yields -1,
        // as ReadCells does for a cell without text.
        if (size_t(c.row) * 30 >= plain.values.size()) { // the row after the newest draw
            if (out)
                out[i] = -1;
            continue;
        }
        const int position = positions[size_t(c.grid)];
        const int v = plain.Value(position, c.row, c.col);
        const bool hit = plain.Hit(position, c.row, c.col);
        std::snprintf(text, sizeof text, "%d", v);
        // The hit is tested first, so a drawn digit takes the point font whatever its value. Of
        // the counts, 999 still uses the small font and 1000 the narrow one.
        p.setFont((hit ? fonts.point : v < 1000 ? fonts.small : fonts.narrow).GetQFont());
        p.setPen(hit ? Qt::black : QColor(0x80, 0x80, 0x80));
        p.drawText(c.rect.translated(0, -top), Qt::AlignCenter, GbkToQString(text));
        if (out)
            out[i] = v;
    }
}

void BM_SwitchChart(benchmark::State& state) {
    if (Skipped(state))
        return;
    History& h = TheHistory();
    QImage image(kScreenW, kScreenH, QImage::Format_RGB32);
    vezad::CChartModel model;
    // Opening on the other chart and then selecting kChart shows both once before the timing, so
    // the measured switches happen in a window already open.
    const CRect extent = Open(model, h, image, kOtherChart);
    const int top = std::max(0, int(extent.bottom) - kScreenH);
    Select(model, image, kChart);
    // One cell list serves both charts, since their three grids have equal layouts and differ only
    // in order.
    const std::vector<Cell> cells = CellsOn(model, CRect(0, top, kScreenW, top + kScreenH));
    PlainFonts fonts;
    PlainCells plain;
    uint32_t chart = kChart;
    TimeAgainstPlainLoop(
        state, cells.size(),
        [&](int* out) {
            // The plain loop reads this same variable, so it paints the positions of the chart
            // selected last.
            chart = chart == kChart ? kOtherChart : kChart;
            Select(model, image, chart);
            PaintScreen(model, image, top);
            ReadCells(model, cells, out);
        },
        [&](int* out) {
            // Computed again in every run, as a counterpart to the suite's chart switch.
            // BM_AllPages computes once beforehand, because there only the painting is compared.
            plain.Compute(h.digits);
            image.fill(Qt::white);
            QPainter p(&image);
            PlainPaint(p, fonts, plain, History::Positions(chart), cells, top, out);
        });
    model.CloseLottery();
}
BENCHMARK(BM_SwitchChart)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AllPages(benchmark::State& state) {
    if (Skipped(state))
        return;
    History& h = TheHistory();
    QImage image(kScreenW, kScreenH, QImage::Format_RGB32);
    vezad::CChartModel model;
    const CRect extent = Open(model, h, image, kChart);
    std::vector<std::vector<Cell>> pages;
    size_t total = 0;
    // Pages start at multiples of the screen height, so page k has its top at k * kScreenH, which
    // both loops rely on. A height of 1500 gives three pages, the last partly empty.
    for (int y = 0; y < extent.bottom; y += kScreenH) {
        pages.push_back(CellsOn(model, CRect(0, y, kScreenW, y + kScreenH)));
        // A cell crossing a page border is counted on both pages, as it is painted on both; out
        // needs room for this total.
        total += pages.back().size();
    }
    PlainFonts fonts;
    PlainCells plain;
    plain.Compute(h.digits);
    bool first = true;
    TimeAgainstPlainLoop(
        state, total,
        [&](int* out) {
            for (size_t k = 0; k < pages.size(); ++k)
                PaintScreen(model, image, int(k) * kScreenH);
            if (first) // what was painted, read once for the check
                for (const auto& page : pages)
                    ReadCells(model, page, out), out += page.size();
            first = false;
        },
        [&](int* out) {
            for (size_t k = 0; k < pages.size(); ++k) {
                image.fill(Qt::white);
                // The painter lives for one page only, so it has ended before the image is filled
                // for the next.
                QPainter p(&image);
                PlainPaint(p, fonts, plain, History::Positions(kChart), pages[k], int(k) * kScreenH, out);
                // Moves past this page's cells, so the results lie page after page in the order in
                // which the suite's side reads them.
                out += pages[k].size();
            }
        });
    state.counters["pages"] = double(pages.size());
    model.CloseLottery();
}
BENCHMARK(BM_AllPages)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    // Must be set before the application is constructed, since Qt chooses its platform then.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application has to exist before any benchmark runs, because fonts and text drawing
    // depend on it.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
