#pragma once
#include "toolkit/condition/BaseCondition.h"

// Big/small condition of the digit lotteries with two to seven positions. For now only the
// value-picking body exists; the three-digit big/small and prime/composite conditions share it.
class CCntP5BigSmall : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2005 };
    CCntP5BigSmall();

    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;

    // Item 1 from counts ("%d," list), item 2 from arrangement values ("%0*d," list, width the
    // number count), then parsed by the condition's own ParseSubText. 0 for other ids, when
    // the item cannot be made, the list is empty or does not parse; the failed item stays for the
    // caller to drop.
    static int SetSubValuesOf(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values,
                              BOOL keep);
};
