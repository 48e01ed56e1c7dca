#pragma once
#include "conditions/three2/Cnt3D2Condition.h"

// Special-digit-sum condition: the sums of the ticket's odd (1), even (2), big (3), small (4),
// prime (5) and composite (6) digits, each item a typed list of accepted sums (extra: 100 flags).
class CCnt3DEspecial : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x1017 };
    CCnt3DEspecial();
    int Edit() override;

    // The analyser code of item id 1-6, 0 for others.
    static AttributeCode Code(int id);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return "0,1,2,3,4,5,6,7,8,9"; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ExtractValues(ConditionItemCode code, const BYTE* flags, int count, CDWordArray* values, int fix,
                      int single) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
};
