/*
 * Builds verdict tables indexed by ticket number. A number is split into its leading digits and
 * its last two, so a verdict joins two small part tables instead of walking all the digits again.
 * The digit-set tables are made once and shared by later calls. AllWanted starts with every number
 * passing; added checks can only clear entries, and Row joins them when the table is filled.
 */
#include "conditions/five/TicketTables.h"
#include <algorithm>
#include <cstring>
#include <utility>

namespace five {

// Gives 1 for n = 0, so an empty high part still counts as one row.
int Power10(int n) {
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

void VerdictsBySum(int n, const int weight[][10], const BYTE* byKey, BYTE* verdicts) {
    const int lo = n < 2 ? n : 2, hi = n - lo;
    const int loSize = Power10(lo), hiSize = Power10(hi);
    int loSum[100] = {};
    // For n = 5, number 12345 is row h = 123 and column l = 45: loSum[45] is weight[3][4] +
    // weight[4][5], and base adds the weights of 1, 2 and 3.
    for (int l = 0; l < loSize; ++l)
        for (int k = lo - 1, rest = l; k >= 0; --k, rest /= 10)
            loSum[l] += weight[hi + k][rest % 10];
    for (int h = 0; h < hiSize; ++h) {
        int base = 0;
        for (int k = hi - 1, rest = h; k >= 0; --k, rest /= 10)
            base += weight[k][rest % 10];
        const BYTE* row = byKey + base;
        BYTE* out = verdicts + size_t(h) * size_t(loSize);
        for (int l = 0; l < loSize; ++l)
            out[l] = row[loSum[l]];
    }
}

namespace {

// The sorted digits of v (n digits) as a number.
int SortedCode(int v, int n, BYTE* sorted) {
    for (int k = n - 1; k >= 0; --k, v /= 10)
        sorted[k] = BYTE(v % 10);
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && sorted[j - 1] > sorted[j]; --j)
            std::swap(sorted[j - 1], sorted[j]);
    // Leading zeros vanish from the code but stay in sorted: with n = 3, both 301 and 13 give the
    // digits 0, 1, 3 and the code 13.
    int code = 0;
    for (int k = 0; k < n; ++k)
        code = code * 10 + sorted[k];
    return code;
}

// keyOf[number] numbers the distinct digit sets of the numbers of n digits; sets their digits.
void PartSets(int n, std::vector<int>* keyOf, std::vector<std::vector<BYTE>>* sets) {
    const int size = Power10(n);
    keyOf->assign(size_t(size), 0);
    std::vector<int> keyOfCode(size_t(size), -1);
    for (int v = 0; v < size; ++v) {
        BYTE d[8] = {};
        int& key = keyOfCode[size_t(SortedCode(v, n, d))];
        // Keys follow first appearance: with two digits, 00 to 09 take 0 to 9, 10 shares key 1
        // with 01, and 11 takes 10.
        if (key < 0) {
            key = int(sets->size());
            sets->emplace_back(d, d + n);
        }
        (*keyOf)[size_t(v)] = key;
    }
}

DigitSetPairs MakePairs(int n) {
    DigitSetPairs t;
    t.lo = n < 2 ? n : 2;
    t.hi = n - t.lo;
    std::vector<std::vector<BYTE>> hiSets, loSets;
    PartSets(t.hi, &t.hiKey, &hiSets);
    PartSets(t.lo, &t.loKey, &loSets);
    t.loSets = int(loSets.size());
    std::vector<int> wholeOfCode(size_t(Power10(n)), -1);
    // The nesting order fixes the index hiKey * loSets + loKey; swapping the loops would break
    // every lookup in whole.
    for (const auto& a : hiSets)
        for (const auto& b : loSets) {
            int v = 0;
            for (BYTE d : a)
                v = v * 10 + d;
            for (BYTE d : b)
                v = v * 10 + d;
            BYTE d[8] = {};
            int& whole = wholeOfCode[size_t(SortedCode(v, n, d))];
            if (whole < 0) {
                whole = t.wholeSets++;
                t.digits.insert(t.digits.end(), d, d + n);
            }
            t.whole.push_back(whole);
        }
    return t;
}

} // namespace

const DigitSetPairs& DigitSetPairsOf(int n) {
    static const std::vector<DigitSetPairs> all = [] {
        std::vector<DigitSetPairs> made;
        for (int k = 0; k <= 5; ++k)
            made.push_back(MakePairs(k));
        return made;
    }();
    // An n outside 0 to 5 gets the nearest table.
    return all[size_t(n < 0 ? 0 : n > 5 ? 5 : n)];
}

AllWanted::AllWanted(int n)
    : m_n(n), m_lo(n < 2 ? n : 2), m_hi(n - m_lo), m_loSize(Power10(m_lo)), m_hiSize(Power10(m_hi)),
      m_hiRight(size_t(m_hiSize), 1), m_loRight(size_t(m_loSize), 1) {}

void AllWanted::AtPosition(int p, const BYTE right[10]) {
    if (p < 0 || p >= m_n)
        return;
    const bool high = p < m_hi;
    std::vector<BYTE>& part = high ? m_hiRight : m_loRight;
    const int digits = high ? m_hi : m_lo, at = high ? p : p - m_hi;
    // With n = 5, position 1 is the middle of three high digits: scale is 10, and 123 / 10 % 10
    // gives 2.
    const int scale = Power10(digits - 1 - at);
    // The bits are ANDed into entries of 1, so right must hold exactly 0 or 1; a 2 would clear the
    // entry.
    for (int v = 0; v < int(part.size()); ++v)
        part[size_t(v)] &= right[v / scale % 10];
}

void AllWanted::ByWeights(const int weight[][10], std::vector<BYTE> right) {
    std::vector<int> hiKey(size_t(m_hiSize), 0), loKey(size_t(m_loSize), 0);
    for (int h = 0; h < m_hiSize; ++h)
        for (int k = m_hi - 1, r = h; k >= 0; --k, r /= 10)
            hiKey[size_t(h)] += weight[k][r % 10];
    for (int l = 0; l < m_loSize; ++l)
        for (int k = m_lo - 1, r = l; k >= 0; --k, r /= 10)
            loKey[size_t(l)] += weight[m_hi + k][r % 10];
    ByParts(std::move(hiKey), std::move(loKey), std::move(right));
}

void AllWanted::ByParts(std::vector<int> hiKey, std::vector<int> loKey, std::vector<BYTE> right) {
    // Checks on the same key share one pass: their right answers joined.
    for (Weighted& w : m_weighted)
        if (w.hiKey == hiKey && w.loKey == loKey) {
            // Both tables cover every reachable key, so the longer one's tail is never looked up
            // and can be cut.
            const size_t keys = std::min(w.right.size(), right.size());
            w.right.resize(keys);
            for (size_t k = 0; k < keys; ++k)
                w.right[k] &= right[k];
            return;
        }
    m_weighted.push_back(Weighted{std::move(hiKey), std::move(loKey), std::move(right)});
}

void AllWanted::Row(int h, BYTE* out) const {
    // A failed high part settles the whole row, so the weighted checks are skipped.
    if (!m_hiRight[size_t(h)]) {
        std::memset(out, 0, size_t(m_loSize));
        return;
    }
    std::memcpy(out, m_loRight.data(), size_t(m_loSize));
    for (const Weighted& w : m_weighted) {
        const BYTE* right = w.right.data() + w.hiKey[size_t(h)];
        for (int l = 0; l < m_loSize; ++l)
            out[l] &= right[w.loKey[size_t(l)]];
    }
}

} // namespace five
