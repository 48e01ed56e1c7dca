#pragma once
#include "conditions/ball1/BallCount.h"

// Big/middle/small (the third of the number range): the three counts, the combination, the
// arrangement and the shape.
class CCntSSDzx : public CBallCount {
public:
    enum { FCID = 0x3007 };
    CCntSSDzx();
    int Edit() override;
};
