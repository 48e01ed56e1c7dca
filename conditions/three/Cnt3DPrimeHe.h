#pragma once
#include "conditions/three/Cnt3DTwoState.h"

// Two-class condition 质合 (质 / 合).
class CCnt3DPrimeHe : public CCnt3DTwoState {
public:
    enum : WORD { FCID = 0x1009 };
    CCnt3DPrimeHe();
    int Edit() override;
    static const Member kMember;
};
