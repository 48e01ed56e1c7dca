#pragma once
#include "conditions/three2/Cnt3D2Condition.h"

// Position-product sums: hundreds x 1 + tens x 2 + units x 3 (CCnt3DPPSum) or the reverse weights
// (CCnt3DRPPSum). Of the sum its parity (1), remainder by 3 (2) and value (3, typed); of its tail
// the parity (257), big/small (258), prime/composite (259), remainder by 3 (260), big/middle/small
// (261) and digit (262, typed).
class CCnt3DPPSumBase : public CCnt3D2Condition {
public:
    static bool Served(int id) { return (id >= 1 && id <= 3) || (id >= 257 && id <= 262); }

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    CCnt3DPPSumBase(WORD fcid, const char* interfaceName, AttributeCode sum, AttributeCode tail, bool reverse)
        : CCnt3D2Condition(fcid, interfaceName), m_sum(sum), m_tail(tail), m_reverse(reverse) {}

private:
    // The value of item id for the number in the analyser (the table's second column).
    int Value(int id);
    // The index of the item's map byte that the value picks.
    static int MapIndex(int id, int value);

    AttributeCode m_sum, m_tail;
    bool m_reverse;
};

class CCnt3DPPSum : public CCnt3DPPSumBase {
public:
    enum : WORD { FCID = 0x1022 };
    CCnt3DPPSum();
    int Edit() override;
};

class CCnt3DRPPSum : public CCnt3DPPSumBase {
public:
    enum : WORD { FCID = 0x1023 };
    CCnt3DRPPSum();
    int Edit() override;
};
