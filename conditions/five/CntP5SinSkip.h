#pragma once
#include "conditions/five/CntP5Skip.h"

// Single-omission condition (单选遗漏): the omission of each position's digit at that position.
class CCntP5SinSkip : public CCntP5Skip {
public:
    enum : WORD { FCID = 0x2011 };
    CCntP5SinSkip();
    int Edit() override;
};
