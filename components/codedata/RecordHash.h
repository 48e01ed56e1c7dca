#pragma once
#include "components/codedata/RecordStore.h"
#include <cstdint>
#include <cstring>
#include <vector>

// Open-addressing set of record indices keyed by the first keyWidth bytes of the records of
// one store; finds duplicates in linear time.
class RecordHash {
public:
    RecordHash(const RecordStore& store, int keyWidth) : store_(store), keyWidth_(keyWidth) {}
    // Room for n entries; false when it would not fit.
    bool Reserve(size_t n);
    // Index of the record with equal key already in the set, else inserts index and gives -1.
    int64_t FindOrInsert(size_t index);
    // Index of a record whose key equals key, -1 when none.
    int64_t Find(const uint8_t* key) const;

private:
    const RecordStore& store_;
    int keyWidth_;
    std::vector<uint32_t> slots_; // index + 1, 0 empty
    size_t mask_ = 0, used_ = 0;

    uint64_t Hash(const uint8_t* key) const {
        uint64_t h = 1469598103934665603ull;
        for (int i = 0; i < keyWidth_; ++i)
            h = (h ^ key[i]) * 1099511628211ull;
        return h ^ (h >> 29);
    }
};
