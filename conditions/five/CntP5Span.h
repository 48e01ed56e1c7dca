#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <cstdint>

// Span condition of the digit lotteries: the span (largest minus smallest number) and five
// classes of it, whatever the number of positions. Its table, picks and test are shared with the
// three-digit span condition.
//   id 1 奇偶, 2 大小, 3 质合: 2-byte maps [class 1, class 0]
//   id 4 012路: 3-byte map [0, 1, 2];  id 5 大中小: 3-byte map [大, 中, 小]
//   id 6 跨度: typed text, parsed into 10 flag bytes
class CCntP5Span : public CBaseCondition {
public:
    enum : WORD { FCID = 0x200B };
    CCntP5Span();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;

    // Rows in data-map order (row i stands for byte i); 0 and *table untouched for other ids.
    static int GetValueTableOf(ConditionItemCode code, ValueItem** table);
    // Maps for ids 1-5, a "%d," list for id 6, then parsed. 0 for other ids or a refused
    // list; a failed item stays for the caller to drop.
    static int SetSubValuesOf(CBaseCondition* condition, ConditionItemCode code, CUIntArray* values,
                              BOOL keep);
    // Value of item id (1-6) for the number in analyser.
    static int ValueOf(IParse* analyser, int id);
    // Does the span of the number in analyser hit the item?
    static int TestSubOf(IParse* analyser, const SubCondition* item);

    // The items judged from the span alone: the classes of every span value are asked of the
    // analyser once per run (Prepare), so a ticket costs one span query.
    class Judge {
    public:
        void Prepare(IParse* analyser);
        // 1 hit, 0 miss; TestSubOf's answer for a span outside the prepared values.
        int Hit(IParse* analyser, const SubCondition* item, int span) const;

    private:
        static constexpr int kValues = 10;
        int8_t m_class[6][kValues] = {}; // [id - 1][span]: the class each item's map is read by
        bool m_ready = false;
    };

protected:
    void PrepareRun() override;
    // The span from the ticket's digits, every item judged from it.
    int TestAllSubs() override;

private:
    Judge m_judge;
    int m_n = 0;
};
