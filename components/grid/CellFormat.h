#pragma once
#include <cstddef>

// The text of a number cell, as both grids print it: 32 and 43-44 "%d", 33-42 "%0*d" with
// (type - 32) digits, 65-68 "%.1f".."%.4f", 74 "%d %%" of the float truncated toward zero,
// 75-78 "%.1f %%".."%.4f %%". Any other type gives an empty text. value: the cell's 4 value
// bytes (an int or a float by the type); out holds size bytes.
void FormatNumberCell(unsigned char type, const void* value, char* out, std::size_t size);
