#pragma once
#include "conditions/ball2/BallValueCondition.h"

// First-and-last sum: the first plus the last number as set into the analyser, n + 1 to
// 2 max - n + 1, and its last digit.
class CCntSSSwSum : public CBallValueCondition {
public:
    enum : WORD { FCID = 0x300D };
    CCntSSSwSum();
    int Edit() override;

protected:
    void TypedRange(int* lo, int* hi) const override {
        *lo = NumberCount() + 1;
        *hi = 2 * MaxNumber() - NumberCount() + 1;
    }
};
