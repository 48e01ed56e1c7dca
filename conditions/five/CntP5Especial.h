#pragma once
#include "conditions/five/FiveListCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>

// The stored form of a remainder row, which the special-sum rows share: 672 bytes, little-endian.
#pragma pack(push, 1)
struct RemainderItemRecord {
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
    uint8_t kind;
    uint8_t divisor;
    uint8_t remainder;
    uint8_t reserved0;
    uint32_t flags[100]; // flags[v] = 1: value v chosen (arrangement rows: count, then values)
    uint8_t reserved[256];
};
#pragma pack(pop)
static_assert(sizeof(RemainderItemRecord) == 672, "the remainder record is 672 bytes");

// One special-sum row: the sum of the digits of one class (kind 0-11) and the sums it accepts.
class CEspecialItemData : public CBaseSubData {
public:
    enum : int { KINDS = 12 };
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(RemainderItemRecord)); }
    // A form shorter than the record is refused (the object stays unloaded).
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    // keep, tolerance, kind and the 100 flags (not enabled).
    int IsEqual(const CBaseSubData* other) override;
    // The chosen sums, ascending, "%d" joined by ",".
    CString ValuesToText() const;
    // The kind's name, ":", the sums.
    CString ToText() const;

    // The kinds' names, analyser codes and largest sums with n positions (0 beyond kind 11).
    static const char* KindName(int kind);
    static unsigned KindCode(int kind);
    static int MaxSum(int kind, int n);
    // Does digit d belong to the kind's class?
    static bool InClass(int kind, int d);

    RemainderItemRecord m_record{};
    bool m_loaded = false;
};

// Special-sum condition (特码和): list rows of item 1, each on the sum of one class of digits.
class CCntP5Especial : public CFiveListCondition {
public:
    enum : WORD { FCID = 0x2016 };
    CCntP5Especial();
    int Edit() override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    CBaseSubData* CreateSubData() override { return new CEspecialItemData; }

protected:
    void PrepareRun() override;
    // The twelve class sums of the ticket once, then each row's flag.
    int TestAllSubs() override;
    // Up to five positions: a verdict table, judged once per pair of digit sets.
    int TicketDigits() const override { return m_rowsReady && m_n >= 1 && m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    static int HitOf(const CEspecialItemData* row, const int sums[CEspecialItemData::KINDS]);
    // The verdict of a number of m_n digits (0-9) from the rows.
    int Judge(const BYTE* digits) const;
    int m_n = 5;
    bool m_rowsReady = false;
    // Each digit's share of the twelve class sums (the digit or 0).
    int m_share[10][CEspecialItemData::KINDS] = {};
};
