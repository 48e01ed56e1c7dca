#include "conditions/three/Cnt3DRwl.h"

const CCnt3DThreeState::Member CCnt3DRwl::kMember = {
    FCID, "ICnt3DRwl", 4, {"热", "温", "冷"}, "热,温,冷", false,
};

CCnt3DRwl::CCnt3DRwl() : CCnt3DThreeState(kMember) {}
