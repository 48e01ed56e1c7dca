#pragma once
#include "conditions/three2/Cnt3D2Condition.h"

// Sorted-order condition: the ticket's digits sorted, lo <= mid <= hi; the sorted digits, the
// rank pattern of the positions, the pair sums and their tails and the differences, alone or as
// arrangements of three. Every item is typed text; the test reads the parsed extra (flags, or a
// u32 count and u32 three-figure values).
class CCnt3DArrange : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x1018 };
    CCnt3DArrange();
    int Edit() override;

    // Item kinds: a single value (digit flags or, for the pair sums, number flags 0-18), a
    // direct arrangement, or a group arrangement (compared sorted).
    enum Kind { NONE, DIGITS, SUMS, DIRECT, GROUP };
    static Kind KindOf(int id);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

private:
    // The value of the item for the number in the analyser (group forms: the three values
    // sorted ascending as one number).
    int Value(int id);
};
