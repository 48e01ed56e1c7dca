#pragma once
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>

// The item record of the positional-multiple list rows: for each of eight positions the values
// allowed there, the counts of matching positions that pass, and the row's words.
struct MediaItem {
    uint8_t maps[8][64]; // [j][v] = 1: value v allowed at position j + 1
    uint8_t reserved[256];
    uint32_t counts[9]; // [k] = 1: exactly k positions matching pass
    uint32_t enabled;
    uint32_t keep;
    uint32_t tolerance;
};
static_assert(sizeof(MediaItem) == 816, "the positional-multiple record is 816 bytes");

class CMediaItemData : public CBaseSubData {
public:
    void Destroy(BOOL free) override;
    int GetSize() override { return int(sizeof(MediaItem)); }
    // 816 bytes (the format is not used); a shorter stored form is refused.
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    // keep, tolerance, the position maps and the count flags (not enabled).
    int IsEqual(const CBaseSubData* other) override;
    // "%d" of every set count flag, increasing, no separators.
    void CountsText(char* out, int size) const;

    MediaItem m_item{};
};
