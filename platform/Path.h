#pragma once
#include "platform/CString.h"
#include "platform/Types.h"
#include <string>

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

// Full path of the running program (module NULL) or of a module from LoadLibrary, as a system path.
PLATFORM_API DWORD GetModuleFileName(HMODULE module, LPTSTR buffer, DWORD size);
PLATFORM_API CString GetProgramPath();
// The temporary folder, ending in '\'; returns its length, or the size needed when the buffer is short.
PLATFORM_API DWORD GetTempPath(DWORD size, LPTSTR buffer);

// The per-user folder for locks and sockets (OS path, mode 0700, owned by the user):
// $XDG_RUNTIME_DIR/lottery-suite, else /tmp/lottery-suite-<uid>. Empty when it cannot be made safe.
PLATFORM_API std::string UserRuntimeFolder();
// A file name for a named object (a mutex, an instance lock) in that folder: the prefix, then the
// name with every byte but letters, digits, '-' and '_' written as %XX.
PLATFORM_API std::string RuntimeFileName(const char* prefix, const char* name);
