#pragma once
#include "conditions/ball2/Ball2Condition.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstring>

// A fixed-size item record as a list item object; a stored form shorter than the record is
// refused (the object keeps its zeroed record, which tests as nothing allowed).
template <class Record> class CFixedItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override {
        if (free)
            delete this;
    }
    int GetSize() override { return int(sizeof(Record)); }
    int Load(const BYTE* data, int, DWORD size) override {
        if (!data || size < sizeof(Record))
            return 0;
        std::memcpy(&m_item, data, sizeof(Record));
        return int(sizeof(Record));
    }
    int Store(BYTE** out) override {
        BYTE* buffer = static_cast<BYTE*>(ZovAlloc(sizeof(Record)));
        if (!buffer)
            return 0;
        std::memcpy(buffer, &m_item, sizeof(Record));
        *out = buffer;
        return int(sizeof(Record));
    }

    Record m_item{};
};

// The list conditions whose sub-condition ids 1..ids each hold rows: one item object per
// prepared row, the row under test found by its item.
class CBall2ListCondition : public CBall2Condition {
public:
    int PrepareFilter(int reserved = 0) override { return CBaseListCondition::PrepareFilter(reserved); }
    int PrepareCheck(int useTolerance, int enabledOnly) override {
        return CBaseListCondition::PrepareCheck(useTolerance, enabledOnly);
    }
    void BuildItems() override;
    void FreeItems() override;
    int SetSubValues(ConditionItemCode, CUIntArray*, BOOL, intptr_t) override { return 0; }
    int ParseSubText(ConditionItemCode code, const char* text, BYTE** extra, CString* error) override;

protected:
    CBall2ListCondition(WORD fcid, const char* interfaceName, int ids);
    virtual CBaseSubData* NewItem() = 0;
    // The object of a prepared row, null when there is none.
    CBaseSubData* ItemFor(const SubCondition* item) const;
    // Every prepared row judged by judge(index, item, object) in prepared order, for TestAllSubs.
    template <class Judge> int JudgeRows(Judge&& judge) const {
        if (m_rows.size() != m_prepared.size())
            return -1;
        return JudgeEach([&](size_t i) { return judge(i, m_prepared[i].item, m_rows[i]); });
    }

private:
    enum { kMaxIds = 5 };
    int m_ids;
    // The object of each prepared item (null for an id the class does not serve).
    std::vector<CBaseSubData*> m_rows;
};
