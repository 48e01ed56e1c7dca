/*
 * Manages the single malloc block behind the records. Resize and AppendRaw grow it through
 * Reserve, which may move it, so pointers taken from At do not outlive a growth.
 */
#include "components/codedata/RecordStore.h"
#include "components/codedata/MemoryGuard.h"
#include <cstdlib>
#include <utility>

RecordStore::~RecordStore() {
    std::free(data_);
}

uint64_t RecordStore::BytesFor(uint64_t n, int width) {
    return MemoryGuard::Multiply(n, uint64_t(width + 4));
}

bool RecordStore::Reserve(size_t n) {
    if (n <= capacity_)
        return true;
    uint64_t bytes = BytesFor(n, width_);
    uint64_t have = BytesFor(capacity_, width_);
    // Only the increase is checked, as the present block is already taken.
    if (bytes == UINT64_MAX || !MemoryGuard::CanTake(bytes - have))
        return false;
    void* p = std::realloc(data_, size_t(bytes));
    // A failed realloc leaves the old block valid, so data_ and capacity_ are changed only after
    // this test.
    if (!p)
        return false;
    data_ = static_cast<uint8_t*>(p);
    capacity_ = n;
    return true;
}

bool RecordStore::Resize(size_t n) {
    if (n > capacity_ && !Reserve(n))
        return false;
    // Slots kept from an earlier, larger count hold old bytes, so they are cleared even when no
    // growth was needed.
    if (n > count_)
        std::memset(At(count_), 0, (n - count_) * size_t(stride_));
    count_ = n;
    return true;
}

bool RecordStore::AppendRaw(const uint8_t* records, size_t n) {
    if (!n)
        return true;
    if (count_ + n > capacity_ && !Reserve(count_ + n))
        return false;
    std::memcpy(At(count_), records, n * size_t(stride_));
    count_ += n;
    return true;
}

void RecordStore::Release() {
    std::free(data_);
    data_ = nullptr;
    count_ = capacity_ = 0;
}

void RecordStore::Swap(RecordStore& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(count_, other.count_);
    std::swap(capacity_, other.capacity_);
    std::swap(width_, other.width_);
    std::swap(stride_, other.stride_);
}
