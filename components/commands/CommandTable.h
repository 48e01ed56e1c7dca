#pragma once

class IDrawData;

namespace zovcmd {

// Settings-list command numbers 1-15, in the order of the list's command table.
inline constexpr int kFirstListCommand = 1;
inline constexpr int kLastListCommand = 15;

// The command name behind a settings-list command number, or null for any other number.
const char* ListCommandName(int number);

// True for a digit lottery whose second part is itself a digit (no code-type choice).
bool SecondPartIsDigit(IDrawData* data);

} // namespace zovcmd
