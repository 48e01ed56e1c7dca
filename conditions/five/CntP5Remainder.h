#pragma once
#include "conditions/five/CntP5Especial.h"
#include "conditions/five/FiveListCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <vector>

// One remainder row (items 0x0001, 0x0301, 0x0101, 0x0201) on the 672-byte remainder record;
// named apart from the ball rows of the same name, whose programs link this core.
namespace five {
class CRemainderItemData : public CBaseSubData {
public:
    enum : int { VALUE = 0x0001, ARRANGE = 0x0101, SUM = 0x0201, COUNT = 0x0301 };
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(RemainderItemRecord)); }
    // A form shorter than the record is refused (the object stays unloaded).
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    // keep, tolerance, kind, divisor, remainder and the 100 words (not enabled).
    int IsEqual(const CBaseSubData* other) override;
    // The chosen values of the row of item id as its page's edit shows them (n positions).
    CString ValuesToText(int id, int n) const;
    // The row's text form for item id.
    CString ToText(int id, int n) const;
    // Does the ticket of n digits hit the row of item id?
    bool Hit(int id, const BYTE* digits, int n) const;

    static const char* ValueName(int kind, char* buffer, size_t size);
    // For a run: an arrangement row's patterns sorted, so Hit looks them up by binary search.
    void SortArrangements();

    RemainderItemRecord m_record{};
    bool m_loaded = false;
    bool m_sorted = false;
    std::vector<uint32_t> m_arrangements;
};
} // namespace five
using five::CRemainderItemData;

// Remainder condition (余数): list rows of four items, each row a divisor and the values chosen
// for one remainder quantity; items 0x0102-0x0106 are the remainder arrangements by 3-7.
class CCntP5Remainder : public CFiveListCondition {
public:
    enum : WORD { FCID = 0x2015 };
    CCntP5Remainder();
    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    void BuildItems() override;
    void FreeItems() override;

    static bool IsRowId(int id) {
        return id == CRemainderItemData::VALUE || id == CRemainderItemData::ARRANGE ||
               id == CRemainderItemData::SUM || id == CRemainderItemData::COUNT;
    }

protected:
    void PrepareRun() override;
    int TestAllSubs() override;
    // Up to five positions: a verdict table, every number judged once.
    int TicketDigits() const override { return m_runPrepared && m_n >= 1 && m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    // The verdict of a number of m_n digits (0-9), from the plans.
    int Judge(const BYTE* digits) const;
    // A number's digit sum, smallest and largest digit.
    struct Spread {
        int sum = 0, low = 9, high = 0;
    };
    Spread SpreadOf(const BYTE* digits) const;
    int PlanHit(size_t i, const BYTE* digits, const Spread& spread) const;
    // Each row's hits by the quantity it judges (a digit, the digit sum, the span, or a sum of
    // per-digit weights: remainder count, remainder sum, remainder arrangement), for a run.
    void MakePlans();
    std::vector<CRemainderItemData*>* ArrayOf(int id);
    // The row object of each prepared item (null for other ids), in prepared order.
    std::vector<CRemainderItemData*> m_byPrepared;
    std::vector<CRemainderItemData*> m_value, m_count, m_arrange, m_sum;
    int m_n = 5;
    enum : uint8_t { NEVER, BY_POSITION, BY_SUM, BY_SPAN, BY_WEIGHTS, BY_ROW };
    struct Plan {
        uint8_t by;
        uint8_t position; // BY_POSITION
        size_t at;        // the hits in m_planHits
        size_t weights;   // BY_WEIGHTS: [position][digit] in m_weights
        size_t keys;      // the hits in m_planHits
    };
    std::vector<Plan> m_plans;
    std::vector<BYTE> m_planHits;
    std::vector<int> m_weights;
    bool m_plansReady = false, m_needsSum = false, m_needsSpan = false;
};
