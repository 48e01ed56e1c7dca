#pragma once
#include "toolkit/condition/BaseCondition.h"
#include <vector>

// Item data of the zone items 3-9 (the scheme of id zones), 12 bytes as stored.
#pragma pack(push, 1)
struct SumZoneScheme {
    BYTE enabled;
    BYTE keep;
    BYTE inTolerance;
    BYTE zones[9]; // zone z chosen: zones[z - 1] is 1
};
#pragma pack(pop)
static_assert(sizeof(SumZoneScheme) == 12, "SumZoneScheme is 12 bytes");

// Sum condition of the digit lotteries: the sum S of the digits and its tail T = S mod 10.
//   1 奇偶 [odd, even], 2 012路 [0, 1, 2]: maps; 3-9 the zone of S among id zones: SumZoneScheme;
//   10 amplitude |S - S_prev|, 11 S: typed, 100 flag bytes;
//   257 奇偶, 258 大小, 259 质合 (2-byte maps), 260 012路, 261 大中小 [大, 中, 小] (3-byte maps) of T;
//   262 T, 263 |T - T_prev|: typed, 10 flag bytes
class CCntP5Sum : public CBaseCondition {
public:
    enum : WORD { FCID = 0x200A };
    enum : int { ITEM_AMPLITUDE = 10, ITEM_SUM = 11, ITEM_TAIL = 262, ITEM_TAIL_DISTANCE = 263 };
    CCntP5Sum();
    int Edit() override;

    int GetValue(ConditionItemCode code, int period) override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    // Zone items name their chosen zones from the zone flags.
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    static bool Served(int id) { return (id >= 1 && id <= 11) || (id >= 257 && id <= 263); }
    static bool IsZone(int id) { return id >= 3 && id <= 9; }

protected:
    void PrepareRun() override;
    int TestAllSubs() override;

private:
    static constexpr int kSums = 64;
    // Value of item id for a number of sum s; previous is the previous draw's sum (COND_NO_VALUE: none).
    int ValueForSum(int id, int s, int previous) const;
    int Hit(const SubCondition* item, int s, int previous) const;
    int SumOfDraw(int index);
    // The previous draw's sum for a test (draw count D: draw D - 1), read once per D.
    int PreviousForTest();

    int m_previous = COND_NO_VALUE;
    int m_previousFor = -1;
    std::vector<BYTE> m_bySum;
};
