/*
 * Builds the list objects of a condition once the base class has prepared successfully, and frees
 * them before the base class ends the pass. BuildItems turns the matching entries of m_prepared
 * into m_items, which this class owns, and CurrentItem then picks one of them by m_instance.
 */
#include "toolkit/condition/BaseListCondition.h"

CBaseListCondition::~CBaseListCondition() { CBaseListCondition::FreeItems(); }

int CBaseListCondition::PrepareFilter(int reserved) {
    int result = CBaseCondition::PrepareFilter(reserved);
    if (result)
        BuildItems();
    return result;
}

int CBaseListCondition::PrepareCheck(int useTolerance, int enabledOnly) {
    int result = CBaseCondition::PrepareCheck(useTolerance, enabledOnly);
    if (result)
        BuildItems();
    return result;
}

void CBaseListCondition::EndFilter() {
    FreeItems();
    CBaseCondition::EndFilter();
}

void CBaseListCondition::EndCheck() {
    FreeItems();
    CBaseCondition::EndCheck();
}

const char* CBaseListCondition::GetValueText(ConditionItemCode, int period, int) {
    LoadDraw(period);
    return m_valueText;
}

int CBaseListCondition::GetValue(ConditionItemCode, int period) {
    LoadDraw(period);
    return m_noValue;
}

int CBaseListCondition::GetValueTable(ConditionItemCode, ValueItem**) { return 0; }

const char* CBaseListCondition::GetValueNames(ConditionItemCode) { return nullptr; }

int CBaseListCondition::ParseSubText(ConditionItemCode code, const char*, BYTE** extra, CString*) {
    if (extra)
        *extra = nullptr;
    return ConditionItemId(code) == 1 ? 0 : -1;
}

// With bit 0 of free clear, the items are released before the base class runs. With it set they
// are left in place, and the destructor is what frees them.
void CBaseListCondition::Destroy(BOOL free) {
    if (!(free & 1))
        FreeItems();
    CBaseCondition::Destroy(free);
}

void CBaseListCondition::BuildItems() {
    // Preparing twice without an end in between must neither leak the old objects nor append to
    // them.
    FreeItems();
    for (const Prepared& p : m_prepared) {
        // Prepared ids 1, 2, 1 with m_listId 1 give two objects, so index 1 is the third prepared
        // entry.
        if (p.item->id != m_listId)
            continue;
        CBaseSubData* data = CreateSubData();
        if (!data)
            return;
        // An item whose data does not load still takes its place, so indexes stay aligned.
        if (p.item->data)
            data->Load(p.item->data, p.item->format, p.item->dataLength);
        m_items.push_back(data);
    }
}

void CBaseListCondition::FreeItems() {
    // The test comes before the decrement, so an empty array never wraps the unsigned index.
    for (size_t i = m_items.size(); i-- > 0;)
        m_items[i]->Destroy(1);
    m_items.clear();
    m_items.shrink_to_fit();
}

CBaseSubData* CBaseListCondition::CurrentItem() const {
    // The sign is tested first because a negative index would turn into a huge size_t.
    if (m_instance < 0 || size_t(m_instance) >= m_items.size())
        return nullptr;
    return m_items[size_t(m_instance)];
}
