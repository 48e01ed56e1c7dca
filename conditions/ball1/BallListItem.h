#pragma once
#include "interfaces/ConditionRecords.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstring>

// Item data of a list row: its enabled, keep and tolerance words, which the list's check cells
// mirror.
class CBallListItem : public CBaseSubData {
public:
    virtual void GetFlags(int* enabled, int* keep, int* inTolerance) const = 0;
    virtual void SetFlags(int enabled, int keep, int inTolerance) = 0;
};

// A fixed-size item record as a list item object. A stored form shorter than the record is
// refused (the object keeps its zeroed record, which hits nothing).
template <class Record> class CBallRecordItem : public CBallListItem {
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
    void GetFlags(int* enabled, int* keep, int* inTolerance) const override {
        *enabled = int(m_item.enabled);
        *keep = int(m_item.keep);
        *inTolerance = int(m_item.tolerance);
    }
    void SetFlags(int enabled, int keep, int inTolerance) override {
        m_item.enabled = decltype(m_item.enabled)(enabled ? 1 : 0);
        m_item.keep = decltype(m_item.keep)(keep ? 1 : 0);
        m_item.tolerance = decltype(m_item.tolerance)(inTolerance ? 1 : 0);
    }

    Record m_item{};
};
