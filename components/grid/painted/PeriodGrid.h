#pragma once
#include "components/grid/painted/Grid.h"
#include "interfaces/IChartGrids.h"

// The period grid: a year table or a custom table of three-digit draws.
class CPeriodGrid : public IPeriodGrid, public CGrid {
public:
    static const ComponentKey& Key();
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    BOOL AddDraw(IDrawRecord* draw, IParse* parse) override;
    BOOL CreateCustom(int x, int y, const char* title, const BYTE layout[4], BOOL first) override;
    BOOL CreateYear(int x, int y, int kind, int year) override;
    IGrid* GetGrid() override { return this; }

    // The cells are freed when the component is released, not before.
    void Destroy() override {}
    void GetClassName(CString* out) override { *out = "CPeriodGrid"; }

    // Rows of the week table of a year (weeks run Sunday to Saturday; week 1 holds 1 January).
    static int WeekRows(int year);

private:
    int m_kind = 0;
    int m_year = 0;
    bool m_across = true;
    int m_nextRow = 0, m_nextCol = 1;
};
