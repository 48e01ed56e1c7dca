#pragma once
#include "conditions/three2/Cnt3D2Condition.h"
#include "conditions/three2/SubData.h"
#include <bitset>
#include <vector>

// Zone condition: the ticket's digits against the analyser's splits of 0-9 into 2 to 5 zones
// (ids 256 x (k - 2) + n), and against zones the user typed into list items (1025 zone-group
// count, 1281 zone combination; one CAreaSubData per list row).
class CCnt3DArea : public CCnt3D2Condition {
public:
    enum : WORD { FCID = 0x101F };
    enum { GROUP_ID = 1025, COMBINATION_ID = 1281 };
    CCnt3DArea();
    ~CCnt3DArea() override;
    int Edit() override;

    // What a sub id stands for.
    enum Kind { NONE, COUNT, VALUE_ZONE, DIRECT, GROUP, SHAPE, ZONE_GROUP, ZONE_COMBINATION };
    struct Item {
        Kind kind = NONE;
        int k = 0;            // the split's zone count
        int zone = 0;         // COUNT: the zone 1-k
        AttributeCode code{}; // VALUE_ZONE: the value classified
    };
    static Item Classify(int id);
    // The tickets 000-999 a zone-group (1025) or zone-combination (1281) item passes.
    static std::bitset<1000> GroupPasses(const AreaBlob& item);
    static std::bitset<1000> CombinationPasses(const AreaBlob& item);

    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int SetSubValues(ConditionItemCode code, CUIntArray* values, BOOL keep, intptr_t extra) override;
    int TestSub(const SubCondition* item) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    CString* FormatSubText(CString* out, const SubCondition* item) override;
    void BuildItems() override;
    void FreeItems() override;

    std::vector<CAreaSubData*> m_groupItems;
    std::vector<CAreaSubData*> m_combinationItems;

private:
    int Quantity(const Item& item);
    // The passes of every prepared list item, computed from its blob when the run is prepared.
    std::vector<std::bitset<1000>> m_groupPasses, m_combinationPasses;
};
