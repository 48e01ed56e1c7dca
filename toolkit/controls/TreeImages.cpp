/*
 * Paints two small image lists in code. Both public functions hand a lambda to MakeStrip, which
 * calls it once per image with the left edge of its cell and then adds the finished strip in one
 * go. Pure white becomes the mask, so the faces use 254 instead of 255 to stay opaque.
 */
#include "toolkit/controls/TreeImages.h"
#include "platform/Dc.h"
#include "platform/Gdi.h"

namespace toolkit {
namespace {

// Draws count images of cx x cy side by side on white (the lists' transparent colour).
template <class F> void MakeStrip(CImageList& list, int cx, int cy, int count, F draw) {
    CBitmap strip;
    strip.CreateBitmap(cx * count, cy, 1, 32, nullptr);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&strip);
    dc.FillSolidRect(0, 0, cx * count, cy, RGB(255, 255, 255));
    for (int i = 0; i < count; ++i)
        draw(dc, i * cx, i);
    // The strip has to leave the DC before Add, since a bitmap still selected into a DC cannot be
    // used there.
    dc.SelectObject(old);
    list.Create(cx, cy, ILC_COLOR24 | ILC_MASK, count, 0);
    list.Add(&strip, RGB(255, 255, 255));
}

void Box(CDC& dc, int x, COLORREF face) {
    CPen pen(PS_SOLID, 1, RGB(28, 81, 128));
    CBrush brush(face);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // Rectangle leaves out its right and bottom edges, so this covers x to x + 12, the full
    // 13-pixel cell.
    dc.Rectangle(x, 0, x + 13, 13);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void Tick(CDC& dc, int x) {
    CPen pen(PS_SOLID, 2, RGB(33, 161, 33));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x + 3, 6);
    dc.LineTo(x + 5, 9);
    dc.LineTo(x + 10, 3);
    dc.SelectObject(old);
}

} // namespace

void MakeCheckStateImages(CImageList& list) {
    MakeStrip(list, 13, 13, 4, [](CDC& dc, int x, int i) {
        // Image 0 stays all white and is therefore fully transparent.
        if (i == 0)
            return;
        Box(dc, x, i == 2 ? RGB(200, 200, 200) : RGB(254, 254, 254));
        if (i >= 2)
            Tick(dc, x);
    });
}

void MakeTreeItemImages(CImageList& list) {
    MakeStrip(list, 16, 16, 4, [](CDC& dc, int x, int i) {
        if (i < 2) {
            dc.FillSolidRect(x + 1, 3, 6, 2, RGB(230, 190, 80));
            dc.FillSolidRect(x + 1, 5, 14, 9, i == 0 ? RGB(240, 200, 90) : RGB(250, 220, 120));
            return;
        }
        dc.FillSolidRect(x + 2, 2, 12, 12, RGB(90, 120, 170));
        dc.FillSolidRect(x + 3, 5, 10, 8, RGB(254, 254, 254));
        dc.FillSolidRect(x + 3, 9, 10, 1, RGB(90, 120, 170));
        dc.FillSolidRect(x + 7, 5, 1, 8, RGB(90, 120, 170));
        if (i == 3)
            dc.FillSolidRect(x + 9, 10, 5, 4, RGB(200, 40, 40));
    });
}

} // namespace toolkit
