/*
 * Counts, ranks and steps through value combinations without storing them. Tuples work like an
 * odometer, while ordered parts are handled through u = value - position, which turns strictly
 * ascending values into non-decreasing ones that binomials can count. Bounds gives the range of u
 * an entry has left after the earlier ones, and Rank, FillFrom and Next all build on it. The
 * binomial table is shared and built once, on first use.
 */
#include "components/codedata/PartUniverse.h"
#include <algorithm>
#include <mutex>

namespace {
constexpr int kTableN = 200;
uint64_t g_binom[kTableN + 1][kTableN + 1];
std::once_flag g_binomOnce;

uint64_t SatAdd(uint64_t a, uint64_t b) {
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}
uint64_t SatMul(uint64_t a, uint64_t b) {
    return a && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}

void BuildBinomials() {
    for (int n = 0; n <= kTableN; ++n) {
        g_binom[n][0] = 1;
        for (int k = 1; k <= n; ++k)
            g_binom[n][k] = SatAdd(g_binom[n - 1][k - 1], k <= n - 1 ? g_binom[n - 1][k] : 0);
    }
}
} // namespace

uint64_t Binomial(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    // Rows beyond the table count as saturated, whatever k is.
    if (n > kTableN)
        return UINT64_MAX;
    std::call_once(g_binomOnce, BuildBinomials);
    return g_binom[n][k];
}

PartUniverse PartUniverse::Tuples(int lo, int hi, int k) {
    PartUniverse u;
    u.tuples_ = true;
    u.lo_ = lo;
    u.hi_ = hi;
    // The clamp keeps k_ within pos_ and the fixed-size local arrays of Rank and Completions.
    u.k_ = std::clamp(k, 0, kMaxValues);
    return u;
}

PartUniverse PartUniverse::Ordered(int lo, int hi, int n, const uint8_t* positions, int k) {
    PartUniverse u;
    u.tuples_ = false;
    u.lo_ = lo;
    u.hi_ = hi;
    u.n_ = n;
    u.k_ = std::clamp(k, 0, kMaxValues);
    for (int i = 0; i < u.k_; ++i) {
        u.pos_[i] = positions ? positions[i] : uint8_t(i);
        // A repeated position also clears the flag, since Rank's closed formula needs strictly
        // rising positions.
        if (i && u.pos_[i] <= u.pos_[i - 1])
            u.ascending_ = false;
    }
    return u;
}

uint64_t PartUniverse::Count() const {
    if (k_ == 0)
        return 1;
    if (hi_ < lo_)
        return 0;
    if (tuples_) {
        uint64_t c = 1;
        for (int i = 0; i < k_; ++i)
            c = SatMul(c, uint64_t(hi_ - lo_ + 1));
        return c;
    }
    for (int i = 0; i < k_; ++i)
        if (pos_[i] >= n_)
            return 0;
    // u = value - position runs over lo .. hi - n + 1, non-decreasing along the sorted positions.
    int width = (hi_ - n_ + 1) - lo_;
    // For 6 of 1..33 the width is (33 - 6 + 1) - 1 = 27, giving C(33, 6) = 1107568.
    return width < 0 ? 0 : Binomial(width + k_, k_);
}

// Only entries before i are read, so stale values from i on do no harm. With positions {2, 0}, a 7
// in the first entry has u = 5 and caps the second at 5, leaving room for a 6 between them.
void PartUniverse::Bounds(const uint8_t* values, int i, int* uLo, int* uHi) const {
    int lo = lo_, hi = hi_ - n_ + 1;
    for (int j = 0; j < i; ++j) {
        int u = int(values[j]) - pos_[j];
        if (pos_[j] < pos_[i])
            lo = std::max(lo, u);
        else if (pos_[j] > pos_[i])
            hi = std::min(hi, u);
        else
            lo = hi = u; // the same position twice must repeat the value
    }
    *uLo = lo;
    *uHi = hi;
}

// Ways to give the entries after `assigned` their values, the first `assigned` being fixed.
uint64_t PartUniverse::Completions(const uint8_t* values, int assigned) const {
    // Fixed points sorted by position, with the two sentinels.
    struct Point {
        int pos, u;
    };
    Point fixed[kMaxValues + 2];
    int nf = 0;
    fixed[nf++] = {-1, lo_};
    for (int j = 0; j < assigned; ++j)
        fixed[nf++] = {pos_[j], int(values[j]) - pos_[j]};
    fixed[nf++] = {n_, hi_ - n_ + 1};
    std::sort(fixed, fixed + nf, [](const Point& a, const Point& b) { return a.pos < b.pos; });
    uint64_t total = 1;
    // Between two neighbouring fixed points, m free entries form a non-decreasing run over width +
    // 1 values, which makes C(width + m, m) ways. The gaps are independent, so their counts
    // multiply.
    for (int g = 0; g + 1 < nf; ++g) {
        int width = fixed[g + 1].u - fixed[g].u;
        if (width < 0)
            return 0;
        int m = 0;
        for (int j = assigned; j < k_; ++j)
            if (pos_[j] > fixed[g].pos && pos_[j] < fixed[g + 1].pos)
                ++m;
        total = SatMul(total, Binomial(width + m, m));
    }
    return total;
}

int64_t PartUniverse::Rank(const uint8_t* values) const {
    if (tuples_) {
        int64_t rank = 0;
        const int64_t radix = hi_ - lo_ + 1;
        for (int i = 0; i < k_; ++i) {
            int v = values[i];
            if (v < lo_ || v > hi_)
                return -1;
            rank = rank * radix + (v - lo_);
            // Stopping here keeps the next rank * radix plus digit within int64_t.
            if (rank < 0 || rank > INT64_MAX / (radix + 1))
                return -1;
        }
        return rank;
    }
    uint64_t rank = 0;
    for (int i = 0; i < k_; ++i) {
        int uLo, uHi;
        Bounds(values, i, &uLo, &uHi);
        int u = int(values[i]) - pos_[i];
        if (u < uLo || u > uHi)
            return -1;
        if (ascending_) {
            // Every later entry lies to the right: sum of C(uHi - w + m, m) over w in uLo..u-1.
            int m = k_ - 1 - i;
            // The sum telescopes into two binomials. For 1 3 4 out of 3 of 1..5, only the second
            // entry adds: A = B = 2 and m = 1 give C(4, 2) - C(3, 2) = 3, matching the three
            // before it, 1 2 3, 1 2 4 and 1 2 5.
            int A = uHi - u + 1, B = uHi - uLo;
            if (B >= A)
                rank = SatAdd(rank, Binomial(B + m + 1, m + 1) - Binomial(A + m, m + 1));
        } else {
            // With positions out of order, later entries may fall on either side, so each smaller
            // value of entry i is tried and its completions are counted.
            uint8_t probe[kMaxValues];
            std::copy(values, values + i, probe);
            for (int w = uLo; w < u; ++w) {
                probe[i] = uint8_t(w + pos_[i]);
                rank = SatAdd(rank, Completions(probe, i + 1));
            }
        }
    }
    // A rank too large for int64_t gets the same -1 as an invalid combination.
    return rank > uint64_t(INT64_MAX) ? -1 : int64_t(rank);
}

// Gives entries i.. their smallest values; false when entry i has none.
bool PartUniverse::FillFrom(uint8_t* values, int i) const {
    for (; i < k_; ++i) {
        int uLo, uHi;
        Bounds(values, i, &uLo, &uHi);
        if (uLo > uHi)
            return false;
        // Taking the minimum in entry order, each under the bounds of those before it, yields the
        // lexicographically smallest completion.
        values[i] = uint8_t(uLo + pos_[i]);
    }
    return true;
}

bool PartUniverse::First(uint8_t* values) const {
    if (Count() == 0)
        return false;
    if (tuples_) {
        for (int i = 0; i < k_; ++i)
            values[i] = uint8_t(lo_);
        return true;
    }
    return FillFrom(values, 0);
}

bool PartUniverse::Next(uint8_t* values) const {
    if (tuples_) {
        for (int i = k_ - 1; i >= 0; --i) {
            if (values[i] < hi_) {
                ++values[i];
                return true;
            }
            // An entry at its maximum wraps and carries to the left. After the last tuple all
            // entries are back at lo_, so only the false return marks the end.
            values[i] = uint8_t(lo_);
        }
        return false;
    }
    // The rightmost entry that can still grow is raised by one and those after it restart at their
    // smallest, which gives the direct successor in lexicographic order.
    for (int i = k_ - 1; i >= 0; --i) {
        int uLo, uHi;
        Bounds(values, i, &uLo, &uHi);
        int u = int(values[i]) - pos_[i];
        if (u < uHi) {
            values[i] = uint8_t(u + 1 + pos_[i]);
            // Later entries always fit after a feasible prefix.
            if (FillFrom(values, i + 1))
                return true;
        }
    }
    return false;
}
