#pragma once
#include "conditions/three/Cnt3DThreeState.h"

// Three-state condition 重斜跳 (重, 斜, 跳).
class CCnt3DCxt : public CCnt3DThreeState {
public:
    enum : WORD { FCID = 0x1012 };
    CCnt3DCxt();
    int Edit() override;
    static const Member kMember;
};
