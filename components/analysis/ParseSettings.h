#pragma once
#include "platform/Types.h"

// Digit groups and product options are one setting of the process, shared by every analyser:
// the command component sets them on one analyser and the conditions read them through either.
// They are changed and read on the user-interface thread only.
struct ParseSettings {
    // group[k][d]: 1-based group of digit d in the custom split into k groups (k = 2..5), 0 none.
    BYTE group[6][10];
    int bigProduct;   // a product at or above it is big
    BYTE zero[4];     // value taken for digit 0 in product kind 0..3
    BYTE one[4];      // value taken for digit 1
};

ParseSettings& SharedParseSettings();
// Reads a grouping text: runs of digits form groups, anything else separates them; at most
// maxChars characters, groups beyond the count and repeated digits are ignored.
void ReadDigitGroups(const char* text, int maxChars, int groups, BYTE out[10]);
