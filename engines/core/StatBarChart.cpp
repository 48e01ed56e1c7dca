/*
 * Lays out and paints a bar chart into a memory bitmap that is reused until something marks it
 * stale. Create resets all settings and sizes the item list, so titles, colours, pairing and items
 * have to be set after it. SetItem tracks the largest values, from which Scale and BarWidth derive
 * the geometry that Render hands to DrawBar. Draw renders when needed and then copies just the
 * visible part to the target.
 */
#include "engines/core/StatBarChart.h"
#include <algorithm>
#include <cstdio>

namespace chartcore {

CStatBarChart::CStatBarChart() = default;

CStatBarChart::~CStatBarChart() {
    Release();
}

void CStatBarChart::Release() {
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back in
    // before m_bitmap is freed.
    if (m_memory && m_oldBitmap)
        m_memory->SelectObject(m_oldBitmap);
    m_oldBitmap = nullptr;
    m_bitmap.reset();
    if (m_memory)
        m_memory->DeleteDC();
    m_memory.reset();
    m_font.reset();
    m_items.clear();
    m_stale = true;
}

BOOL CStatBarChart::Create(const RECT* rect, int count) {
    if (!rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return FALSE;
    Release();
    m_rect = *rect;
    // Starting at 1 keeps the divisor in Scale above zero even when all values are 0.
    m_largest = m_largest2 = 1;
    m_gap = 5;
    m_paired = false;
    m_back = 0xCA6400, m_frame = 0xFFCC00, m_titleColour = 0xFFCC00;
    m_bar = {0x663399, 0x331A4D, 0x4D2673};
    m_pairedBar = {0xFF9999, 0x804D4D, 0xBF7373};
    m_floor = 0x8C2700;
    m_title = "Varrow--矩形统计图";
    m_font = std::make_unique<CFont>();
    m_font->CreateFont(12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    m_items.assign(size_t(std::max(count, 0)), Item{});
    m_stale = true;
    return TRUE;
}

BOOL CStatBarChart::SetItem(int index, int value, int value2, const char* label) {
    if (index < 0 || index >= int(m_items.size()))
        return FALSE;
    Item& item = m_items[size_t(index)];
    item.value = value, item.value2 = value2;
    item.label = label ? label : "";
    // The maxima only grow until the next Create; replacing a large value by a smaller one does
    // not lower them.
    m_largest = std::max(m_largest, value);
    m_largest2 = std::max(m_largest2, value2);
    return TRUE;
}

void CStatBarChart::SetTitle(const char* text, COLORREF textColor) {
    m_title = text ? text : "";
    m_titleColour = textColor;
    m_stale = true;
}

void CStatBarChart::SetPaired(BOOL paired) {
    if (m_paired != (paired != 0))
        m_stale = true;
    m_paired = paired != 0;
}

CRect CStatBarChart::BarArea() const {
    // Leaves room for the title and the top frame edge above, and for the frame and the item
    // labels below: a rectangle 300 high gives bars between 60 and 258.
    return CRect(0, 60, m_rect.Width() - 2, m_rect.Height() - 42);
}

double CStatBarChart::Scale() const {
    const CRect a = BarArea();
    const int largest = m_paired ? std::max(m_largest, m_largest2) : m_largest;
    // Pixels per unit, so that the largest value fills the area: 198 pixels and a largest value of
    // 99 give 2.0. A paired chart uses one scale for both series.
    return double(a.bottom - a.top) / double(largest);
}

int CStatBarChart::BarWidth() const {
    const int n = int(m_items.size());
    if (n <= 0)
        return 0;
    const CRect a = BarArea();
    // There is one more gap than items. With 400 pixels, 9 items and a gap of 5 this is (400 - 50)
    // / 9 = 38, or 19 for each bar of a pair.
    const int w = (a.right - a.left - (n + 1) * m_gap) / n;
    return m_paired ? w / 2 : w;
}

void CStatBarChart::DrawBar(CDC* dc, int x0, int w, int v, const Faces& faces, double scale, int bottom) {
    const int d = w / 3;
    // The height t includes the 9 pixels of the slanted top face. For v = 50, scale 2 and bottom
    // 300, t is 100, the front starts at 209 and the top face ends at 200.
    const int t = int(v * scale);
    CBrush top(faces.top);
    char text[16];
    std::snprintf(text, sizeof text, "%d", v);
    dc->SetTextColor(faces.front);
    if (v > 0 && t > 9) {
        const int y = bottom - t + 9;
        dc->FillSolidRect(CRect(x0, y, x0 + w, bottom), faces.front);
        CBrush side(faces.side);
        dc->SelectObject(&side);
        const POINT sidePts[4] = {
            {x0 + w, bottom}, {x0 + w, y}, {x0 + w + d, y - 9}, {x0 + w + d, bottom - 9}};
        dc->Polygon(sidePts, 4);
        CRect label(x0, y - 25, x0 + w + d, y - 9);
        dc->DrawText(text, -1, &label, DT_CENTER | DT_SINGLELINE);
        // Selecting the top brush also frees the side brush from the DC before it is destroyed at
        // the end of this block.
        dc->SelectObject(&top);
        const POINT topPts[4] = {{x0, y}, {x0 + d, y - 9}, {x0 + w + d, y - 9}, {x0 + w, y}};
        dc->Polygon(topPts, 4);
    } else {
        // Values of zero or below, and bars too low to hold a top face, become a flat slab that
        // still carries its number.
        dc->SelectObject(&top);
        const POINT slab[4] = {
            {x0, bottom}, {x0 + d, bottom - 8}, {x0 + d + w, bottom - 8}, {x0 + w, bottom}};
        dc->Polygon(slab, 4);
        CRect label(x0, bottom - 25, x0 + d + w, bottom - 8);
        dc->DrawText(text, -1, &label, DT_CENTER | DT_SINGLELINE);
    }
    dc->SelectStockObject(NULL_BRUSH);
}

void CStatBarChart::Render(CDC* dc) {
    const int w = m_rect.Width(), h = m_rect.Height();
    if (!m_memory) {
        m_memory = std::make_unique<CDC>();
        m_memory->CreateCompatibleDC(dc);
        m_bitmap = std::make_unique<CBitmap>();
        // The bitmap is made from the target DC because a new memory DC holds a monochrome bitmap,
        // and one compatible with it would lose the colours.
        m_bitmap->CreateCompatibleBitmap(dc, w, h);
        m_oldBitmap = m_memory->SelectObject(m_bitmap.get());
    }
    CDC* mem = m_memory.get();
    mem->FillSolidRect(0, 0, w, h, m_back);
    mem->SetBkMode(TRANSPARENT);
    CFont* oldFont = mem->SelectObject(m_font.get());
    mem->SetTextColor(m_titleColour);
    CRect title(0, 0, w, 20);
    mem->DrawText(m_title.c_str(), -1, &title, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
    CPen pen(PS_SOLID, 1, m_frame);
    CPen* oldPen = mem->SelectObject(&pen);
    mem->SelectStockObject(NULL_BRUSH);
    CRect frame(0, 20, w, h - 40);
    mem->Rectangle(&frame);
    frame.DeflateRect(1, 1);
    mem->Rectangle(&frame);
    mem->SelectStockObject(NULL_PEN);
    const CRect a = BarArea();
    const int L = a.left, T = a.top, R = a.right, B = a.bottom;
    {
        CBrush floor(m_floor);
        mem->SelectObject(&floor);
        const POINT strip[4] = {{L, B}, {L + 8, B - 8}, {R, B - 8}, {R, B}};
        mem->Polygon(strip, 4);
        // Takes the floor brush out of the DC before its scope ends.
        mem->SelectStockObject(NULL_BRUSH);
    }
    (void)T;
    const double scale = Scale();
    const int bw = BarWidth();
    const int slot = m_paired ? 2 * bw : bw;
    for (int i = 0; i < int(m_items.size()); ++i) {
        const Item& item = m_items[size_t(i)];
        const int x0 = L + m_gap + i * (m_gap + slot);
        DrawBar(mem, x0, bw, item.value, m_bar, scale, B);
        if (m_paired)
            DrawBar(mem, x0 + bw, bw, item.value2, m_pairedBar, scale, B);
        mem->SetTextColor(m_titleColour);
        const int x = m_gap + i * (slot + m_gap);
        CRect label(L + x, B, L + x + slot, B + 20);
        mem->DrawText(item.label.c_str(), -1, &label, DT_CENTER | DT_SINGLELINE);
    }
    // The local pen must leave the DC before it is destroyed, and the font before Release frees
    // it.
    mem->SelectObject(oldPen);
    mem->SelectObject(oldFont);
    m_stale = false;
}

void CStatBarChart::Draw(CDC* dc) {
    if (!dc || m_rect.IsRectEmpty())
        return;
    if (m_stale || !m_memory)
        Render(dc);
    CRect clip;
    dc->GetClipBox(&clip);
    CRect part;
    if (!part.IntersectRect(&clip, &m_rect))
        return;
    // The bitmap's origin is the chart's top left corner, so target positions are shifted back by
    // it: with the chart at x = 100, a clip starting at 130 copies from column 30.
    dc->BitBlt(part.left, part.top, part.Width(), part.Height(), m_memory.get(), part.left - m_rect.left,
               part.top - m_rect.top, SRCCOPY);
}

} // namespace chartcore
