#pragma once
#include "conditions/three/Cnt3DThreeState.h"

// Three-state condition 升平降 (升, 平, 降): each position against the same position of the
// previous draw, so the first stored draw has no value.
class CCnt3DSpj : public CCnt3DThreeState {
public:
    enum : WORD { FCID = 0x100F };
    CCnt3DSpj();
    int Edit() override;
    static const Member kMember;
};
