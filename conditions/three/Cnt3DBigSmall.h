#pragma once
#include "conditions/three/Cnt3DTwoState.h"

// Two-class condition 大小 (大 / 小).
class CCnt3DBigSmall : public CCnt3DTwoState {
public:
    enum : WORD { FCID = 0x1005 };
    CCnt3DBigSmall();
    int Edit() override;
    static const Member kMember;
};
