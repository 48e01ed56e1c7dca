#pragma once
#include "platform/Types.h"
#include "toolkit/condition/BaseSubData.h"
#include <cstdint>
#include <string>
#include <vector>

// The item objects of TriSift2's list conditions; each owns one blob, the item's data in the
// condition record (little-endian). Load takes the blob with its length and refuses a short one
// (answer 0, object unchanged); the format argument is ignored.

// Fixed-size blobs: copied whole; Same compares the fields the duplicate test looks at.
template <class Blob> class CFixedSubData : public CBaseSubData {
public:
    CFixedSubData() : m{} {}
    void Destroy(BOOL free) override {
        if (free)
            delete this;
    }
    int GetSize() override { return int(sizeof(Blob)); }
    int Load(const BYTE* data, int, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    Blob m;
    ~CFixedSubData() override = default;

protected:
    virtual bool Same(const Blob& other) const = 0;
};

#pragma pack(push, 1)
// Zone condition items (1025 zone-group count, 1281 zone combination).
struct AreaBlob {
    char text[128];     // the line as typed (1281) or rebuilt (1025)
    BYTE zones[10][10]; // row = zone, column = digit
    BYTE counts[10];    // accepted counts of occupied zones (1025)
    BYTE zero[2];
    int32_t patternCount; // 1281, at most 9
    int32_t patterns[9];  // zone 1 x 100 + zone 2 x 10 + zone 3
    int32_t zoneCount;
    int32_t enabled;
    int32_t keep;
    int32_t tolerance;
    int32_t countOnce; // 1 = 重复数字算1个
};
// Number-editor items.
struct EditorBlob {
    int32_t enabled;
    int32_t direct; // 1 单选, 0 组选
    int32_t keep;
    int32_t tolerance;
    int32_t flags[1000];
    char text[5000];
    char name[260];
};
// Positional-compound items.
struct MediaBlob {
    BYTE allowed[3][10];
    char text[64];
    BYTE counts[4];
    BYTE zero[2];
    int32_t enabled;
    int32_t keep;
    int32_t tolerance;
};
// Remainder items.
struct RemainderBlob {
    int32_t enabled;
    int32_t keep;
    int32_t tolerance;
    BYTE source;
    BYTE divisor;
    BYTE zero[2];
    int32_t values[100];
    char text[256];
};
#pragma pack(pop)
static_assert(sizeof(AreaBlob) == 300 && sizeof(EditorBlob) == 9276 && sizeof(MediaBlob) == 112 &&
              sizeof(RemainderBlob) == 672);

class CAreaSubData : public CFixedSubData<AreaBlob> {
protected:
    bool Same(const AreaBlob& o) const override;
};
class CEditorSubData : public CFixedSubData<EditorBlob> {
protected:
    bool Same(const EditorBlob& o) const override;
};
class CMediaSubData : public CFixedSubData<MediaBlob> {
protected:
    bool Same(const MediaBlob& o) const override;
};
class CRemainderSubData : public CFixedSubData<RemainderBlob> {
protected:
    bool Same(const RemainderBlob& o) const override;
};

// Custom-combination items: header bytes, then n state codes, three per pattern.
class CComboSubData : public CBaseSubData {
public:
    CComboSubData() = default;
    void Destroy(BOOL free) override;
    int GetSize() override { return 8 + int(m_codes.size()); }
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    BYTE m_enabled = 1;
    BYTE m_keep = 1;
    BYTE m_tolerance = 0;
    BYTE m_reserved = 0;
    std::vector<BYTE> m_codes;
    ~CComboSubData() override = default;
};

// Remainder arrangement items: the flags, the u16 values and their text.
class CRemainderListSubData : public CBaseSubData {
public:
    CRemainderListSubData() = default;
    void Destroy(BOOL free) override;
    int GetSize() override;
    int Load(const BYTE* data, int format, DWORD size) override;
    int Store(BYTE** out) override;
    int IsEqual(const CBaseSubData* other) override;

    BYTE m_enabled = 1;
    BYTE m_keep = 1;
    BYTE m_tolerance = 0;
    BYTE m_divisor = 0;
    std::vector<uint16_t> m_values;
    std::string m_text;
    ~CRemainderListSubData() override = default;
};
