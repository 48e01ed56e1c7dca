#pragma once
#include "conditions/ball1/BallCount.h"

// 大/小: the count of 大 balls (item 1) and the arrangement of the classes (item 2).
class CCntSSBigSmall : public CBallCount {
public:
    enum { FCID = 0x3006 };
    CCntSSBigSmall();
    int Edit() override;
};
