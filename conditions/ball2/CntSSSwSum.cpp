/*
 * Builds the first-and-last sum condition on the shared value-and-tail base class.
 */
#include "conditions/ball2/CntSSSwSum.h"
#include "conditions/ball2/CntSSSwBj.h"

CCntSSSwSum::CCntSSSwSum()
    : CBallValueCondition(FCID, "ICntSSSwSum", kBall2ValueTailSubs, 10, PARSE_FIRSTLAST,
                          PARSE_FIRSTLASTTAIL) {}
