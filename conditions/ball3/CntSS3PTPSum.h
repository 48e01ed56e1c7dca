#pragma once
#include "conditions/ball3/PairCondition.h"

using PairSumItem = PairRecord<100>;
static_assert(sizeof(PairSumItem) == 108, "PairSumItem is 108 bytes");
using CPairSumItemData = CPairItemData<100, 3>;

// Sums of two of the first three red balls: the sum, its tail and the tail's classes.
class CCntSS3PTPSum : public CPairCondition {
public:
    enum : WORD { FCID = 0x3017 };
    CCntSS3PTPSum();

protected:
    CBaseSubData* NewObject(int id) override { return id == 1 ? new CPairSumItemData : nullptr; }
    bool RuleOf(const CBaseSubData* row, Rule* rule) const override;
};
