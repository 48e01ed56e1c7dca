#include "conditions/five/CntP5PrimeHe.h"

const CCntP5DigitClass::Member CCntP5PrimeHe::kMember = {
    FCID, "ICntP5PrimeHe", PRIME, {"质", "合", nullptr}, "合,质", {0, 0, 0}};
