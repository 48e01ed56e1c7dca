/*
 * Derives the next draw's date and issue from the last one. The functions break a time into local
 * calendar fields through Local, move by whole days on the raw time value, and build issues by
 * decimal arithmetic or formatted text. They keep no state between calls, so a result depends on
 * the arguments and the local time zone.
 */
#include "components/commands/drawentry/DrawCalendar.h"
#include "interfaces/LotteryDescription.h"
#include <cstdlib>

namespace zovcmd {

namespace {

constexpr time_t kDay = 86400;

struct tm Local(const CTime& t) {
    // Starts zeroed, so that no field is read uninitialised.
    struct tm out {};
    t.GetLocalTm(&out);
    return out;
}

int YearOf(const CTime& t) {
    return Local(t).tm_year + 1900;
}

} // namespace

const char* WeekdayName(const CTime& time) {
    static const char* const kNames[] = {"星期日", "星期一", "星期二", "星期三",
                                         "星期四", "星期五", "星期六"};
    int wday = Local(time).tm_wday;
    return wday >= 0 && wday < 7 ? kNames[wday] : "";
}

// 15 March 2024, 21:30 gives 2403152130. Years from 43 on exceed 32 bits, hence the 64-bit result.
uint64_t PackDrawTime(const CTime& time) {
    struct tm t = Local(time);
    uint64_t yy = uint64_t((t.tm_year + 1900) % 100);
    return (((yy * 100 + uint64_t(t.tm_mon + 1)) * 100 + uint64_t(t.tm_mday)) * 100 + uint64_t(t.tm_hour)) *
               100 +
           uint64_t(t.tm_min);
}

CTime NextDrawDay(const CTime& last, uint8_t drawDays) {
    // Starting at 1 skips the last draw's own day; going to 7 finds the same weekday again when it
    // is the only one set.
    for (int k = 1; k <= 7; ++k) {
        CTime day(last.GetTime() + k * kDay);
        if (drawDays & (0x80 >> Local(day).tm_wday))
            return day;
    }
    return CTime(last.GetTime() + 7 * kDay);
}

int NextYearIssue(int lastIssue, const CTime& date) {
    int year = YearOf(date);
    // 2024105 / 1000 is 2024, so a 2024 date gives 2024106 and a 2025 date gives 2025001.
    if (unsigned(year) == unsigned(lastIssue) / 1000u)
        return lastIssue + 1;
    return year * 1000 + 1;
}

DrawProposal NextOfSeveralADay(const CTime& last, int lastIssue, int drawsPerDay) {
    DrawProposal p;
    // With 84 draws a day, 2024031583 is followed by 2024031584; after that a new day's count
    // starts at 01.
    if (int(unsigned(lastIssue) % 100u) < drawsPerDay) {
        p.date = last;
        p.issue = lastIssue + 1;
    } else {
        // A last draw between midnight and 06:59 belongs to the evening before.
        p.date = Local(last).tm_hour > 6 ? CTime(last.GetTime() + kDay) : last;
        struct tm d = Local(p.date);
        p.issue = (d.tm_year + 1900) * 1000000 + (d.tm_mon + 1) * 10000 + d.tm_mday * 100 + 1;
    }
    p.issueText.Format("%d", p.issue);
    return p;
}

DrawProposal NextScheduledDraw(const CTime& last, const uint16_t* drawTimes, int drawsPerDay,
                               unsigned issueFormat, int proposedIssue) {
    DrawProposal p;
    struct tm t = Local(last);
    uint16_t h = uint16_t(t.tm_hour * 100 + t.tm_min);
    if (drawsPerDay > 128)
        drawsPerDay = 128;
    // The first entry also serves when the last draw's time is not in the table.
    uint16_t next = drawTimes ? drawTimes[0] : 0;
    for (int i = 0; drawTimes && i < drawsPerDay; ++i)
        if (drawTimes[i] == h) {
            next = drawTimes[(i + 1) % drawsPerDay];
            break;
        }
    p.date = CTime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, next / 100, next % 100, 0);
    // After the day's last draw the table wraps: 21:00 followed by 09:00 means the next day.
    if (next < h)
        p.date = CTime(p.date.GetTime() + kDay);
    p.issue = proposedIssue;
    struct tm d = Local(p.date);
    if (d.tm_year != t.tm_year) {
        // For 2025 the short form gives "25000001", the other form a date and "01", such as
        // "2025010101".
        if ((issueFormat & 0xFFFF) == ISSUE_FORM_SHORT_YEAR_SEQ)
            p.issueText.Format("%02d000001", d.tm_year + 1900 - 2000);
        else
            p.issueText.Format("%04d%02d%02d01", d.tm_year + 1900, d.tm_mon + 1, d.tm_mday);
        p.issue = std::atoi(p.issueText);
        p.issueReplaced = true;
    }
    return p;
}

TestGameProposal NextTestGameDraw(const CTime& last, int lastIssue) {
    TestGameProposal p;
    p.date = CTime(last.GetTime() + kDay);
    int year = YearOf(p.date);
    p.yearField.Format("%04d", year);
    if (unsigned(year) == unsigned(lastIssue) / 1000u)
        p.sequenceField.Format("%03d", int(unsigned(lastIssue) % 1000u) + 1);
    else
        p.sequenceField = "001";
    return p;
}

} // namespace zovcmd
