/*
 * Configures the span condition entirely through the table and attributes passed to its base
 * class.
 */
#include "conditions/ball2/CntSSSwBj.h"

// The constructor passes the length 10 separately, so it must change with the table.
const CBallValueCondition::Sub kBall2ValueTailSubs[10] = {
    {1, CBallValueCondition::PARITY, false},    {2, CBallValueCondition::MOD3, false},
    {3, CBallValueCondition::VALUE, false},     {257, CBallValueCondition::PARITY, true},
    {258, CBallValueCondition::BIGSMALL, true}, {259, CBallValueCondition::PRIME, true},
    {260, CBallValueCondition::MOD3, true},     {261, CBallValueCondition::ZONE3, true},
    {262, CBallValueCondition::DISTANCE, true}, {263, CBallValueCondition::VALUE, true},
};

CCntSSSwBj::CCntSSSwBj()
    : CBallValueCondition(FCID, "ICntSSSwBj", kBall2ValueTailSubs, 10, PARSE_SPAN, PARSE_SPANTAIL) {}
