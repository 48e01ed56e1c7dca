#pragma once
#include "platform/CString.h"
#include "platform/Types.h"
#include <ctime>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;     // 1..12
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// 100-nanosecond intervals since 1601-01-01 UTC, split in two halves.
struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

PLATFORM_API void GetLocalTime(SYSTEMTIME* st);
PLATFORM_API void GetSystemTime(SYSTEMTIME* st);
PLATFORM_API void GetSystemTimeAsFileTime(FILETIME* ft);
// Monotonic milliseconds; wraps after 49.7 days like the 32-bit counter callers expect.
PLATFORM_API DWORD GetTickCount();
PLATFORM_API ULONGLONG GetTickCount64();
PLATFORM_API void Sleep(DWORD ms);

// FALSE (ERROR_INVALID_PARAMETER) for fields out of range.
PLATFORM_API BOOL SystemTimeToFileTime(const SYSTEMTIME* st, FILETIME* ft);
PLATFORM_API BOOL FileTimeToSystemTime(const FILETIME* ft, SYSTEMTIME* st);
PLATFORM_API BOOL FileTimeToLocalFileTime(const FILETIME* utc, FILETIME* local);
PLATFORM_API BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* utc);
PLATFORM_API LONG CompareFileTime(const FILETIME* a, const FILETIME* b);

// Conversions between FILETIME and Unix time (whole seconds and nanoseconds).
PLATFORM_API FILETIME FileTimeFromUnix(int64_t seconds, int64_t nanoseconds = 0);
PLATFORM_API int64_t FileTimeToUnixSeconds(const FILETIME& ft);
PLATFORM_API ULONGLONG FileTimeToUInt64(const FILETIME& ft);

class PLATFORM_API CTimeSpan {
public:
    CTimeSpan() = default;
    CTimeSpan(LONGLONG seconds) : m_span(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_span(((LONGLONG(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
    LONGLONG GetDays() const { return m_span / 86400; }
    LONGLONG GetTotalHours() const { return m_span / 3600; }
    LONG GetHours() const { return LONG(GetTotalHours() - GetDays() * 24); }
    LONGLONG GetTotalMinutes() const { return m_span / 60; }
    LONG GetMinutes() const { return LONG(GetTotalMinutes() - GetTotalHours() * 60); }
    LONGLONG GetTotalSeconds() const { return m_span; }
    LONG GetSeconds() const { return LONG(m_span - GetTotalMinutes() * 60); }
    // %D days, %H hours, %M minutes, %S seconds (two digits but days), %% a percent sign.
    CString Format(const char* format) const;

    CTimeSpan operator+(CTimeSpan o) const { return m_span + o.m_span; }
    CTimeSpan operator-(CTimeSpan o) const { return m_span - o.m_span; }
    bool operator==(CTimeSpan o) const { return m_span == o.m_span; }
    bool operator<(CTimeSpan o) const { return m_span < o.m_span; }

private:
    LONGLONG m_span = 0;
};

// A moment as time_t; the field accessors and Format read it in local time.
class PLATFORM_API CTime {
public:
    CTime() = default;
    CTime(time_t t) : m_time(t) {}
    // Local time; an impossible date gives time 0, as when mktime fails.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    CTime(const SYSTEMTIME& st, int dst = -1);
    CTime(const FILETIME& ft, int dst = -1);

    static CTime GetCurrentTime();
    time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday .. 7 = Saturday
    struct tm* GetLocalTm(struct tm* out) const;
    struct tm* GetGmtTm(struct tm* out) const;
    BOOL GetAsSystemTime(SYSTEMTIME& st) const;
    // strftime codes; the text around them is passed through unchanged (GBK included).
    CString Format(const char* format) const;
    CString FormatGmt(const char* format) const;

    CTimeSpan operator-(CTime o) const { return CTimeSpan(LONGLONG(m_time - o.m_time)); }
    CTime operator+(CTimeSpan s) const { return CTime(m_time + time_t(s.GetTotalSeconds())); }
    CTime operator-(CTimeSpan s) const { return CTime(m_time - time_t(s.GetTotalSeconds())); }
    CTime& operator+=(CTimeSpan s) {
        m_time += time_t(s.GetTotalSeconds());
        return *this;
    }
    CTime& operator-=(CTimeSpan s) {
        m_time -= time_t(s.GetTotalSeconds());
        return *this;
    }
    bool operator==(CTime o) const { return m_time == o.m_time; }
    bool operator!=(CTime o) const { return m_time != o.m_time; }
    bool operator<(CTime o) const { return m_time < o.m_time; }
    bool operator<=(CTime o) const { return m_time <= o.m_time; }
    bool operator>(CTime o) const { return m_time > o.m_time; }
    bool operator>=(CTime o) const { return m_time >= o.m_time; }

private:
    time_t m_time = 0;
};
