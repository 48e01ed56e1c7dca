#pragma once
#include "conditions/ball1/BallCount.h"

// The 012 road (remainder by 3): the three counts, the arrangement, the combination and the shape.
class CCntSS012 : public CBallCount {
public:
    enum { FCID = 0x300A };
    CCntSS012();
    int Edit() override;
};
