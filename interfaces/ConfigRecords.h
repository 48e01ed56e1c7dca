#pragma once
#include <cstddef>
#include <cstdint>
#include "platform/Types.h"

// Records the configuration component stores and hands out. All are stored byte for byte,
// so they are packed with the exact sizes their readers rely on.
#pragma pack(push, 1)

// One play-type or analysis-mode entry.
struct PlayType {
    BYTE flags;          // 0: 0x02 = tail digits (each selected number taken modulo 10)
    char name[32];       // 1: NUL-terminated
    BYTE positionCount;  // 33: 1..8
    BYTE positions[8];   // 34: 0-based positions in the entry's order, rest zero
    BYTE reserved[4];    // 42: zero
};
static_assert(sizeof(PlayType) == 46, "PlayType is 46 bytes");

enum : BYTE { PLAYTYPE_TAIL_DIGITS = 0x02 };

enum {
    LOTTERYINFO_MAX_ENTRIES = 100,
    LOTTERYINFO_MIN_NUMBERS = 2,  // analysis-mode tables exist for draws of 2..7 numbers
    LOTTERYINFO_MAX_NUMBERS = 7,
};

// The play-type record of one lottery.
struct LotteryInfo {
    DWORD lotteryId;                 // 0
    BYTE playTypeCount;              // 4: 0..100
    BYTE analysisModeCount[6];       // 5 + (n - 2): analysis modes for draws of n numbers
    PlayType playTypes[100];         // 11: entry k (1-based) at 11 + (k - 1) * 46
    PlayType analysisModes[6][100];  // 4611 + (n - 2) * 4600: the table for draws of n numbers
};
static_assert(sizeof(LotteryInfo) == 32211, "LotteryInfo is 32211 bytes");
static_assert(offsetof(LotteryInfo, playTypeCount) == 4);
static_assert(offsetof(LotteryInfo, analysisModeCount) == 5);
static_assert(offsetof(LotteryInfo, playTypes) == 11);
static_assert(offsetof(LotteryInfo, analysisModes) == 4611);

// The stored choice of code type, play type and analysis mode of one lottery.
struct LotterySelection {
    DWORD lotteryId;        // 0
    BYTE codeType;          // 4
    BYTE playTypeIndex;     // 5: 0 = none
    BYTE analysisModeIndex; // 6: 0 = none
};
static_assert(sizeof(LotterySelection) == 7, "LotterySelection is 7 bytes");

// Separators of number texts of one family (records 220 and 221). The family travels in the
// record because SetFamilyRecord takes none.
struct CodeFormat {
    DWORD family;              // 0: family code, e.g. 0x1000000
    char recordSeparator[9];   // 4: at most 8 characters and the NUL
    char numberSeparator[9];   // 13
    char extraSeparator[9];    // 22
};
static_assert(sizeof(CodeFormat) == 31, "CodeFormat is 31 bytes");

// The print settings (configuration id 4210). Lengths in tenths of a millimetre.
struct PrintSettings {
    int32_t paperWidth;       // 0
    int32_t paperHeight;      // 4
    int32_t marginLeft;       // 8
    int32_t marginTop;        // 12
    int32_t marginRight;      // 16
    int32_t marginBottom;     // 20
    int32_t portrait;         // 24: 1 portrait, 0 landscape (only which edit shows width)
    int32_t simpleStyle;      // 28: 1 spaced columns, 0 table with grid lines
    int32_t printBlankTable;  // 32: 1 the last page of the table style gets the full grid
    int32_t lineSpacing;      // 36: added above and below each printed line
    int32_t rows;             // 40: rows per page
    int32_t columns;          // 44: columns per page
    char description[1024];   // 48: NUL-terminated, at most 1023 bytes, rest zero
};
static_assert(sizeof(PrintSettings) == 1072, "PrintSettings is 1072 bytes");
static_assert(offsetof(PrintSettings, description) == 48);

#pragma pack(pop)
