#pragma once
#include "conditions/ball2/Ball2Condition.h"
#include <vector>

// Consecutive numbers: run lengths and positions, balls in runs, run count, odd and even runs
// two apart; one instance per sub-condition, each a typed value set.
class CCntSSLink : public CBall2Condition {
public:
    enum : WORD { FCID = 0x3002 };
    CCntSSLink();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return nullptr; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    // Every prepared item through the same judgement as TestSub, without the framework's detour.
    int TestAllSubs() final;
    int TestTicket() override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // The combination list of typed text for n balls (tokens split by ","; digit sums 2 to n).
    static std::vector<int> ParseCombinations(const char* text, int n);

private:
    int Value(int id);
};
