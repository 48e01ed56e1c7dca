#pragma once
#include "conditions/three/Cnt3DTwoState.h"

// Two-class condition 奇偶 (奇 / 偶).
class CCnt3DOddEven : public CCnt3DTwoState {
public:
    enum : WORD { FCID = 0x1004 };
    CCnt3DOddEven();
    int Edit() override;
    static const Member kMember;
};
