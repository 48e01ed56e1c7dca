#pragma once
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// Item data of a per-position item (id 1), 80 bytes as stored.
struct DistanceBitRecord {
    int32_t enabled;
    int32_t keep;
    int32_t inTolerance;
    int32_t position;  // 0-based
    uint8_t flags[32]; // distance k chosen: flags[k] is 1 (k 0-9)
    char text[32];     // the chosen distances for display
};
// Item data of the any-distance item (0x202), 144 bytes as stored; named apart from the
// three-digit record of the same name, whose modules link this core.
namespace five {
struct DistanceAnyRecord {
    uint8_t flags[32];      // distance k chosen
    uint8_t countFlags[32]; // occurrence count c chosen (c 0-N)
    char text[32];
    char countText[32];
    int32_t enabled;
    int32_t keep;
    int32_t inTolerance;
    int32_t countOnce; // 1: a distance at several positions counts once
};
} // namespace five
using five::DistanceAnyRecord;
#pragma pack(pop)
static_assert(sizeof(DistanceBitRecord) == 80, "DistanceBitRecord is 80 bytes");
static_assert(sizeof(DistanceAnyRecord) == 144, "DistanceAnyRecord is 144 bytes");

// The item objects of both records: a form shorter than the record is refused.
template <class Record> class CDistanceItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override {
        if (free)
            delete this;
    }
    int GetSize() override { return int(sizeof(Record)); }
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;
    Record m_record{};
    bool m_loaded = false;
};
using CDistanceBitItemData = CDistanceItemData<DistanceBitRecord>;
using CDistanceAnyItemData = CDistanceItemData<DistanceAnyRecord>;

// Distance condition: the ticket against the draw before it, position by position
// (d[i] = |x[i] - p[i]|, S their sum, T = S mod 10).
//   1 per-position (80-byte record, several); 2-9 d[id - 1] (values only); 0x101 max d,
//   0x102 min d, 0x103 |sum tail - previous sum tail|, 0x104 |span - previous span| (typed, 10
//   flags); 0x201 the vector (typed, u32 size + N codes per arrangement, 255 any); 0x202 any
//   distance (144-byte record); 0x301 奇偶, 0x302 012路 of S (maps), 0x303 S (typed, 100 flags);
//   0x401 奇偶, 0x402 大小, 0x403 质合, 0x404 012路, 0x405 大中小 of T (maps), 0x406 T (typed)
class CCntP5Distance : public CBaseCondition {
public:
    enum : WORD { FCID = 0x2008 };
    CCntP5Distance();
    ~CCntP5Distance() override;
    int Edit() override;

    int PrepareFilter(int reserved = 0) override;
    int PrepareCheck(int useTolerance, int enabledOnly) override;
    void EndFilter() override;
    void EndCheck() override;
    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // The distances of digits x against p (n positions) and what is derived from them.
    struct Measure {
        int d[8] = {};
        int n = 0, max = 0, min = 0, sum = 0, tailDistance = 0, spanDistance = 0;
    };
    static Measure MeasureOf(const BYTE* x, const BYTE* p, int n);
    static bool Served(int id);

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    void BuildItems();
    void FreeItems();
    int Hit(const SubCondition* item, const Measure& m, const CDistanceBitItemData* bit) const;
    // The previous draw's digits for draw index (false: none).
    bool PreviousDigits(int index, BYTE out[8]) const;
    int ValueOf(int id, const Measure& m) const;
    // Class kind 1 奇偶, 2 大小, 3 质合, 4 012路, 5 大中小 of a plain value (from the run's
    // tables while they hold it, else asked of the analyser).
    int ClassOf(int kind, int v) const;

    std::vector<CDistanceBitItemData*> m_bits;  // per prepared item of id 1, in order
    std::vector<CDistanceBitItemData*> m_bitOf; // per prepared item: its record (id 1) or null
    CDistanceAnyItemData* m_any = nullptr;
    int m_n = 0;
    BYTE m_previous[8] = {};
    bool m_hasPrevious = false;
    int m_previousFor = -1;
    bool m_classesReady = false;
    int8_t m_class[6][64] = {};
};
