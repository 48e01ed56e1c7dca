#pragma once
#include "conditions/ball1/BallListItem.h"
#include "conditions/ball2/Ball2Condition.h"
#include <array>
#include <cstdint>

#pragma pack(push, 1)
struct RemainderItem {
    BYTE type;      // id 1: value kind; id 4: 0 最大邻断 1 最大邻出; id 5: 0 余数和 1 余数合
    BYTE divisor;   // 4 to 11
    BYTE remainder; // id 2: the remainder counted
    BYTE remainderFlags[128];
    BYTE valueFlags[128];
    BYTE reserved[65];
    int32_t enabled;
    int32_t keep;
    int32_t tolerance;
};
#pragma pack(pop)
static_assert(sizeof(RemainderItem) == 336, "RemainderItem is 336 bytes");

class CRemainderItemData : public CBallRecordItem<RemainderItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};

// Remainders of the red balls under a divisor: of one value, counts, absent remainders, runs and
// the remainder sum; rows of ids 1-5.
class CCntSSRemainder : public CBall2ListCondition {
public:
    enum : WORD { FCID = 0x3012 };
    CCntSSRemainder();
    int Edit() override;
    int TestSub(const SubCondition* item) override;
    int TestAllSubs() final;
    int TestTicket() override;
    void BuildItems() override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

protected:
    CBaseSubData* CreateSubData() override { return new CRemainderItemData; }

private:
    // Does the ticket in the analyser hit the row (its object, null for none)?
    int Judge(const SubCondition* item, const CBaseSubData* row) const;

    // Fixed for a run: for the rows of ids 2 and 3, the remainder of every number as a bit
    // (m_residueBits[m_residueOf[i]] for prepared row i; -1 asks the analyser).
    std::vector<std::array<uint32_t, 256>> m_residueBits;
    std::vector<int> m_residueOf;
    int m_n = 0;
};
