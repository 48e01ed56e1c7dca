#pragma once
#include "conditions/ball3/BallPattern.h"

// Draw pattern 复隔中 (复, 隔, 中).
class CCntSS3PTGFGZ : public CBallPattern {
public:
    enum : WORD { FCID = 0x301D };
    CCntSS3PTGFGZ();
    static const Member kMember;
};
