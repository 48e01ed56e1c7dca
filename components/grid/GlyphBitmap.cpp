/*
 * Draws a marker into the bitmap object itself through a temporary memory DC: first the key colour
 * everywhere, then the ellipse, then the text centred over it. Pixels nothing is drawn on keep
 * GRID_KEY_COLOUR.
 */
#include "components/grid/GlyphBitmap.h"
#include "platform/Dc.h"

int CGlyphBitmap::Create(CDC* dc, int width, int height, const char* text, COLORREF fill, COLORREF outline,
                         COLORREF textColour) {
    // Drops the bitmap of an earlier call, so Create can be repeated on one object.
    DeleteObject();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    // Made compatible with dc, not with memory: a new memory DC holds a monochrome bitmap, and a
    // bitmap matched to it would lose the colours.
    CreateCompatibleBitmap(dc, width, height);
    CBitmap* oldBitmap = memory.SelectObject(this);
    memory.FillSolidRect(0, 0, width, height, GRID_KEY_COLOUR);

    CBrush brush(fill);
    CPen pen(PS_SOLID, 1, outline);
    CPen* oldPen = nullptr;
    CBrush* oldBrush = nullptr;
    CGdiObject* stockBrush = nullptr;
    CGdiObject* stockPen = nullptr;
    if (fill == GRID_KEY_COLOUR)
        stockBrush = memory.SelectStockObject(NULL_BRUSH);
    else
        oldBrush = memory.SelectObject(&brush);
    if (outline == GRID_KEY_COLOUR)
        stockPen = memory.SelectStockObject(NULL_PEN);
    else
        oldPen = memory.SelectObject(&pen);
    if (fill != GRID_KEY_COLOUR || outline != GRID_KEY_COLOUR)
        memory.Ellipse(0, 0, width, height);

    if (text && *text) {
        CRect area(0, 0, width, height);
        memory.SetBkMode(TRANSPARENT);
        memory.SetTextColor(textColour);
        memory.DrawText(text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The pen and brush are locals, so the DC must let go of them before their destructors delete
    // them.
    if (oldPen)
        memory.SelectObject(oldPen);
    else if (stockPen)
        memory.SelectObject(static_cast<CPen*>(stockPen));
    if (oldBrush)
        memory.SelectObject(oldBrush);
    else if (stockBrush)
        memory.SelectObject(static_cast<CBrush*>(stockBrush));
    // A bitmap can be selected into one DC at a time, so it has to be released here before a
    // caller can select it for drawing.
    memory.SelectObject(oldBitmap);
    memory.DeleteDC();
    return 1;
}
