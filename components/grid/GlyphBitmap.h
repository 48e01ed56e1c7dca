#pragma once
#include "platform/Gdi.h"

class CDC;

// The colour painted grids leave out when they copy their pictures: glyph pixels of this colour
// stay transparent.
inline constexpr COLORREF GRID_KEY_COLOUR = 0x0F0000;

// A small circular marker with a text: an ellipse in (0, 0, width, height) on the key colour.
// A fill or outline colour equal to the key colour leaves that part out.
class CGlyphBitmap : public CBitmap {
public:
    int Create(CDC* dc, int width, int height, const char* text, COLORREF fill, COLORREF outline,
               COLORREF textColour);
};
