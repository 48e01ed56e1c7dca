/*
 * Carries a set's records out of the RecordStore and back in two forms: a CodeBlock in memory and
 * a ".flt" byte stream. Both readers check the counts, fill a local store and touch the layout and
 * records only after the last step that can fail, so a refused block or file leaves the set as it
 * was. The final Adopt also drops the marks, which belong to the old records.
 */
#include "components/codedata/CodeSet.h"
#include "components/codedata/MemoryGuard.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

// ".flt" filter data file, little-endian:
//   0  char[4] "ZFLT"
//   4  u16 version (1)
//   6  u32 family of the set
//   10 u8 main count, 11 u8 extra count, 12 u8 1 when an entry follows
//   13 u8[46] the entry (only when present)
//   then u32 record count and the records' number bytes (main + extra each)
namespace {
// Four characters with no terminating zero, so it is copied and compared by length, never as a
// string.
const char kFltMagic[4] = {'Z', 'F', 'L', 'T'};
constexpr uint16_t kFltVersion = 1;

void PutU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
// Lowest byte first whatever the host's byte order: 0x01020304 is stored as 04 03 02 01.
void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
uint32_t GetU32(const uint8_t* p) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
} // namespace

// On failure out is left untouched. On success its data comes from malloc and is not kept here, so
// the receiver has to free it; an empty set succeeds with null data.
bool CodeSet::ExportBlock(CodeBlock* out) const {
    if (!out)
        return false;
    const size_t n = store_.Count(), w = size_t(store_.Width());
    uint8_t* data = nullptr;
    if (n) {
        if (!MemoryGuard::CanTake(uint64_t(n) * w) || !(data = static_cast<uint8_t*>(std::malloc(n * w))))
            return false;
        for (size_t i = 0; i < n; ++i)
            std::memcpy(data + i * w, store_.At(i), w);
    }
    out->mainCount = uint8_t(layout_.mainCount);
    out->extraCount = uint8_t(layout_.extraCount);
    out->count = uint32_t(n);
    out->data = data;
    return true;
}

bool CodeSet::ImportBlock(const CodeBlock* block) {
    if (!block || block->mainCount < 1 || block->mainCount > PartUniverse::kMaxValues ||
        block->extraCount > 16)
        return false;
    if (block->count && !block->data)
        return false;
    const int w = block->mainCount + block->extraCount;
    RecordStore store(w);
    // Room for all records is taken up front, so the appends below go unchecked. A count of 0
    // passes and empties the set.
    if (!store.Reserve(block->count))
        return false;
    for (uint32_t i = 0; i < block->count; ++i)
        store.Append(block->data + size_t(i) * size_t(w));
    layout_.mainCount = block->mainCount;
    layout_.extraCount = block->extraCount;
    Adopt(std::move(store));
    return true;
}

bool CodeSet::Save(ByteSink& sink) const {
    uint8_t head[13 + PLAYTYPE_ENTRY_SIZE + 4];
    std::memcpy(head, kFltMagic, 4);
    PutU16(head + 4, kFltVersion);
    PutU32(head + 6, layout_.family);
    head[10] = uint8_t(layout_.mainCount);
    head[11] = uint8_t(layout_.extraCount);
    head[12] = layout_.hasEntry ? 1 : 0;
    size_t size = 13;
    if (layout_.hasEntry) {
        std::memcpy(head + size, layout_.entry, PLAYTYPE_ENTRY_SIZE);
        size += PLAYTYPE_ENTRY_SIZE;
    }
    PutU32(head + size, uint32_t(store_.Count()));
    size += 4;
    if (!sink.Write(head, size))
        return false;
    // Records go out in chunks, so a large set needs no second copy.
    const size_t w = size_t(store_.Width());
    uint8_t chunk[64 * 1024];
    size_t used = 0;
    for (size_t i = 0; i < store_.Count(); ++i) {
        // A record is never split between chunks: at width 7 a chunk goes out with 9362 records,
        // 65534 bytes, and the last 2 stay unused.
        if (used + w > sizeof chunk) {
            if (!sink.Write(chunk, used))
                return false;
            used = 0;
        }
        std::memcpy(chunk + used, store_.At(i), w);
        used += w;
    }
    return !used || sink.Write(chunk, used);
}

bool CodeSet::Load(ByteSource& source) {
    uint8_t head[13];
    if (source.Read(head, sizeof head) != sizeof head || std::memcmp(head, kFltMagic, 4) != 0)
        return false;
    // The family must match because Load never switches it.
    if ((head[4] | head[5] << 8) != kFltVersion || GetU32(head + 6) != layout_.family)
        return false;
    const int mainCount = head[10], extraCount = head[11];
    // A main count of at least 1 also keeps the record width above 0 for the division below.
    if (mainCount < 1 || mainCount > PartUniverse::kMaxValues || extraCount > 16 || head[12] > 1)
        return false;
    uint8_t entry[PLAYTYPE_ENTRY_SIZE];
    if (head[12] && source.Read(entry, sizeof entry) != sizeof entry)
        return false;
    uint8_t countBytes[4];
    if (source.Read(countBytes, 4) != 4)
        return false;
    const uint32_t count = GetU32(countBytes);
    // The count is only believed as far as the bytes are there: records are read in chunks.
    const size_t w = size_t(mainCount + extraCount);
    RecordStore store{int(w)};
    uint8_t chunk[64 * 1024];
    const size_t perChunk = sizeof chunk / w;
    for (uint32_t done = 0; done < count;) {
        // The last chunk may be short: 20000 records of width 7 arrive as 9362, 9362 and 1276.
        size_t n = std::min<size_t>(perChunk, count - done);
        if (source.Read(chunk, n * w) != n * w || !store.Reserve(store.Count() + n))
            return false;
        for (size_t i = 0; i < n; ++i)
            store.Append(chunk + i * w);
        done += uint32_t(n);
    }
    // The file holds no number ranges, so the layout is rebuilt from the set's own lottery with
    // the file's counts and entry.
    SetLayout layout = MakeLayout(layout_.lottery, mainCount, extraCount, head[12] ? entry : nullptr);
    layout.family = layout_.family;
    layout_ = layout;
    Adopt(std::move(store));
    return true;
}
