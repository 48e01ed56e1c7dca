#pragma once
#include "conditions/ball1/BallCount.h"

// 奇/偶: the count of 奇 balls (item 1) and the arrangement of the classes (item 2).
class CCntSSOddEven : public CBallCount {
public:
    enum { FCID = 0x3005 };
    CCntSSOddEven();
    int Edit() override;
};
