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

// The digit sets of the numbers of n digits (0-5), worked out once: each number of the first
// n - 2 and of the last 2 digits numbered by its set of digits (sorted digits), each pair of
// those by the set of all n digits, and the sets' digits (n a set, sorted).
struct DigitSetPairs {
    int hi = 0, lo = 0;
    std::vector<int> hiKey, loKey; // number -> its set among the part's sets
    int loSets = 1;
    std::vector<int> whole;   // hiKey * loSets + loKey -> the set of all n digits
    std::vector<BYTE> digits; // n digits per set of all n digits
    int wholeSets = 0;
};
const DigitSetPairs& DigitSetPairsOf(int n);

// For verdicts that depend on which digits a number holds, not on their order: judge(digits)
// is asked once per set of n digits.
template <class Judge> void VerdictsByDigitSets(int n, Judge&& judge, BYTE* verdicts) {
    const DigitSetPairs& t = DigitSetPairsOf(n);
    std::vector<BYTE> bySet(size_t(t.wholeSets));
    for (int s = 0; s < t.wholeSets; ++s)
        bySet[size_t(s)] = BYTE(judge(static_cast<const BYTE*>(t.digits.data() + size_t(s) * size_t(n))));
    std::vector<BYTE> byPair(t.whole.size());
    for (size_t i = 0; i < byPair.size(); ++i)
        byPair[i] = bySet[size_t(t.whole[i])];
    const int loSize = Power10(t.lo), hiSize = Power10(t.hi);
    for (int h = 0; h < hiSize; ++h) {
        const BYTE* row = byPair.data() + size_t(t.hiKey[size_t(h)]) * size_t(t.loSets);
        BYTE* out = verdicts + size_t(h) * size_t(loSize);
        for (int l = 0; l < loSize; ++l)
            out[l] = row[t.loKey[size_t(l)]];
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
    // The answer is right when right[hiKey[the first n - 2 digits] + loKey[the last 2]].
    void ByParts(std::vector<int> hiKey, std::vector<int> loKey, std::vector<BYTE> right);
    int HiDigits() const { return m_hi; }
    int LoDigits() const { return m_lo; }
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
