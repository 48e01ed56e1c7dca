/*
 * Puts the ICodeTable interface and the CGrid base into one object, so GetGrid returns the table
 * itself and a caller can work on the same rows and columns from either side. The condition graph
 * calls Build first, then SetRow once per marked draw with a grid row and a draw index.
 */
#pragma once
#include "components/grid/painted/Grid.h"
#include "interfaces/IChartGrids.h"
#include <cstdint>
#include <vector>

class IConfig;
class IDrawData;
class IDrawRecord;
class IParse;

// The code table: a CGrid whose columns come from display item records.
class CCodeTable : public ICodeTable, public CGrid {
public:
    // One display item: of its 37-byte record the id, the caption and the state byte.
    struct Item {
        uint32_t id;
        char caption[33];
    };
    static const ComponentKey& Key();
    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    BOOL Build(IZovMain* host, int style, int rows, BOOL full) override;
    void SetRow(int row, int drawIndex) override;
    BOOL GetForecastCellRect(RECT* out) override;
    IGrid* GetGrid() override { return this; }

    // The test against 0 keeps a col of -1 from matching m_numberColumn while that still holds its
    // starting value of -1.
    BOOL IsForecastColumn(int col) override { return m_full && col >= 0 && col == m_numberColumn; }
    void SetForecastRow(int row, COLORREF back) override;
    void GetClassName(CString* out) override { *out = "CCodeTable"; }

    const std::vector<Item>& Items() const { return m_items; }
    int NumberColumn() const { return m_numberColumn; }

private:
    void ReadItems();
    void FillRow(int row, IDrawRecord* draw);
    void ColourByShape(int row, int col);
    CString NumberText();

    std::vector<Item> m_items;
    IParse* m_parse = nullptr;
    IConfig* m_config = nullptr;
    IDrawData* m_draws = nullptr;
    uint32_t m_trial = 0;
    int m_numberCount = 0;
    bool m_full = true;
    int m_family = 0;
    int m_codeType = 0;
    int m_numberColumn = -1;
};
