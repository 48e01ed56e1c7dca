#pragma once
#include <cstdint>
#include "interfaces/IComponent.h"
#include "interfaces/ParseCodes.h"
#include "platform/Types.h"
#include <cstring>

class IZovMain;

// Number analyser (module Parse, key {"Parse.dll","IParse"}; host services 50 and 51).
// Holds one number (a ticket or a draw of up to eight positions) and answers every query for
// the number last loaded. An analyser belongs to one user-interface thread: a load and the
// queries after it form one sequence, so the host hands out one pair per thread.
//
// Codes (AttributeCode, interfaces/ParseCodes.h) are accepted wherever a value is classified:
// a code the analyser does not know, and any value below 0xFFFF0000, stands for itself.
// Digit groups and product options are module-wide: every analyser of the process shares them.
class IParse : public IComponent {
public:
    // Keeps the host; returns 1.
    virtual int Initialize(IZovMain* host) = 0;

    // Binds the analyser to a lottery's analysis level: family code (LotteryFamily), number
    // count (1..8), lowest and highest number. tails 1 outside the digit family keeps every number
    // % 10 and analyses as a digit lottery (0..9); in the digit family tails changes nothing.
    // Clears the held number. Returns 1, or 0 for a count or range it cannot hold (nothing changes).
    // Until bound an analyser analyses three digits 0..9.
    virtual int Bind(uint32_t family, int count, int lowest, int highest, int tails) = 0;

    // Loads count bytes, position 1 first (a three-digit number: hundreds first). Accepts the
    // pointer GetNumbers returned.
    virtual void SetNumber(const BYTE* numbers) = 0;
    // The held numbers in the order set (count bytes; zeros before the first load). The pointer
    // is the analyser's own, eight readable bytes with zeros past count: it stays valid for the
    // analyser's life and shows every later load.
    virtual const BYTE* GetNumbers() = 0;
    // Text of the held numbers, valid until the next call: digits one character each; ball
    // families two digits per number joined by one blank; cards one character of "0A23456789TJQK".
    virtual const char* GetText() = 0;

    // Value of an attribute of the held number; unknown codes are returned unchanged.
    virtual int GetAttribute(AttributeCode code) = 0;

    // Classes of the value of code. Position codes (PARSE_NUMBER..PARSE_POS8) are classed by the
    // split of the number range for size and zone; other codes and plain values by fixed bounds.
    virtual int GetParity(AttributeCode code) = 0;   // value % 2 with its sign
    virtual int GetBigSmall(AttributeCode code) = 0; // 1 big, 0 small
    virtual int GetPrime(AttributeCode code) = 0;    // 1 prime (1 counts), 0 not, -1 for 100 and more
    virtual int GetMod3(AttributeCode code) = 0;
    virtual int GetZone3(AttributeCode code) = 0;    // 0 small, 1 middle, 2 big
    virtual int GetModulo(AttributeCode code, int m) = 0; // code -1: sum of (number % m)

    // Counters over positions 1..count (class taken through the position code).
    virtual int CountParity(int v) = 0;
    virtual int CountBigSmall(int v) = 0;
    virtual int CountPrime(int v) = 0;
    virtual int CountZone3(int v) = 0;
    virtual int CountMod3(int v) = 0;
    virtual int CountValue(int v) = 0;      // occurrences of the low byte of v
    virtual int CountRepeated(int k) = 0;   // values occurring exactly k times
    // kind >= 0: numbers with number % m == kind; -1: residues 0..m-1 no number leaves;
    // -2: longest run of such missing residues; -3: longest run of present residues (no wrap). m <= 32.
    virtual int GetRunStats(int kind, int m) = 0;

    // Patterns, position 1 the most significant decimal digit.
    virtual int GetParityPattern() = 0;
    virtual int GetBigSmallPattern() = 0;
    virtual int GetPrimePattern() = 0;
    // perPosition != 0: per-position zones; 0: c0 + 10*c1 + 100*c2.
    virtual int GetZone3Pattern(int perPosition) = 0;
    // perPosition != 0: per-position residues; 0: 100*c0 + 10*c1 + c2 (weights opposite to zones).
    virtual int GetMod3Pattern(int perPosition) = 0;
    virtual int GetModuloPattern(int m) = 0;
    // Over the first three numbers: 1 all classes differ, 3 all equal, 2 otherwise.
    virtual int GetZone3Shape() = 0;   // value classes 0-2, 3-6, 7 and above
    virtual int GetMod3Shape() = 0;
    virtual int GetGroupShape() = 0;   // the three-group digit split

    // Zones: bounds packed as upper << 16 | lower; zone 0 or beyond the count gives 0. zones 2..16.
    virtual uint32_t GetNumberZone(int zones, int index) = 0;
    virtual uint32_t GetSumZone(int zones, int index) = 0;
    virtual int FindZone(int zones, int value) = 0;     // 1-based zone of the number range, 0 none
    // index >= 1: numbers inside zone index; -1: empty zones; -2: longest run of empty zones;
    // -3: longest run of occupied zones (no wrap).
    virtual int CountInZone(int index, int zones) = 0;
    // Digit groups (SetDigitGroups), groups 2..5: 1-based group of the value, 0 outside 0-9 or none.
    virtual int GetDigitGroup(int groups, AttributeCode code) = 0;
    virtual int CountGroupMatches(int group, int groups) = 0;
    // perPosition 1: groups of the positions as decimal digits; 0: counts of groups 1..groups as
    // a groups-figure decimal, group 1 highest.
    virtual int GetGroupPattern(int groups, int perPosition) = 0;

    // Comparisons with another number of the same count (in tails mode its numbers % 10 too).
    virtual int ContainsAll(const BYTE* values, int n) = 0;
    virtual int CountCommon(const BYTE* other) = 0;
    // flags 1: held x with x+1 in other; 16: with x-1 in other (range wraps); -1: both;
    // 256: (flag-1 count) * (count + 1) + (flag-16 count).
    virtual int CountNeighbours(const BYTE* other, int flags) = 0;
    virtual int GetMaxDistance(const BYTE* other) = 0;
    // Positions i, j from 0. kind 1 sum, 2 sum % 10, 3 number[i] - number[j], 4 abs difference,
    // 5 abs difference % 10.
    virtual int GetPairValue(int kind, int i, int j) = 0;
    // Maximal stretches rising by exactly 1 (length >= 2) in the order held; lengths into out
    // (room for 4). Returns the count.
    virtual int GetConsecutiveRuns(char* out) = 0;
    // 1-based positions of the first number of each run of exactly len (room for 4).
    virtual int FindConsecutiveRuns(int len, char* out) = 0;

    // Custom partitions of the digits 0-9: digits form groups, any other character separates them;
    // at most 11, 12, 13 and 14 characters are read. A null text keeps that partition.
    virtual void SetDigitGroups(const char* two, const char* three, const char* four, const char* five) = 0;
    // Big-product threshold and the replacements of digit 0 (first) and digit 1 (second) for
    // the four product kinds: 0 product (E150), 1 pair products (E161..E165), 2 positional
    // product sum (E151, E152), 3 reverse (E155, E156). A byte of 10 or more keeps the digit.
    virtual void SetProductOptions(int threshold, const BYTE first[4], const BYTE second[4]) = 0;

protected:
    ~IParse() override = default;
};

// The value of the first digits (1..5) bytes an analyser holds, first byte highest (a ticket's
// index among all numbers of that many digits); -1 when one is above 9. numbers is the pointer
// GetNumbers returned, read as one eight-byte word. Loops over every ticket pass
// HeldDigitsShift(digits), worked out once.
constexpr int HeldDigitsShift(int digits) {
    return 8 * (8 - digits);
}
inline int HeldDigitsIndexByShift(const BYTE* numbers, int shift) {
    uint64_t w;
    std::memcpy(&w, numbers, 8);
    const uint64_t mask = ~0ull >> shift;
    w &= mask;
    // A byte above 9 sets its high bit in w or in w + 0x76 (no carry below 0x80).
    if ((w | (w + 0x7676767676767676ull)) & mask & 0x8080808080808080ull)
        return -1;
    w <<= shift; // leading zero digits
    w = ((w * 2561) >> 8) & 0x00FF00FF00FF00FFull;     // pairs
    w = ((w * 6553601) >> 16) & 0x0000FFFF0000FFFFull; // fours
    return int((w * 42949672960001ull) >> 32);         // eights
}
inline int HeldDigitsIndex(const BYTE* numbers, int digits) {
    return HeldDigitsIndexByShift(numbers, HeldDigitsShift(digits));
}
