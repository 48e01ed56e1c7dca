#pragma once
#include "platform/WinHandles.h"

// Icons: loaded from a file (".ico" or any picture the layer reads) into a handle the layer
// issues, apart from the cursor handles. A window shows one icon; big and small are one here.
PLATFORM_API HICON LoadIconFile(LPCTSTR path); // null when the file is missing or no picture
PLATFORM_API BOOL DestroyIcon(HICON icon);
// An icon of a picture the program drew (as CreateIconIndirect with a colour bitmap); null for an
// empty bitmap.
class CBitmap;
PLATFORM_API HICON CreateIconFromBitmap(const CBitmap& picture);
// Sets the window's icon (null: none) and answers the previous one, as WM_SETICON does.
PLATFORM_API HICON SetWindowIcon(HWND hwnd, HICON icon, BOOL big);
PLATFORM_API HICON GetWindowIcon(HWND hwnd, BOOL big);
// The desktop icon theme's picture of a freedesktop icon name ("document-open", "help-browser"),
// size x size, into out over the colour key: pixels at least half opaque are drawn opaque, the
// rest are the key, so the picture can be laid over a keyed strip without a halo. disabled asks
// for the theme's disabled look. FALSE (out untouched) when no installed theme has the name.
PLATFORM_API BOOL LoadThemeIcon(const char* name, int size, BOOL disabled, COLORREF key, CBitmap& out);
