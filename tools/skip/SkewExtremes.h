#pragma once
#include "platform/Types.h"
#include "tools/skip/SkipTypes.h"
#include <cstdint>
#include <vector>

// One candidate of the skew search: the caller's 40 bytes copied unchanged (room for the
// longest compound text, 10/10/10 digits and two "/", with its NUL), then its 18 statistics in
// SkipRow field order (appearCount first, runMaxOmission before runCurOmission).
struct ExtremeRecord {
    union {
        uint32_t data[10];
        char text[40];
    };
    float values[18];
};
static_assert(sizeof(ExtremeRecord) == 112);

// The 18 statistics of a row into a record, in SkipRow field order.
void SetExtremeValues(ExtremeRecord* record, const SkipRow& row);

// Keeps, in memory fixed by N, the first and last N candidates in arrival order and per
// statistic the N smallest and N largest (ties keep the earlier arrivals).
class CSkewExtremes {
public:
    // Allocates 19 arrays of 2n zeroed records; 0 when n < 1 or memory ran out.
    BOOL Init(int n);
    void Free();
    BOOL Add(const ExtremeRecord& r);
    // Array 0 in arrival order, 1 + j ordered by statistic j; count() records of it are valid.
    const ExtremeRecord* GetArray(int index) const;
    int capacity() const { return m_capacity; }
    int count() const { return m_count; }

private:
    int m_capacity = 0;
    int m_count = 0;
    std::vector<ExtremeRecord> m_arrays[19];
};
