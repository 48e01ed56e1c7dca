#pragma once
#include "conditions/three/Cnt3DThreeClass.h"

// Three-class condition 大中小: zones 小 0-2, 中 3-6, 大 7-9 of each digit.
class CCnt3DDzx : public CCnt3DThreeClass {
public:
    enum : WORD { FCID = 0x1006 };
    CCnt3DDzx();
    int Edit() override;
    static const Member kMember;
};
