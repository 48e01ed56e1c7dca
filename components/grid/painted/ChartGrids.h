#pragma once
#include "components/grid/painted/Grid.h"
#include "interfaces/IChartGrids.h"
#include <vector>

// The trend grid: a CGrid with one line through the rows' points.
class CTrendGrid : public ITrendGrid, public CGrid {
public:
    static const ComponentKey& Key();
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    void SetLineStyle(int width, COLORREF color, int style, int line) override;
    void SetTrendPoint(int row, int col, int image, int line) override;
    void CreateColumnGlyphs(CDC* dc, COLORREF fill, COLORREF outline, COLORREF textColor) override;
    IGrid* GetGrid() override { return this; }

    BOOL Create(int x, int y, int rows, int cols, int style) override;
    void Destroy() override;
    void Draw(CDC* dc) override;
    void GetClassName(CString* out) override { *out = "CTrendGrid"; }
    void ToggleForecast(int col) override;

    int Point(int row) const { return m_points[size_t(row)]; }

private:
    GridPenRecord m_pen{PS_SOLID, 2, 0};
    std::vector<uint16_t> m_points; // per row: the column of the line's point, 0xFFFF none
};

// The distribution grid: a CGrid whose cells count their hits for the footer.
class CDistributeGrid : public IDistributeGrid, public CGrid {
public:
    static const ComponentKey& Key();
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    void IncrementCount(int row, int col) override;
    void SetCount(int row, int col, BYTE count) override;
    IGrid* GetGrid() override { return this; }

    BOOL Create(int x, int y, int rows, int cols, int style) override;
    void Destroy() override;
    void GetClassName(CString* out) override { *out = "CDistributeGrid"; }
    void ToggleForecast(int col) override;

    BYTE Count(int row, int col) const { return m_hits[size_t(row) * size_t(m_cols) + size_t(col)]; }

private:
    std::vector<BYTE> m_hits;
    int m_cols = 0;
};
