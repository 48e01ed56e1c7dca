#pragma once
#include "conditions/five/CntP5DigitClass.h"

// The 质合 condition of the digit lotteries.
class CCntP5PrimeHe : public CCntP5DigitClass {
public:
    enum : WORD { FCID = 0x2007 };
    CCntP5PrimeHe() : CCntP5DigitClass(kMember) {}
    static const Member kMember;
    int Edit() override;
};
