#pragma once
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include "components/analysis/Parse.h"
#include "components/analysis/ParseSettings.h"
#include "interfaces/Lottery.h"

// An analyser bound to one lottery shape, loaded from a list of numbers.
struct Analyser {
    CParse parse;
    Analyser(uint32_t family, int count, int lowest, int highest, int tails = 0) {
        EXPECT_EQ(parse.Bind(family, count, lowest, highest, tails), 1);
    }
    CParse& Load(std::initializer_list<int> numbers) {
        BYTE bytes[8] = {};
        int i = 0;
        for (int v : numbers)
            bytes[i++] = BYTE(v);
        parse.SetNumber(bytes);
        return parse;
    }
    // Three-digit style: "592" loads 5, 9, 2.
    CParse& Load(const char* digits) {
        BYTE bytes[8] = {};
        for (int i = 0; digits[i] && i < 8; ++i)
            bytes[i] = BYTE(digits[i] - '0');
        parse.SetNumber(bytes);
        return parse;
    }
};

inline Analyser ThreeDigits() { return Analyser(FAMILY_DIGIT, 3, 0, 9); }
inline Analyser FiveDigits() { return Analyser(FAMILY_DIGIT, 5, 0, 9); }
inline Analyser SixOf33() { return Analyser(FAMILY_BALL, 6, 1, 33); }

// Keeps the module-wide digit groups and product options of a test to itself.
struct SettingsGuard {
    ParseSettings saved = SharedParseSettings();
    ~SettingsGuard() { SharedParseSettings() = saved; }
};

// "lo-hi" of a packed zone, "" for 0.
inline std::string ZoneText(uint32_t packed) {
    if (packed == 0)
        return "";
    return std::to_string(packed & 0xFFFF) + "-" + std::to_string(packed >> 16);
}
