#pragma once
#include "conditions/three2/Cnt3D2Condition.h"

// Digit-product condition: the product of the three digits classed odd/even (1), big/small against
// the analyser's threshold (2) and by its remainder by 3 (3); a product of 0 is a class of its own
// (零) in all three. Each item is a byte map in the order of its value table.
class CCnt3DProduct : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x1020 };
    CCnt3DProduct();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

private:
    // The value of item id (1-3) for the number in the analyser, COND_NOT_SERVED for others.
    int Value(int id);
};
