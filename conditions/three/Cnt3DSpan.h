#pragma once
#include "toolkit/condition/BaseCondition.h"

// Span condition: the largest digit minus the smallest and five classes of it. The value
// table, the value picking and the test are the five-digit span condition's; items as there.
class CCnt3DSpan : public CBaseCondition {
public:
    enum : WORD { FCID = 0x1008 };
    CCnt3DSpan();

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

private:
    int Value(int id);
};
