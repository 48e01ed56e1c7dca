#pragma once
#include "toolkit/condition/BaseListCondition.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>

// One list row of the position-sum and position-difference conditions: a test on the digits
// at two positions. 692 bytes as stored, little-endian.
#pragma pack(push, 1)
struct PlaceItemRecord {
    uint8_t firstPosition;  // 0-based
    uint8_t secondPosition; // 0-based
    uint8_t kind;           // 0-8, per family
    uint8_t reserved0;
    int32_t enabled;
    int32_t keep;
    int32_t inTolerance;
    int32_t classA; // 奇数, 大数 or 质数
    int32_t classB; // 偶数, 小数 or 合数
    int32_t class0; // 0路 or 大数
    int32_t class1; // 1路 or 中数
    int32_t class2; // 2路 or 小数
    int32_t valueFlags[100];
    uint8_t reserved[256];
};
#pragma pack(pop)
static_assert(sizeof(PlaceItemRecord) == 692, "PlaceItemRecord is 692 bytes");

// The item object of a row.
class CPlaceItemData : public CBaseSubData {
public:
    enum Op { SUM = 1, DIFF = 2 };
    CPlaceItemData() = default;
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(PlaceItemRecord)); }
    // A form shorter than the record is refused (the object stays unloaded).
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    // "第%d位 + 第%d位" (sums) or "第%d位 - 第%d位" (differences).
    CString ToText(Op op) const;
    // The chosen values: kind 0 "%d," of the index (differences: index - 10), kinds 1 and 2 the
    // digits run together, other kinds empty.
    CString GetValueListText(Op op) const;
    // The kind's caption and its content.
    CString GetConditionText(Op op) const;

    PlaceItemRecord m_record{};
    bool m_loaded = false;
};

// What the two list conditions share: one item object per prepared row, the previous draw's
// digits for the run, the rows described by their record.
class CCntP5PlaceCondition : public CBaseListCondition {
public:
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    CBaseSubData* CreateSubData() override { return new CPlaceItemData; }

protected:
    CCntP5PlaceCondition(WORD fcid, const char* interfaceName, CPlaceItemData::Op op);
    void PrepareRun() override;
    int TestAllSubs() override;
    // The row's test on digits a (first position) and b (second); previous the previous draw's
    // digits (null: none).
    virtual int Hit(const PlaceItemRecord& r, int a, int b, const BYTE* previous) const = 0;
    int HitOf(const CPlaceItemData* data, const BYTE* digits, const BYTE* previous) const;

    CPlaceItemData::Op m_op;
    int m_n = 0;
    BYTE m_previous[8] = {};
    bool m_hasPrevious = false;
    int m_previousFor = -1;

private:
    const BYTE* PreviousFor(int drawIndex);
};

namespace five {
// Classes of a value 0-9 as the rows test them.
inline bool IsPrimeDigit(int v) {
    return v == 1 || v == 2 || v == 3 || v == 5 || v == 7;
}
// The three-class test of a row: class0..class2 against class c (0-2).
inline bool ThreeClassHit(const PlaceItemRecord& r, int c) {
    return (c == 0 && r.class0) || (c == 1 && r.class1) || (c == 2 && r.class2);
}
// The flag of index v, false outside 0-99.
inline bool FlagSet(const PlaceItemRecord& r, int v) {
    return v >= 0 && v < 100 && r.valueFlags[v] == 1;
}
// The class rows (kinds 3-7 of both families) on a value 0-9.
int ClassHit(const PlaceItemRecord& r, int v);
} // namespace five
