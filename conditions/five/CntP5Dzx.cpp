#include "conditions/five/CntP5Dzx.h"

const CCntP5DigitClass::Member CCntP5Dzx::kMember = {FCID,       "ICntP5Dzx", ZONE3, {"小", "中", "大"},
                                                     "小,中,大", {2, 1, 0}};
