#pragma once
#include <vector>
#include "platform/Wnd.h"

// Dialog styles.
inline constexpr DWORD DS_ABSALIGN = 0x01; inline constexpr DWORD DS_SYSMODAL = 0x02;
inline constexpr DWORD DS_3DLOOK = 0x04; inline constexpr DWORD DS_FIXEDSYS = 0x08;
inline constexpr DWORD DS_NOFAILCREATE = 0x10; inline constexpr DWORD DS_LOCALEDIT = 0x20;
inline constexpr DWORD DS_SETFONT = 0x40; inline constexpr DWORD DS_MODALFRAME = 0x80;
inline constexpr DWORD DS_NOIDLEMSG = 0x100; inline constexpr DWORD DS_SETFOREGROUND = 0x200;
inline constexpr DWORD DS_CONTROL = 0x400; inline constexpr DWORD DS_CENTER = 0x800;
inline constexpr DWORD DS_CENTERMOUSE = 0x1000;

// One control of a dialog template. Positions and sizes are dialog units; every control is a
// visible child unless its notStyle takes WS_VISIBLE away. The class names are the original's
// ("Button", "Static", "Edit", "ComboBox", "ListBox", "ScrollBar", "msctls_progress32",
// "SysListView32", "SysTreeView32", "SysTabControl32", "msctls_updown32", "msctls_trackbar32",
// "SysDateTimePick32"), or a registered window class.
struct DialogItem {
    UINT id;
    const char* className;
    const char* text;
    short x, y, cx, cy;
    DWORD style = 0;
    DWORD exStyle = 0;
    DWORD notStyle = 0;
};

// A dialog template as a table in code, beside the dialog's class.
struct DialogTemplate {
    UINT id;
    const char* caption;
    short x, y, cx, cy;  // cx, cy: the client area
    DWORD style;
    DWORD exStyle;
    const char* fontFace;  // null: the layer's default "宋体" 9
    int fontPoints;
    std::vector<DialogItem> items;
};

// 1 dialog unit is 1.5 pixels both ways (the 9-point "宋体" base units at 96 dpi); each edge is
// mapped on its own, rounding halves up, so adjacent controls stay adjacent.
PLATFORM_API int DialogUnitsToPixels(int units);
PLATFORM_API CRect DialogRectToPixels(int x, int y, int cx, int cy);

// Templates found by id for CDialog(UINT id): a module registers its templates once.
PLATFORM_API void RegisterDialogTemplate(const DialogTemplate* tpl);
PLATFORM_API const DialogTemplate* FindDialogTemplate(UINT id);
