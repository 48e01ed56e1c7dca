#pragma once
#include "conditions/ball1/BallCondition.h"
#include <vector>

// The list conditions of the ball modules: one item object per prepared row of the list id
// (m_listId), built by the framework's list preparation; a row's object is found by its place
// among the prepared items, and TestAllSubs asks every prepared row through one function.
class CBallListCondition : public CBallCondition {
public:
    int PrepareFilter(int reserved = 0) override { return CBaseListCondition::PrepareFilter(reserved); }
    int PrepareCheck(int useTolerance, int enabledOnly) override {
        return CBaseListCondition::PrepareCheck(useTolerance, enabledOnly);
    }
    void BuildItems() override;
    void FreeItems() override;
    // No per-draw value: the draw is loaded for period p, the answer is no value.
    int GetValue(ConditionItemCode code, int period) override;
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;
    int TestSub(const SubCondition* item) override;

protected:
    CBallListCondition(WORD fcid, const char* moduleName, const char* interfaceName);
    int TestAllSubs() override;
    // Does the ticket's numbers hit the row's object? Only reads.
    virtual int HitRow(const CBaseSubData* row, const BYTE* numbers) const = 0;
    // The object of prepared item i, null when it has none.
    CBaseSubData* ObjectAt(size_t i) const;
    // The object of a prepared item (found by its place among the prepared items), or null.
    CBaseSubData* ObjectOf(const SubCondition* item) const;
    // A new object for an item of that id, null for ids without objects (the list id's by default).
    virtual CBaseSubData* NewObject(int id) { return id == m_listId ? CreateSubData() : nullptr; }

private:
    std::vector<int> m_objectOf; // per prepared item, its index into m_items or -1
};
