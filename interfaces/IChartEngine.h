#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"
#include <cstdint>

class CDC;
class CMenu;
class CPtrArray;
class CTreeCtrl;
class IZovMain;
struct RECT;

inline ComponentKey TriChartKey() {
    return ComponentKey::Make("TriChart.dll", "ITriChart");
}
inline ComponentKey FiveChartKey() {
    return ComponentKey::Make("FiveChart.dll", "IFiveChart");
}
inline ComponentKey DigChartKey() {
    return ComponentKey::Make("DigChart.dll", "IDigChart");
}
inline ComponentKey BallChartKey() {
    return ComponentKey::Make("BallChart.dll", "IBallChart");
}
inline ComponentKey CardChartKey() {
    return ComponentKey::Make("CardChart.dll", "ICardChart");
}

// Chart ids: the high byte is the chart kind, a low byte of 0 marks a folder of the tree.
enum : uint32_t {
    CHART_KIND_PERIOD = 0x02,
    CHART_KIND_STATISTICS = 0x04,
    CHART_KIND_PICTURE = 0x08,
    CHART_SECOND_DETAILS = 0x00100000, // details and menu of the second engine
    CHART_SECOND_ANY = 0x00F00000,     // statistics chart and layouts of the second engine
};
inline uint32_t ChartKind(uint32_t chartId) {
    return chartId >> 24;
}
inline bool IsChartFolder(uint32_t chartId) {
    return (chartId & 0xFF) == 0;
}
inline bool IsGridChart(uint32_t chartId) {
    const uint32_t kind = ChartKind(chartId);
    return kind == 0x00 || kind == 0x01 || kind == 0x10 || kind == 0x80;
}

// Grid ids of a chart's grid list: 1 the code table, up to 1000000 trend grids, above it
// distribution grids; the upper ranges belong to the second engine.
enum : uint32_t {
    GRID_ID_CODE_TABLE = 1,
    GRID_ID_LAST_TREND = 1000000,
    GRID_ID_SECOND_TREND = 50000,
    GRID_ID_SECOND_DISTRIBUTION = 1050000,
};
inline bool IsTrendGridId(uint32_t gridId) {
    return gridId <= GRID_ID_LAST_TREND;
}
inline bool IsSecondEngineGrid(uint32_t gridId) {
    return IsTrendGridId(gridId) ? gridId >= GRID_ID_SECOND_TREND : gridId >= GRID_ID_SECOND_DISTRIBUTION;
}

// Records of the grid layout file, packed as the file holds them.
#pragma pack(push, 1)
struct GridColumnRecord {
    char caption[16];
    char label[3]; // at most 2 characters: the glyph text and a forecast column's mark
    char note[68];
    int16_t width;
    uint8_t alignment;
};
struct GlyphStyleRecord {
    uint32_t fill, text, outline;
    uint32_t unused[16];
};
struct LayoutRecordHead {
    uint32_t id; // the grid id while an engine adjusts the record, else the layout id
    uint32_t unused1;
    char title[193];
    uint8_t columnCount;
    int32_t rowCount; // -1: as many rows as the code table
    uint16_t unused2;
    uint32_t background; // default body of a distribution grid
    uint8_t styleCount;
};
#pragma pack(pop)
static_assert(sizeof(GridColumnRecord) == 90);
static_assert(sizeof(GlyphStyleRecord) == 76);
static_assert(sizeof(LayoutRecordHead) == 213);

// A layout record in memory: the file's record, then its column and glyph-style records.
// An engine that raises the column count beyond columnCapacity points columns at records it
// keeps and sets columnCapacity; the chart application never reads past columnCapacity.
struct LayoutRecord {
    LayoutRecordHead head;
    GridColumnRecord* columns; // head.columnCount records, null when none
    GlyphStyleRecord* styles;  // head.styleCount records, null when none
    int columnCapacity;        // records behind columns
};

// A statistics chart made by an engine. Operations in their fixed order.
class IStatChart {
public:
    virtual RECT* GetRect(RECT* out) = 0;
    virtual void Draw(CDC* dc) = 0;
    virtual ~IStatChart() = default;
};

// The contract every chart engine serves. The chart application routes each call to the main or
// the second engine by the chart id's and the grid id's bits; an engine never calls it back.
// Explanation lines go to configuration values 100 (count) and 101 onward.
class IChartEngine : public IComponent {
public:
    virtual BOOL Initialize(IZovMain* host) = 0;
    // Inserts the whole tree, root included; each item's data is its chart id.
    virtual int FillChartTree(CTreeCtrl* tree, int arg) = 0;
    // After a change of the draw data, display settings or forecast row.
    virtual void Reserved() = 0;
    virtual BOOL SetChartDetails(int chartId) = 0;
    // May rewrite *gridId; the caller builds the grid under the id found there afterwards.
    virtual uint32_t GetGridLayoutId(unsigned* gridId, int chartId) = 0;
    // While called, (*rec)->head.id holds the grid id.
    virtual int AdjustGridLayout(LayoutRecord** rec, int chartId) = 0;
    // grid: the ITrendGrid or IDistributeGrid component.
    virtual int FillTrendGrid(IComponent* grid, unsigned gridId, int chartId) = 0;
    virtual int FillDistributionGrid(IComponent* grid, unsigned gridId, int chartId) = 0;
    // Empties the array and appends IPeriodGrid components; whether it holds any.
    virtual BOOL CreatePeriodGrids(CPtrArray* grids, int chartId) = 0;
    virtual void ReleasePeriodGrids(CPtrArray* grids) = 0;
    virtual BOOL CreateStatChart(IStatChart** out, int chartId) = 0;
    virtual void ReleaseStatChart(IStatChart** chart) = 0;
    // At most one string item with command cmdId; whether it was added.
    virtual BOOL AppendChartMenu(CMenu* menu, int chartId, UINT cmdId) = 0;
    // Nonzero: handled. 0 with a command name left: the caller runs that host command with param.
    virtual BOOL RunChartMenu(int chartId, int item, char command[128], int* param) = 0;

protected:
    ~IChartEngine() override = default;
};
