#pragma once
#include "conditions/ball3/BallPattern.h"

// Draw pattern 邻孤传 (邻, 孤, 传).
class CCntSS3PTGLGC : public CBallPattern {
public:
    enum : WORD { FCID = 0x301C };
    CCntSS3PTGLGC();
    static const Member kMember;
};
