#pragma once
#include <vector>

// Reads a tolerance text: the exact error counts that pass. Leading blanks are skipped; a text
// of "0" followed by digits is read digit by digit ("012" = 0, 1, 2); otherwise numbers
// separated by blanks or commas, and ranges "a-b" (a not above b). Repeated values are dropped.
// conditionCount is the number of members that may err. On failure 0 with the message in
// error (at least 256 bytes) and values untouched.
int ParseToleranceList(const char* text, std::vector<int>* values, int conditionCount, char* error);
