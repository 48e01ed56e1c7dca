#pragma once
#include "conditions/three/Cnt3DThreeState.h"

// Three-state condition 复隔中 (复, 隔, 中).
class CCnt3DFgz : public CCnt3DThreeState {
public:
    enum : WORD { FCID = 0x1011 };
    CCnt3DFgz();
    int Edit() override;
    static const Member kMember;
};
