#pragma once
#include "conditions/five/FiveListCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>

// The stored form of a number-group row, 220 bytes, little-endian.
#pragma pack(push, 1)
struct CodeGroupRecord {
    char text[128];     // digits ascending, "=", counts ascending
    uint8_t digits[64]; // digits[d] = 1: d belongs to the group
    uint8_t counts[10]; // counts[c] = 1: c appearances allowed
    uint8_t zero[2];
    int32_t enabled;
    int32_t keep;
    int32_t tolerance;
    int32_t once; // 1: a digit at several positions counts once
};
#pragma pack(pop)
static_assert(sizeof(CodeGroupRecord) == 220, "the number-group record is 220 bytes");

// This library's core is linked into the ball modules, one of which has its own class of this
// name: namespace five keeps the two apart.
namespace five {
class CCodeGroupItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(CodeGroupRecord)); }
    // A form shorter than the record is refused.
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    // keep, tolerance, count once and the flags (not the text nor enabled).
    int IsEqual(const CBaseSubData* other) override;
    // The text from the flags: "%s=%s".
    void MakeText();
    // Does the ticket of n digits hit the row?
    bool Hit(const BYTE* digits, int n) const;

    CodeGroupRecord m_record{};
    bool m_loaded = false;
};
} // namespace five
using five::CCodeGroupItemData;

// Number-group condition (号码组): rows of item 1, each a digit group and the numbers of its
// appearances in the ticket it accepts.
class CCntP5CodeGroup : public CFiveListCondition {
public:
    enum : WORD { FCID = 0x2002 };
    CCntP5CodeGroup();
    int Edit() override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t flags) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    CBaseSubData* CreateSubData() override { return new CCodeGroupItemData; }

protected:
    void PrepareRun() override;
    int TestAllSubs() override;
    // Up to five positions: a verdict table, judged once per pair of digit sets.
    int TicketDigits() const override { return m_rowsReady && m_n >= 1 && m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    int Judge(const BYTE* digits) const;
    int m_n = 5;
    bool m_rowsReady = false;
};
