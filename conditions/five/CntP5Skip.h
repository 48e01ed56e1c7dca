#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <cstdint>
#include <vector>

// Item 0xA03 of the omission conditions: the tail digits, the accepted counts and the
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

// The omission conditions (单选遗漏, 组选遗漏): the omission of each position's digit in one of
// the draw data's omission classes, its tail's classes, distance and value, the omission sum and
// its tail, and the tails' arrangements and counts.
class CCntP5Skip : public CBaseCondition {
public:
    enum : int { POSITIONS = 8 };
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
    // attribute: the draw data's omission class (1 single, 16 group).
    CCntP5Skip(WORD fcid, const char* name, unsigned attribute);
    void PrepareRun() override;
    // The ticket's omissions once, then every item.
    int TestAllSubs() override;
    // Up to five positions on the ticket path: a verdict table from the run's tables.
    int TicketDigits() const override {
        return m_filterMode && m_tabulated.size() == m_prepared.size() && m_n >= 1 && m_n <= 5 ? m_n : 0;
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
    // The filter run's verdict tables of the prepared items (after the omissions by digit).
    void TabulateTicketItems();
    // What a ticket's items read, made when first asked.
    struct TicketParts {
        int sum = -1, ordered = -1, sorted = -1;
        Values v;
        bool valued = false;
    };
    // Item i's answer for the digits (plain: all 0-9) from the run's tables.
    int TabulatedHit(size_t i, const BYTE* digits, bool plain, TicketParts& parts) const;
    // An any-tail item (BY_ANY: its record is there) counts a tail at several positions once.
    static bool AnyTailOnce(const SubCondition* item);

    const unsigned m_attribute;
    int m_n = 5;
    // Run-fixed: each position's omission by digit (tickets), the checked draw's values (checks)
    // with the previous draw's, and the tail classes.
    int m_byDigit[POSITIONS][10] = {};
    Values m_fixed;
    int8_t m_class[6][10] = {};
    // Per prepared item of a filter run, how a ticket is judged: by the digit at its position
    // (BY_DIGIT, m_hits[offset + digit]), by the omission sum (BY_SUM, m_hits[offset + sum] for
    // sums below m_sums), by the code of the ordered or sorted tails (BY_ORDER, BY_SORTED: bit
    // code of m_codes from word offset), by the tail bits of each position's digit (BY_ANY,
    // m_anyBits[offset + 10 * position + digit]), or from the values (JUDGED).
    enum : uint8_t { JUDGED, BY_DIGIT, BY_SUM, BY_ORDER, BY_SORTED, BY_ANY };
    struct Tabulated {
        uint8_t form = JUDGED;
        uint8_t position = 0;
        size_t offset = 0;
    };
    // The set bits of every tail code (n digits, position 1 first) some row accepts; false when
    // the rows accept too many codes to list.
    bool ListCodes(const SubCondition* item, int n, size_t offset);
    std::vector<Tabulated> m_tabulated;
    std::vector<BYTE> m_hits;
    std::vector<uint64_t> m_codes;
    std::vector<uint16_t> m_anyBits;
    int m_sums = 0;
    // Each position's tail by digit, and its share of the ordered code.
    int8_t m_tailOf[POSITIONS][10] = {};
    int m_codeOf[POSITIONS][10] = {};
};
