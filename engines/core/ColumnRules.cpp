/*
 * Maps analyser results and digit-coded ratios or patterns to grid columns.
 */
#include "engines/core/ColumnRules.h"
#include "interfaces/IParse.h"

namespace chartcore {

int ClassColumn(IParse* p, int cls, AttributeCode arg) {
    switch (cls) {
    case CLASS_PARITY:
        return p->GetParity(arg) != 0 ? 1 : 3;
    case CLASS_SIZE:
        return p->GetBigSmall(arg) == 1 ? 1 : 3;
    case CLASS_ZONE3:
        return 3 - p->GetZone3(arg);
    case CLASS_MOD3:
        return p->GetMod3(arg) + 1;
    case CLASS_PRIME:
        return p->GetPrime(arg) != 0 ? 1 : 3;
    default:
        return p->GetAttribute(arg);
    }
}

// The offsets follow the 4, 3 and 2 ratios that start with 0, 1 and 2: 111 gives 1 + 4 = 5, 210
// gives 1 + 7 = 8.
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
    // 011 computes 3 and becomes 4; 100 computes 4 and becomes 3.
    return index == 3 ? 4 : index == 4 ? 3 : index;
}

} // namespace chartcore
