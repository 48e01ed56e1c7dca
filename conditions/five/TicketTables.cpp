#include "conditions/five/TicketTables.h"
#include <cstring>
#include <utility>

namespace five {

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

void DigitSets(int n, std::vector<int>* keyOf, std::vector<BYTE>* sets) {
    const int size = Power10(n);
    keyOf->assign(size_t(size), 0);
    sets->clear();
    std::vector<int> keyOfSorted(size_t(size), -1);
    for (int v = 0; v < size; ++v) {
        BYTE d[3] = {};
        for (int k = n - 1, rest = v; k >= 0; --k, rest /= 10)
            d[k] = BYTE(rest % 10);
        for (int i = 1; i < n; ++i)
            for (int j = i; j > 0 && d[j - 1] > d[j]; --j)
                std::swap(d[j - 1], d[j]);
        int sorted = 0;
        for (int k = 0; k < n; ++k)
            sorted = sorted * 10 + d[k];
        int& key = keyOfSorted[size_t(sorted)];
        if (key < 0) {
            key = int(sets->size() / 3);
            sets->insert(sets->end(), d, d + 3);
        }
        (*keyOf)[size_t(v)] = key;
    }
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
    const int scale = Power10(digits - 1 - at);
    for (int v = 0; v < int(part.size()); ++v)
        part[size_t(v)] &= right[v / scale % 10];
}

void AllWanted::ByWeights(const int weight[][10], std::vector<BYTE> right) {
    Weighted w;
    w.hiKey.assign(size_t(m_hiSize), 0);
    w.loKey.assign(size_t(m_loSize), 0);
    for (int h = 0; h < m_hiSize; ++h)
        for (int k = m_hi - 1, r = h; k >= 0; --k, r /= 10)
            w.hiKey[size_t(h)] += weight[k][r % 10];
    for (int l = 0; l < m_loSize; ++l)
        for (int k = m_lo - 1, r = l; k >= 0; --k, r /= 10)
            w.loKey[size_t(l)] += weight[m_hi + k][r % 10];
    w.right = std::move(right);
    m_weighted.push_back(std::move(w));
}

void AllWanted::Row(int h, BYTE* out) const {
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
