#pragma once
#include "conditions/five/CntP5DigitClass.h"

// The big/small condition of the digit lotteries (大 5-9, 小 0-4). Its picking body is shared
// with the three-digit big/small and prime/composite conditions.
class CCntP5BigSmall : public CCntP5DigitClass {
public:
    enum : WORD { FCID = 0x2005 };
    CCntP5BigSmall() : CCntP5DigitClass(kMember) {}
    static const Member kMember;
    int Edit() override;

    // Item 1 from counts ("%d," list), item 2 from arrangement values ("%0*d," list, width the
    // number count), then parsed by the condition's own ParseSubText. 0 for other ids, when
    // the item cannot be made, the list is empty or does not parse; the failed item stays for the
    // caller to drop.
    static int SetSubValuesOf(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values,
                              BOOL keep);
};
