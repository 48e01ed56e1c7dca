#pragma once
#include "conditions/ball1/BallListItem.h"
#include "conditions/ball2/Ball2Condition.h"

// Amplitude rule record: 144 bytes, little-endian.
#pragma pack(push, 1)
struct AmplitudeItem {
    BYTE allowed[128]; // byte v: amplitude v allowed
    int32_t position;  // 0-based; only the low byte is read
    int32_t keep;
    int32_t tolerance;
    int32_t enabled;
};
#pragma pack(pop)
static_assert(sizeof(AmplitudeItem) == 144, "AmplitudeItem is 144 bytes");

class CAmplitudeItemData : public CBallRecordItem<AmplitudeItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};

// Amplitude: per ball position, the absolute difference to the previous draw's ball there. Rules
// are list rows of id 1; ids 2-9 are the values of positions 1-8.
class CCntSSAmplitude : public CBall2Condition {
public:
    enum : WORD { FCID = 0x3009 };
    CCntSSAmplitude();
    int Edit() override;

    int PrepareFilter(int reserved = 0) override { return CBaseListCondition::PrepareFilter(reserved); }
    int PrepareCheck(int useTolerance, int enabledOnly) override {
        return CBaseListCondition::PrepareCheck(useTolerance, enabledOnly);
    }
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode) override { return "0,1,2,3,4,5,6,7,8,9"; }
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // "红球%d" for the ball lotteries' red balls, else "号码%d" (1-based).
    static CString PositionName(int position);

protected:
    CBaseSubData* CreateSubData() override { return new CAmplitudeItemData; }
    void PrepareRun() override;
};
