#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListItem.h"

// One special-sum rule: the kind (0-11) and the sums 0-99 it allows.
#pragma pack(push, 1)
struct SpecialSumItem {
    BYTE enabled;
    BYTE keep;
    BYTE tolerance;
    BYTE kind;
    BYTE allowed[100];
};
#pragma pack(pop)
static_assert(sizeof(SpecialSumItem) == 104, "SpecialSumItem is 104 bytes");

class CSpecialSumItemData : public CBallRecordItem<SpecialSumItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};

// Sums of the red balls of one class (odd, even, big, small, prime, composite, the three routes,
// the three thirds of the range): list rows of id 1; ids 257-268 answer the twelve sums as text.
class CCntSS3PTESum : public CBallListCondition {
public:
    enum : WORD { FCID = 0x3019 };
    enum { KINDS = 12 };
    CCntSS3PTESum();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int TestSub(const SubCondition* item) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    static const char* KindName(int kind);
    // "奇码和:05 12 33".
    static CString RuleText(const SpecialSumItem& item);
    // The sum edit's text into the allowed map: numbers and ranges 0-99. A sum above 99 cannot be
    // stored (real sums reach 168 and 183): it is refused with the parser's range message rather
    // than silently never matching.
    static int ParseSums(IZovPubFunc* parsers, const char* text, BYTE* allowed, CString* error);
    // The twelve sums of the numbers by the class tables.
    void Sums(const BYTE* numbers, int* sums) const;

protected:
    CBaseSubData* NewObject(int id) override { return id == 1 ? new CSpecialSumItemData : nullptr; }
    void PrepareRun() override;
    int TestAllSubs() override;
    int HitRow(const CBaseSubData* row, const BYTE* numbers) const override;

private:
    static int HitOf(const CBaseSubData* row, const int* sums);
    int m_n = 6;
};
