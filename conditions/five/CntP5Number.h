#pragma once
#include "toolkit/condition/BaseCondition.h"

// Digits condition: how often digits occur in a number. Items:
//   1-10    occurrences of digit id - 1: typed, 10 flag bytes
//   257     the largest occurrence count of any digit: typed, 10 flag bytes
//   258     repeat patterns: typed numbers whose digits are occurrence counts, u32 count + values
//   259-264 digits occurring exactly id - 257 times: typed, 10 flag bytes
class CCntP5Number : public CBaseCondition {
public:
    enum : WORD { FCID = 0x201D };
    enum : int { ITEM_LARGEST = 257, ITEM_PATTERNS = 258, ITEM_SAME2 = 259, ITEM_SAME7 = 264 };
    CCntP5Number();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    static bool Served(int id) { return (id >= 1 && id <= 10) || (id >= ITEM_LARGEST && id <= ITEM_SAME7); }

protected:
    void PrepareRun() override;
    // The digits are counted once per ticket; each item reads the counts.
    int TestAllSubs() override;
    // Up to five positions: a verdict table, judged once per pair of digit sets.
    int TicketDigits() const override { return m_n >= 1 && m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    struct Counts {
        int of[10];       // occurrences of each digit
        int repeated[10]; // digits occurring exactly k times
        int largest;
    };
    void CountAnalyser(Counts* counts) const;
    static int Hit(const SubCondition* item, const Counts& counts);
    int ValueOf(int id) const;
    // The verdict of a number of m_n digits (0-9).
    int Judge(const BYTE* digits) const;

    int m_n = 5;
};
