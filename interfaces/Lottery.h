#pragma once
#include <cstdint>

// Lottery family codes; bits 24-27 of a lottery id hold the family digit.
enum LotteryFamily : uint32_t {
    FAMILY_DIGIT = 0x1000000,
    FAMILY_BALL = 0x2000000,
    FAMILY_FURTHER = 0x3000000,
    FAMILY_CARD = 0x4000000,
    FAMILY_FURTHER8 = 0x8000000,
};

inline uint32_t LotteryFamilyOf(uint32_t lotteryId) { return lotteryId & 0x0F000000u; }

// Lottery ids the system fixes.
enum : uint32_t {
    LOTTERY_FC3D = 0x11000130,
    LOTTERY_SSQ = 0x12001070,
    LOTTERY_DLT = 0x22004070,
};
