#pragma once
#include "conditions/single/SZCondition.h"

// Omission of the number, as the draw data counts it: ten items on the omission value o and on
// its units digit t (classes, the distance of t to the previous draw's omission tail, t itself).
class CCntSZSkip : public CSZCondition {
public:
    enum : WORD { FCID = 0x4005 };
    CCntSZSkip();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    void PrepareValues() override;
    int Hit(const SubCondition* item, int n) const override;

private:
    // What the items read of one omission value.
    struct Facts {
        int omission;
        Classes ofOmission, ofTail;
        int distance;
    };
    static Form FormOf(int id);
    Facts FactsOf(int omission, int previousTail);
    // Omission of the draw at index, or of the numbers (as of the next draw) when numbers is set.
    static int OmissionOf(int index, const BYTE* numbers);
    // Omission tail of the draw before index, 0 when there is none.
    static int PreviousTail(int index);
    static int ValueOf(int id, const Facts& f);

    // Fixed for the run: the facts of every number (testing candidates) or of the checked draw.
    Facts m_byNumber[100] = {};
    Facts m_checked = {};
};
