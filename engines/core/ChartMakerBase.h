#pragma once
#include "interfaces/IChartGrids.h"
#include "interfaces/IGrid.h"

class IConfig;
class IDrawData;
class IParse;

namespace chartcore {

// The borrowed services every maker reads anew on each call.
class CChartMakerBase {
public:
    virtual ~CChartMakerBase() = default;
    void Attach(IDrawData* draws, IParse* parse, IConfig* config) {
        m_draws = draws, m_parse = parse, m_config = config;
    }
    IDrawData* Draws() const { return m_draws; }
    IParse* Parse() const { return m_parse; }
    IConfig* Config() const { return m_config; }

protected:
    // Loads charted draw row into the analyser; its numbers, null when there is no such row.
    const uint8_t* LoadRow(int row);
    // Reads a configuration value into a zero-filled buffer; the bytes read.
    int ReadValue(int id, void* out, int size) const;

    IDrawData* m_draws = nullptr;
    IParse* m_parse = nullptr;
    IConfig* m_config = nullptr;
};

// A trend grid as the makers write it: points outside its rows and columns are dropped, since
// the painted grid does not check them (a grid without its grid part takes every point).
class TrendTarget {
public:
    explicit TrendTarget(ITrendGrid* grid);
    void Point(int row, int col, int image) const;
    void Point(int row, int col) const { Point(row, col, col); }
    int Rows() const { return m_rows; }
    int Columns() const { return m_cols; }
    IGrid* Grid() const { return m_grid; }

private:
    ITrendGrid* m_trend;
    IGrid* m_grid;
    int m_rows, m_cols;
};

// A distribution grid with the same guard on images, counts and values.
class DistributeTarget {
public:
    explicit DistributeTarget(IDistributeGrid* grid);
    bool Inside(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    void Image(int row, int col, int image) const;
    void Count(int row, int col, int count) const;
    void Int(int row, int col, int value, BYTE type, COLORREF text) const;
    void Text(int row, int col, const char* text) const;
    int Rows() const { return m_rows; }
    int Columns() const { return m_cols; }
    IGrid* Grid() const { return m_grid; }

private:
    IDistributeGrid* m_dist;
    IGrid* m_grid;
    int m_rows, m_cols;
};

} // namespace chartcore
