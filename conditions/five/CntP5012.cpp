#include "conditions/five/CntP5012.h"

const CCntP5DigitClass::Member CCntP5012::kMember = {FCID,    "ICntP5012", MOD3, {nullptr, nullptr, nullptr},
                                                     nullptr, {0, 1, 2}};
