#pragma once
#include <vector>
#include "toolkit/condition/BaseCondition.h"
#include "toolkit/condition/BaseSubData.h"

// Base of the conditions whose list items are objects: between a Prepare and its End it keeps
// one CBaseSubData per prepared item of the list id, in prepared order, so TestSub can pick the
// object of the item under test by the instance index.
class CBaseListCondition : public CBaseCondition {
public:
    ~CBaseListCondition() override;

    int PrepareFilter(int reserved = 0) override;
    int PrepareCheck(int useTolerance, int enabledOnly) override;
    void EndFilter() override;
    void EndCheck() override;
    const char* GetValueText(ConditionItemCode code, int period, int flag) override;
    int GetValue(ConditionItemCode code, int period) override;
    int GetValueTable(ConditionItemCode code, ValueItem** table) override;
    const char* GetValueNames(ConditionItemCode code) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    void Destroy(BOOL free) override;

    // One object per prepared item carrying m_listId, loaded from its data and format.
    virtual void BuildItems();
    // Destroys the objects from the last to the first and empties the array.
    virtual void FreeItems();
    // A new empty object of the class's item data; null when the class builds its own.
    virtual CBaseSubData* CreateSubData() { return nullptr; }

protected:
    // The object built for the item under test (m_instance), or null.
    CBaseSubData* CurrentItem() const;

    WORD m_listId = 1;
    // GetValue's answer: no value for a list item (the five-digit library uses -1).
    int m_noValue = COND_NOT_SERVED;
    std::vector<CBaseSubData*> m_items;
};
