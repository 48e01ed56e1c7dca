#include "conditions/five/CntP5OddEven.h"

const CCntP5DigitClass::Member CCntP5OddEven::kMember = {
    FCID, "ICntP5OddEven", PARITY, {"奇", "偶", nullptr}, "偶,奇", {0, 0, 0}};
