/*
 * Keeps one item object per prepared row and judges tickets against those objects through HitRow.
 * BuildItems fills m_items and, in step with m_prepared, the index list m_objectOf; the lookups
 * and both tests go through that list, so it has to be rebuilt whenever the prepared rows change.
 */
#include "conditions/ball1/BallListCondition.h"
#include "interfaces/IParse.h"

CBallListCondition::CBallListCondition(WORD fcid, const char* moduleName, const char* interfaceName,
                                       int lastListId)
    : CBallCondition(fcid, moduleName, interfaceName), m_lastListId(lastListId) {
    m_listId = 1;
}

void CBallListCondition::BuildItems() {
    FreeItems();
    for (const Prepared& p : m_prepared) {
        CBaseSubData* object = NewObject(p.item->id);
        if (!object) {
            m_objectOf.push_back(-1);
            continue;
        }
        // An item whose data does not load keeps its (empty) object, which hits nothing.
        if (p.item->data)
            object->Load(p.item->data, p.item->format, p.item->dataLength);
        // The index is taken before the push. Three rows of which the second has no object give 0,
        // -1, 1.
        m_objectOf.push_back(int(m_items.size()));
        m_items.push_back(object);
    }
}

void CBallListCondition::FreeItems() {
    CBaseListCondition::FreeItems();
    m_objectOf.clear();
}

CBaseSubData* CBallListCondition::ObjectAt(size_t i) const {
    return i < m_objectOf.size() && m_objectOf[i] >= 0 ? m_items[size_t(m_objectOf[i])] : nullptr;
}

CBaseSubData* CBallListCondition::ObjectOf(const SubCondition* item) const {
    // Compared by address, not by id, because several rows can share one list id.
    for (size_t i = 0; i < m_prepared.size(); ++i)
        if (m_prepared[i].item == item)
            return ObjectAt(i);
    return nullptr;
}

int CBallListCondition::GetValue(ConditionItemCode, int period) {
    LoadDraw(period);
    return COND_NOT_SERVED;
}

int CBallListCondition::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    return IsListId(ConditionItemId(code)) ? 0 : -1;
}

int CBallListCondition::TestSub(const SubCondition* item) {
    // Ids other than m_listId answer 0 here, even those within the range up to m_lastListId.
    if (!item || item->id != m_listId || !m_analyser)
        return 0;
    const CBaseSubData* row = ObjectOf(item);
    return row ? HitRow(row, m_analyser->GetNumbers()) : 0;
}

int CBallListCondition::TestAllSubs() {
    if (!m_numbers)
        return -1;
    // A row without an object counts as 0, so it still takes its place in the judging.
    return JudgeRows([&](size_t, const SubCondition*, const CBaseSubData* row) -> int {
        return row ? HitRow(row, m_numbers) : 0;
    });
}
