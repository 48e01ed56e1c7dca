#pragma once
#include "platform/Types.h"

// Loadable modules over dlopen.
typedef void (*FARPROC)();

// fileName is system text (GBK, `\` or `/` separators). A name without a separator is looked
// up the way the OS loader does. On failure returns null, errno holds a system error code
// (ENOENT for a missing file; GetLastError() the matching code) and GetModuleErrorText() the
// loader's message.
PLATFORM_API HMODULE LoadLibrary(LPCSTR fileName);
// Null when the module lacks the export; GetModuleErrorText() then says why.
PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
// The export as the function type it is called through; false (out null) when there is none.
template <class F> bool GetProcAddress(HMODULE module, LPCSTR procName, F*& out) {
    out = reinterpret_cast<F*>(GetProcAddress(module, procName));
    return out != nullptr;
}
PLATFORM_API BOOL FreeLibrary(HMODULE module);
// The loader's message of this thread's last failed call above; empty after a success.
PLATFORM_API LPCSTR GetModuleErrorText();
