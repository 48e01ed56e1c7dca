/*
 * Turns the four raw bytes of a cell into display text; the type byte alone decides whether they
 * are read as an int or a float and how many digits are printed.
 */
#include "components/grid/CellFormat.h"
#include <cmath>
#include <cstdio>
#include <cstring>

void FormatNumberCell(unsigned char type, const void* value, char* out, std::size_t size) {
    int intValue;
    float floatValue;
    // Both readings are copied out with memcpy, so value needs no alignment; the type then picks
    // which one is printed.
    std::memcpy(&intValue, value, sizeof intValue);
    std::memcpy(&floatValue, value, sizeof floatValue);
    // Type 35 with the int 7 takes the zero-padded branch with three digits and prints 007.
    if (type == 32 || type == 43 || type == 44)
        std::snprintf(out, size, "%d", intValue);
    else if (type >= 33 && type <= 42)
        std::snprintf(out, size, "%0*d", int(type - 32), intValue);
    else if (type >= 65 && type <= 68)
        std::snprintf(out, size, "%.*f", int(type - 64), double(floatValue));
    else if (type == 74)
        // A float beyond the integer range prints 0 rather than converting out of range.
        std::snprintf(out, size, "%d %%",
                      std::isfinite(floatValue) && std::fabs(floatValue) < 2147483648.0f ? int(floatValue)
                                                                                         : 0);
    else if (type >= 75 && type <= 78)
        std::snprintf(out, size, "%.*f %%", int(type - 74), double(floatValue));
    else if (size > 0)
        out[0] = 0;
}
