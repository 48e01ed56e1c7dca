#include "engines/core/ColumnRules.h"

namespace chartcore {

int RatioIndex(int value) {
    const int h = value / 100, t = (value / 10) % 10;
    if (h <= 0)
        return t;
    if (h == 1)
        return t + 4;
    if (h == 2)
        return t + 7;
    return 9;
}

int PatternIndex(int value, bool ternary) {
    const int d1 = (value / 100) % 10, d2 = (value / 10) % 10, d3 = value % 10;
    if (ternary)
        return 9 * d1 + 3 * d2 + d3;
    const int index = 4 * d1 + 2 * d2 + d3;
    return index == 3 ? 4 : index == 4 ? 3 : index;
}

} // namespace chartcore
