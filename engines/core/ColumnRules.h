#pragma once
#include "interfaces/ParseCodes.h"

class IParse;

namespace chartcore {

// Index of a ratio h:t:u written as one decimal number (h + t + u = 3): 0:0:3 is 0, 3:0:0 is 9.
int RatioIndex(int value);
// Index of a per-position pattern written as "%03d": ternary 9 d1 + 3 d2 + d3; binary 4 d1 + 2 d2
// + d3 with 3 and 4 exchanged, so that patterns run by their number of ones.
int PatternIndex(int value, bool ternary);

// Rules that turn a class test of the analyser into a column.
inline int Rule13(int test) {
    return test == 1 ? 1 : 3;
} // odd13, big13, prime13
inline int Zone2(int zone) {
    return 2 - zone;
}
inline int Zone3(int zone) {
    return 3 - zone;
}

// The value classes of the trend grids: 1 odd / 3 even, 1 big / 3 small, 1-3 big to small zone,
// residue 3 plus 1, 1 prime / 3 composite. arg is an attribute code or the value itself.
enum ValueClass { CLASS_VALUE, CLASS_PARITY, CLASS_SIZE, CLASS_ZONE3, CLASS_MOD3, CLASS_PRIME };
// The column of a class of arg; CLASS_VALUE gives the attribute itself.
int ClassColumn(IParse* parse, int cls, AttributeCode arg);

} // namespace chartcore
