#pragma once
#include "conditions/ball1/BallCount.h"

// 质/合: the count of 质 balls (item 1) and the arrangement of the classes (item 2).
class CCntSSPrimeHe : public CBallCount {
public:
    enum { FCID = 0x3008 };
    CCntSSPrimeHe();
    int Edit() override;
};
