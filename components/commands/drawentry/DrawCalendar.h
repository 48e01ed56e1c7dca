#pragma once
#include "platform/CString.h"
#include "platform/Time.h"
#include <cstdint>

// When the next draw of a lottery falls and which issue it carries, proposed from the newest
// draw of the history. Local time through the C library; whole days are 86 400 seconds.
namespace zovcmd {

// "星期日" .. "星期六" by the weekday of the local time.
const char* WeekdayName(const CTime& time);

// YYMMDDhhmm of the local time (year modulo 100), as the data manager takes a new draw's time.
uint64_t PackDrawTime(const CTime& time);

// The first of the next seven days whose weekday bit is set in the draw-day mask (0x80 Sunday
// .. 0x02 Saturday); seven days on when none is. Keeps the time of day.
CTime NextDrawDay(const CTime& last, uint8_t drawDays);

// The issue after lastIssue (yyyyNNN) for a draw on date: the next one in the same year,
// yyyy001 in a new year.
int NextYearIssue(int lastIssue, const CTime& date);

struct DrawProposal {
    CTime date;
    int issue = 0;
    CString issueText;          // as the entry field shows it
    bool issueReplaced = false; // the scheduled rule started a new year's count
};

// Digit lotteries with several draws a day: the issue's last two digits count the day's draws.
DrawProposal NextOfSeveralADay(const CTime& last, int lastIssue, int drawsPerDay);

// Scheduled next draw by the day's draw-time table (hhmm). proposedIssue is the caller's
// proposal; it is replaced by the new year's first issue when the year changes.
DrawProposal NextScheduledDraw(const CTime& last, const uint16_t* drawTimes, int drawsPerDay,
                               unsigned issueFormat, int proposedIssue);

// The three-digit test-number game: next day, with the year and sequence fields of its issue.
struct TestGameProposal {
    CTime date;
    CString yearField;     // "%04d"
    CString sequenceField; // "%03d"
};
TestGameProposal NextTestGameDraw(const CTime& last, int lastIssue);

} // namespace zovcmd
