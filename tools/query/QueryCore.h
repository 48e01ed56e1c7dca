#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The computations of the query windows, apart from their controls and the host.
namespace query {

// A condition value that stands for any value ("*").
constexpr int kAnyValue = 900000000;
// The lottery whose draws carry the machine, ball-set and test-number bytes.
constexpr unsigned kTestNumberLottery = 0x11000130;
constexpr int kFamilyDigits = 0x1000000;
constexpr int kFamilyBall = 0x2000000;
constexpr int kFamilyCards = 0x4000000;
constexpr int kFamilyPairs = 0x8000000;

// Columns of the draw and condition table.
struct TableLayout {
    int drawColumn = 2;
    int firstConditionColumn = 3;
    int columnCount = 3;
    bool machineColumns = false; // 机, 球, 试机号
    bool countColumns = false;   // 单次, 组次
    std::vector<std::string> fixedCaptions;
};
TableLayout LayoutFor(unsigned lotteryId, int family, int numberCount, int conditionCount);

// How often a number was drawn so far, as drawn and with its digits sorted.
struct RepeatCounter {
    std::array<int, 1000> straight{};
    std::array<int, 1000> box{};
    // The counts after the draw with this value (000-999) and sorted-digit value.
    std::pair<int, int> Add(int value, int sortedValue);
};

// Row marks: 0 ordinary, 1 additional row, 2 result row.
enum : int { MARK_NONE = 0, MARK_EXTRA = 1, MARK_RESULT = 2 };
std::vector<int> MarkRows(int rowCount, const std::vector<int>& results, int resultLength, int before,
                          int after);

// The poker-card alphabet "A23456789TJQK*": '*' 255, 'A' 1, 'T' 10, 'J' 11, 'Q' 12, 'K' 13, else the digit.
char CharToCardValue(char ch);

// Three-digit number search: the map of the numbers the text covers; false when the text gives none.
bool BuildTriMap(const std::string& text, bool anyOrder, std::array<bool, 1000>& map);
// The test number of a draw's number bytes, -1 when the draw has none (byte 5 above 9).
int TestNumberOf(const uint8_t* numbers);

// Ball lists: the distinct values in ascending order, or false with the message to show.
bool ParseBallList(const std::string& text, int limit, int low, int high, std::vector<int>& values,
                   std::string& message);
// The list as a box shows it again: "%02d " each, the trailing blank removed.
std::string BallListText(const std::vector<int>& values);
bool ContainsAll(const uint8_t* numbers, int count, const std::vector<int>& values);
bool MatchExtra(const uint8_t* numbers, int count, int extraCount, const std::vector<int>& values);

// Position queries: the symbols of a text (upper-cased, by CharToCardValue), a pair list of the
// two-digit family (-1 when a value is outside 1..maxNumber), and the two matches.
std::vector<int> SymbolsOf(const std::string& text);
int ParsePairList(const std::string& text, int maxNumber, std::vector<int>& symbols);
bool MatchByPosition(const uint8_t* numbers, int count, const std::vector<int>& symbols);
bool MatchAnyPosition(const uint8_t* numbers, int count, const std::vector<int>& symbols);

// Issue and date wildcards ('*' matches any character).
bool MatchIssue(const std::string& pattern, int issue, int width);
bool MatchDate(const std::string& pattern, int yyyymmdd);

// Feature strings over one value per draw: the starts whose selected rows (ascending) repeat the
// values of the selection, and the starts matching a pattern (kAnyValue matches any value).
std::vector<int> FindSelectionPattern(const std::vector<int>& values, const std::vector<int>& selected);
std::vector<int> FindPattern(const std::vector<int>& values, const std::vector<int>& pattern);

// Omission figures of a state sequence (1 = the draw met the set).
struct StateFigures {
    int currentOmission = 0;
    int maxOmission = 0;
    int hitCount = 0;
    double averageOmission = 0;
    double hitRatio = 0;
};
StateFigures ComputeFigures(const std::vector<uint8_t>& states);
// Rows of the state table for a grid of this height: at least one.
int StateTableRows(int gridHeight);

// Per-item counters of the vertical-repeat statistics.
struct RepeatStats {
    unsigned repeats = 0, currentOmission = 0, lastOmission = 0, maxOmission = 0, currentRun = 0, maxRun = 0;
    void Step(bool repeat);
    // (n - currentOmission - repeats) / repeats, 0 without repeats.
    float Average(int drawCount) const;
};

// The advanced query file ".zov100".
constexpr char kAdvancedMagic[8] = {'S', 'Q', 'A', 'F', 'I', 'L', 'E', 0};
// The 16-byte header; the row count when the header is sound and the count fits in the file
// (at least one flag byte per row), else -1 (bad magic or version: -2).
int ReadAdvancedHeader(const uint8_t* header, int64_t fileSize);
std::vector<uint8_t> AdvancedHeader(const std::vector<uint8_t>& flags);

} // namespace query
