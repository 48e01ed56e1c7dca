#include "conditions/ball2/Ball2ListCondition.h"

CBall2ListCondition::CBall2ListCondition(WORD fcid, const char* interfaceName, int ids)
    : CBall2Condition(fcid, interfaceName), m_ids(ids < kMaxIds ? ids : kMaxIds) {}

void CBall2ListCondition::BuildItems() {
    FreeItems();
    for (const Prepared& p : m_prepared) {
        const int id = p.item->id;
        if (id < 1 || id > m_ids)
            continue;
        CBaseSubData* data = NewItem();
        if (p.item->data)
            data->Load(p.item->data, p.item->format, p.item->dataLength);
        m_byId[id - 1].push_back(data);
    }
}

void CBall2ListCondition::FreeItems() {
    for (auto& items : m_byId) {
        for (CBaseSubData* d : items)
            d->Destroy(1);
        items.clear();
        items.shrink_to_fit();
    }
    CBaseListCondition::FreeItems();
}

CBaseSubData* CBall2ListCondition::ItemFor(const SubCondition* item) const {
    if (!item || item->id < 1 || item->id > m_ids)
        return nullptr;
    const auto& items = m_byId[item->id - 1];
    return m_instance >= 0 && size_t(m_instance) < items.size() ? items[size_t(m_instance)] : nullptr;
}

int CBall2ListCondition::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    *extra = nullptr;
    const int id = ConditionItemId(code);
    return id >= 1 && id <= m_ids ? 0 : -1;
}
