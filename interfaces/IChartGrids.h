#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "interfaces/IGrid.h"

class CDC;

inline ComponentKey TrendGridKey() {
    return ComponentKey::Make("ZovGrid.dll", "ITrendGrid");
}
inline ComponentKey DistributeGridKey() {
    return ComponentKey::Make("ZovGrid.dll", "IDistributeGrid");
}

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
