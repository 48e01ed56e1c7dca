#pragma once
#include "conditions/ball2/BallValueCondition.h"

// AC value: distinct differences of two red balls minus (n - 1), 0-10 for six of 33.
class CCntSSAc : public CBallValueCondition {
public:
    enum : WORD { FCID = 0x300E };
    CCntSSAc();
    int Edit() override;
    // n(n-1)/2 - n + 1 for the numbers of view.
    static int MaxAc(int view);

protected:
    void TypedRange(int* lo, int* hi) const override {
        *lo = 0;
        *hi = MaxAc(1);
    }
    void TableRange(int* lo, int* hi) const override {
        *lo = 0;
        *hi = MaxAc(0);
    }
};
