#pragma once
#include "tools/skip/SkipTypes.h"
#include <cstdint>
#include <string>
#include <vector>

// The parts of the skip list window that do not need a window: the distribution columns, the
// name filter, range texts, the indicator filter files and what it means that a ticket
// contains an item.

// The omissions of one item for the distribution view.
struct GapColumn {
    std::vector<uint32_t> gaps; // the omission before each hit in draw order, then the current one
    int32_t maxGap = 0;
    double avgGap = 0;
    int32_t maxStreak = 0;
    int32_t hits = 0;
};
// One column per series; rowsShown 0 takes every completed omission into maxGap and avgGap.
std::vector<GapColumn> BuildGapColumns(const std::vector<HitSeries>& series, int rowsShown);

// The result of the name filter dialog.
struct NameFilter {
    BOOL nameOn = 0;
    BOOL nameKeep = 1;
    std::vector<std::string> names;
    BOOL positionOn = 0;
    BOOL positionKeep = 1;
    std::vector<std::string> patterns;
};
// The non-empty comma-separated pieces; outside the ball families blanks separate too.
std::vector<std::string> SplitFilterText(const char* text, int family);
// Removes from visible the rows the filter drops, in order.
void ApplyNameFilter(std::vector<const SkipRow*>* visible, const NameFilter& filter,
                     const std::vector<std::string>& elementNames);

// "3≤N＜10", "N＝5", "0.50＜N": bounds as integers on integer rows, two decimals otherwise.
std::string RangeText(const IndicatorRange& range, bool integerRow);
// Whether an indicator row shows integer bounds.
bool IndicatorIsInteger(int indicator);
const char* IndicatorName(int indicator);

inline constexpr size_t kIndicatorFilterBytes = sizeof(IndicatorSetting) * SKIP_INDICATOR_COUNT;
static_assert(kIndicatorFilterBytes == 43344);
using IndicatorFilter = IndicatorSetting[SKIP_INDICATOR_COUNT];
// Fresh rows: no ranges, keep 1, not enabled.
void ResetIndicatorFilter(IndicatorSetting* filter);
// A ".rid" file of exactly the block's size; anything else (or a range flag outside 0/1, an
// operator outside 0-2) is refused and the block kept.
bool ReadIndicatorFile(const char* path, IndicatorSetting* filter);
bool WriteIndicatorFile(const char* path, const IndicatorSetting* filter);

// Ticket containment for 转缩水: one selected item against one ticket.
struct TicketMatchContext {
    SkipItemId kind = 0;
    int family = 0;
    const SkipKindParam* param = nullptr; // hit rule, compounds and number lists
};
// The value of one item text character (digits; in the card family also A T J Q K).
int ItemCharValue(char c, int family);
// Number kinds, N-code kinds, custom compound and custom numbers; number = the ticket's
// three-digit value for the three-digit custom kinds.
bool TicketContains(const TicketMatchContext& ctx, const SkipRow& item, int itemNumber,
                    const uint8_t* numbers, int mainCount, int number);
