/*
 * Checks the arithmetic that proposes the next draw's date and issue number from the last one. The
 * functions under test are called directly, without a dialog, and the larger cases are tables of
 * literal inputs and expected text run in a loop that names the failing row. The dates cluster
 * around year ends, midnight and the last draw of a day, where date and issue number roll over
 * together. Calendar times are converted through the process's time zone, so the fixture sets TZ
 * before a case and puts the earlier setting back after it.
 */
#include "components/commands/drawentry/DrawCalendar.h"
#include "interfaces/LotteryDescription.h"
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace zovcmd;

// Every case runs in one fixed zone (China, no daylight saving) whatever the machine's.
class DrawCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setenv may invalidate the pointer getenv returned, so the old value is copied before TZ
        // changes. The flag records whether TZ was set at all, which lets TearDown remove it
        // again.
        const char* tz = std::getenv("TZ");
        hadZone_ = tz != nullptr;
        if (tz)
            savedZone_ = tz;
        // POSIX zone strings count hours west of Greenwich, so CST-8 means UTC+8. tzset makes the
        // C library take up the new value.
        setenv("TZ", "CST-8", 1);
        tzset();
    }
    void TearDown() override {
        if (hadZone_)
            setenv("TZ", savedZone_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static std::string Text(const CTime& t) { return std::string(t.Format("%Y-%m-%d %H:%M %a")); }

private:
    bool hadZone_ = false;
    std::string savedZone_;
};

// The expected days fit a mask with Sunday in bit 7 down to Saturday in bit 1: 0xA8 is bits 7, 5
// and 3, so Sunday, Tuesday and Thursday. The time of day is carried over unchanged.
TEST_F(DrawCalendarTest, NextDrawDayByTheWeekdayMask) {
    struct Row {
        const char* name;
        CTime last;
        uint8_t mask;
        const char* next;
    } rows[] = {
        {"Thursday to Sunday", CTime(2009, 1, 8, 21, 30, 0), 0xA8, "2009-01-11 21:30 Sun"},
        {"Sunday to Tuesday", CTime(2009, 1, 11, 21, 30, 0), 0xA8, "2009-01-13 21:30 Tue"},
        {"Tuesday to Thursday", CTime(2009, 1, 13, 21, 30, 0), 0xA8, "2009-01-15 21:30 Thu"},
        {"no weekday bit: a week on", CTime(2009, 1, 8, 20, 0, 0), 0x01, "2009-01-15 20:00 Thu"},
        {"every day across the year", CTime(2008, 12, 31, 20, 30, 0), 0xFE, "2009-01-01 20:30 Thu"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Text(NextDrawDay(row.last, row.mask)), row.next) << row.name;
}

TEST_F(DrawCalendarTest, YearIssues) {
    // The date argument is that of the coming draw: in 2008 sequence 153 becomes 154, while a 2009
    // date restarts at 001.
    EXPECT_EQ(NextYearIssue(2008153, CTime(2008, 12, 31, 20, 30, 0)), 2008154);
    EXPECT_EQ(NextYearIssue(2008154, CTime(2009, 1, 1, 20, 30, 0)), 2009001);
}

// An issue is the date followed by a two-digit sequence, here up to 84. In the third row the clock
// already says 4 May but the issue still says 3 May, so the next date is 4 May, not 5 May.
TEST_F(DrawCalendarTest, SeveralDrawsADay) {
    struct Row {
        const char* name;
        CTime last;
        int issue;
        const char* date;
        const char* issueText;
    } rows[] = {
        {"same day", CTime(2008, 5, 3, 23, 50, 0), 2008050383, "2008-05-03", "2008050384"},
        {"day over in the evening", CTime(2008, 5, 3, 23, 55, 0), 2008050384, "2008-05-04", "2008050401"},
        {"last draw after midnight belongs to the evening before", CTime(2008, 5, 4, 1, 55, 0), 2008050384,
         "2008-05-04", "2008050401"},
        {"across the year", CTime(2008, 12, 31, 23, 55, 0), 2008123184, "2009-01-01", "2009010101"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DrawProposal p = NextOfSeveralADay(row.last, row.issue, 84);
        EXPECT_EQ(std::string(p.date.Format("%Y-%m-%d")), row.date);
        EXPECT_EQ(std::string(p.issueText), row.issueText);
        EXPECT_EQ(p.issue, std::atoi(row.issueText));
    }
}

// Table entries are hour * 100 + minute and must match exactly: 12:00 is no entry, so the proposal
// is 09:30 tomorrow although 14:30 is still to come. The format holds the issue's digit count
// above bit 16 and its form below.
TEST_F(DrawCalendarTest, ScheduledDraws) {
    const uint16_t table[3] = {930, 1130, 1430};
    struct Row {
        const char* name;
        CTime last;
        unsigned format;
        const char* next;
        bool replaced;
        const char* issueText;
    } rows[] = {
        {"next time of the day", CTime(2009, 3, 2, 11, 30, 0), 0, "2009-03-02 14:30 Mon", false, ""},
        {"last of the day to the first of the next", CTime(2009, 3, 2, 14, 30, 0), 0, "2009-03-03 09:30 Tue",
         false, ""},
        {"a time not in the table", CTime(2009, 3, 2, 12, 0, 0), 0, "2009-03-03 09:30 Tue", false, ""},
        {"new year, short form", CTime(2008, 12, 31, 14, 30, 0), (8u << 16) | ISSUE_FORM_SHORT_YEAR_SEQ,
         "2009-01-01 09:30 Thu", true, "09000001"},
        {"new year, date form", CTime(2008, 12, 31, 14, 30, 0), (10u << 16) | ISSUE_FORM_DATE_SEQ,
         "2009-01-01 09:30 Thu", true, "2009010101"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DrawProposal p = NextScheduledDraw(row.last, table, 3, row.format, 12345);
        EXPECT_EQ(Text(p.date), row.next);
        EXPECT_EQ(p.issueReplaced, row.replaced);
        if (row.replaced) {
            EXPECT_EQ(std::string(p.issueText), row.issueText);
            EXPECT_EQ(p.issue, std::atoi(row.issueText));
        } else {
            EXPECT_EQ(p.issue, 12345) << "the caller's proposal stands";
        }
    }
    // Eighty-four draws five minutes apart: the table's last entry wraps to the next morning.
    uint16_t many[84];
    for (int i = 0; i < 84; ++i) {
        int minutes = 9 * 60 + 5 * i;
        // Entry 12 is 600 minutes and becomes 1000, not 960; entry 83 is 955 minutes, hence 1555.
        many[i] = uint16_t(minutes / 60 * 100 + minutes % 60);
    }
    EXPECT_EQ(Text(NextScheduledDraw(CTime(2009, 3, 2, 9, 5, 0), many, 84, 0, 1).date),
              "2009-03-02 09:10 Mon");
    EXPECT_EQ(Text(NextScheduledDraw(CTime(2009, 3, 2, 15, 55, 0), many, 84, 0, 1).date),
              "2009-03-03 09:00 Tue");
}

TEST_F(DrawCalendarTest, ThreeDigitTestGame) {
    TestGameProposal same = NextTestGameDraw(CTime(2008, 12, 30, 20, 30, 0), 2008360);
    EXPECT_EQ(std::string(same.date.Format("%Y-%m-%d")), "2008-12-31");
    EXPECT_EQ(std::string(same.yearField), "2008");
    EXPECT_EQ(std::string(same.sequenceField), "361");
    TestGameProposal next = NextTestGameDraw(CTime(2008, 12, 31, 20, 30, 0), 2008361);
    EXPECT_EQ(std::string(next.yearField), "2009");
    EXPECT_EQ(std::string(next.sequenceField), "001");
}

TEST_F(DrawCalendarTest, WeekdayNamesAndPackedTimes) {
    EXPECT_EQ(std::string(WeekdayName(CTime(2009, 1, 11, 12, 0, 0))), "星期日");
    EXPECT_EQ(std::string(WeekdayName(CTime(2009, 1, 17, 12, 0, 0))), "星期六");
    // Two digits each for year, month, day, hour and minute; 2009 loses its leading zero. A 2043
    // value starts at 4301010000, above the 32-bit limit of 4294967295.
    EXPECT_EQ(PackDrawTime(CTime(2009, 1, 2, 20, 30, 0)), 901022030u);
    EXPECT_EQ(PackDrawTime(CTime(2045, 12, 31, 23, 59, 0)), 4512312359ull)
        << "years from 2043 on need 64 bits";
}

} // namespace
