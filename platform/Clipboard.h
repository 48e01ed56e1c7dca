#pragma once
#include "platform/CString.h"
#include "platform/Wnd.h"

// Movable memory blocks, as the clipboard takes and gives them.
typedef HANDLE HGLOBAL;
inline constexpr UINT GMEM_FIXED = 0x0000; inline constexpr UINT GMEM_MOVEABLE = 0x0002; inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = 0x0042; inline constexpr UINT GPTR = 0x0040;
PLATFORM_API HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
PLATFORM_API LPVOID GlobalLock(HGLOBAL mem);
PLATFORM_API BOOL GlobalUnlock(HGLOBAL mem);
PLATFORM_API size_t GlobalSize(HGLOBAL mem);
PLATFORM_API HGLOBAL GlobalFree(HGLOBAL mem);  // null on success

// The clipboard holds text: CF_TEXT is GBK with a NUL, turned into the system's Unicode text.
inline constexpr UINT CF_TEXT = 1; inline constexpr UINT CF_UNICODETEXT = 13;
PLATFORM_API BOOL OpenClipboard(HWND owner);
PLATFORM_API BOOL CloseClipboard();
PLATFORM_API BOOL EmptyClipboard();
// Takes over the block (it must not be freed by the caller) and returns it; null on failure.
PLATFORM_API HANDLE SetClipboardData(UINT format, HANDLE data);
// A block the clipboard keeps: valid until the clipboard closes or changes.
PLATFORM_API HANDLE GetClipboardData(UINT format);
PLATFORM_API BOOL IsClipboardFormatAvailable(UINT format);

// Short forms for code that only moves text.
PLATFORM_API BOOL SetClipboardText(HWND owner, LPCTSTR text);
PLATFORM_API BOOL GetClipboardText(HWND owner, CString& text);
