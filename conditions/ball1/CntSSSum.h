#pragma once
#include "conditions/ball1/BallCondition.h"
#include <vector>

// The sum of the red balls and its last digit (the tail sum): classes of both, the 12 sum zones,
// the sum itself, the tail and its distance to the previous draw's tail.
class CCntSSSum : public CBallCondition {
public:
    enum { FCID = 0x300B };
    CCntSSSum();

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

    // The smallest and largest sum of the open lottery's numbers.
    static int SmallestSum();
    static int LargestSum();

    // Straight to TestAllSubs, past the framework's virtual detour.
    int TestTicket() override;

protected:
    void PrepareRun() override;
    int TestAllSubs() final;

private:
    // Does the item hit a ticket of that sum (and sum zone), with the previous draw's tail (-1:
    // none)? Only reads.
    static int Hit(const SubCondition* item, int sum, int zone, int previousTail);
    // The tail of the draw before period (-1 for the ticket: the last draw), -1 when none.
    int PreviousTail(int period);

    std::vector<BYTE> m_table;
    int m_values = 0;
    int m_n = 0; // numbers per ticket, fixed for a run
    int m_previousTail = -1;
};
