#pragma once
#include "conditions/five/CntP5DigitClass.h"

// The 奇偶 condition of the digit lotteries.
class CCntP5OddEven : public CCntP5DigitClass {
public:
    enum : WORD { FCID = 0x2004 };
    CCntP5OddEven() : CCntP5DigitClass(kMember) {}
    static const Member kMember;
    int Edit() override;
};
