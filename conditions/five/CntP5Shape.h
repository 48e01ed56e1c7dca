#pragma once
#include "toolkit/condition/BaseCondition.h"

// Shape condition (形态) of the digit lotteries: repeated and distinct digits, ascending and
// descending runs in position order, slant links to the previous draw and the run type of the
// first two digits.
//   1-10 typed counts (extra: 10 flag bytes, 100 for 8); 11 run type: 5-byte map
//   [同号, 奇连, 偶连, 连号, 其他]
class CCntP5Shape : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2000 };
    CCntP5Shape();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // The values of items 1-11 (index id) of a ticket of n digits; slants against the previous
    // draw's digit marks (null: none, the slant values COND_NO_VALUE).
    // need: bit id set for the values wanted (the others are left as they are).
    static void Measure(const BYTE* digits, int n, const bool* previous, int values[12], unsigned need = ~0u);
    // The run type of digits a, b.
    static int RunType(int a, int b, int n);

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    static bool Served(int id) { return id >= 1 && id <= 11; }
    static int Hit(const SubCondition* item, int value);
    // Marks of the digits of draw index (false: no such draw).
    bool MarkDraw(int index, bool marks[10]);
    const bool* PreviousForTest();

    int m_n = 0;
    bool m_previous[10] = {};
    bool m_hasPrevious = false;
    int m_previousFor = -1;
    unsigned m_need = 0; // the items of the run, bit id
};
