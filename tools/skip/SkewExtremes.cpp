/*
 * Reduces a stream of records to 19 arrays of at most 2N entries. Add stores nothing until Init
 * has succeeded. The first 2N records go into every array; after that the lower half of each array
 * holds the first or smallest N and the upper half the last or largest N.
 */
#include "tools/skip/SkewExtremes.h"
#include <new>

void SetExtremeValues(ExtremeRecord* r, const SkipRow& row) {
    const double values[18] = {double(row.appearCount),
                               row.appearRate,
                               row.theoryRate,
                               row.rateDeviation,
                               row.theoryCycle,
                               row.avgOmission,
                               double(row.prevOmission),
                               double(row.curOmission),
                               double(row.maxOmission),
                               double(row.runMaxOmission),
                               double(row.runCurOmission),
                               double(row.curStreak),
                               double(row.maxStreak),
                               row.theoryOmissionValue,
                               row.actualOmissionValue,
                               row.extremeSkew,
                               row.theorySkew,
                               row.actualSkew};
    for (int j = 0; j < 18; ++j)
        r->values[j] = float(values[j]);
}

BOOL CSkewExtremes::Init(int n) {
    // Starting from empty lets an object be initialised again with another size.
    Free();
    if (n < 1)
        return 0;
    try {
        for (auto& array : m_arrays)
            array.assign(size_t(2 * n), ExtremeRecord{});
    } catch (const std::bad_alloc&) {
        Free();
        return 0;
    }
    m_capacity = n;
    return 1;
}

void CSkewExtremes::Free() {
    // Swapping with a temporary gives the memory back, which clear() need not do.
    for (auto& array : m_arrays)
        std::vector<ExtremeRecord>().swap(array);
    m_capacity = m_count = 0;
}

BOOL CSkewExtremes::Add(const ExtremeRecord& r) {
    const int N = m_capacity;
    if (N < 1)
        return 1;
    if (m_count < 2 * N) {
        m_arrays[0][size_t(m_count)] = r;
        for (int j = 0; j < 18; ++j) {
            auto& a = m_arrays[1 + j];
            int pos = m_count;
            // The strict comparison places a tie behind the earlier arrivals.
            while (pos > 0 && a[size_t(pos - 1)].values[j] > r.values[j]) {
                a[size_t(pos)] = a[size_t(pos - 1)];
                --pos;
            }
            a[size_t(pos)] = r;
        }
        ++m_count;
        return 1;
    }
    auto& order = m_arrays[0];
    // Only the upper half moves: with N = 2, A B C D followed by E becomes A B D E.
    for (int i = N; i < 2 * N - 1; ++i)
        order[size_t(i)] = order[size_t(i + 1)];
    order[size_t(2 * N - 1)] = r;
    for (int j = 0; j < 18; ++j) {
        auto& a = m_arrays[1 + j];
        const float x = r.values[j];
        // The array is sorted, so a record can enter at most one half. With N = 2 and 1 4 6 9, a 3
        // gives 1 3 6 9, a 7 gives 1 4 7 9 and a 5 changes nothing.
        if (a[size_t(N - 1)].values[j] > x) {
            int pos = N - 1;
            while (pos > 0 && a[size_t(pos - 1)].values[j] > x) {
                a[size_t(pos)] = a[size_t(pos - 1)];
                --pos;
            }
            a[size_t(pos)] = r;
        } else if (a[size_t(N)].values[j] < x) {
            int pos = N;
            while (pos < 2 * N - 1 && a[size_t(pos + 1)].values[j] < x) {
                a[size_t(pos)] = a[size_t(pos + 1)];
                ++pos;
            }
            a[size_t(pos)] = r;
        }
    }
    return 1;
}

const ExtremeRecord* CSkewExtremes::GetArray(int index) const {
    if (index < 0 || index > 18 || m_arrays[index].empty())
        return nullptr;
    return m_arrays[index].data();
}
