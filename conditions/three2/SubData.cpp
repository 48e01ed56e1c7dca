/*
 * Converts the settings of conditions to and from the byte blocks in which they are stored.
 * Fixed-size blobs share one template that copies them whole, while the combo and remainder lists
 * write a header, a count and variable data. Load returns the bytes it took and Store the bytes it
 * wrote, with 0 for failure.
 */
#include "conditions/three2/SubData.h"
#include "interfaces/ConditionRecords.h"
#include <cstring>

namespace {

// Assembles the value byte by byte, lowest first, so neither alignment nor the machine's byte
// order matters: 2C 01 00 00 gives 300.
uint32_t ReadU32(const BYTE* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
void WriteU32(BYTE* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = BYTE(v >> (8 * i));
}

template <class T> bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

template <class Blob> int CFixedSubData<Blob>::Load(const BYTE* data, int, DWORD size) {
    // Only a whole blob is taken: a short one would be read past its end.
    if (!data || size < sizeof(Blob))
        return 0;
    std::memcpy(&m, data, sizeof(Blob));
    return int(sizeof(Blob));
}

// The object keeps no pointer to the new block; it belongs to the caller.
template <class Blob> int CFixedSubData<Blob>::Store(BYTE** out) {
    *out = static_cast<BYTE*>(ZovAlloc(sizeof(Blob)));
    if (!*out)
        return 0;
    std::memcpy(*out, &m, sizeof(Blob));
    return int(sizeof(Blob));
}

// The cast yields null for a null pointer or another kind of sub data, and both count as unequal.
template <class Blob> int CFixedSubData<Blob>::IsEqual(const CBaseSubData* other) {
    auto* o = dynamic_cast<const CFixedSubData<Blob>*>(other);
    return o && Same(o->m) ? 1 : 0;
}

// The template bodies are visible only here, so each blob type needs its instantiation; a new one
// fails to link without it.
template class CFixedSubData<AreaBlob>;
template class CFixedSubData<EditorBlob>;
template class CFixedSubData<MediaBlob>;
template class CFixedSubData<RemainderBlob>;

bool CAreaSubData::Same(const AreaBlob& o) const {
    return SameBytes(m.zones, o.zones) && SameBytes(m.counts, o.counts) && m.patternCount == o.patternCount &&
           SameBytes(m.patterns, o.patterns) && m.zoneCount == o.zoneCount && m.keep == o.keep &&
           m.tolerance == o.tolerance && m.countOnce == o.countOnce;
}

bool CEditorSubData::Same(const EditorBlob& o) const {
    return m.direct == o.direct && m.keep == o.keep && m.tolerance == o.tolerance &&
           SameBytes(m.flags, o.flags) && SameBytes(m.name, o.name);
}

bool CMediaSubData::Same(const MediaBlob& o) const {
    return SameBytes(m.allowed, o.allowed) && SameBytes(m.counts, o.counts) && m.keep == o.keep &&
           m.tolerance == o.tolerance;
}

bool CRemainderSubData::Same(const RemainderBlob& o) const {
    return m.keep == o.keep && m.tolerance == o.tolerance && m.source == o.source && m.divisor == o.divisor &&
           SameBytes(m.values, o.values);
}

void CComboSubData::Destroy(BOOL free) {
    if (free)
        delete this;
}

int CComboSubData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < 8)
        return 0;
    uint32_t n = ReadU32(data + 4);
    // The count is bounded by the bytes that are there.
    if (n > size - 8)
        return 0;
    m_enabled = data[0];
    m_keep = data[1];
    m_tolerance = data[2];
    m_reserved = data[3];
    m_codes.assign(data + 8, data + 8 + n);
    return int(8 + n);
}

int CComboSubData::Store(BYTE** out) {
    int size = GetSize();
    *out = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!*out)
        return 0;
    BYTE* p = *out;
    p[0] = m_enabled;
    p[1] = m_keep;
    p[2] = m_tolerance;
    p[3] = m_reserved;
    WriteU32(p + 4, uint32_t(m_codes.size()));
    if (!m_codes.empty())
        std::memcpy(p + 8, m_codes.data(), m_codes.size());
    return size;
}

// The enabled and reserved bytes are left out: two combos that differ only there are equal.
int CComboSubData::IsEqual(const CBaseSubData* other) {
    auto* o = dynamic_cast<const CComboSubData*>(other);
    return o && o->m_keep == m_keep && o->m_tolerance == m_tolerance && o->m_codes == m_codes ? 1 : 0;
}

void CRemainderListSubData::Destroy(BOOL free) {
    if (free)
        delete this;
}

// 13 is the 8-byte header, the 4-byte text length and the text's closing null. Two values and the
// text "ab" make 13 + 4 + 2 = 19 bytes.
int CRemainderListSubData::GetSize() {
    return 13 + 2 * int(m_values.size()) + int(m_text.size());
}

int CRemainderListSubData::Load(const BYTE* data, int, DWORD size) {
    if (!data || size < 8)
        return 0;
    uint32_t count = ReadU32(data + 4);
    // Dividing the room rather than doubling the count keeps a huge count from overflowing. The
    // second test asks for the 4 bytes of the text length behind the values.
    if (count > (size - 8) / 2 || size - 8 - 2 * count < 4)
        return 0;
    const BYTE* text = data + 8 + 2 * count + 4;
    size_t room = size - (8 + 2 * count + 4);
    // The text ends at its first null, which must lie inside the block; the stored length is
    // skipped over. With no room left the search finds nothing and the load is refused.
    const void* end = std::memchr(text, 0, room);
    if (!end)
        return 0;
    m_enabled = data[0];
    m_keep = data[1];
    m_tolerance = data[2];
    m_divisor = data[3];
    m_values.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        m_values[i] = uint16_t(data[8 + 2 * i] | data[9 + 2 * i] << 8);
    m_text.assign(reinterpret_cast<const char*>(text), static_cast<const BYTE*>(end) - text);
    // Counts up to the text's null, so bytes after it are not included and the result can be less
    // than size.
    return GetSize();
}

int CRemainderListSubData::Store(BYTE** out) {
    int size = GetSize();
    *out = static_cast<BYTE*>(ZovAlloc(size_t(size)));
    if (!*out)
        return 0;
    BYTE* p = *out;
    p[0] = m_enabled;
    p[1] = m_keep;
    p[2] = m_tolerance;
    p[3] = m_divisor;
    WriteU32(p + 4, uint32_t(m_values.size()));
    BYTE* v = p + 8;
    for (uint16_t value : m_values) {
        *v++ = BYTE(value);
        *v++ = BYTE(value >> 8);
    }
    // The length written includes the closing null, so "ab" is stored as 3.
    WriteU32(v, uint32_t(m_text.size() + 1));
    std::memcpy(v + 4, m_text.c_str(), m_text.size() + 1);
    return size;
}

// Neither the enabled byte nor the text is compared; the parsed values decide.
int CRemainderListSubData::IsEqual(const CBaseSubData* other) {
    auto* o = dynamic_cast<const CRemainderListSubData*>(other);
    return o && o->m_keep == m_keep && o->m_tolerance == m_tolerance && o->m_divisor == m_divisor &&
                   o->m_values == m_values
               ? 1
               : 0;
}
