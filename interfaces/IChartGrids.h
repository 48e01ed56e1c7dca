#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "interfaces/IGrid.h"

class CDC;
class IZovMain;
struct RECT;
class IDrawRecord;
class IParse;

inline ComponentKey TrendGridKey() {
    return ComponentKey::Make("ZovGrid.dll", "ITrendGrid");
}
inline ComponentKey DistributeGridKey() {
    return ComponentKey::Make("ZovGrid.dll", "IDistributeGrid");
}
inline ComponentKey PeriodGridKey() {
    return ComponentKey::Make("ZovGrid.dll", "IPeriodGrid");
}

// Kinds of period tables.
enum : int {
    PERIOD_GRID_WEEKS = 0x2000001,
    PERIOD_GRID_TEN_DAYS = 0x2000002,
    PERIOD_GRID_MONTHS = 0x2000003,
    PERIOD_GRID_CUSTOM = 0x2000010,
};

// A trend grid: one hit per row, shown as the column's glyph and joined to the previous row's
// hit by a line. GetGrid answers the grid part the caller creates, fills and draws (the place
// the original reached at a fixed offset after the component).
class ITrendGrid : public IComponent {
public:
    // line 0 only: a trend grid has one line.
    virtual void SetLineStyle(int width, COLORREF color, int style, int line) = 0;
    // col 0xFFFF removes the row's point; image -1 means the column's own glyph (image col).
    virtual void SetTrendPoint(int row, int col, int image, int line) = 0;
    // An 18 x 18 glyph per column, from its label: image n is column n's glyph on a fresh grid.
    virtual void CreateColumnGlyphs(CDC* dc, COLORREF fill, COLORREF outline, COLORREF textColor) = 0;
    virtual IGrid* GetGrid() = 0;

protected:
    ~ITrendGrid() override = default;
};

// A distribution grid: several hits per row; each cell counts how often its value was drawn.
class IDistributeGrid : public IComponent {
public:
    virtual void IncrementCount(int row, int col) = 0; // wraps at 256
    virtual void SetCount(int row, int col, BYTE count) = 0;
    virtual IGrid* GetGrid() = 0;

protected:
    ~IDistributeGrid() override = default;
};

// A calendar table of three-digit draws: a year by weeks, ten-day periods or months, or a custom
// table of rows x period columns filled draw after draw. Each draw shows its number coloured by
// its shape.
class IPeriodGrid : public IComponent {
public:
    // 0 when a custom table is full or the kind is none of the four.
    virtual BOOL AddDraw(IDrawRecord* draw, IParse* parse) = 0;
    // layout: rows, period columns, start offset, fill order (0 across, else down).
    virtual BOOL CreateCustom(int x, int y, const char* title, const BYTE layout[4], BOOL first) = 0;
    virtual BOOL CreateYear(int x, int y, int kind, int year) = 0;
    virtual IGrid* GetGrid() = 0;

protected:
    ~IPeriodGrid() override = default;
};

inline ComponentKey CodeTableKey() {
    return ComponentKey::Make("ZovGrid.dll", "ICodeTable");
}

// The draw table ("号  码  表") beside the chart grids: one row per draw (index, date, time,
// weekday, issue, trial numbers, machine and ball set, the numbers, sum and span) and a forecast row.
class ICodeTable : public IComponent {
public:
    // full: columns from the stored display items and every draw filled; otherwise three
    // columns (index, issue, numbers) filled by SetRow. 0 when the grid cannot be made.
    virtual BOOL Build(IZovMain* host, int style, int rows, BOOL full) = 0;
    virtual void SetRow(int row, int drawIndex) = 0;
    // The number column's cell of the forecast row; 0 without a number column.
    virtual BOOL GetForecastCellRect(RECT* out) = 0;
    virtual IGrid* GetGrid() = 0;

protected:
    ~ICodeTable() override = default;
};
