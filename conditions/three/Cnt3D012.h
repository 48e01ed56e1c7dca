#pragma once
#include "conditions/three/Cnt3DThreeClass.h"

// Three-class condition 012路: the route digit % 3 of each digit.
class CCnt3D012 : public CCnt3DThreeClass {
public:
    enum : WORD { FCID = 0x100A };
    CCnt3D012();
    int Edit() override;
    static const Member kMember;
};
