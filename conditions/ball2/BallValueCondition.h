#pragma once
#include "conditions/ball2/Ball2Condition.h"
#include <vector>

// The value conditions of BallSift2 (AC value, edge distance, first-and-last sum): sub-conditions
// on one value of the ticket and on its last digit: classes as byte maps, the value or digit as a
// typed list, and the distance to the previous draw's value or digit.
class CBallValueCondition : public CBall2Condition {
public:
    enum Kind : BYTE { PARITY, MOD3, BIGSMALL, PRIME, ZONE3, VALUE, DISTANCE };
    struct Sub {
        WORD id;
        Kind kind;
        bool tail; // on the value's last digit
    };

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    // Every item judged from one read of the ticket's value.
    int TestAllSubs() final;
    int TestTicket() override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    CBallValueCondition(WORD fcid, const char* interfaceName, const Sub* subs, int count, AttributeCode value,
                        AttributeCode tail);
    void PrepareRun() override;
    // Bounds of typed values and of the value table of the untailed VALUE and DISTANCE subs.
    virtual void TypedRange(int* lo, int* hi) const = 0;
    virtual void TableRange(int* lo, int* hi) const { TypedRange(lo, hi); }

private:
    const Sub* Find(int id) const;
    int Measure(const Sub& s);
    // Does item s hold for v (the value, or its tail for a tail item)?
    bool Judge(const SubCondition* item, const Sub& s, int v) const;
    static int ClassOf(Kind kind, int v);
    int Distance(const Sub& s, int period);

    const Sub* m_subs;
    int m_count;
    AttributeCode m_valueCode, m_tailCode;
    // The previous draw's value and digit, fixed for a run.
    int m_previousValue = 0, m_previousTail = 0;
    enum { kValues = 256 };
    std::vector<BYTE> m_hits; // TabulateItems over the ticket's value
};
