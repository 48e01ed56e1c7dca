/*
 * Supplies the AC value condition's four sub-conditions, all on the whole value.
 */
#include "conditions/ball2/CntSSAc.h"

namespace {
const CBallValueCondition::Sub kSubs[] = {
    {1, CBallValueCondition::PARITY, false},
    {2, CBallValueCondition::MOD3, false},
    {3, CBallValueCondition::DISTANCE, false},
    {4, CBallValueCondition::VALUE, false},
};
} // namespace

CCntSSAc::CCntSSAc() : CBallValueCondition(FCID, "ICntSSAc", kSubs, 4, PARSE_AC, PARSE_AC) {}

int CCntSSAc::MaxAc(int view) {
    // Six numbers make 15 pairs, so the result is 15 - 6 + 1 = 10.
    const int n = NumberCount(view);
    return n * (n - 1) / 2 - n + 1;
}
