/*
 * Opens the chart engines that suit a lottery, then builds, draws and releases one chart at a
 * time. CChartModel owns the engines and dispatches on the kind of a chart id: grid charts go to
 * CChartGridSet, while period grids, statistics and pictures are held by the model itself. The
 * grid set combines the grid list, a layout record and an engine that fills the cells. The
 * expected order is Bind, OpenLottery, Refresh and then SelectChart; whatever an engine made has
 * to be released before that engine is.
 */
#include "apps/charts/ChartModel.h"
#include "interfaces/HostServices.h"
#include "interfaces/IChartGrids.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPic.h"
#include "platform/Dc.h"
#include "platform/File.h"
#include "platform/Gdi.h"
#include "platform/Profile.h"
#include <algorithm>
#include <cstdio>

namespace vezad {

// Starts from an empty choice, so an unlisted family, or a count such as 4 in family 0x1000000,
// yields no engine and no kind code. In the last two families the engines are set before the count
// is looked at, so an unlisted count there still has engines but an empty kind code.
EngineChoice ChooseEngines(int family, int count, int lotteryId) {
    EngineChoice c;
    const auto kind = [&c](const char* code) { std::snprintf(c.kindCode, sizeof c.kindCode, "%s", code); };
    const auto main = [&c](const ComponentKey& key) { c.hasMain = true, c.main = key; };
    const auto second = [&c](const ComponentKey& key) { c.hasSecond = true, c.second = key; };
    switch (family) {
    case 0x1000000:
        if (count == 2 || count == 3 || count == 5 || count == 6 || count == 7) {
            main(count == 3 ? TriChartKey() : FiveChartKey());
            kind(count == 2 ? "S2" : count == 3 ? "S3" : count == 5 ? "P5" : count == 6 ? "S6" : "7X");
        }
        break;
    case 0x2000000:
        if (count == 1) {
            main(DigChartKey());
            kind("SZ");
        } else if (count >= 2) {
            main(FiveChartKey());
            second(BallChartKey());
            if (count == 2)
                kind("DL2");
            else if (count == 5)
                kind(lotteryId == 0x22004070 ? "DL" : "LT5");
            else if (count == 6)
                kind("SS");
            else if (count == 7)
                kind("LT7");
        }
        break;
    case 0x4000000:
        main(FiveChartKey());
        second(CardChartKey());
        // Count 4 has a code without its number; the other single digits give codes such as "PK3".
        // The limit of 9 keeps the code to one digit.
        if (count == 4)
            kind("PK");
        else if (count >= 0 && count <= 9)
            std::snprintf(c.kindCode, sizeof c.kindCode, "PK%d", count);
        break;
    case 0x8000000:
        main(FiveChartKey());
        second(BallChartKey());
        if (count == 2 || count == 3)
            std::snprintf(c.kindCode, sizeof c.kindCode, "PT%d", count);
        break;
    default:
        break;
    }
    return c;
}

TrendColours TrendDefaults(int position) {
    static const TrendColours kTable[6] = {
        {0x00FF00, 0xFFFFFF, 0x0000FF, 0x0000FF}, {0x00FFFF, 0xFFFFFF, 0xFF0000, 0xFF0000},
        {0xD7D7D7, 0xFFFFFF, 0x000000, 0x000000}, {0xFFFF00, 0xFFFFFF, 0x0000FF, 0x0000FF},
        {0x80FF00, 0xFFFFFF, 0xFF0000, 0xFF0000}, {0xC0C0C0, 0xFFFF00, 0x000080, 0x000080},
    };
    // Positions past the eighteenth keep cycling through the same six.
    return kTable[(position < 0 ? 0 : position) % 6];
}

// ---- grid container ----

CChartGridSet::~CChartGridSet() {
    if (m_host)
        Detach();
}

// Prepares the set for one lottery, but builds no grid. The code table is created before the
// layout file is looked for, so it exists even when FALSE is returned for a missing or refused
// file. Only a refused file leaves a text in m_layoutError.
BOOL CChartGridSet::Attach(int originX, int originY, IZovMain* host, IChartEngine* main, IChartEngine* second,
                           const char* layoutFile) {
    m_originX = originX, m_originY = originY;
    m_host = host, m_main = main, m_second = second;
    m_drawData = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    m_config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    m_chartRect.SetRectEmpty();
    m_layoutError.clear();
    // Attaching again without Detach would otherwise lose the earlier code table, since the
    // pointer is overwritten below.
    if (m_codeTable)
        host->ReleaseInstance(reinterpret_cast<void**>(&m_codeTable));
    const ComponentKey codeTableKey = CodeTableKey();
    void* object = nullptr;
    if (!host->CreateInstance(&codeTableKey, &object) || !object) {
        m_layouts.Clear();
        return FALSE;
    }
    m_codeTable = static_cast<ICodeTable*>(object);
    CFileStatus status;
    if (!CFile::GetStatus(layoutFile, status)) {
        m_layouts.Clear(); // no charts of grids for this lottery, nothing to report
        return FALSE;
    }
    return m_layouts.Load(layoutFile, &m_layoutError) ? TRUE : FALSE;
}

// Grids go back to the host first, while m_host is at hand. The host pointer itself is kept, so
// the destructor runs this again after an explicit Detach and then finds empty lists and a null
// code table.
void CChartGridSet::Detach() {
    ReleaseGrids();
    if (m_codeTable && m_host)
        m_host->ReleaseInstance(reinterpret_cast<void**>(&m_codeTable));
    m_codeTable = nullptr;
    m_drawData = nullptr;
    m_main = m_second = nullptr;
}

DisplaySettings ReadDisplaySettings(IConfig* config, bool system) {
    DisplaySettings s;
    if (!config)
        return s;
    const auto read = [config, system](int id, void* out, int size) {
        return system ? config->GetSystemValue(id, out, size) : config->GetValue(id, out, size);
    };
    DisplayOptions options;
    // The options are taken only when the stored value has exactly the size of the struct, 8
    // bytes; otherwise the defaults stay, so a shorter value is never half applied.
    if (read(1006, &options, sizeof options) == int(sizeof options))
        s.options = options;
    // The plain integers come back as the return value, with no buffer passed.
    s.gridStyle = read(1007, nullptr, 0);
    s.selectBack = COLORREF(read(1010, nullptr, 0));
    s.selectText = COLORREF(read(1011, nullptr, 0));
    s.omissionColour = COLORREF(read(1012, nullptr, 0));
    return s;
}

// Stores the settings for grids made later; the chart's existing grids are not restyled, so the
// chart has to be built again to show them. The code table is the exception, as it is rebuilt
// here.
void CChartGridSet::ApplyDisplaySettings() {
    if (!m_config)
        return;
    const DisplaySettings s = ReadDisplaySettings(m_config, false);
    m_options = s.options;
    m_gridStyle = s.gridStyle;
    m_drawCount = m_drawData ? m_drawData->GetDrawCount(0) : 0;
    m_extraRows = m_options.extraRows > 0 ? m_options.extraRows : 0;
    // With row selection switched off, a row selected earlier must not show up again in the next
    // chart.
    if (!m_options.rowSelection)
        m_selectedRow = -1;
    // Needs the grid style, draw count and extra rows set above, because the row count is computed
    // from them.
    RebuildCodeTable();
    m_selectBack = s.selectBack;
    m_omissionColour = s.omissionColour;
    m_selectText = s.selectText;
}

IGrid* CChartGridSet::CodeTable() const {
    return m_codeTable ? m_codeTable->GetGrid() : nullptr;
}

void CChartGridSet::RebuildCodeTable() {
    if (!m_codeTable || !m_host)
        return;
    m_codeTable->GetGrid()->Destroy();
    // One row per draw, one forecast row, then the extra rows: 100 draws and 2 extra rows make
    // 103, with the forecast row at index 100. CreateGrid uses the same sum, which keeps the rows
    // of both level.
    m_codeTable->Build(m_host, m_gridStyle, m_drawCount + m_extraRows + 1, TRUE);
}

BOOL CChartGridSet::GetForecastCellRect(RECT* out) {
    return m_codeTableShown && m_codeTable ? m_codeTable->GetForecastCellRect(out) : FALSE;
}

// Includes the code table even when the current chart does not show it, so its selection is
// already right when a later chart does.
void CChartGridSet::ForEachGrid(const std::function<void(IGrid*)>& apply) {
    for (Made& made : m_grids)
        apply(made.grid);
    if (IGrid* table = CodeTable())
        apply(table);
}

// Releases the components, from which the IGrid pointers were obtained, so no such pointer may be
// used afterwards. The code table belongs to the lottery and not to the chart, so it is only
// marked as not shown.
void CChartGridSet::ReleaseGrids() {
    for (Made& made : m_grids)
        if (m_host)
            m_host->ReleaseInstance(reinterpret_cast<void**>(&made.component));
    m_grids.clear();
    m_entries.clear();
    m_codeTableShown = false;
}

// Applies what all grids of a chart share. It runs after the grid is filled, and SelectRow carries
// the current selection over into a newly built chart.
void CChartGridSet::StyleCommon(IGrid* grid) {
    grid->SetBackground(0xFFFFFF, 0, 0x101);
    grid->SetSecondaryNumberStyle(m_omissionColour, nullptr);
    grid->SelectRow(m_selectedRow, m_selectBack, m_selectText);
    grid->SetForecastRow(m_drawCount, m_forecastColour);
    grid->PinTitleAndFooter(m_options.pinTitle, m_options.pinFooter);
}

// Looks up the layout, lets the engine adjust it, creates the component, then adds columns,
// glyphs, contents and colours. Returns null without adding to m_grids if any needed piece is
// missing; on success m_grids holds the component until ReleaseGrids.
IGrid* CChartGridSet::CreateGrid(uint32_t chartId, int trendPosition, uint32_t gridId, int x, int y,
                                 const GridEntry& entry, CDC* dc) {
    IChartEngine* layoutEngine = (chartId & CHART_SECOND_ANY) ? m_second : m_main;
    if (!layoutEngine)
        return nullptr; // a chart of a second engine this lottery does not have
    // The id goes in and out: the engine may replace it while choosing the layout. Everything
    // after this, including trend or distribution and which engine fills the grid, follows the id
    // that came back.
    unsigned id = gridId;
    const uint32_t layoutId = layoutEngine->GetGridLayoutId(&id, int(chartId));
    gridId = id;
    LayoutRecord* found = m_layouts.Find(layoutId);
    if (!found)
        return nullptr;
    // Layout and contents can come from different engines: the chart id decided the first, the
    // grid id decides the second.
    IChartEngine* filler = IsSecondEngineGrid(gridId) ? m_second : m_main;
    const bool trend = IsTrendGridId(gridId);
    // The record is shared by every grid of that layout: its id is the grid id only while the
    // engine looks at it, and the layout id again on every way out.
    struct RestoreId {
        LayoutRecord* record;
        uint32_t id;
        ~RestoreId() { record->head.id = id; }
    } restore{found, found->head.id};
    found->head.id = gridId;
    if (!filler)
        return nullptr;
    // A rowCount of -1 means as many rows as the draws need; other values are taken as they are,
    // and zero or less is refused just below.
    const int rows = found->head.rowCount == -1 ? m_drawCount + m_extraRows + 1 : found->head.rowCount;
    if (rows <= 0)
        return nullptr;

    const ComponentKey key = trend ? TrendGridKey() : DistributeGridKey();
    void* object = nullptr;
    if (!m_host->CreateInstance(&key, &object) || !object)
        return nullptr;
    IComponent* component = static_cast<IComponent*>(object);
    IGrid* grid = trend ? static_cast<ITrendGrid*>(component)->GetGrid()
                        : static_cast<IDistributeGrid*>(component)->GetGrid();
    // Passed by address, so the engine can edit the record or point to another one. A null
    // afterwards falls back to the table's record.
    LayoutRecord* record = found;
    filler->AdjustGridLayout(&record, int(chartId));
    if (!record)
        record = found;
    // Never more columns than records behind the pointer.
    int columns = record->head.columnCount;
    if (columns > record->columnCapacity)
        columns = record->columnCapacity;
    if (!record->columns)
        columns = 0;
    if (!grid || !grid->Create(x, y, rows, columns, m_gridStyle)) {
        // The component is not yet in m_grids, so nothing else would release it.
        m_host->ReleaseInstance(&object);
        return nullptr;
    }
    char title[64];
    std::snprintf(title, sizeof title, "%.63s", record->head.title);
    grid->SetTitle(title, nullptr, 0, 37);
    for (int i = 0; i < columns; ++i) {
        const GridColumnRecord& c = record->columns[i];
        grid->SetColumnTexts(i, c.caption, c.label, c.note);
        grid->SetColumnWidth(i, c.width, c.alignment);
    }
    const TrendColours defaults = TrendDefaults(trendPosition);
    // Display values 1 to 4 override body, text, fill and outline, and -1 keeps the fallback.
    // Value 0 is the shown flag and is handled by GridEntry::Shown.
    const auto pick = [&entry](int index, COLORREF fallback) {
        return entry.values[index] == -1 ? fallback : COLORREF(entry.values[index]);
    };
    if (trend) {
        // A trend grid gets one glyph per column, all in the same colours.
        for (int i = 0; i < columns; ++i)
            grid->AddGlyph(dc, 18, 18, record->columns[i].label, pick(3, defaults.fill),
                           pick(4, defaults.outline), pick(2, defaults.text));
        filler->FillTrendGrid(component, gridId, int(chartId));
        grid->SetBackground(pick(1, defaults.body), 0, 0x10);
    } else {
        const int styles = record->styles ? record->head.styleCount : 0;
        // A distribution grid gets every style for a column before the next column begins: with 2
        // styles, column 1 in style 0 is the third glyph. The order of the loops therefore fixes
        // the glyph numbering.
        for (int i = 0; i < columns; ++i)
            for (int k = 0; k < styles; ++k)
                grid->AddGlyph(dc, 18, 18, record->columns[i].label, record->styles[k].fill,
                               record->styles[k].outline, record->styles[k].text);
        filler->FillDistributionGrid(component, gridId, int(chartId));
        // The fallback is read from the table's record, even when the engine pointed to another
        // one for the columns and styles.
        grid->SetBackground(pick(1, found->head.background), 0, 0x10);
    }
    StyleCommon(grid);
    m_grids.push_back(Made{component, grid});
    return grid;
}

// Places the shown grids from left to right in list order. The first grid that cannot be made
// stops the build with FALSE, leaving those already made in m_grids for the next ReleaseGrids.
BOOL CChartGridSet::BuildChart(uint32_t chartId, CDC* dc, const ChartFileNames& files, const char* section) {
    ReleaseGrids();
    if (!ReadGridList(files, section, &m_entries))
        return FALSE;
    int x = m_originX, trendPosition = 0;
    for (const GridEntry& entry : m_entries) {
        if (!entry.Shown())
            continue;
        if (entry.gridId == GRID_ID_CODE_TABLE) {
            IGrid* table = CodeTable();
            if (!table)
                continue; // no code table component: the chart starts with its grids
            // Drawing, hit testing, edge margins and the forecast cell all go by this flag, so the
            // table counts only in charts whose list names it.
            m_codeTableShown = true;
            CRect r;
            table->GetRect(&r, GRID_PART_ALL);
            // One pixel less than the width makes neighbours share a border: from x 0, a table 120
            // wide puts the next grid at 119.
            x += r.Width() - 1;
            table->SelectRow(m_selectedRow, m_selectBack, m_selectText);
            table->SetForecastRow(m_drawCount, m_forecastColour);
            table->PinTitleAndFooter(m_options.pinTitle, m_options.pinFooter);
            continue;
        }
        IGrid* grid = CreateGrid(chartId, trendPosition, entry.gridId, x, m_originY, entry, dc);
        if (!grid)
            return FALSE;
        CRect r;
        grid->GetRect(&r, GRID_PART_ALL);
        x = r.right - 1;
        // Only trend grids advance the position, so a distribution grid between two of them does
        // not shift the default colours.
        if (IsTrendGridId(entry.gridId))
            ++trendPosition;
    }
    // The code table is not in m_grids, so a chart that shows nothing else counts as not built.
    if (m_grids.empty())
        return FALSE;
    CRect last;
    m_grids.back().grid->GetRect(&last, GRID_PART_ALL);
    // A grid's bottom is its last pixel row (its footer's border): the chart takes that row too.
    m_chartRect.SetRect(m_originX, m_originY, last.right, last.bottom + 1);
    return TRUE;
}

CRect CChartGridSet::EdgeParts() const {
    // Counted whether pinned or not: at the ends of the chart they are in sight all the same. A
    // row is its cells and the grid line above them, so the margins end and start on a row's line.
    CRect edges(0, 0, 0, 0);
    const auto take = [&](IGrid* grid) {
        RECT title, body, footer;
        grid->GetRect(&title, GRID_PART_TITLE);
        grid->GetRect(&body, GRID_PART_BODY);
        grid->GetRect(&footer, GRID_PART_FOOTER);
        int top = title.bottom - title.top,
            bottom = footer.bottom - footer.top + 1; // rectangles end on their last pixel
        if (grid->GetRowCount() >= 2 && grid->GetColumnCount() > 0) {
            RECT first, second, last;
            grid->GetCellRect(&first, 0, 0);
            grid->GetCellRect(&second, 1, 0);
            grid->GetCellRect(&last, grid->GetRowCount() - 1, 0);
            // Row pitch minus cell height gives the grid line. With the first cell at 40 to 58 and
            // the second starting at 60, that is 20 - 18 = 2; if the body starts at 38, 40 - 2 -
            // 38 adds nothing to the top margin.
            const int line = (second.top - first.top) - (first.bottom - first.top);
            top += first.top - line - body.top;
            bottom += body.bottom - last.bottom;
        }
        // Grids may have titles and footers of different heights, so the largest of each counts.
        edges.top = std::max<LONG>(edges.top, top);
        edges.bottom = std::max<LONG>(edges.bottom, bottom);
    };
    for (const Made& made : m_grids)
        take(made.grid);
    if (IGrid* table = CodeTable(); table && m_codeTableShown) {
        take(table);
        RECT all;
        table->GetRect(&all, GRID_PART_ALL);
        edges.left = all.right - all.left;
    }
    return edges;
}

void CChartGridSet::Draw(CDC* dc, const RECT* visible) {
    if (m_grids.empty())
        return;
    for (Made& made : m_grids) {
        made.grid->SetVisibleRect(nullptr, visible);
        made.grid->Draw(dc);
    }
    // The code table last, so that it covers the grids scrolled beneath it.
    if (IGrid* table = CodeTable(); table && m_codeTableShown) {
        // Moves the table to the left edge of the visible part on each draw, so it stays in sight
        // during horizontal scrolling. Its vertical position does not change.
        if (m_options.codeTableLeft) {
            CRect r;
            table->GetRect(&r, GRID_PART_ALL);
            table->MoveTo(visible->left, r.top);
        }
        table->SetVisibleRect(nullptr, visible);
        table->Draw(dc);
    }
}

// Asks the code table first because Draw paints it last: where it covers a scrolled grid, the
// click belongs to the table. The outputs are written only on a hit.
int CChartGridSet::HitTest(int x, int y, int* row, int* col, IGrid** grid) {
    std::vector<IGrid*> order;
    if (IGrid* table = CodeTable(); table && m_codeTableShown)
        order.push_back(table);
    for (Made& made : m_grids)
        order.push_back(made.grid);
    for (IGrid* candidate : order) {
        int r = -1, c = -1;
        if (const int code = candidate->HitTest(x, y, &r, &c)) {
            *row = r, *col = c;
            if (grid)
                *grid = candidate;
            return code;
        }
    }
    return GRID_HIT_NONE;
}

void CChartGridSet::Click(int x, int y) {
    int row = -1, col = -1;
    IGrid* grid = nullptr;
    const int code = HitTest(x, y, &row, &col, &grid);
    if (code == GRID_HIT_BODY || code == GRID_HIT_CELL) {
        // A click on a new draw row selects it. The same row again, a row past the draws (row 100
        // of 100), or any row while selection is off clears the selection.
        if (m_options.rowSelection && row != m_selectedRow && row >= 0 && row < m_drawCount)
            m_selectedRow = row;
        else
            m_selectedRow = -1;
        ForEachGrid([this](IGrid* g) { g->SelectRow(m_selectedRow, -1, -1); });
    } else if (code == GRID_HIT_FORECAST && grid->IsForecastColumn(col)) {
        grid->ToggleForecast(col);
    }
}

// The row is stored without a range check and is also given to grids built later; -1 clears the
// selection.
void CChartGridSet::SelectRow(int row) {
    m_selectedRow = row;
    ForEachGrid([row](IGrid* g) { g->SelectRow(row, -1, -1); });
}

// ---- document ----

CChartModel::CChartModel() : m_titleFont(new CFont) {
    m_titleFont->CreateFont(60, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "隶书");
}

// Closes the lottery explicitly while the host and engine pointers are still there; the members
// are destroyed only after this body.
CChartModel::~CChartModel() {
    CloseLottery();
    delete m_titleFont;
}

// Has to come before OpenLottery, which does nothing without a host and its draw data.
int CChartModel::Bind(IZovMain* host) {
    m_host = host;
    m_drawData = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    m_config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    return 1;
}

IChartEngine* CChartModel::CreateEngine(const ComponentKey& key) {
    void* object = nullptr;
    if (!m_host->CreateInstance(&key, &object) || !object)
        return nullptr;
    auto* engine = static_cast<IChartEngine*>(object);
    // An engine that does not initialize goes straight back to the host, so callers see either a
    // ready engine or null.
    if (!engine->Initialize(m_host)) {
        m_host->ReleaseInstance(&object);
        return nullptr;
    }
    return engine;
}

void CChartModel::ReleaseEngine(IChartEngine** engine) {
    if (*engine && m_host)
        m_host->ReleaseInstance(reinterpret_cast<void**>(engine));
    *engine = nullptr;
}

// The second engine is created first because Attach takes both. If it is required but cannot be
// made, the main engine is not created either, and SelectChart then refuses every chart.
void CChartModel::OpenLottery() {
    if (!m_host || !m_drawData)
        return;
    CloseLottery();
    m_choice =
        ChooseEngines(m_drawData->GetFamily(0), m_drawData->GetNumberCount(0), m_drawData->GetLotteryId());
    if (m_choice.hasSecond && !(m_second = CreateEngine(m_choice.second)))
        return;
    const char* folder = m_config ? m_config->GetPath(CFG_PATH_CONFIG) : nullptr;
    m_files = ChartFileNames::For(folder ? folder : "", m_choice.kindCode);
    if (m_choice.hasMain && (m_main = CreateEngine(m_choice.main)))
        m_grids.Attach(0, 0, m_host, m_main, m_second, m_files.layout);
}

// Statistics charts and period grids go back to the engine that made them, while the picture goes
// back to the host. This must therefore run while both engines exist.
void CChartModel::ReleaseChart() {
    m_grids.ReleaseGrids();
    if (m_main) {
        m_main->ReleaseStatChart(&m_mainStat);
        m_main->ReleasePeriodGrids(&m_periodGrids);
    }
    if (m_second && m_secondStat)
        m_second->ReleaseStatChart(&m_secondStat);
    if (m_picture && m_host)
        m_host->ReleaseInstance(reinterpret_cast<void**>(&m_picture));
    m_picture = nullptr;
}

// The order matters: the chart needs the engines for its release, and the grid set holds plain
// copies of the engine pointers, which Detach drops before the engines go.
void CChartModel::CloseLottery() {
    ReleaseChart();
    m_grids.Detach();
    ReleaseEngine(&m_main);
    ReleaseEngine(&m_second);
    m_currentChart = 0;
    m_title.Empty();
}

// Attach only creates the code table; its rows are built through this call. It is therefore needed
// after OpenLottery and before the first grid chart, as the draw count is still the old one until
// then.
void CChartModel::Refresh() {
    if (m_main)
        m_main->Reserved();
    if (m_second)
        m_second->Reserved();
    m_grids.ApplyDisplaySettings();
}

int CChartModel::FillChartTree(CTreeCtrl* tree, int arg) {
    // When there is a second engine, it alone fills the tree; the main engine does so only without
    // one.
    if (IChartEngine* engine = m_second ? m_second : m_main)
        engine->FillChartTree(tree, arg);
    return 1;
}

// Replaces the current chart and writes its extent to out. A folder id or a missing main engine is
// refused before anything is released, so the chart on show stays as it was.
BOOL CChartModel::SelectChart(uint32_t chartId, CDC* dc, RECT* out) {
    if (IsChartFolder(chartId) || !m_main)
        return FALSE;
    ReleaseChart();
    const CString section = ChartSection(chartId);
    char title[128] = {};
    GetPrivateProfileString(section, "Title", "", title, sizeof title, m_files.settings);
    m_title = title;
    CRect extent(*out);
    const uint32_t kind = ChartKind(chartId);
    IChartEngine* statEngine = (chartId & CHART_SECOND_ANY) ? m_second : m_main;
    if (IsGridChart(chartId)) {
        m_grids.BuildChart(chartId, dc, m_files, section);
        extent = m_grids.GetChartRect();
        // The title gets the space above the grids. OpenLottery attaches them at 0,0, so this
        // rectangle is empty and Draw skips the title for grid charts.
        m_titleRect.SetRect(0, 0, extent.right, extent.top);
    } else if (kind == CHART_KIND_PERIOD) {
        if (m_main->CreatePeriodGrids(&m_periodGrids, int(chartId)) && m_periodGrids.GetSize() > 0) {
            for (int i = 0; i < m_periodGrids.GetSize(); ++i) {
                IGrid* grid = static_cast<IPeriodGrid*>(m_periodGrids[i])->GetGrid();
                grid->SetCaptionStyle(nullptr, 0xFFFFFF, 37);
                grid->SetBackground(0xFF8080, 0, 1);
                // The extent is taken from the last grid only; its left edge is set to 0 below so
                // that the grids before it are covered too.
                if (i == m_periodGrids.GetSize() - 1)
                    grid->GetRect(&extent, GRID_PART_ALL);
            }
        } else {
            extent.SetRect(0, 0, 800, 0);
        }
        extent.left = 0;
        m_titleRect.SetRect(0, 0, extent.right, 80);
    } else if (kind == CHART_KIND_STATISTICS) {
        // A chart of a second engine the lottery does not have is refused, not dereferenced.
        if (!statEngine)
            return FALSE;
        // A reference to the member, so the chart the engine creates lands in the slot that
        // ReleaseChart later returns to that same engine.
        IStatChart*& slot = statEngine == m_second ? m_secondStat : m_mainStat;
        statEngine->ReleaseStatChart(&slot);
        if (statEngine->CreateStatChart(&slot, int(chartId)) && slot)
            slot->GetRect(&extent);
        else
            extent.SetRect(0, 0, 0, 0);
        m_titleRect.SetRect(0, 0, extent.right, extent.top);
    } else if (kind == CHART_KIND_PICTURE) {
        const ComponentKey key = PicComponentKey();
        void* object = nullptr;
        if (m_host->CreateInstance(&key, &object) && object) {
            m_picture = static_cast<IComponent*>(object);
            char file[260] = {};
            GetPrivateProfileString(section, "Filename", "", file, sizeof file, m_files.settings);
            CString path;
            path.Format("%s%s", m_config ? m_config->GetPath(CFG_PATH_IMAGE) : "", file);
            auto* picture = static_cast<IZovPic*>(m_picture);
            int width = 0, height = 0;
            if (picture->LoadFile(path))
                picture->GetSize(dc, &width, &height);
            // A file that does not load leaves width and height 0, so the extent is empty at
            // 10,80. The picture starts below the title band, which is 80 high.
            extent.SetRect(10, 80, 10 + width, 80 + height);
        }
        m_titleRect.SetRect(0, 0, extent.right, 80);
    }
    *out = extent;
    m_currentChart = chartId;
    // Goes by a different flag from the one that chose the statistics engine, so the two need not
    // be the same.
    if (IChartEngine* details = (chartId & CHART_SECOND_DETAILS) ? m_second : m_main)
        details->SetChartDetails(int(chartId));
    return TRUE;
}

void CChartModel::Draw(CDC* dc, const RECT* visible) {
    CRect meet;
    if (!m_title.IsEmpty() && meet.IntersectRect(&m_titleRect, visible)) {
        // The font and background mode are put back afterwards, because the parts below draw on
        // the same device context.
        CFont* old = dc->SelectObject(m_titleFont);
        const int mode = dc->SetBkMode(TRANSPARENT);
        CRect r = m_titleRect;
        dc->DrawText(m_title, -1, &r, 37);
        dc->SetBkMode(mode);
        dc->SelectObject(old);
    }
    m_grids.Draw(dc, visible);
    if (m_mainStat)
        m_mainStat->Draw(dc);
    if (m_secondStat)
        m_secondStat->Draw(dc);
    if (m_picture) {
        auto* picture = static_cast<IZovPic*>(m_picture);
        int width = 0, height = 0;
        if (picture->GetSize(dc, &width, &height)) {
            // Must match the rectangle SelectChart reported, or the picture would not fit the
            // extent given to the caller.
            CRect r(10, 80, 10 + width, 80 + height);
            picture->Draw(dc, &r);
        }
    }
    for (int i = 0; i < m_periodGrids.GetSize(); ++i) {
        IGrid* grid = static_cast<IPeriodGrid*>(m_periodGrids[i])->GetGrid();
        grid->SetVisibleRect(nullptr, visible);
        grid->Draw(dc);
    }
}

BOOL CChartModel::AppendChartMenu(CMenu* menu, uint32_t chartId, UINT firstCmd) {
    // RunChartMenu picks its engine by the same flag, so an index always goes to the engine that
    // added the items.
    IChartEngine* engine = (chartId & CHART_SECOND_DETAILS) ? m_second : m_main;
    return engine ? engine->AppendChartMenu(menu, int(chartId), firstCmd) : FALSE;
}

// There are three outcomes: the engine handles the item itself, it leaves a command text that the
// host then runs, or it does neither and the result is FALSE.
BOOL CChartModel::RunChartMenu(uint32_t chartId, int index) {
    IChartEngine* engine = (chartId & CHART_SECOND_DETAILS) ? m_second : m_main;
    if (!engine)
        return FALSE;
    char command[128] = {};
    int value = 0;
    if (engine->RunChartMenu(int(chartId), index, command, &value))
        return TRUE;
    if (!command[0] || !m_host)
        return FALSE;
    // The engine fills the buffer, so the last byte is forced to zero before the text is used as a
    // string.
    command[sizeof command - 1] = 0;
    // The host gets the address of a local variable, which is valid only until this call returns.
    m_host->RunCommand(command, reinterpret_cast<intptr_t>(&value));
    return TRUE;
}

} // namespace vezad
