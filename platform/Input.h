#pragma once
#include "platform/Geometry.h"
#include "platform/WinHandles.h"

// Virtual-key codes. Letters and digits are their upper-case ASCII codes.
inline constexpr UINT VK_LBUTTON = 0x01; inline constexpr UINT VK_RBUTTON = 0x02;
inline constexpr UINT VK_CANCEL = 0x03; inline constexpr UINT VK_MBUTTON = 0x04;
inline constexpr UINT VK_BACK = 0x08; inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_CLEAR = 0x0C; inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10; inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12; inline constexpr UINT VK_PAUSE = 0x13;
inline constexpr UINT VK_CAPITAL = 0x14; inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20; inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22; inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24; inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26; inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28; inline constexpr UINT VK_SNAPSHOT = 0x2C;
inline constexpr UINT VK_INSERT = 0x2D; inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_APPS = 0x5D;
inline constexpr UINT VK_NUMPAD0 = 0x60; inline constexpr UINT VK_NUMPAD9 = 0x69;
inline constexpr UINT VK_MULTIPLY = 0x6A; inline constexpr UINT VK_ADD = 0x6B;
inline constexpr UINT VK_SEPARATOR = 0x6C; inline constexpr UINT VK_SUBTRACT = 0x6D;
inline constexpr UINT VK_DECIMAL = 0x6E; inline constexpr UINT VK_DIVIDE = 0x6F;
inline constexpr UINT VK_F1 = 0x70; inline constexpr UINT VK_F2 = 0x71; inline constexpr UINT VK_F3 = 0x72;
inline constexpr UINT VK_F4 = 0x73; inline constexpr UINT VK_F5 = 0x74; inline constexpr UINT VK_F6 = 0x75;
inline constexpr UINT VK_F7 = 0x76; inline constexpr UINT VK_F8 = 0x77; inline constexpr UINT VK_F9 = 0x78;
inline constexpr UINT VK_F10 = 0x79; inline constexpr UINT VK_F11 = 0x7A;
inline constexpr UINT VK_F12 = 0x7B; inline constexpr UINT VK_NUMLOCK = 0x90;
inline constexpr UINT VK_SCROLL = 0x91; inline constexpr UINT VK_LSHIFT = 0xA0;
inline constexpr UINT VK_RSHIFT = 0xA1; inline constexpr UINT VK_LCONTROL = 0xA2;
inline constexpr UINT VK_RCONTROL = 0xA3; inline constexpr UINT VK_LMENU = 0xA4;
inline constexpr UINT VK_RMENU = 0xA5; inline constexpr UINT VK_OEM_1 = 0xBA;
inline constexpr UINT VK_OEM_PLUS = 0xBB; inline constexpr UINT VK_OEM_COMMA = 0xBC;
inline constexpr UINT VK_OEM_MINUS = 0xBD; inline constexpr UINT VK_OEM_PERIOD = 0xBE;
inline constexpr UINT VK_OEM_2 = 0xBF; inline constexpr UINT VK_OEM_3 = 0xC0;
inline constexpr UINT VK_OEM_4 = 0xDB; inline constexpr UINT VK_OEM_5 = 0xDC;
inline constexpr UINT VK_OEM_6 = 0xDD; inline constexpr UINT VK_OEM_7 = 0xDE;

// High bit set while the key is down (short < 0); low bit for a toggled key.
PLATFORM_API short GetKeyState(int vk);
PLATFORM_API short GetAsyncKeyState(int vk);
// The layer notes key transitions as it delivers them.
PLATFORM_API void NoteKeyState(UINT vk, bool down);
// While the layer delivers a key or mouse event, GetKeyState answers for Shift, Ctrl and Alt
// what that event carries (the state when the original would have queued the message), not the
// application's latest state. The layer sets it around the delivery (Qt modifier bits), -1 ends
// it; it answers the value it replaces so nested deliveries restore it.
PLATFORM_API int NoteEventModifiers(int qtModifiers);

// Cursors. Standard ids are small integers given as text pointers, as the original does.
#define MAKEINTRESOURCE(i) ((LPCTSTR)(uintptr_t)(WORD)(i))
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

// A standard cursor (instance null) or a module's cursor resource id; a resource id the layer
// was not told about gives the arrow.
PLATFORM_API HCURSOR LoadCursor(HINSTANCE instance, LPCTSTR id);
// Makes a module's cursor resource id stand for one of the standard cursors.
PLATFORM_API void RegisterCursorResource(UINT id, LPCTSTR standardId);
// Sets the cursor now: on the window being asked by WM_SETCURSOR, else for the whole application.
PLATFORM_API HCURSOR SetCursor(HCURSOR cursor);
PLATFORM_API HCURSOR GetCursor();
PLATFORM_API int ShowCursor(BOOL show);
// Which standard cursor a handle is (IDC_* value), 0 for none.
PLATFORM_API UINT CursorId(HCURSOR cursor);

// The wait cursor for the object's lifetime.
class PLATFORM_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    void Restore();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool m_on = false;
};
PLATFORM_API void BeginWaitCursor();
PLATFORM_API void EndWaitCursor();
// Held by a modal loop while it runs (inside the layer): a busy cursor set before it is off, since
// its windows take the user's input, and back as it was when the loop ends. A wait begun inside
// the loop shows as usual.
class WaitCursorLift {
public:
    WaitCursorLift();
    ~WaitCursorLift();
    WaitCursorLift(const WaitCursorLift&) = delete;
    WaitCursorLift& operator=(const WaitCursorLift&) = delete;
};

// Screen metrics and the work area.
inline constexpr int SM_CXSCREEN = 0; inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2; inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4; inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6; inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8; inline constexpr int SM_CYVTHUMB = 9;
inline constexpr int SM_CXHTHUMB = 10; inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12; inline constexpr int SM_CXCURSOR = 13;
inline constexpr int SM_CYCURSOR = 14; inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXFULLSCREEN = 16; inline constexpr int SM_CYFULLSCREEN = 17;
inline constexpr int SM_CYVSCROLL = 20; inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CXMIN = 28; inline constexpr int SM_CYMIN = 29; inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31; inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33; inline constexpr int SM_CXMINTRACK = 34;
inline constexpr int SM_CYMINTRACK = 35; inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37; inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46; inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50; inline constexpr int SM_CXMAXIMIZED = 61;
inline constexpr int SM_CYMAXIMIZED = 62;
PLATFORM_API int GetSystemMetrics(int index);
// The window rectangle that gives a top-level window of this style the client rectangle rect.
// The desktop draws caption and border outside a window's rectangle and a menu bar is a child
// window of the client area, so the rectangle stays as it is; FALSE only for a null rect.
PLATFORM_API BOOL AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu);
inline constexpr UINT SPI_GETWORKAREA = 0x0030;
// The lines a notch of the mouse wheel scrolls (a UINT), the desktop's setting.
inline constexpr UINT SPI_GETWHEELSCROLLLINES = 0x0068;
PLATFORM_API BOOL SystemParametersInfo(UINT action, UINT param, void* out, UINT winIni);
PLATFORM_API UINT GetDoubleClickTime();
PLATFORM_API void MessageBeep(UINT type);
// The Qt key of a virtual-key code (0 for none), for code that makes key events.
PLATFORM_API int QtKeyFromVk(UINT vk);
