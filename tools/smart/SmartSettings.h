#pragma once
#include <cstddef>
#include <cstdint>

// The selection settings of all seven methods, stored whole under configuration id 4400; each
// page edits its own fields. 352 bytes, every field a little-endian i32.
struct SmartSettings {
    int32_t hitPeriods;            // 0: latest draws of the hit statistics, 0 = all
    int32_t neighbourSingle;       // 4: 1 position rule, 0 count rule
    int32_t repeatSingle;          // 8
    int32_t hotSingle;             // 12
    int32_t neighbourCounts[12];   // 16: class 0 with 0-3 digits, class 1, class 2
    int32_t repeatCounts[12];      // 64
    int32_t hotCounts[12];         // 112
    int32_t neighbourPositions[9]; // 160: hundreds class 0-2, tens, units
    int32_t repeatPositions[9];    // 196
    int32_t hotPositions[9];       // 232
    int32_t pyramidSingle;         // 268
    int32_t pyramidOverwrite;      // 272
    int32_t pyramidPeriods;        // 276
    int32_t followSingle;          // 280
    int32_t followOverwrite;       // 284
    int32_t followPeriodsSingle;   // 288
    int32_t followPeriodsGroup;    // 292
    int32_t followCaps[3];         // 296: leading followers used per position, 0 = all
    int32_t magicSingle;           // 308
    int32_t magicOverwrite;        // 312
    int32_t magicPeriods;          // 316: 1-20
    int32_t magicLevel;            // 320: 0-2
    int32_t magicBlue;             // 324
    int32_t magicCross;            // 328
    int32_t magicRed;              // 332
    int32_t positionSingle;        // 336
    int32_t positionOverwrite;     // 340
    int32_t positionPeriods;       // 344
    int32_t positionLevel;         // 348: 0 digit, 1 sum, 2 difference
};
static_assert(sizeof(SmartSettings) == 352);
static_assert(offsetof(SmartSettings, pyramidSingle) == 268);
static_assert(offsetof(SmartSettings, positionLevel) == 348);

inline constexpr int kSmartSettingsId = 4400;
