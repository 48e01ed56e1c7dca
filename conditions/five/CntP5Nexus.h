#pragma once
#include "conditions/five/FiveListCondition.h"
#include "conditions/five/TicketTables.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>

// One relation row: the digits of two positions compared. 16 bytes as stored, little-endian.
#pragma pack(push, 1)
struct NexusItemRecord {
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
    uint8_t first;    // 0-based
    uint8_t second;   // 0-based
    uint8_t relation; // 0 大于, 1 等于, 2 小于, 3 相连
    uint8_t reserved;
};
#pragma pack(pop)
static_assert(sizeof(NexusItemRecord) == 16, "the relation row is 16 bytes");

class CNexusItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(NexusItemRecord)); }
    // A form shorter than the record is refused (the object stays unloaded).
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    // keep, tolerance, both positions and the relation (not enabled).
    int IsEqual(const CBaseSubData* other) override;
    // "第%d位 大于 第%d位" and the like.
    CString ToText() const;
    // The relation of digits a and b; 0 and 9 are adjacent.
    static bool Holds(int relation, int a, int b);

    NexusItemRecord m_record{};
    bool m_loaded = false;
};

// Position relation condition (关系):
//   1 positions of the largest digit, 2 of the smallest: typed, 10 flag bytes (position 1-N)
//   3 relation rows, any number of instances (CNexusItemData)
class CCntP5Nexus : public CFiveListCondition {
public:
    enum : WORD { FCID = 0x201B };
    CCntP5Nexus();
    int Edit() override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    CBaseSubData* CreateSubData() override { return new CNexusItemData; }

protected:
    void PrepareRun() override;
    int TestAllSubs() override;
    // Up to five positions: a verdict table, every number judged once.
    int TicketDigits() const override { return m_runPrepared && m_n >= 1 && m_n <= 5 ? m_n : 0; }
    bool JudgeEveryNumber(int digits, BYTE* verdicts) override;

private:
    int HitOf(const SubCondition* item, const CNexusItemData* row, const BYTE* digits) const;
    // The verdict of a number of m_n digits (0-9).
    int Judge(const BYTE* digits) const;
    const CNexusItemData* RowOf(const Prepared& p) const;
    // For the verdict rows without tolerance: item 1 or 2 as a check on each part's best digits.
    void ExtremeRows(five::AllWanted& all, const SubCondition* item, BYTE keep) const;
    int m_n = 5;
};
