#pragma once
#include "interfaces/IFunctionWnd.h"
#include "platform/Types.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Item kinds of the omission statistics (SkipItemId). Any id not listed is a condition item:
// a ConditionItemCode, FCID in the high word, sub-condition id in the low word.
enum : SkipItemId {
    SKIP_STRAIGHT_SINGLE = 4097,
    SKIP_STRAIGHT_PAIR = 4098,
    SKIP_STRAIGHT_TRIPLE = 4099,
    SKIP_BOX_SINGLE = 4100,
    SKIP_BOX_PAIR = 4101,
    SKIP_BOX_TRIPLE = 4102,
    SKIP_NUMBER_FIRST = 4145, // k-number, k = id - 4144
    SKIP_NUMBER_LAST = 4153,
    SKIP_TAIL_NUMBER_FIRST = 4161, // tail k-number, k = id - 4160
    SKIP_TAIL_NUMBER_LAST = 4169,
    SKIP_NCODE_FIRST = 4177, // N-code, N = id - 4175
    SKIP_NCODE_LAST = 4188,
    SKIP_TAIL_NCODE_FIRST = 4193, // tail N-code, N = id - 4191
    SKIP_TAIL_NCODE_LAST = 4200,
    SKIP_CUSTOM_COMBINATION = 4208,
    SKIP_CUSTOM_COMPOUND = 4209,
    SKIP_CUSTOM_NUMBERS = 4210,
};

// Messages between the skip list window and its kind pages.
enum : UINT {
    WM_SKIP_LISTSORTCHANGED = 1174,   // page 1021 to window: the distribution sort code changed
    WM_SKIP_STOREKINDPARAM = 1175,    // window to a kind page: clear and fill the window's SkipKindParam
    WM_SKIP_STORELISTSETTINGS = 1176, // window to page 1021: write the rows-shown value
    WM_SKIP_RECOMPUTE = 1177,         // page 1017 to window: compute again with the current SkipKindParam
};

// The indicators in their fixed order: indicator filter rows, list columns (column data =
// indicator + 2), skew search statistics.
enum SkipIndicator : int {
    IND_APPEAR_COUNT = 0,
    IND_APPEAR_RATE = 1,
    IND_THEORY_RATE = 2,
    IND_RATE_DEVIATION = 3,
    IND_THEORY_CYCLE = 4,
    IND_AVG_OMISSION = 5,
    IND_PREV_OMISSION = 6,
    IND_CUR_OMISSION = 7,
    IND_MAX_OMISSION = 8,
    IND_RUN_CUR_OMISSION = 9,
    IND_RUN_MAX_OMISSION = 10,
    IND_CUR_STREAK = 11,
    IND_MAX_STREAK = 12,
    IND_THEORY_OMISSION_VALUE = 13,
    IND_ACTUAL_OMISSION_VALUE = 14,
    IND_EXTREME_SKEW = 15,
    IND_THEORY_SKEW = 16,
    IND_ACTUAL_SKEW = 17,
    SKIP_INDICATOR_COUNT = 18,
};

// One item of a computation. Rows that hold no item (unused positions of a table indexed by
// value) stay all zero with an empty text.
struct SkipRow {
    char text[64];
    char kindName[64];
    int32_t itemNumber; // the item index; the condition value for condition items
    int32_t itemIndex;  // index into the engine's series
    uint32_t kindId;    // SkipItemId or ConditionItemCode
    int32_t appearCount;
    double appearRate;
    double theoryRate; // 0 not computed, -1.0 the item cannot occur
    double rateDeviation;
    double theoryCycle;
    double avgOmission;
    int32_t prevOmission;
    int32_t curOmission;
    int32_t maxOmission;
    int32_t runMaxOmission; // before runCurOmission here, after it in the indicator order
    int32_t runCurOmission;
    int32_t curStreak;
    int32_t maxStreak; // longest completed run, negative once the current run has reached it
    double theoryOmissionValue;
    double actualOmissionValue;
    double extremeSkew;
    double theorySkew;
    double actualSkew;
};
using SkipRowTable = std::vector<SkipRow>;
using HitSeries = std::vector<uint8_t>;

// The value an indicator filter tests: the row field, rates and skews x 100.
double IndicatorValue(const SkipRow& row, int indicator);

enum : BYTE { RANGE_OP_LESS = 0, RANGE_OP_LESS_EQUAL = 1, RANGE_OP_EQUAL = 2 };
enum : int { INDICATOR_MAX_RANGES = 100, SORT_KEY_COUNT = 50 };

// Stored as is in ".rid" files and "DefPara.pt": 24 and 2408 bytes, little-endian.
#pragma pack(push, 1)
struct IndicatorRange {
    BYTE used;     // 0: 1 in use; the list ends at the first 0
    BYTE lowerOp;  // 1: RANGE_OP_*
    BYTE upperOp;  // 2
    BYTE hasLower; // 3
    BYTE hasUpper; // 4
    BYTE unused[3];
    double lower; // 8
    double upper; // 16
};
struct IndicatorSetting {
    IndicatorRange ranges[INDICATOR_MAX_RANGES]; // 0
    BYTE keep;                                   // 2400: 1 keep matching rows, 0 drop them
    BYTE enabled;                                // 2401
    BYTE unused[6];
};
// One key of the 400-byte sort block ("DefSort.st", ".sor").
struct SortKey {
    uint32_t columnId;  // 0: column data of a list grid column; 0 ends the list
    uint32_t ascending; // 4: non-zero sorts smaller values first
};
#pragma pack(pop)
static_assert(sizeof(IndicatorRange) == 24);
static_assert(sizeof(IndicatorSetting) == 2408);
static_assert(sizeof(SortKey) == 8);

// A user-defined list of three-digit numbers (kind 4210).
struct CustomNumberList {
    std::vector<uint32_t> numbers; // 0-999, in the order entered
    std::string name;
    uint8_t direct = 1; // 1 the numbers as entered, 0 every ordering of their digits
};

enum : int { NCODE_RULE_SIZE = 11, COMPOUND_SIZE = 30 };

// What the kind pages hand to the engine; always describes one kind.
struct SkipKindParam {
    uint8_t hitCounts[10] = {};         // NCodeHitRule: 1 = a draw with exactly j numbers in the set is a hit
    uint8_t countOnce = 0;              // NCodeHitRule: 1 = a value repeated in the draw counts once
    std::vector<uint32_t> combinations; // CombinationCode per item: (a << 8) | (b << 4) | c
    std::vector<uint8_t> compounds;     // 30 bytes per item: byte p*10+d allows digit d at position p
    std::vector<CustomNumberList> numberLists;

    void Clear();
    // The 11 bytes stored under configuration id 4313.
    void GetRule(uint8_t out[NCODE_RULE_SIZE]) const;
    void SetRule(const uint8_t in[NCODE_RULE_SIZE]);
};

// Attribute labels of the custom combination codes 1-12 ("" for 0 and others).
const char* CombinationLabel(unsigned code);
