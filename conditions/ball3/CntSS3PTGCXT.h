#pragma once
#include "conditions/ball3/BallPattern.h"

// Draw pattern 重斜跳 (重, 斜, 跳).
class CCntSS3PTGCXT : public CBallPattern {
public:
    enum : WORD { FCID = 0x301E };
    CCntSS3PTGCXT();
    static const Member kMember;
};
