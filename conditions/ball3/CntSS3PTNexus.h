#pragma once
#include "conditions/ball1/BallListCondition.h"
#include "conditions/ball1/BallListItem.h"

// One relation rule: the balls at two positions (0-based) compared.
#pragma pack(push, 1)
struct RelationItem {
    BYTE enabled;
    BYTE keep;
    BYTE tolerance;
    BYTE first;
    BYTE second;
    BYTE relation; // 0 大于, 1 小于, 2 相连
};
#pragma pack(pop)
static_assert(sizeof(RelationItem) == 6, "RelationItem is 6 bytes");

class CRelationItemData : public CBallRecordItem<RelationItem> {
public:
    int IsEqual(const CBaseSubData* other) override;
};

// Where the largest (id 1) and smallest (id 2) red ball stand, and relation rules between the
// balls of two positions (list rows of id 3).
class CCntSS3PTNexus : public CBallListCondition {
public:
    enum : WORD { FCID = 0x301A };
    CCntSS3PTNexus();
    int Edit() override;

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;

    // "第1位 大于 第3位".
    static CString RuleText(const RelationItem& item);

protected:
    CBaseSubData* NewObject(int id) override { return id == 3 ? new CRelationItemData : nullptr; }
    void PrepareRun() override { m_n = NumberCount(); }
    int TestAllSubs() override;
    int HitRow(const CBaseSubData* row, const BYTE* numbers) const override;

private:
    int Hit(const SubCondition* item, const CBaseSubData* row, const BYTE* numbers) const;
    int m_n = 6;
};
