#pragma once
#include "conditions/five/TicketTables.h"
#include "toolkit/condition/BaseCondition.h"
#include <cstdint>
#include <vector>

// Item 0xA03 of the single-omission condition: the tail digits, the accepted counts and the
// row's choices (the dialog's copy), 68 bytes.
#pragma pack(push, 1)
struct AnyTailRecord {
    uint8_t digits[10];
    uint8_t counts[8];
    uint8_t zero[2];
    char text[32];
    int32_t enabled;
    int32_t keep;
    int32_t tolerance;
    int32_t once;
};
#pragma pack(pop)
static_assert(sizeof(AnyTailRecord) == 68, "AnyTailRecord is 68 bytes");

// Single-omission condition (单选遗漏): the omission of each position's digit as the draw data
// counts it, its tail's classes, distance and value, the omission sum and its tail, and the
// tails' arrangements and counts.
class CCntP5SinSkip : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2011 };
    enum : int { POSITIONS = 8 };
    CCntP5SinSkip();
    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The served ids; the class kind 1-7 of an id (position k = 1-7, 0x901-0x907; 0x801 is 1,
    // 0x802 is 4), 8 for the value items (k = 8, 0x803), else 0.
    static bool IsItem(int id);
    static int KindOf(int id);

protected:
    void PrepareRun() override;
    // The ticket's omissions once, then every item.
    int TestAllSubs() override;
    // Up to five positions: a verdict table, every number judged once.
    int TicketDigits() const override {
        return m_runPrepared && m_filterMode && m_n >= 1 && m_n <= 5 ? m_n : 0;
    }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    // Positions 1-8 and the sum; the previous draw's values the same way (0 without one).
    struct Values {
        int o[POSITIONS] = {};
        int sum = 0;
        int previous[POSITIONS] = {};
        int previousSum = 0;
    };
    bool DrawForm(int index, int o[POSITIONS], int* sum) const;
    void TicketForm(const BYTE* numbers, int o[POSITIONS], int* sum) const;
    // Values of draw period (its previous draw: period - 1), or for -1 in the current form.
    bool ValuesOf(int period, Values* v) const;
    int ClassOf(int kind, int t) const;
    int ValueOf(int id, const Values& v) const;
    int Hit(const SubCondition* item, const Values& v) const;
    // The ticket's values from the run's tables.
    void TicketValues(const BYTE* numbers, Values* v) const;
    // Each prepared item's hit by the digit of its position or by the omission sum, asked of
    // Hit once per run; the tail items are asked per ticket.
    void MakePlans();
    // What the plans read of a number of m_n digits (0-9).
    struct Parts {
        int sum = 0;
        BYTE tails[POSITIONS] = {}, sorted[POSITIONS] = {};
        unsigned seen = 0; // bit t: some position's tail is t
        Values v;          // only when m_needsValues
    };
    void PartsOf(const BYTE* digits, Parts* parts, bool withSum) const;
    // For the verdict rows without tolerance: a tail plan as a check on a key summed from
    // per-digit weights (count of the record's tails, the tails as a number); false: per number.
    bool TailRows(five::AllWanted& all, size_t i, BYTE keep) const;
    int PlanHit(size_t i, const BYTE* digits, const Parts& parts) const;
    // The verdict of a number of m_n digits (0-9) from the plans.
    int Judge(const BYTE* digits) const;

    int m_n = 5;
    // Run-fixed: each position's omission by digit (tickets), the checked draw's values (checks)
    // with the previous draw's, and the tail classes.
    int m_byDigit[POSITIONS][10] = {};
    Values m_fixed;
    int8_t m_class[6][10] = {};
    // BY_TAILS: the tails in a tail arrangement list (sorted: BY_SORTED_TAILS); BY_ANY_TAIL:
    // the count of the record's tails, m_planHits holding the accepted counts.
    enum : uint8_t { BY_DIGIT, BY_SUM, BY_TAILS, BY_SORTED_TAILS, BY_ANY_TAIL, BY_VALUES };
    struct Plan {
        uint8_t by;
        uint8_t position; // BY_DIGIT
        uint8_t once;     // BY_ANY_TAIL: a tail at several positions counts once
        uint16_t tails;   // BY_ANY_TAIL: the record's tails, bit t for tail t
        int low;          // BY_SUM: the smallest sum
        size_t at;        // the item's hits in m_planHits
    };
    BYTE m_tail[POSITIONS][10] = {}; // the omission's tail by position and digit
    std::vector<Plan> m_plans;
    std::vector<BYTE> m_planHits;
    bool m_plansReady = false;
    bool m_needsValues = false; // some item reads the ticket's whole values
    bool m_needsTails = false, m_needsSorted = false;
    int m_sumLow = 0, m_sumHigh = 0;
};
