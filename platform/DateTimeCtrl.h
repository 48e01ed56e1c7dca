#pragma once
#include "platform/Time.h"
#include "platform/Wnd.h"

inline constexpr DWORD DTS_UPDOWN = 0x0001; inline constexpr DWORD DTS_SHOWNONE = 0x0002; inline constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
inline constexpr DWORD DTS_LONGDATEFORMAT = 0x0004; inline constexpr DWORD DTS_TIMEFORMAT = 0x0009;
inline constexpr DWORD GDT_ERROR = (DWORD)-1; inline constexpr DWORD GDT_VALID = 0; inline constexpr DWORD GDT_NONE = 1;
inline constexpr UINT DTM_GETSYSTEMTIME = 0x1001; inline constexpr UINT DTM_SETSYSTEMTIME = 0x1002;
inline constexpr UINT DTM_SETFORMAT = 0x1005;
inline constexpr int DTN_DATETIMECHANGE = -759;
struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags;
    SYSTEMTIME st;
};

// A date (or time) picker; the user's changes send DTN_DATETIMECHANGE to the parent.
class PLATFORM_API CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    DWORD GetTime(SYSTEMTIME* time) const { return (DWORD)::SendMessage(m_hWnd, DTM_GETSYSTEMTIME, 0, (LPARAM)time); }
    DWORD GetTime(CTime& time) const;
    BOOL SetTime(const SYSTEMTIME* time) { return (BOOL)::SendMessage(m_hWnd, DTM_SETSYSTEMTIME, time ? GDT_VALID : GDT_NONE, (LPARAM)time); }
    BOOL SetTime(const CTime& time);
    // Formats as the original writes them: yyyy, MM, dd, HH, mm, ss and quoted text.
    BOOL SetFormat(LPCTSTR format) { return (BOOL)::SendMessage(m_hWnd, DTM_SETFORMAT, 0, (LPARAM)format); }
};
