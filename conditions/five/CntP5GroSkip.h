#pragma once
#include "conditions/five/CntP5Skip.h"

// Group-omission condition (组选遗漏): the omission of each position's digit at any position.
class CCntP5GroSkip : public CCntP5Skip {
public:
    enum : WORD { FCID = 0x2012 };
    CCntP5GroSkip();
    int Edit() override;
};
