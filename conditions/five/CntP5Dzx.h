#pragma once
#include "conditions/five/CntP5DigitClass.h"

// The 大中小 condition of the digit lotteries.
class CCntP5Dzx : public CCntP5DigitClass {
public:
    enum : WORD { FCID = 0x2006 };
    CCntP5Dzx() : CCntP5DigitClass(kMember) {}
    static const Member kMember;
    int Edit() override;
};
