#pragma once
#include "interfaces/IGrid.h"
#include "platform/Gdi.h"

class CDC;

// A small circular marker with a text: an ellipse in (0, 0, width, height) on GRID_KEY_COLOUR.
// A fill or outline colour equal to the key colour leaves that part out.
class CGlyphBitmap : public CBitmap {
public:
    int Create(CDC* dc, int width, int height, const char* text, COLORREF fill, COLORREF outline,
               COLORREF textColour);
};
