/*
 * Recomputes, separately from the engine, the column a positional trend grid should mark in one
 * row, so that tests can compare the two. Expected picks a formula from the range and decimal
 * digits of the grid id, applies it to the draw in that row and, for distance grids, also to the
 * draw before it, and passes many results through the small classifiers. The 18xx, 19xx and 25xx
 * ids take their figures from Data instead of the draws argument, so both must hold the same rows.
 * Results are not cut to a grid's width; the caller does that.
 */
#pragma once
// What a positional trend grid shows, computed from the grids' definitions and the digits alone.
#include "engines/positional/tests/PositionalTestSupport.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

namespace postest {

constexpr int kNoPoint = 0xFFFF;

// Counts 1 as prime, so the prime digits are 1, 2, 3, 5 and 7, and the others are 0, 4, 6, 8 and
// 9.
inline bool PrimeValue(int v) {
    if (v == 1)
        return true;
    // Without this test 0 and negative values would skip the divisor loop and come out as prime.
    if (v < 2)
        return false;
    for (int k = 2; k * k <= v; ++k)
        if (v % k == 0)
            return false;
    return true;
}
inline int Parity13(int v) {
    return v % 2 ? 1 : 3;
}
inline int Size13(int v) {
    return v > 4 ? 1 : 3;
}
// Zone numbers run against the value: 0 to 2 give 3, 3 to 6 give 2, and 7 or more gives 1.
inline int Zone123(int v) {
    return v <= 2 ? 3 : v <= 6 ? 2 : 1;
}
inline int Mod3p1(int v) {
    return v % 3 + 1;
}
inline int Prime13(int v) {
    return PrimeValue(v) ? 1 : 3;
}
inline int ClassOf(int cls, int v) { // 0 value, 1 parity, 2 size, 3 zones, 4 residue, 5 prime
    switch (cls) {
    case 1:
        return Parity13(v);
    case 2:
        return Size13(v);
    case 3:
        return Zone123(v);
    case 4:
        return Mod3p1(v);
    case 5:
        return Prime13(v);
    default:
        return v;
    }
}

struct Draw {
    Numbers d;
    int n() const { return int(d.size()); }
    int sum() const {
        int s = 0;
        for (int v : d)
            s += v;
        return s;
    }
    // Needs a draw with at least one number, since both iterators are dereferenced.
    int span() const { return *std::max_element(d.begin(), d.end()) - *std::min_element(d.begin(), d.end()); }
    int count(int v) const { return int(std::count(d.begin(), d.end(), v)); }
    bool has(int v) const { return count(v) > 0; }
    // 1 2 3 4 5 has the differences 1, 2, 3 and 4, so the result is 4; five equal digits leave
    // just 0, so the result is 1. With two or more positions it is never below 1.
    int ac() const {
        std::set<int> diffs; // a repeated digit gives the difference 0
        for (int i = 0; i < n(); ++i)
            for (int j = i + 1; j < n(); ++j)
                diffs.insert(std::abs(d[size_t(i)] - d[size_t(j)]));
        return int(diffs.size()); // digit lotteries of 2, 5, 6, 7 positions: the plain count
    }
};

// The column row r of grid id shows over the draws (digits 0-9), kNoPoint for none; INT_MIN
// when the grid is not one this table computes.
inline int Expected(unsigned id, const std::vector<Numbers>& draws, int r) {
    const Draw now{draws[size_t(r)]};
    const int n = now.n();
    const auto at = [&](int row) { return Draw{draws[size_t(row)]}; };
    // Row 0 has no earlier draw and yields column 0, not kNoPoint; the 15xx grids below treat row
    // 0 differently.
    const auto distance = [&](auto value) {
        if (r == 0)
            return 0;
        return std::abs(value(at(r)) - value(at(r - 1)));
    };
    // Splits the id into family and measure: 1306 becomes x = 1300 and e = 6, the distance of ac()
    // from the previous row.
    const unsigned x = id / 100 * 100, e = id % 100;
    if (((x >= 100 && x <= 800) || x == 1000 || x == 1100 || x == 1300) && e <= 6) {
        const auto value = [x](const Draw& dr) {
            if (x <= 800)
                return dr.d[x / 100 - 1];
            return x == 1000 ? dr.sum() % 10 : x == 1100 ? dr.span() : dr.ac();
        };
        if (e == 6)
            return distance(value);
        const int v = value(now);
        // ac() starts at 1, so its plain value grid is shifted down to begin at column 0. The
        // classes 1 to 5 still work on the unshifted value.
        return e == 0 && x == 1300 ? v - 1 : ClassOf(int(e), v);
    }
    if (id == 1200)
        return now.sum();
    if (id == 1204)
        return Mod3p1(now.sum());
    // Distances above 27 share the last column: sums 10 and 45 are 35 apart and give 27.
    if (id == 1206)
        return std::min(distance([](const Draw& dr) { return dr.sum(); }), 27);
    if (id >= 1440 && id <= 1451) {
        static const auto kIn = [](int k, int v) {
            switch (k) {
            case 0:
                return v % 2 == 1;
            case 1:
                return v % 2 == 0;
            case 2:
                return v > 4;
            case 3:
                return v <= 4;
            case 4:
                return PrimeValue(v);
            case 5:
                return !PrimeValue(v);
            case 6:
            case 7:
            case 8:
                return v % 3 == k - 6;
            case 9:
                return v >= 7;
            case 10:
                return v >= 3 && v <= 6;
            default:
                return v <= 2;
            }
        };
        // Adds up the qualifying digits themselves and does not count them: id 1440 on 1 1 2 7 9
        // gives 1 + 1 + 7 + 9 = 18.
        int s = 0;
        for (int v : now.d)
            s += kIn(int(id - 1440), v) ? v : 0;
        return s;
    }
    if (id == 1500 || id == 1504 || (id >= 1510 && id <= 1516)) {
        if (r == 0)
            return kNoPoint;
        // Sums the position-by-position changes from the previous row, so row must be at least 1.
        // From 1 2 3 4 5 to 1 1 2 7 9 it is 0 + 1 + 1 + 3 + 4 = 9.
        const auto dsum = [&](int row) {
            int s = 0;
            for (int k = 0; k < n; ++k)
                s += std::abs(draws[size_t(row)][size_t(k)] - draws[size_t(row - 1)][size_t(k)]);
            return s;
        };
        const int d = dsum(r), t = d % 10;
        switch (id) {
        case 1500:
            return d;
        case 1504:
            return Mod3p1(d);
        case 1510:
            return t;
        case 1511:
            return Parity13(d);
        case 1512:
            return Size13(t);
        case 1513:
            return Zone123(t);
        case 1514:
            return Mod3p1(t);
        case 1515:
            return Prime13(t);
        default:
            // Id 1516 compares the tails of two successive change sums. Row 1 has no earlier
            // change sum, because dsum(0) would read row -1, so its own tail is measured against
            // 0.
            return std::abs(t - (r >= 2 ? dsum(r - 1) % 10 : 0));
        }
    }
    // Each divisor owns a block of 20 ids: 1700 for 3, 1720 for 4 and 1740 for 5.
    for (int m = 3; m <= 5; ++m) {
        const unsigned base = 1700 + unsigned(m - 3) * 20;
        if (id >= base && id <= base + 10) {
            const int i = int(id - base);
            // Offsets 0 to 7 are positions, and one past the end of a shorter draw counts as the
            // value 0; offsets 8, 9 and 10 are the sum tail, the span and the sum.
            const int v = i < 8    ? (i < n ? now.d[size_t(i)] : 0)
                          : i == 8 ? now.sum() % 10
                          : i == 9 ? now.span()
                                   : now.sum();
            // Divisor 3 marks columns 1 to 3, while 4 and 5 mark the bare residue from 0.
            return v % m + (m == 3 ? 1 : 0);
        }
        int residues = 0;
        for (int v : now.d)
            residues += v % m;
        if (id == base + 11)
            return residues;
        if (id == base + 12)
            return residues % 10;
        // Counts the numbers with one residue: 1757 is 1740 + 13 + 4, so residue 4 modulo 5. Draws
        // of fewer than three numbers are shifted up by one column.
        if (m >= 4 && id >= base + 13 && id < base + 13 + unsigned(m)) {
            int c = 0;
            for (int v : now.d)
                c += v % m == int(id - base - 13);
            return c + (n < 3 ? 1 : 0);
        }
    }
    const auto countIf = [&](auto f) {
        int c = 0;
        for (int v : now.d)
            c += f(v) ? 1 : 0;
        return c;
    };
    switch (id) {
    case 2000:
        return countIf([](int v) { return v % 2 == 1; });
    case 2100:
        return countIf([](int v) { return v > 4; });
    case 2200:
        return countIf([](int v) { return PrimeValue(v); });
    case 2301:
        return countIf([](int v) { return v >= 7; });
    case 2302:
        return countIf([](int v) { return v >= 3 && v <= 6; });
    case 2303:
        return countIf([](int v) { return v <= 2; });
    case 2401:
    case 2402:
    case 2403:
        return countIf([id](int v) { return v % 3 == int(id - 2401); });
    default:
        break;
    }
    if (id == 2710) {
        const int a = now.d[0], b = now.d[1];
        // The column depends on the gap between the first two digits. A gap of 2 is split by
        // parity, which both digits then share: 3 5 gives 1 and 4 6 gives 2.
        return a == b ? 0 : std::abs(a - b) == 2 ? (a % 2 ? 1 : 2) : std::abs(a - b) == 1 ? 3 : 4;
    }
    if (id >= 2800 && id <= 2807) {
        std::set<int> values(now.d.begin(), now.d.end());
        int most = 0, sharing = 0, repeated = 0;
        // Walks distinct values, so each repeated digit is counted once in repeated but with all
        // its copies in sharing. 1 1 2 2 2 has most 3, sharing 5 and repeated 2.
        for (int v : values) {
            most = std::max(most, now.count(v));
            if (now.count(v) > 1)
                sharing += now.count(v), ++repeated;
        }
        // Looks at neighbouring positions without wrapping from 9 to 0. A run of k digits has k -
        // 1 steps, so steps plus runs is the number of digits inside runs: 1 2 3 7 8 has 3 steps
        // and 2 runs, hence 5 digits.
        const auto steps = [&](int dir, bool runsOnly) {
            int s = 0, runs = 0;
            bool inRun = false;
            for (int i = 0; i + 1 < n; ++i) {
                const bool step = now.d[size_t(i + 1)] == now.d[size_t(i)] + dir;
                s += step;
                // Must read inRun before it is updated; a step opens a new run only if the
                // previous pair was not a step.
                runs += step && !inRun;
                inRun = step;
            }
            return runsOnly ? runs : s + runs;
        };
        switch (id) {
        case 2800:
            return int(values.size()) - 1;
        case 2801:
            return most;
        case 2802:
            return std::max(sharing - 1, 0);
        case 2803:
            return repeated + 1;
        case 2804:
            return std::max(steps(1, false) - 1, 0);
        case 2805:
            return steps(1, true) + 1;
        case 2806:
            return std::max(steps(-1, false) - 1, 0);
        default:
            return steps(-1, true) + 1;
        }
    }
    if (id >= 2700 && id <= 2702) {
        if (r == 0)
            return 0;
        const Draw before = at(r - 1);
        int up = 0, down = 0;
        for (int v : now.d)
            up += before.has((v + 1) % 10), down += before.has((v + 9) % 10);
        return id == 2700 ? up : id == 2701 ? down : up + down;
    }
    if (id >= 5560 && id <= 5564) {
        const int tail = now.sum() % 10, span = now.span();
        const bool t = now.has(tail), s = now.has(span), eq = tail == span;
        switch (id) {
        case 5560:
            return t ? 1 : 3;
        case 5561:
            return s ? 1 : 3;
        case 5562:
            return eq ? 1 : 3;
        case 5563:
            return t && s ? 0 : t ? 1 : s ? 2 : 3;
        default:
            // For 1 2 3 4 5 the tail is 5 and the span 4; both occur but differ, so the column is
            // 1. Equal figures would give 0 if drawn and 4 if not.
            return t && s ? (eq ? 0 : 1) : t ? 2 : s ? 3 : (eq ? 4 : 5);
        }
    }
    if (id >= 5570 && id <= 5579)
        return now.count(int(id - 5570));
    if (id > 3000 && id < 5000) {
        // The hundreds and tens digits are positions counted from 1 and the last digit is the
        // measure: 4677 is position 6 against position 7, measure 7. Both positions must exist in
        // the draw, as nothing here checks them.
        const int i = int(id / 100 % 10) - 1, j = int(id / 10 % 10) - 1, v = int(id % 10);
        const auto a = [&](const Draw& dr) { return dr.d[size_t(i)]; };
        const auto b = [&](const Draw& dr) { return dr.d[size_t(j)]; };
        if (id < 4000) {
            const int s = a(now) + b(now), t = s % 10;
            if (v == 8)
                return distance([&](const Draw& dr) { return (a(dr) + b(dr)) % 10; });
            // Measure 1 takes the residue of the full sum, 2 is the plain tail, and 3 to 7 are
            // classes 1 to 5 of the tail.
            return v == 0 ? s : v == 1 ? Mod3p1(s) : ClassOf(v - 2 == 0 ? 0 : v - 2, t);
        }
        const int d = a(now) - b(now), abs = std::abs(d);
        if (v == 7)
            return distance([&](const Draw& dr) { return std::abs(a(dr) - b(dr)); });
        // The signed difference runs from -9 to 9, so adding 9 moves it to columns 0 to 18. The
        // remaining measures classify its absolute value.
        return v == 0 ? d + 9 : ClassOf(v - 1, abs);
    }
    if (id >= 1800 && id <= 1999) {
        const unsigned sense = id < 1900 ? 16 : 1;
        const int p = int(id / 10 % 10), v = int(id % 10);
        const auto w = [&](int row, int param) { return Data::Omission(sense, param, row); };
        if (p <= 8 && v <= 6) {
            // Parameter 9 is skipped here because it serves the 189x and 199x ids below.
            const int param = p <= 7 ? p + 1 : 10;
            const int figure = w(r, param), t = figure % 10;
            if (v == 6)
                return r == 0 ? 0 : std::abs(t - w(r - 1, param) % 10);
            // The p == 8 grids classify the whole figure, the others its last digit. Parity is the
            // same either way.
            if (v == 1 || p == 8)
                return ClassOf(v, figure);
            return ClassOf(v, t);
        }
        const int s = w(r, 9);
        switch (id) {
        case 1890:
            return std::min(s, 21);
        case 1990:
            return std::min(s, 20);
        case 1891:
        case 1991:
            return Parity13(s);
        case 1894:
        case 1994:
            return Mod3p1(s);
        case 1897:
            return std::min(s / 3, 9);
        case 1997:
            // Tens less one, held within 0 to 9: 47 gives 3, 5 gives -1 and so 0, and 150 gives 14
            // and so 9.
            return std::clamp(s / 10 - 1, 0, 9);
        default:
            return INT_MIN;
        }
    }
    if (id >= 2501 && id <= 2598) {
        static const unsigned kCodes[5] = {1, 2, 4, 8, 16};
        // The tens digit picks both the code, one for each two tens, and the form of the selector:
        // 2538 has g = 3 and s = 8, so code 2 and selector 0xFFFF0008.
        const int g = int(id / 10 % 10), s = int(id % 10);
        const unsigned selector = g % 2 == 0 ? 0xFFFF0010u + unsigned(s - 1) : 0xFFFF0000u + unsigned(s);
        const int v = Data::Skip(kCodes[g / 2], selector, r);
        return v == -1 ? kNoPoint : v;
    }
    return INT_MIN;
}

} // namespace postest
