/*
 * Counts how often each digit came in the last draws, ranks the ten digits by that count and turns
 * the ranking into three-digit numbers. Analyze fills m_digits and must run first; SelectNumbers
 * sorts a copy, so the records keep digit order for Records().
 */
#include "tools/smart/PyramidMethod.h"
#include <cstring>
#include <utility>

void CPyramidMethod::Analyze(std::vector<unsigned>& result, int drawIndex) {
    result.clear();
    for (int d = 0; d < 10; ++d)
        m_digits[d] = DigitRecord{d, 0, 0};
    const int n = m_settings.pyramidPeriods;
    // Newest first, so seen ends as the oldest draw of the window that held the digit.
    for (int j = drawIndex; j > drawIndex - n && j >= 0; --j) {
        const int v = DrawValue(j);
        if (v < 0)
            continue;
        // A repeated digit counts once per place: 355 adds one to 3 and two to 5.
        for (int digit : {v / 100, v / 10 % 10, v % 10}) {
            ++m_digits[digit].count;
            m_digits[digit].seen = j;
        }
    }
}

void CPyramidMethod::SelectNumbers(BYTE* table, int) {
    std::memset(table, 0, 1000);
    DigitRecord r[10];
    std::memcpy(r, m_digits, sizeof r);
    using Swap = bool (*)(const DigitRecord&, const DigitRecord&);
    static const Swap kPasses[5] = {
        [](const DigitRecord& a, const DigitRecord& b) { return a.count < b.count; },
        [](const DigitRecord& a, const DigitRecord& b) { return a.count == b.count && a.digit < b.digit; },
        [](const DigitRecord& a, const DigitRecord& b) { return a.count == b.count && b.digit < a.digit; },
        [](const DigitRecord& a, const DigitRecord& b) { return a.count == b.count && a.seen < b.seen; },
        [](const DigitRecord& a, const DigitRecord& b) { return a.count == b.count && b.seen < a.seen; },
    };
    // Rows r0 / r1 r2 / r3 r4 r5 / r6 r7 r8 r9; six paths down the pyramid.
    static const int kPaths[6][3] = {{0, 1, 3}, {0, 2, 5}, {1, 3, 6}, {1, 4, 8}, {2, 4, 7}, {2, 5, 9}};
    // Pass 0 sorts by count, highest first. The later passes swap only equal counts, so each
    // reorders ties and leaves the ranking alone. All four add to one table, giving at most 24
    // numbers.
    for (int pass = 0; pass < 5; ++pass) {
        for (int i = 0; i < 9; ++i)
            for (int j = i + 1; j < 10; ++j)
                if (kPasses[pass](r[i], r[j]))
                    std::swap(r[i], r[j]);
        if (pass == 0)
            continue;
        for (const auto& path : kPaths)
            table[r[path[0]].digit * 100 + r[path[1]].digit * 10 + r[path[2]].digit] = 1;
    }
}
