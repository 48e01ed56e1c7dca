#pragma once
#include "interfaces/LotteryDescription.h"
#include <cstdint>
#include <string>

namespace datamgr {

constexpr uint8_t NO_NUMBER = 0xFF;

// Byte offsets of the test-number game's record.
enum : int {
    TEST_MACHINE = 3,
    TEST_BALLSET = 4,
    TEST_DIGITS = 5,
    TEST_ONLY_FLAG = 8,
};

// One stored draw of a lottery, numbers in the raw record layout (16 bytes, unused 0xFF).
struct StoredDraw {
    int issue = 0;
    int date = 0; // yyyymmdd
    int time = 0; // hhmm
    uint8_t numbers[16];
    bool testOnly = false; // the day's test draw, no drawn number yet

    StoredDraw();
    bool SameNumbers(const StoredDraw& other) const;
};

inline bool HasTestDraws(const LotteryDescription& d) {
    return (d.options & LOTTERY_OPT_TEST) != 0;
}

// Turns the value pair of the draw entry into raw number bytes; false when the pair does not
// decode to numbers within the lottery's ranges.
bool DecodeValuePair(const LotteryDescription& d, int value1, int value2, StoredDraw* out);

// Checks every number of a raw record against its group (range, distinct balls).
bool ValidNumbers(const LotteryDescription& d, const StoredDraw& draw);

// YYMMDDhhmm (or YYYYMMDDhhmm) to yyyymmdd and hhmm; false for an impossible date or time.
bool DecodePackedTime(uint64_t packed, int* date, int* time);
bool ValidDate(int yyyymmdd);

// Days since 1970-01-01 of a yyyymmdd date, and back; weekday 0 = Sunday.
int DayNumber(int yyyymmdd);
int DateOfDay(int dayNumber);
int WeekDay(int yyyymmdd);
// yyyyNNN of a lottery drawn every day: the year and the day of the year.
int DailyIssue(int yyyymmdd);

// One ".zov" draw line: issue,yyyymmdd,hhmm,numbers,test part.
std::string FormatDrawLine(const LotteryDescription& d, const StoredDraw& draw);
// false when the line is not a sound draw of this lottery. Trailing ball groups whose lowest
// number is 0 may be left out: they read as 00, as the draw entry stores an empty group.
bool ParseDrawLine(const LotteryDescription& d, const std::string& line, StoredDraw* out);

// true when the issue has the lottery's issue form (digit count and form of IssueDigits and
// IssueForm): yyyyNNN, yyyymmddNN or yyNNNNNN with a sequence from 1.
bool IssueFitsForm(const LotteryDescription& d, int issue);

} // namespace datamgr
