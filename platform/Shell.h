#pragma once
#include "platform/Wnd.h"

// Opens an address or starts a program. Addresses are opened only for http, https and mailto
// (by the desktop's handler); a program only by its absolute path, with the parameters split at
// blanks (quotes keep blanks together) and no shell in between. Anything else is refused.
// Returns a value above 32 on success, else SE_ERR_* / ERROR_* codes as the original does.
inline constexpr int SE_ERR_FNF = 2; inline constexpr int SE_ERR_PNF = 3; inline constexpr int SE_ERR_ACCESSDENIED = 5;
inline constexpr int SE_ERR_NOASSOC = 31;
PLATFORM_API HINSTANCE ShellExecute(HWND owner, LPCTSTR operation, LPCTSTR file, LPCTSTR parameters,
                                    LPCTSTR directory, int show);
// Finds a program on PATH (for settings whose default is a program the desktop provides).
PLATFORM_API CString FindProgramOnPath(LPCTSTR name);
