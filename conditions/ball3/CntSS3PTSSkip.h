/*
 * Declares a CBallSkip variant that adds only its own identity record.
 */
#pragma once
#include "conditions/ball3/BallSkip.h"

// Single-selection omission (单选遗漏).
class CCntSS3PTSSkip : public CBallSkip {
public:
    enum : WORD { FCID = 0x3020 };
    CCntSS3PTSSkip();
    static const Member kMember;
};
