#pragma once
#include "conditions/ball3/BallPattern.h"

// Draw pattern 热温冷 (热, 温, 冷).
class CCntSS3PTGRWL : public CBallPattern {
public:
    enum : WORD { FCID = 0x301F };
    CCntSS3PTGRWL();
    static const Member kMember;
};
