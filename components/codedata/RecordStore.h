#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Fixed-width records in one block: width number bytes, then the i32 sort value.
// Growth is checked against the memory the system can give (MemoryGuard) before it is taken.
class RecordStore {
public:
    RecordStore() = default;
    explicit RecordStore(int width) : width_(width), stride_(width + 4) {}
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    RecordStore(RecordStore&& other) noexcept { Swap(other); }
    RecordStore& operator=(RecordStore&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~RecordStore();

    int Width() const { return width_; }
    int Stride() const { return stride_; }
    size_t Count() const { return count_; }
    uint8_t* At(size_t i) { return data_ + i * size_t(stride_); }
    const uint8_t* At(size_t i) const { return data_ + i * size_t(stride_); }
    int32_t Value(size_t i) const {
        int32_t v;
        std::memcpy(&v, At(i) + width_, 4);
        return v;
    }
    void SetValue(size_t i, int32_t v) { std::memcpy(At(i) + width_, &v, 4); }

    // Room for n records in all; false (nothing changed) when it would not fit.
    bool Reserve(size_t n);
    // n records; new ones zeroed. False when it would not fit.
    bool Resize(size_t n);
    // Appends numbers (width bytes) with value; false when it would not fit.
    bool Append(const uint8_t* numbers, int32_t value = 0) {
        if (count_ == capacity_ && !Reserve(count_ < 1024 ? 1024 : count_ + count_ / 2))
            return false;
        uint8_t* p = At(count_++);
        std::memcpy(p, numbers, size_t(width_));
        std::memcpy(p + width_, &value, 4);
        return true;
    }
    // Raw append of n records of this layout (numbers and values).
    bool AppendRaw(const uint8_t* records, size_t n);
    void Truncate(size_t n) {
        if (n < count_)
            count_ = n;
    }
    void Clear() { count_ = 0; }
    // Frees the block.
    void Release();
    void Swap(RecordStore& other) noexcept;
    // Bytes a store of n records of width takes, UINT64_MAX on overflow.
    static uint64_t BytesFor(uint64_t n, int width);

private:
    uint8_t* data_ = nullptr;
    size_t count_ = 0, capacity_ = 0;
    int width_ = 0, stride_ = 4;
};
