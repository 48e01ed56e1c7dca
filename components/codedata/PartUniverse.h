#pragma once
#include <cstdint>

// Every value combination one part of a ticket (main or extra numbers) can take, in the order
// MakeAll lists them, with the rank of a combination in that order.
//  - Tuples: k independent values lo..hi (digits, cards, tail digits); mixed-radix order.
//  - Ordered: the values at k chosen sorted positions of an ascending n-of-(lo..hi) ticket,
//    written in the entry's order of positions; lexicographic order. With positions 0..n-1
//    this is every combination of n balls.
class PartUniverse {
public:
    static constexpr int kMaxValues = 32;

    PartUniverse() = default;
    static PartUniverse Tuples(int lo, int hi, int k);
    static PartUniverse Ordered(int lo, int hi, int n, const uint8_t* positions, int k);

    int Size() const { return k_; }
    // Number of combinations, saturating at UINT64_MAX.
    uint64_t Count() const;
    // Rank of values in the order, -1 when they are not a combination of the universe.
    int64_t Rank(const uint8_t* values) const;
    // First combination, and the one after values; false when there is none.
    bool First(uint8_t* values) const;
    bool Next(uint8_t* values) const;

private:
    bool tuples_ = true;
    int lo_ = 0, hi_ = -1, n_ = 0, k_ = 0;
    bool ascending_ = true; // positions strictly increasing
    uint8_t pos_[kMaxValues] = {};

    // Bounds of u = value - position for entry i given the values of entries before i.
    void Bounds(const uint8_t* values, int i, int* uLo, int* uHi) const;
    uint64_t Completions(const uint8_t* values, int assigned) const;
    bool FillFrom(uint8_t* values, int i) const;
};

// Binomial coefficient, saturating at UINT64_MAX; 0 when k < 0 or k > n.
uint64_t Binomial(int n, int k);
