#pragma once
#include "platform/Types.h"

// Item data of a list condition: one object per list row or prepared list item. Its binary
// form is the item's data in the condition record.
class CBaseSubData {
public:
    // Deleting destructor: frees the object when free is set.
    virtual void Destroy(BOOL free) = 0;
    // Bytes of the binary form Store writes.
    virtual int GetSize() = 0;
    // Fills the object from a stored form of size bytes in the given format: the bytes read,
    // or 0 (object unchanged) for another format or a form that does not fit in size.
    virtual int Load(const BYTE* data, int format, DWORD size) = 0;
    // A new ZovAlloc buffer in *out holding the binary form; its size.
    virtual int Store(BYTE** out) = 0;
    // 1 when other holds the same item (the list window's duplicate test).
    virtual int IsEqual(const CBaseSubData* other) = 0;

protected:
    virtual ~CBaseSubData() = default;
};
