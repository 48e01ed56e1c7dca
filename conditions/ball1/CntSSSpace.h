#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListItem.h"
#include <cstdint>

// One test on one gap: its position (n - 1 the wrap gap), its kind and the allowed classes or
// values.
struct SpaceItem {
    BYTE flags[64];
    BYTE zero[64];
    BYTE position;
    BYTE kind; // 0 parity, 1 prime, 2 mod 3, 3 amplitude against the last draw, 4 value
    BYTE zero2[2];
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
};
static_assert(sizeof(SpaceItem) == 144, "SpaceItem is 144 bytes");

// How many of the gaps (the wrap gap included) take allowed values.
struct SpaceAnyItem {
    BYTE gaps[64];
    BYTE counts[64];
    BYTE zero[128];
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
    uint32_t countOnce; // a value met several times counts once
};
static_assert(sizeof(SpaceAnyItem) == 272, "SpaceAnyItem is 272 bytes");

class CSpaceItemData : public CBallRecordItem<SpaceItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};
class CSpaceAnyItemData : public CBallRecordItem<SpaceAnyItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};

// The adjacent-gap condition: list rows of single-gap tests (id 1), the largest, smallest and
// average gaps (257-261) and the count of gaps of given values (262).
class CCntSSSpace : public CBallListCondition {
public:
    enum { FCID = 0x3011 };
    CCntSSSpace();

    int Edit() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return "0,1,2,3,4,5,6,7,8,9"; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // "1-2位间距" ... and "%d-1位间距" for the wrap gap; the condition text of a row.
    static CString PositionName(int position);
    static CString ConditionText(const SpaceItem& item);
    static CString AnyText(const SpaceAnyItem& item);
    // The typed range of items 257-261 (view 1).
    static void TypedRange(int id, int* low, int* high);

protected:
    CBaseSubData* NewObject(int id) override;
    void PrepareRun() override;
    int TestAllSubs() override;
    int HitRow(const CBaseSubData*, const BYTE*) const override { return 0; }

private:
    struct Reading {
        int gaps[16];
        int n = 0;
        int wrap = 0, min = 100, minWrap = 100, max = 0, maxWrap = 0, average = 0;
    };
    // The gaps and the wrap gap; the smallest, largest and average only when summary is set.
    static Reading Read(const BYTE* numbers, int n, int top, bool summary = true);
    // Does the item (with its object) hit the reading, previous gaps given (null: no draw)?
    int Hit(const SubCondition* item, const CBaseSubData* object, const Reading& r,
            const int* previousGaps) const;

    int m_previousGaps[16] = {};
    // Fixed for a run: the ball count, the highest number, whether an item reads the summary gaps.
    int m_n = 6, m_top = 33;
    bool m_summary = true;
};
