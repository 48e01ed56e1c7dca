#pragma once
#include "conditions/three/Cnt3DThreeState.h"

// Three-state condition 热温冷 (热, 温, 冷).
class CCnt3DRwl : public CCnt3DThreeState {
public:
    enum : WORD { FCID = 0x1013 };
    CCnt3DRwl();
    int Edit() override;
    static const Member kMember;
};
