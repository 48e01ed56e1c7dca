/*
 * Declares a CBallSkip variant that overrides none of its methods.
 */
#pragma once
#include "conditions/ball3/BallSkip.h"

// Group-selection omission (组选遗漏).
class CCntSS3PTGSkip : public CBallSkip {
public:
    enum : WORD { FCID = 0x3010 };
    CCntSS3PTGSkip();
    static const Member kMember;
};
