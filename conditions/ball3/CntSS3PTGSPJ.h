#pragma once
#include "conditions/ball3/BallPattern.h"

// Draw pattern 升平降 (升, 平, 降).
class CCntSS3PTGSPJ : public CBallPattern {
public:
    enum : WORD { FCID = 0x301B };
    CCntSS3PTGSPJ();
    static const Member kMember;
};
