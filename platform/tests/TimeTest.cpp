/*
 * Checks the conversions between SYSTEMTIME, FILETIME and Unix seconds, then the fields,
 * formatting and arithmetic of CTime and CTimeSpan, mostly by going one way and comparing after
 * the way back.
 */
#include "platform/Time.h"
#include "TestSupport.h"
#include <gtest/gtest.h>

TEST(Time, SystemTimeAndFileTimeConvert) {
    // The third SYSTEMTIME field is the day of the week and the fourth the day, so {2024, 2, 4,
    // 29, ...} is Thursday, 29 February.
    struct Row {
        const char* name;
        SYSTEMTIME st;
        int64_t unixSeconds;
    } rows[] = {
        {"unix epoch", {1970, 1, 4, 1, 0, 0, 0, 0}, 0},
        {"leap day", {2024, 2, 4, 29, 23, 59, 59, 0}, 1709251199},
        {"before 1970", {1969, 12, 3, 31, 12, 0, 0, 0}, -43200},
        {"millennium", {2000, 1, 6, 1, 0, 0, 0, 0}, 946684800},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FILETIME ft;
        ASSERT_TRUE(SystemTimeToFileTime(&r.st, &ft));
        EXPECT_EQ(FileTimeToUnixSeconds(ft), r.unixSeconds);
        SYSTEMTIME back;
        ASSERT_TRUE(FileTimeToSystemTime(&ft, &back));
        EXPECT_EQ(back.wYear, r.st.wYear);
        EXPECT_EQ(back.wMonth, r.st.wMonth);
        EXPECT_EQ(back.wDay, r.st.wDay);
        EXPECT_EQ(back.wHour, r.st.wHour);
        EXPECT_EQ(back.wSecond, r.st.wSecond);
        EXPECT_EQ(back.wDayOfWeek, r.st.wDayOfWeek) << "day of the week is computed";
    }
    SYSTEMTIME bad = {2023, 2, 0, 29, 0, 0, 0, 0};
    FILETIME ft;
    EXPECT_FALSE(SystemTimeToFileTime(&bad, &ft)) << "no 29 February in 2023";
    FILETIME local, utc;
    // Converting there and back keeps the check independent of the machine's time zone.
    ft = FileTimeFromUnix(1700000000);
    ASSERT_TRUE(FileTimeToLocalFileTime(&ft, &local));
    ASSERT_TRUE(LocalFileTimeToFileTime(&local, &utc));
    EXPECT_EQ(CompareFileTime(&ft, &utc), 0) << "local and back again";
}

TEST(Time, CTimeFieldsFormatAndArithmetic) {
    CTime t(2026, 3, 8, 14, 5, 9); // local time, a Sunday
    EXPECT_EQ(t.GetYear(), 2026);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 8);
    EXPECT_EQ(t.GetHour(), 14);
    EXPECT_EQ(t.GetMinute(), 5);
    EXPECT_EQ(t.GetSecond(), 9);
    EXPECT_EQ(t.GetDayOfWeek(), 1) << "1 is Sunday";
    EXPECT_EQ(t.Format("%Y年%m月%d日 %H:%M:%S"), "2026年03月08日 14:05:09");
    // 8 March 14:05:09 becomes 9 March 16:08:13, a Monday, hence day 2. The span totals 86400 +
    // 7200 + 180 + 4 = 93784 seconds.
    CTime later = t + CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(later.GetDayOfWeek(), 2);
    CTimeSpan span = later - t;
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_EQ(span.Format("%D天%H:%M:%S"), "1天02:03:04");
    SYSTEMTIME st;
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), t);
    EXPECT_EQ(CTime(2026, 2, 30, 0, 0, 0), CTime(2026, 3, 2, 0, 0, 0))
        << "days past the month roll over as mktime does";

    // GetTickCount holds 32 bits of milliseconds and wraps after about 49.7 days, so the 64-bit
    // value is cut to the same bits before comparing.
    DWORD a = GetTickCount();
    ULONGLONG b = GetTickCount64();
    EXPECT_LE(ULONGLONG(a), b & 0xFFFFFFFFull) << "the counter does not run backwards";
}
