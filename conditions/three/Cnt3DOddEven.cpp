#include "conditions/three/Cnt3DOddEven.h"

const CCnt3DTwoState::Member CCnt3DOddEven::kMember = {FCID,         "ICnt3DOddEven", ODD_EVEN,
                                                       {"奇", "偶"}, "偶,奇",         nullptr};

CCnt3DOddEven::CCnt3DOddEven() : CCnt3DTwoState(kMember) {}
