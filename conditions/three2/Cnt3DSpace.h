#pragma once
#include "conditions/three2/Cnt3D2Condition.h"

// Spacing condition: the gaps the digits leave on the scale 0-9, in position order (1-7) and
// sorted (257-262); every item a typed list of accepted values (extra: 100 or 10 flags).
class CCnt3DSpace : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x101D };
    CCnt3DSpace();
    int Edit() override;

    static bool Served(int id) { return (id >= 1 && id <= 7) || (id >= 257 && id <= 262); }

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return "0,1,2,3,4,5,6,7,8,9"; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

private:
    int Value(int id);
};
