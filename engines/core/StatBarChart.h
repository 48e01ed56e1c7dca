#pragma once
#include "platform/Dc.h"
#include "platform/Gdi.h"
#include "platform/Geometry.h"
#include <memory>
#include <string>
#include <vector>

namespace chartcore {

// A titled 3-D bar chart drawn into an off-screen bitmap once and copied into the view on every
// paint. It has no window; the chart view draws it.
class CStatBarChart {
public:
    CStatBarChart();
    ~CStatBarChart();
    CStatBarChart(const CStatBarChart&) = delete;
    CStatBarChart& operator=(const CStatBarChart&) = delete;

    BOOL Create(const RECT* rect, int count);
    BOOL SetItem(int index, int value, int value2, const char* label);
    void SetTitle(const char* text, COLORREF textColor);
    void SetBackColor(COLORREF colour) { m_back = colour, m_stale = true; }
    void SetFrameColor(COLORREF colour) { m_frame = colour, m_stale = true; }
    void SetBarGap(int pixels) { m_gap = pixels, m_stale = true; }
    void SetPaired(BOOL paired);
    void Draw(CDC* dc);
    void Release();

    // Geometry of the last layout, for callers that place things beside the bars.
    const CRect& Rect() const { return m_rect; }
    CRect BarArea() const;
    int BarWidth() const;
    double Scale() const;
    int ItemCount() const { return int(m_items.size()); }
    int Value(int index) const { return m_items[size_t(index)].value; }
    const std::string& Label(int index) const { return m_items[size_t(index)].label; }
    const std::string& Title() const { return m_title; }

private:
    struct Item {
        int value = 0, value2 = 0;
        std::string label;
    };
    struct Faces {
        COLORREF front, side, top;
    };
    void Render(CDC* dc);
    void DrawBar(CDC* dc, int x0, int width, int value, const Faces& faces, double scale, int bottom);

    CRect m_rect;
    std::vector<Item> m_items;
    int m_largest = 1, m_largest2 = 1;
    int m_gap = 5;
    bool m_paired = false;
    COLORREF m_back = 0xCA6400, m_frame = 0xFFCC00, m_titleColour = 0xFFCC00;
    Faces m_bar{0x663399, 0x331A4D, 0x4D2673};
    Faces m_pairedBar{0xFF9999, 0x804D4D, 0xBF7373};
    COLORREF m_floor = 0x8C2700;
    std::string m_title = "Varrow--矩形统计图";
    std::unique_ptr<CFont> m_font;
    std::unique_ptr<CDC> m_memory;
    std::unique_ptr<CBitmap> m_bitmap;
    CBitmap* m_oldBitmap = nullptr;
    bool m_stale = true;
};

} // namespace chartcore
