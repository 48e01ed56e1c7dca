#pragma once
#include "components/commands/SettingsValues.h"
#include "platform/CString.h"
#include <cstdint>
#include <vector>

struct LotteryDescription;

namespace zovcmd {

// Colours of a value cell: COLORREF values, kDefaultColour keeps the list's own.
inline constexpr COLORREF kDefaultColour = 0xFFFFFFFFu;
struct CellColours {
    bool set = false; // false: the cell keeps the list's colours
    COLORREF text = kDefaultColour;
    COLORREF selectedText = kDefaultColour;
};
inline constexpr CellColours kPlainColours{true, 0xFF0000, kDefaultColour};
inline constexpr CellColours kChangedColours{true, 0x0000FF, 0x0000FF};
inline constexpr CellColours kSecondColours{true, 0x8000C0, 0xFF00FF};

// One row of the settings list.
struct CommandRow {
    CString label;
    CString value;
    int command = 0; // the item data: the number of the command the row runs
    CellColours colours;
};

// The rows for the open lottery, from the configuration store and the draw data.
std::vector<CommandRow> BuildCommandRows();

// Value texts of the settings.
CString DataRangeText(const DataRangeSetting& range, bool severalPerDay);
CString DataIntervalText(const DataIntervalSetting& interval, const LotteryDescription* desc);
CString DataOrderText(uint32_t order);

} // namespace zovcmd
