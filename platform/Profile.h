#pragma once
#include "platform/Types.h"

// Private-profile (ini) files in GBK, with the rules Windows callers rely on:
// - sections and keys are found without regard to ASCII case; the first match counts;
// - names and values are trimmed of blanks, and one pair of matching quotes around a value is removed;
// - lines starting with ';' are comments; comments and every line not changed are kept on writing;
// - files are written with CR LF, in one step (a temporary renamed over the file), and created
//   when missing (the folder must exist);
// - results are cut to the buffer, never inside a double-byte character. A cut value returns
//   size - 1 and a cut list (double-NUL terminated) returns size - 2.
//
// GetPrivateProfileString with a null section lists the section names, with a null key the
// section's keys. WritePrivateProfileString with a null key removes the section, with a null
// value the key. File names are system paths.

PLATFORM_API DWORD GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                                           DWORD size, LPCSTR fileName);
// The value read as a decimal number (leading digits, sign allowed); the default when the key is
// missing or empty.
PLATFORM_API UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
// "key=value" lines of the section, each NUL-terminated, then a final NUL.
PLATFORM_API DWORD GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);
PLATFORM_API DWORD GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName);
PLATFORM_API BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// Replaces the section's lines with the "key=value" list (NUL-separated, double-NUL end);
// a null list removes the section.
PLATFORM_API BOOL WritePrivateProfileSection(LPCSTR section, LPCSTR lines, LPCSTR fileName);
