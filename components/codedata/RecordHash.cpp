/*
 * Finds equal records by linear probing in a table of record indices. The key bytes stay in the
 * store, so indexed records must keep their place and content while the set is in use.
 */
#include "components/codedata/RecordHash.h"
#include "components/codedata/MemoryGuard.h"
#include <new>

bool RecordHash::Reserve(size_t n) {
    size_t size = 16;
    // A power of two lets mask_ replace a modulo, and twice n keeps the table at most half full: n
    // = 9 gives 32 slots.
    while (size < n * 2)
        size <<= 1;
    if (size <= slots_.size())
        return true;
    if (!MemoryGuard::CanTake(uint64_t(size) * 4))
        return false;
    std::vector<uint32_t> old;
    old.swap(slots_);
    try {
        slots_.assign(size, 0);
    } catch (const std::bad_alloc&) {
        slots_.swap(old);
        return false;
    }
    // Both must be set before reinserting, since FindOrInsert probes with mask_ and counts in
    // used_.
    mask_ = size - 1;
    used_ = 0;
    for (uint32_t s : old)
        if (s)
            FindOrInsert(s - 1);
    return true;
}

int64_t RecordHash::FindOrInsert(size_t index) {
    // Growing at half load guarantees an empty slot, without which the probe for an absent key
    // would never end. -2 reports that growth failed.
    if ((used_ + 1) * 2 > slots_.size() && !Reserve(used_ + 1))
        return -2;
    const uint8_t* key = store_.At(index);
    for (size_t s = Hash(key) & mask_;; s = (s + 1) & mask_) {
        uint32_t v = slots_[s];
        if (!v) {
            slots_[s] = uint32_t(index + 1);
            ++used_;
            return -1;
        }
        if (std::memcmp(store_.At(v - 1), key, size_t(keyWidth_)) == 0)
            return v - 1;
    }
}

int64_t RecordHash::Find(const uint8_t* key) const {
    if (slots_.empty())
        return -1;
    for (size_t s = Hash(key) & mask_;; s = (s + 1) & mask_) {
        uint32_t v = slots_[s];
        if (!v)
            return -1;
        if (std::memcmp(store_.At(v - 1), key, size_t(keyWidth_)) == 0)
            return v - 1;
    }
}
