#pragma once
#include "conditions/three/Cnt3DThreeState.h"

// Three-state condition 邻孤传 (邻, 孤, 传).
class CCnt3DLgc : public CCnt3DThreeState {
public:
    enum : WORD { FCID = 0x1010 };
    CCnt3DLgc();
    int Edit() override;
    static const Member kMember;
};
