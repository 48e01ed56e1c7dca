#pragma once
#include "conditions/three2/Cnt3D2Condition.h"

// AC value condition: the number of distinct absolute differences of the three digit pairs
// (0 included) minus 2, -1 to 1; one item, a 3-byte map (byte 0 = -1).
class CCnt3DAc : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x101C };
    CCnt3DAc();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
};
