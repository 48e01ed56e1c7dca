/*
 * Converts between the system clocks, Unix seconds, FILETIME ticks and calendar fields, and
 * implements the date and time-span classes. FILETIME and SYSTEMTIME are converted with integer
 * arithmetic through a count of days from 1970, without the C library or a time zone. Local time
 * comes from localtime_r and mktime, so those results depend on the process's time zone. CTime
 * holds only whole seconds and works out its fields again on each call. Nothing is cached between
 * calls.
 */
#include "platform/Time.h"
#include "platform/LastError.h"
#include <chrono>
#include <thread>

namespace {
// Seconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kEpochDelta = 11644473600LL;
// One tick is 100 nanoseconds, so a millisecond is 10000 ticks.
constexpr int64_t kTicksPerSecond = 10000000LL;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// m must be 1 to 12, as it indexes the table directly; callers check it first.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. For 1970-01-01, y becomes 1969.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Day of the March-based year, from 0. The factor 153/5 reproduces the 31 and 30 day months: 1
    // January is month 10, (153 * 10 + 2) / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days, and 719468 moves day 0 to 1970-01-01. That date gives era 4
    // and doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

// Inverse of DaysFromCivil, valid for negative days too. Day 0 gives era 4, yoe 369 and doy 306,
// hence mp 10, which is 1 January, and the year goes from 1969 to 1970 for the months before
// March.
void CivilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(yy + (m <= 2));
}

// struct tm counts years from 1900 and months from 0; SYSTEMTIME holds the plain year and months 1
// to 12.
void FillSystemTime(const struct tm& t, int ms, SYSTEMTIME* st) {
    st->wYear = WORD(t.tm_year + 1900);
    st->wMonth = WORD(t.tm_mon + 1);
    st->wDayOfWeek = WORD(t.tm_wday);
    st->wDay = WORD(t.tm_mday);
    st->wHour = WORD(t.tm_hour);
    st->wMinute = WORD(t.tm_min);
    st->wSecond = WORD(t.tm_sec);
    st->wMilliseconds = WORD(ms);
}

// Local offset from UTC in seconds at the given UTC moment.
int64_t LocalOffsetAt(time_t utc) {
    struct tm lt;
    localtime_r(&utc, &lt);
    return lt.tm_gmtoff;
}

CString FormatTm(const char* format, const struct tm& t) {
    if (!format || !*format)
        return CString();
    std::string out(256, '\0');
    for (int tries = 0; tries < 8; ++tries) {
        size_t n = strftime(out.data(), out.size(), format, &t);
        // strftime returns 0 both when the buffer is too small and when the result is empty, so
        // growth needs a limit. The buffer goes 256, 1024, 4096, 16384, 65536, 262144, and at the
        // last size a 0 is accepted as an empty string.
        if (n > 0 || out.size() > 64 * 1024) {
            out.resize(n);
            return CString(std::move(out));
        }
        out.resize(out.size() * 4);
    }
    return CString();
}
} // namespace

void GetLocalTime(SYSTEMTIME* st) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    time_t secs = time_t(ms / 1000);
    struct tm t;
    localtime_r(&secs, &t);
    FillSystemTime(t, int(ms % 1000), st);
}

void GetSystemTime(SYSTEMTIME* st) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    time_t secs = time_t(ms / 1000);
    struct tm t;
    gmtime_r(&secs, &t);
    FillSystemTime(t, int(ms % 1000), st);
}

void GetSystemTimeAsFileTime(FILETIME* ft) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    *ft = FileTimeFromUnix(ns / 1000000000, ns % 1000000000);
}

ULONGLONG GetTickCount64() {
    // The steady clock does not jump when the wall clock is set, so differences between two calls
    // are true elapsed time.
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return ULONGLONG(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

DWORD GetTickCount() {
    // Keeps the low 32 bits. Unsigned subtraction still gives the right interval across one wrap:
    // from 0xFFFFFFF0 to 0x10 is 32 ms.
    return DWORD(GetTickCount64());
}

void Sleep(DWORD ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

FILETIME FileTimeFromUnix(int64_t seconds, int64_t nanoseconds) {
    int64_t ticks = (seconds + kEpochDelta) * kTicksPerSecond + nanoseconds / 100;
    // Moments before 1601 cannot be expressed and become 0, the earliest FILETIME.
    if (ticks < 0)
        ticks = 0;
    FILETIME ft;
    ft.dwLowDateTime = DWORD(uint64_t(ticks));
    ft.dwHighDateTime = DWORD(uint64_t(ticks) >> 32);
    return ft;
}

ULONGLONG FileTimeToUInt64(const FILETIME& ft) {
    return (ULONGLONG(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

int64_t FileTimeToUnixSeconds(const FILETIME& ft) {
    // The division is done on the unsigned count from 1601, so it rounds down before 1970 as well:
    // half a second before the epoch gives -1, not 0.
    return int64_t(FileTimeToUInt64(ft) / kTicksPerSecond) - kEpochDelta;
}

BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft) {
    // The order matters: the pointers are tested before they are read, and the month before
    // DaysInMonth uses it as an index. wDayOfWeek is ignored.
    if (!st || !ft || st->wYear < 1601 || st->wYear > 30827 || st->wMonth < 1 || st->wMonth > 12 ||
        st->wDay < 1 || st->wDay > DaysInMonth(st->wYear, st->wMonth) || st->wHour > 23 || st->wMinute > 59 ||
        st->wSecond > 59 || st->wMilliseconds > 999) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t days = DaysFromCivil(st->wYear, st->wMonth, st->wDay);
    int64_t secs = days * 86400 + st->wHour * 3600 + st->wMinute * 60 + st->wSecond;
    *ft = FileTimeFromUnix(secs, int64_t(st->wMilliseconds) * 1000000);
    return TRUE;
}

BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* st) {
    // A set top bit would make the tick count negative as a signed 64-bit value, so such times are
    // refused.
    if (!ft || !st || (ft->dwHighDateTime & 0x80000000u)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ULONGLONG ticks = FileTimeToUInt64(*ft);
    int64_t secs = int64_t(ticks / kTicksPerSecond) - kEpochDelta;
    int ms = int((ticks % kTicksPerSecond) / 10000);
    // Rounds down to whole days so that rem stays within 0 to 86399. For secs = -1, days is -1 and
    // rem 86399, which is 23:59:59 on 1969-12-31.
    int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    int64_t rem = secs - days * 86400;
    int y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    st->wYear = WORD(y);
    st->wMonth = WORD(m);
    st->wDay = WORD(d);
    st->wDayOfWeek = WORD(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    st->wHour = WORD(rem / 3600);
    st->wMinute = WORD(rem / 60 % 60);
    st->wSecond = WORD(rem % 60);
    st->wMilliseconds = WORD(ms);
    return TRUE;
}

BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local) {
    if (!utc || !local)
        return FALSE;
    int64_t ticks = int64_t(FileTimeToUInt64(*utc));
    // The offset is the one in force at that moment, so summer and winter dates can shift by
    // different amounts.
    int64_t off = LocalOffsetAt(time_t(FileTimeToUnixSeconds(*utc)));
    ticks += off * kTicksPerSecond;
    local->dwLowDateTime = DWORD(uint64_t(ticks));
    local->dwHighDateTime = DWORD(uint64_t(ticks) >> 32);
    return TRUE;
}

BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc) {
    if (!local || !utc)
        return FALSE;
    int64_t ticks = int64_t(FileTimeToUInt64(*local));
    // The offset is looked up at the moment the local time names, taken first as if it were UTC.
    int64_t off = LocalOffsetAt(time_t(FileTimeToUnixSeconds(*local)));
    // The second lookup uses the moment corrected by the first offset. At UTC+8, local 08:00 is
    // first looked up as 08:00 UTC, then as 00:00 UTC, and that last offset is subtracted.
    off = LocalOffsetAt(time_t(FileTimeToUnixSeconds(*local) - off));
    ticks -= off * kTicksPerSecond;
    utc->dwLowDateTime = DWORD(uint64_t(ticks));
    utc->dwHighDateTime = DWORD(uint64_t(ticks) >> 32);
    return TRUE;
}

LONG CompareFileTime(const FILETIME* a, const FILETIME* b) {
    ULONGLONG x = FileTimeToUInt64(*a), y = FileTimeToUInt64(*b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// The hours, minutes and seconds are what remains after the larger unit. A span of 93784 seconds
// with "%D %H:%M:%S" gives "1 02:03:04".
CString CTimeSpan::Format(const char* format) const {
    CString out;
    if (!format)
        return out;
    for (const char* p = format; *p; ++p) {
        // A lone percent sign at the end is copied as it is; reading a code after it would run
        // past the terminator.
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            out.AppendFormat("%lld", (long long)GetDays());
            break;
        case 'H':
            out.AppendFormat("%02d", int(GetHours()));
            break;
        case 'M':
            out.AppendFormat("%02d", int(GetMinutes()));
            break;
        case 'S':
            out.AppendFormat("%02d", int(GetSeconds()));
            break;
        case '%':
            out += '%';
            break;
        // Unknown codes stay in the output with their percent sign.
        default:
            out += '%';
            out += *p;
            break;
        }
    }
    return out;
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime decide whether daylight saving time applies at that date.
    t.tm_isdst = dst;
    time_t r = mktime(&t);
    // mktime carries fields that are out of range into the next unit, so 31 April becomes 1 May; 0
    // is stored only when it returns -1.
    m_time = r == time_t(-1) ? 0 : r;
}

CTime::CTime(const SYSTEMTIME& st, int dst)
    : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, dst) {}

// Parts of a second are dropped and the second argument has no effect.
CTime::CTime(const FILETIME& ft, int) : m_time(time_t(FileTimeToUnixSeconds(ft))) {}

CTime CTime::GetCurrentTime() {
    return CTime(time(nullptr));
}

struct tm* CTime::GetLocalTm(struct tm* out) const {
    return localtime_r(&m_time, out);
}
struct tm* CTime::GetGmtTm(struct tm* out) const {
    return gmtime_r(&m_time, out);
}

// This and the other field accessors return 0 when localtime_r cannot convert the time. For the
// hour, minute and second that looks the same as a real 0.
int CTime::GetYear() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_year + 1900 : 0;
}
int CTime::GetMonth() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_mon + 1 : 0;
}
int CTime::GetDay() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_mday : 0;
}
int CTime::GetHour() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_hour : 0;
}
int CTime::GetMinute() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_min : 0;
}
int CTime::GetSecond() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_sec : 0;
}
int CTime::GetDayOfWeek() const {
    struct tm t;
    return GetLocalTm(&t) ? t.tm_wday + 1 : 0;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const {
    struct tm t;
    if (!GetLocalTm(&t))
        return FALSE;
    // The milliseconds are always 0, since m_time holds whole seconds.
    FillSystemTime(t, 0, &st);
    return TRUE;
}

CString CTime::Format(const char* format) const {
    struct tm t;
    return GetLocalTm(&t) ? FormatTm(format, t) : CString();
}

CString CTime::FormatGmt(const char* format) const {
    struct tm t;
    return GetGmtTm(&t) ? FormatTm(format, t) : CString();
}
