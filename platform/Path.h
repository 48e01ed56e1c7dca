#pragma once
#include <string>
#include "platform/CString.h"
#include "platform/Types.h"

// A system path is GBK text with '\' separators (folder texts end in '\'); the OS path is UTF-8
// with '/'. Only a '\' that is a character of its own is a separator: the trail byte 0x5C of a
// double-byte character stays part of its name. '/' in a system path is taken as a separator too.
PLATFORM_API std::string ToOsPath(const char* systemPath);
PLATFORM_API CString FromOsPath(const std::string& osPath);

// Byte index of the last separator ('\' or '/') of a system path, or -1.
PLATFORM_API int FindLastSeparator(const char* systemPath);
// The system path without its last component ("a\b\c.txt" gives "a\b\"), and the last component.
PLATFORM_API CString PathFolder(const char* systemPath);
PLATFORM_API CString PathFileName(const char* systemPath);
// Adds a '\' unless the text already ends in a separator (an empty text stays empty).
PLATFORM_API CString PathWithSeparator(const char* systemPath);

// Full path of the running program, as a system path; 0 for another module (not known here).
PLATFORM_API DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size);
PLATFORM_API CString GetProgramPath();
// The temporary folder, ending in '\'; returns its length, or the size needed when the buffer is short.
PLATFORM_API DWORD GetTempPath(DWORD size, LPTSTR buffer);
