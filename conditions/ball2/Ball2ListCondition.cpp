/*
 * Keeps one data object per prepared sub-condition, for conditions whose ids run from 1 to m_ids.
 * BuildItems fills m_rows in step with m_prepared, ItemFor relies on the equal indexes, and
 * FreeItems releases the objects before the base class frees its own.
 */
#include "conditions/ball2/Ball2ListCondition.h"

CBall2ListCondition::CBall2ListCondition(WORD fcid, const char* interfaceName, int ids)
    : CBall2Condition(fcid, interfaceName), m_ids(ids < kMaxIds ? ids : kMaxIds) {}

void CBall2ListCondition::BuildItems() {
    FreeItems();
    m_rows.reserve(m_prepared.size());
    for (const Prepared& p : m_prepared) {
        const int id = p.item->id;
        if (id < 1 || id > m_ids) {
            // An id out of range still takes a slot; without the null, later rows would shift
            // against m_prepared.
            m_rows.push_back(nullptr);
            continue;
        }
        CBaseSubData* data = NewItem();
        // An item without data keeps its newly made object unloaded.
        if (p.item->data)
            data->Load(p.item->data, p.item->format, p.item->dataLength);
        m_rows.push_back(data);
    }
}

void CBall2ListCondition::FreeItems() {
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it)
        if (*it)
            (*it)->Destroy(1);
    m_rows.clear();
    m_rows.shrink_to_fit();
    CBaseListCondition::FreeItems();
}

// The size test answers null while the rows have not been built for the current m_prepared.
CBaseSubData* CBall2ListCondition::ItemFor(const SubCondition* item) const {
    // By the item itself: rows of one id need not follow each other.
    if (!item || m_rows.size() != m_prepared.size())
        return nullptr;
    for (size_t i = 0; i < m_prepared.size(); ++i)
        if (m_prepared[i].item == item)
            return m_rows[i];
    return nullptr;
}

// The text is not examined: a known id answers 0 with no extra table, another id -1.
int CBall2ListCondition::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    return id >= 1 && id <= m_ids ? 0 : -1;
}
