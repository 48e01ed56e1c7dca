#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <vector>

// AC value condition of the digit lotteries: the count of distinct differences between the
// digits (a 0 for two equal digits counts), its five classes, its distance to the previous
// draw's AC value and the value itself.
//   id 1 奇偶, 2 大小, 3 质合: 2-byte maps [class 1, class 0]; 4 012路: [0, 1, 2];
//   5 大中小: [大, 中, 小]; 6 距离: typed, 10 flag bytes; 7 AC值: typed, 100 flag bytes
class CCntP5Ac : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2019 };
    CCntP5Ac();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // The AC values a lottery of n positions can have: low..high (0..0 for counts without any).
    static void Bounds(int n, int* low, int* high);

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    static constexpr int kValues = 11;
    static bool Served(int id) { return id >= 1 && id <= 7; }
    // The item's hit for AC value a; previous is the previous draw's AC value (COND_NO_VALUE: none).
    int Hit(const SubCondition* item, int a, int previous) const;
    int ClassOf(int id, int a) const;
    // AC value of draw index (COND_NO_VALUE when there is none); the analyser keeps its number.
    int AcOfDraw(int index);

    int m_previous = COND_NO_VALUE; // AC value of draw m_previousFor - 1
    int m_previousFor = -1;
    std::vector<BYTE> m_byValue;
};
