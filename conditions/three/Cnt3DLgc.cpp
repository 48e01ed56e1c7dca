#include "conditions/three/Cnt3DLgc.h"

const CCnt3DThreeState::Member CCnt3DLgc::kMember = {
    FCID, "ICnt3DLgc", 1, {"邻", "孤", "传"}, "邻,孤,传", false,
};

CCnt3DLgc::CCnt3DLgc() : CCnt3DThreeState(kMember) {}
