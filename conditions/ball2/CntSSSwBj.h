#pragma once
#include "conditions/ball2/BallValueCondition.h"

// Edge distance (span): largest minus smallest red ball, n - 1 to max - 1, and its last digit.
class CCntSSSwBj : public CBallValueCondition {
public:
    enum : WORD { FCID = 0x300C };
    CCntSSSwBj();
    int Edit() override;

protected:
    void TypedRange(int* lo, int* hi) const override {
        *lo = NumberCount() - 1;
        *hi = MaxNumber() - 1;
    }
};

// The value and tail sub-conditions both classes share.
extern const CBallValueCondition::Sub kBall2ValueTailSubs[10];
