#pragma once
#include "platform/Types.h"
#include <cstddef>
#include <cstdint>

// Settings values of the analysis commands as the configuration store holds them. Other
// components read them byte for byte: packed, little-endian, sizes fixed.
namespace zovcmd {

#pragma pack(push, 1)

// 232, per lottery.
struct DataRangeSetting {
    BYTE mode;              // 0: RANGE_* below
    int32_t startIssue;     // 1: mode 3
    int32_t endIssue;       // 5: mode 3, -1 = the latest issue
    int32_t countBeforeEnd; // 9: mode 3, used instead of the start issue when > 0
    int32_t keptCount;      // 13: mode 4
    int32_t exclusion;      // 17: < 0 the latest |value| draws left out; > 0 a count kept while off
};
static_assert(sizeof(DataRangeSetting) == 21);

enum : BYTE {
    RANGE_ALL = 0,
    RANGE_LATEST_YEAR = 1,
    RANGE_LATEST_DAY = 2,
    RANGE_ISSUES = 3,
    RANGE_KEEP_LATEST = 4
};

// 233, per lottery.
struct DataIntervalSetting {
    BYTE mode;            // 0: INTERVAL_* below
    BYTE issueKind;       // 1: mode 2: 0 issue tails, nonzero remainder
    BYTE calendarKind;    // 2: mode 3: 0 weekdays, 1 days of the month, 2 n-th draw of the day, 3 from a time
    int32_t interval;     // 3: mode 1
    BYTE countFromLatest; // 7: mode 1: nonzero the latest draw, 0 the forecast row
    BYTE tails[10];       // 8: issue tails 0-9, 1 = chosen
    BYTE divisor;         // 18
    BYTE remainder;       // 19
    BYTE weekdays[7];     // 20: Sunday first, 1 = chosen
    BYTE dialogState[31]; // 27: kept by the interval dialog
    char monthDays[64];   // 58: text listing the days of the month
    BYTE drawOfDay;       // 122: 0-based
    uint16_t durationMinutes; // 123
    uint16_t startTime;       // 125: hhmm
};
static_assert(sizeof(DataIntervalSetting) == 127);
static_assert(offsetof(DataIntervalSetting, monthDays) == 58);
static_assert(offsetof(DataIntervalSetting, drawOfDay) == 122);

enum : BYTE { INTERVAL_NONE = 0, INTERVAL_EVERY_N = 1, INTERVAL_BY_ISSUE = 2, INTERVAL_BY_CALENDAR = 3 };

// 240.
struct FormulaModeSetting {
    BYTE mode;         // 0: 1 system, 2 old, 3 custom
    int32_t constants; // 1
    int32_t variables; // 5
    int32_t functions; // 9
};
static_assert(sizeof(FormulaModeSetting) == 13);

// 4000, per kind.
struct ProductSetting {
    int32_t threshold; // 0: the big-product threshold
    BYTE first[4];     // 4: replacements of 0 and 1 (10 or more: none)
    BYTE second[4];    // 8
};
static_assert(sizeof(ProductSetting) == 12);

// 4005, per kind: grouping texts for 2, 3, 4 and 5 groups at these offsets.
inline constexpr int kCustomPartitionSize = 84;
inline constexpr int kPartitionTextOffsets[4] = {1, 22, 43, 64};

// 4016, per kind. The reference is a handle of this process (interfaces/DrawFilterSet.h),
// never an address: a stale or made-up value finds nothing.
struct DrawFilterSetting {
    BYTE enabled;       // 0
    uint32_t setHandle; // 1: 0 = none
};
static_assert(sizeof(DrawFilterSetting) == 5);

#pragma pack(pop)

// Bits of the data order setting (4014).
inline int OrderOf(uint32_t v) {
    return int(v & 0xFFFF);
}
inline int PairPatternOf(uint32_t v) {
    return int((v >> 16) & 0xFF);
}
inline bool PairPatternOn(uint32_t v) {
    return (v >> 24) != 0;
}

} // namespace zovcmd
