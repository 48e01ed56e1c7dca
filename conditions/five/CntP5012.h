#pragma once
#include "conditions/five/CntP5DigitClass.h"

// The 012路 condition of the digit lotteries.
class CCntP5012 : public CCntP5DigitClass {
public:
    enum : WORD { FCID = 0x200C };
    CCntP5012() : CCntP5DigitClass(kMember) {}
    static const Member kMember;
    int Edit() override;
};
