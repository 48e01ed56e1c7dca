/*
 * Holds one positional-multiple row as a flat 816-byte record that Load and Store copy whole, so
 * the stored form is the struct's own layout and moving a field changes the format.
 */
#include "conditions/five/MediaItemData.h"
#include "interfaces/ConditionRecords.h"
#include <cstring>

void CMediaItemData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CMediaItemData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < sizeof(MediaItem))
        return 0;
    std::memcpy(&m_item, data, sizeof(MediaItem));
    return int(sizeof(MediaItem));
}

int CMediaItemData::Store(BYTE** out) {
    BYTE* buffer = static_cast<BYTE*>(ZovAlloc(sizeof(MediaItem)));
    if (!buffer)
        return 0;
    std::memcpy(buffer, &m_item, sizeof(MediaItem));
    *out = buffer;
    return int(sizeof(MediaItem));
}

// The reserved bytes are left out too, so rows differing only there are equal; null or another
// type gives 0.
int CMediaItemData::IsEqual(const CBaseSubData* other) {
    const auto* o = dynamic_cast<const CMediaItemData*>(other);
    if (!o)
        return 0;
    const MediaItem &a = m_item, &b = o->m_item;
    return a.keep == b.keep && a.tolerance == b.tolerance &&
                   std::memcmp(a.maps, b.maps, sizeof a.maps) == 0 &&
                   std::memcmp(a.counts, b.counts, sizeof a.counts) == 0
               ? 1
               : 0;
}

void CMediaItemData::CountsText(char* out, int size) const {
    int n = 0;
    // Flags 2 and 5 set give "25"; n stops at size - 1 to leave room for the ending zero.
    for (int k = 0; k <= 8 && n < size - 1; ++k)
        if (m_item.counts[k])
            out[n++] = char('0' + k);
    if (size > 0)
        out[n] = 0;
}
