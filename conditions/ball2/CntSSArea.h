#pragma once
#include "conditions/ball1/BallListItem.h"
#include "conditions/ball2/Ball2Condition.h"

#pragma pack(push, 1)
struct ZoneItem {
    BYTE a; // ids 1, 2: zone count; id 3: 0 最大邻断, 1 最大邻出
    BYTE b; // id 1: zone index (0 counts no ball); id 3: zone count
    BYTE valueFlags[74];
    int32_t keep;
    int32_t tolerance;
    int32_t enabled;
};
#pragma pack(pop)
static_assert(sizeof(ZoneItem) == 88, "ZoneItem is 88 bytes");

class CZoneItemData : public CBallRecordItem<ZoneItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};

// Zones of the red-ball range: balls in one zone, empty zones and runs of empty or occupied
// zones; rows of ids 1-3.
class CCntSSArea : public CBall2ListCondition {
public:
    enum : WORD { FCID = 0x3014 };
    CCntSSArea();
    int Edit() override;
    int TestSub(const SubCondition* item) override;
    int TestAllSubs() final;
    int TestTicket() override;
    void BuildItems() override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    CBaseSubData* CreateSubData() override { return new CZoneItemData; }

private:
    // Does the ticket in the analyser hit the row (its object, null for none)?
    int Judge(const SubCondition* item, const CBaseSubData* row) const;

    // Fixed for a run: the balls of up to eight rows of id 1 counted at once, row k's count in
    // byte k of the sum of m_zoneStep over a ticket; m_slot[i] is prepared row i's byte, or -1.
    uint64_t m_zoneStep[256] = {};
    std::vector<int> m_slot;
    int m_n = 0;
};
