#pragma once
#include "conditions/ball1/BallCondition.h"
#include <vector>

// The list conditions of the ball modules: one item object per prepared row of the list ids
// (m_listId to m_lastListId, one id unless the class says more), built by the framework's list
// preparation; a row's object is found by its place among the prepared items, and TestAllSubs
// asks every prepared row through one function.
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
    // lastListId: the last of the list ids m_listId..lastListId (0: the list id alone).
    CBallListCondition(WORD fcid, const char* moduleName, const char* interfaceName, int lastListId = 0);
    int TestAllSubs() override;
    // Does the ticket's numbers hit the row's object? Only reads. Classes judging by the item's id
    // override TestSub and TestAllSubs instead.
    virtual int HitRow(const CBaseSubData*, const BYTE*) const { return 0; }
    // Every prepared row judged by judge(index, item, object) in prepared order, for TestAllSubs.
    template <class Judge> int JudgeRows(Judge&& judge) const {
        if (m_objectOf.size() != m_prepared.size())
            return -1;
        return JudgeEach([&](size_t i) { return judge(i, m_prepared[i].item, ObjectAt(i)); });
    }
    bool IsListId(int id) const {
        return m_lastListId ? id >= m_listId && id <= m_lastListId : id == m_listId;
    }
    // The object of prepared item i, null when it has none.
    CBaseSubData* ObjectAt(size_t i) const;
    // The object of a prepared item (found by its place among the prepared items), or null.
    CBaseSubData* ObjectOf(const SubCondition* item) const;
    // A new object for an item of that id, null for ids without objects (the list ids' by default).
    virtual CBaseSubData* NewObject(int id) { return IsListId(id) ? CreateSubData() : nullptr; }

private:
    int m_lastListId;
    std::vector<int> m_objectOf; // per prepared item, its index into m_items or -1
};
