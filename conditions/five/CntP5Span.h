#pragma once
#include "toolkit/condition/BaseCondition.h"

// Span condition of the digit lotteries: the span (largest minus smallest number) and five
// classes of it. For now only the bodies the three-digit span condition shares exist.
//   id 1 奇偶, 2 大小, 3 质合: 2-byte maps [class 1, class 0]
//   id 4 012路: 3-byte map [0, 1, 2];  id 5 大中小: 3-byte map [大, 中, 小]
//   id 6 跨度: typed text, parsed into 10 flag bytes
class CCntP5Span : public CBaseCondition {
public:
    enum : WORD { FCID = 0x200B };
    CCntP5Span();

    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;

    // Rows in data-map order (row i stands for byte i); 0 and *table untouched for other ids.
    static int GetValueTableOf(ConditionItemCode code, ValueItem** table);
    // Maps for ids 1-5, a "%d," list for id 6, then parsed. 0 for other ids or a refused
    // list; a failed item stays for the caller to drop.
    static int SetSubValuesOf(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values,
                              BOOL keep);
    // Does the span of the number in analyser hit the item?
    static int TestSubOf(IParse* analyser, const SubCondition* item);
};
