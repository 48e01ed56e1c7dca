#pragma once
#include "toolkit/condition/BaseCondition.h"

// Sorted-order condition (顺序排列) of the digit lotteries: the ends of a ticket's sorted digits,
// every item a typed list of accepted values (the extra's flag bytes).
//   1 largest H, 2 middle (the first accepted digit in position order lies strictly between L
//   and H), 3 smallest L, 4 H + L (100 flags), 5 (H + L) mod 10, 6 H - L
class CCntP5Arrange : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2017 };
    CCntP5Arrange();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    static bool Served(int id) { return id >= 1 && id <= 6; }
    // The item's hit for a ticket of n digits with largest h and smallest l.
    static int Hit(const SubCondition* item, const BYTE* digits, int n, int h, int l);
    int m_n = 0;
};
