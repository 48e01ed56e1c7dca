#pragma once
#include "conditions/single/SZCondition.h"

// Remainders of the number, its tail, digit sum and digit span by 4, 5 and 6: twelve typed items,
// id = page * 256 + value kind (page 0, 1, 2 for the divisors 4, 5, 6; kinds 1-4).
class CCntSZRem : public CSZCondition {
public:
    enum : WORD { FCID = 0x4004 };
    CCntSZRem();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // The divisor of an item id (4, 5 or 6), 0 for an id outside the twelve.
    static int Divisor(int id);
    static AttributeCode CodeOf(int id);

protected:
    void PrepareValues() override;
    int Hit(const SubCondition* item, int n) const override;

private:
    // Fixed for the run: remainder of every number 0-99 by page and kind.
    signed char m_remainders[3][4][100] = {};
};
