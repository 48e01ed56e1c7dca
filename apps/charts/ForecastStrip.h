#pragma once
#include "platform/HeaderCtrl.h"
#include <cstdint>

namespace vezad {
inline constexpr UINT WM_STRIP_CHANGED = WM_USER + 129; // 1153
inline constexpr UINT IDC_FORECAST_STRIP = 101;
} // namespace vezad

// One forecast number as a row of cells, one per position: cells are dragged to change the
// order and changed through a right-click menu; the parent hears of both by WM_STRIP_CHANGED.
class CForecastStrip : public CHeaderCtrl {
public:
    enum { kCellSize = 22 };
    BOOL Create(int x, int y, int count, uint32_t family, CWnd* parent, UINT id);
    // The cell shown at display position i gets values[i]; null empties every cell.
    void SetNumbers(const uint8_t* values);
    // The values in display order (0xFF for an empty cell), or null when the first cell is empty.
    const uint8_t* GetNumbers();
    int Count() const { return m_count; }
    // The value of the cell at a display position, -1 when empty.
    int ValueAt(int position) const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void DrawItem(LPDRAWITEMSTRUCT dis) override;

protected:
    void OnRButtonUp(UINT flags, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    int ItemValue(int item) const;
    void SetItemValue(int item, int value);
    void Changed();

    int m_count = 0;
    uint32_t m_family = 0;
    uint8_t m_buffer[8];
    int m_clicked = -1;
};
