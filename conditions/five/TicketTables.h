#pragma once
#include "platform/Types.h"
#include <vector>

// Verdict tables of the five-digit conditions: every number of n digits (1-5) judged once per
// run from the run's tables, in index order (position 1 the most significant digit).
namespace five {

int Power10(int n);

// visit(number, digits) for every number of n digits; digits holds its n digits.
template <class Visit> void ForEveryNumber(int n, Visit&& visit) {
    BYTE digits[8] = {};
    const int size = Power10(n);
    for (int v = 0; v < size; ++v) {
        visit(v, static_cast<const BYTE*>(digits));
        for (int p = n - 1; p >= 0 && ++digits[p] == 10; --p)
            digits[p] = 0;
    }
}

// verdicts[number] = byKey[sum of weight[p][digit at p]]; byKey covers every sum the weights reach.
void VerdictsBySum(int n, const int weight[][10], const BYTE* byKey, BYTE* verdicts);

// The digit sets (sorted digits) of all numbers of n digits (0-3): keyOf[number] numbers the
// distinct sets, sets[key * 3 ..] holds each set's digits.
void DigitSets(int n, std::vector<int>* keyOf, std::vector<BYTE>* sets);

// For verdicts that depend on which digits a number holds, not on their order: judge(digits)
// is asked once per pair of digit sets of the first n - 2 and the last 2 positions.
template <class Judge> void VerdictsByDigitSets(int n, Judge&& judge, BYTE* verdicts) {
    const int lo = n < 2 ? n : 2, hi = n - lo;
    std::vector<int> hiKey, loKey;
    std::vector<BYTE> hiSets, loSets;
    DigitSets(hi, &hiKey, &hiSets);
    DigitSets(lo, &loKey, &loSets);
    const size_t his = hiSets.size() / 3, los = loSets.size() / 3;
    std::vector<BYTE> byPair(his * los);
    BYTE digits[8] = {};
    for (size_t a = 0; a < his; ++a)
        for (size_t b = 0; b < los; ++b) {
            for (int k = 0; k < hi; ++k)
                digits[k] = hiSets[a * 3 + size_t(k)];
            for (int k = 0; k < lo; ++k)
                digits[hi + k] = loSets[b * 3 + size_t(k)];
            byPair[a * los + b] = BYTE(judge(static_cast<const BYTE*>(digits)));
        }
    const int loSize = Power10(lo), hiSize = Power10(hi);
    for (int h = 0; h < hiSize; ++h) {
        const BYTE* row = byPair.data() + size_t(hiKey[size_t(h)]) * los;
        BYTE* out = verdicts + size_t(h) * size_t(loSize);
        for (int l = 0; l < loSize; ++l)
            out[l] = row[loKey[size_t(l)]];
    }
}

// The verdict table of a condition whose items must all answer as wanted (no tolerance), each
// item's answer checked on one position's digit, on a key summed from per-digit weights, or by
// the class on the whole number. Numbers split into the first n - 2 and the last 2 digits, so
// the checks run over rows of 100 numbers.
class AllWanted {
public:
    explicit AllWanted(int n);
    // The answer is right for digit d at position p when right[d].
    void AtPosition(int p, const BYTE right[10]);
    // The answer is right when right[key], key the sum of weight[p][digit at p] (0 or more, with
    // weight[p] for p < n); right covers every key.
    void ByWeights(const int weight[][10], std::vector<BYTE> right);
    // Every number's verdict; with withRest, rest(digits) (0/1) is asked of the numbers the
    // checks pass.
    template <class Rest> void Fill(BYTE* verdicts, bool withRest, Rest&& rest) const {
        for (int h = 0; h < m_hiSize; ++h) {
            BYTE* out = verdicts + size_t(h) * size_t(m_loSize);
            Row(h, out);
            if (!withRest || !m_hiRight[size_t(h)])
                continue;
            BYTE digits[8] = {};
            for (int k = m_hi - 1, r = h; k >= 0; --k, r /= 10)
                digits[k] = BYTE(r % 10);
            for (int l = 0; l < m_loSize; ++l) {
                if (!out[l])
                    continue;
                for (int k = m_lo - 1, r = l; k >= 0; --k, r /= 10)
                    digits[m_hi + k] = BYTE(r % 10);
                out[l] = BYTE(rest(static_cast<const BYTE*>(digits)) ? 1 : 0);
            }
        }
    }

private:
    // The checks' verdicts of the numbers of row h.
    void Row(int h, BYTE* out) const;
    struct Weighted {
        std::vector<int> hiKey, loKey;
        std::vector<BYTE> right;
    };
    int m_n, m_lo, m_hi, m_loSize, m_hiSize;
    std::vector<BYTE> m_hiRight, m_loRight;
    std::vector<Weighted> m_weighted;
};

} // namespace five
