#pragma once
#include "conditions/ball3/PairCondition.h"
#include <vector>

using PairDiffItem = PairRecord<200>;
static_assert(sizeof(PairDiffItem) == 208, "PairDiffItem is 208 bytes");
using CPairDiffItemData = CPairItemData<200, 4>;

// Differences of two of the first three red balls (earlier minus later): the signed difference,
// its absolute value, the tail of that and the tail's classes.
class CCntSS3PTPDiff : public CPairCondition {
public:
    enum : WORD { FCID = 0x3018 };
    CCntSS3PTPDiff();

    // The difference edit's list: numbers of one or two digits, "-" for signs and ranges, ","
    // between entries. 1 with the values (in the order typed, repeats kept), or 0 with the
    // message in error.
    static int ParseSignedList(const char* text, std::vector<int>* values, CString* error);

protected:
    CBaseSubData* NewObject(int id) override { return id == 1 ? new CPairDiffItemData : nullptr; }
    bool RuleOf(const CBaseSubData* row, Rule* rule) const override;
};
