#pragma once
#include "conditions/ball2/Ball2Condition.h"

// Dispersion (SD: the farthest any number of the range lies from the ticket) and deviation (PD:
// the farthest a ticket number lies from the previous draw).
class CCntSSSdpd : public CBall2Condition {
public:
    enum : WORD { FCID = 0x300F };
    CCntSSSdpd();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    void PrepareRun() override;
};
