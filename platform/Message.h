#pragma once
#include <functional>
#include <source_location>
#include <string>
#include "platform/Geometry.h"
#include "platform/Handle.h"

typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef uintptr_t ULONG_PTR;

// Window messages with the numbers the suite's code and stored data use.
inline constexpr UINT WM_NULL = 0x0000; inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002; inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005; inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007; inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A; inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C; inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E; inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010; inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014; inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_ACTIVATEAPP = 0x001C; inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021; inline constexpr UINT WM_GETMINMAXINFO = 0x0024;
inline constexpr UINT WM_NEXTDLGCTL = 0x0028; inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C; inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031; inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
inline constexpr UINT WM_NOTIFY = 0x004E; inline constexpr UINT WM_CONTEXTMENU = 0x007B;
inline constexpr UINT WM_NCDESTROY = 0x0082; inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_NCPAINT = 0x0085; inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_NCCALCSIZE = 0x0083;
inline constexpr UINT WM_NCACTIVATE = 0x0086;
// Mouse messages over a window's non-client area: wParam the hit-test answer, lParam the screen point.
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCLBUTTONUP = 0x00A2;
inline constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCRBUTTONUP = 0x00A5;
inline constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr UINT WM_NCMBUTTONUP = 0x00A8;
inline constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
inline constexpr UINT WM_NCMOUSELEAVE = 0x02A2;
inline constexpr UINT WM_KEYDOWN = 0x0100; inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102; inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSKEYUP = 0x0105; inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111; inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113; inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115; inline constexpr UINT WM_INITMENU = 0x0116;
inline constexpr UINT WM_INITMENUPOPUP = 0x0117; inline constexpr UINT WM_MENUSELECT = 0x011F;
inline constexpr UINT WM_ENTERIDLE = 0x0121; inline constexpr UINT WM_UNINITMENUPOPUP = 0x0125;
inline constexpr UINT WM_CANCELMODE = 0x001F; inline constexpr UINT WM_SIZING = 0x0214;
inline constexpr UINT MSGF_MENU = 2;
// Edges of WM_SIZING.
inline constexpr UINT WMSZ_LEFT = 1; inline constexpr UINT WMSZ_RIGHT = 2; inline constexpr UINT WMSZ_TOP = 3;
inline constexpr UINT WMSZ_TOPLEFT = 4; inline constexpr UINT WMSZ_TOPRIGHT = 5; inline constexpr UINT WMSZ_BOTTOM = 6;
inline constexpr UINT WMSZ_BOTTOMLEFT = 7; inline constexpr UINT WMSZ_BOTTOMRIGHT = 8;
inline constexpr UINT WM_CTLCOLORMSGBOX = 0x0132; inline constexpr UINT WM_CTLCOLOREDIT = 0x0133;
inline constexpr UINT WM_CTLCOLORLISTBOX = 0x0134; inline constexpr UINT WM_CTLCOLORBTN = 0x0135;
inline constexpr UINT WM_CTLCOLORDLG = 0x0136; inline constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
inline constexpr UINT WM_CTLCOLORSTATIC = 0x0138; inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201; inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203; inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205; inline constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207; inline constexpr UINT WM_MBUTTONUP = 0x0208;
inline constexpr UINT WM_MBUTTONDBLCLK = 0x0209; inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215; inline constexpr UINT WM_ENTERSIZEMOVE = 0x0231;
inline constexpr UINT WM_EXITSIZEMOVE = 0x0232; inline constexpr UINT WM_DROPFILES = 0x0233;
inline constexpr UINT WM_MOUSELEAVE = 0x02A3; inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301; inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303; inline constexpr UINT WM_UNDO = 0x0304;
inline constexpr UINT WM_USER = 0x0400; inline constexpr UINT WM_APP = 0x8000;

// Mouse key state in wParam of mouse messages.
inline constexpr UINT MK_LBUTTON = 0x01; inline constexpr UINT MK_RBUTTON = 0x02;
inline constexpr UINT MK_SHIFT = 0x04; inline constexpr UINT MK_CONTROL = 0x08;
inline constexpr UINT MK_MBUTTON = 0x10;
// The wheel turn of one notch in WM_MOUSEWHEEL.
inline constexpr int WHEEL_DELTA = 120;
// WM_SIZE kinds.
inline constexpr UINT SIZE_RESTORED = 0; inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;
// WM_ACTIVATE states.
inline constexpr UINT WA_INACTIVE = 0; inline constexpr UINT WA_ACTIVE = 1;
inline constexpr UINT WA_CLICKACTIVE = 2;
// Scroll codes of WM_HSCROLL / WM_VSCROLL.
inline constexpr UINT SB_LINEUP = 0; inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1; inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2; inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3; inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4; inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6; inline constexpr UINT SB_LEFT = 6; inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7; inline constexpr UINT SB_ENDSCROLL = 8;
// Hit-test answers of WM_NCHITTEST, also the low word of WM_SETCURSOR's lParam.
inline constexpr int HTERROR = -2; inline constexpr int HTTRANSPARENT = -1;
inline constexpr int HTNOWHERE = 0; inline constexpr int HTCLIENT = 1; inline constexpr int HTCAPTION = 2;
inline constexpr int HTSYSMENU = 3;
inline constexpr int HTMINBUTTON = 8;
inline constexpr int HTMAXBUTTON = 9;
inline constexpr int HTLEFT = 10;
inline constexpr int HTRIGHT = 11;
inline constexpr int HTTOP = 12;
inline constexpr int HTTOPLEFT = 13;
inline constexpr int HTTOPRIGHT = 14;
inline constexpr int HTBOTTOM = 15;
inline constexpr int HTBOTTOMLEFT = 16;
inline constexpr int HTBOTTOMRIGHT = 17;
inline constexpr int HTBORDER = 18;
inline constexpr int HTCLOSE = 20;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
typedef MSG* LPMSG;

// WM_SYSCOMMAND commands (low four bits are the system's own).
inline constexpr UINT SC_SIZE = 0xF000; inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_MINIMIZE = 0xF020; inline constexpr UINT SC_MAXIMIZE = 0xF030;
inline constexpr UINT SC_CLOSE = 0xF060; inline constexpr UINT SC_RESTORE = 0xF120;
inline constexpr UINT SC_KEYMENU = 0xF100;

// WM_NCCALCSIZE: rgrc[0] comes as the window's rectangle (its parent's coordinates, the screen for
// a top-level window) and goes back as its client area's.
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    void* lppos;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Header of every WM_NOTIFY record.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    int code;
};
typedef NMHDR* LPNMHDR;
// Notification codes common to the controls.
inline constexpr int NM_CLICK = -2; inline constexpr int NM_DBLCLK = -3; inline constexpr int NM_RETURN = -4;
inline constexpr int NM_RCLICK = -5; inline constexpr int NM_RDBLCLK = -6; inline constexpr int NM_SETFOCUS = -7;
inline constexpr int NM_KILLFOCUS = -8; inline constexpr int NM_CUSTOMDRAW = -12;

// PeekMessage options.
inline constexpr UINT PM_NOREMOVE = 0; inline constexpr UINT PM_REMOVE = 1;


// Posting and sending. A window message goes to the window's WindowProc on the GUI thread:
// SendMessage calls it now (from another thread it is marshalled there and waited for);
// PostMessage queues it. Both refuse a stale handle (PostMessage returns FALSE, SendMessage 0).
PLATFORM_API LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
PLATFORM_API BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// A send that gives up after timeoutMs (a worker whose GUI thread is busy waiting does not hang):
// non-zero with *result set when the window answered, 0 on time-out or a stale handle.
inline constexpr UINT SMTO_NORMAL = 0x0; inline constexpr UINT SMTO_BLOCK = 0x1; inline constexpr UINT SMTO_ABORTIFHUNG = 0x2;
PLATFORM_API LRESULT SendMessageTimeout(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                                        UINT timeoutMs, DWORD_PTR* result);
// Thread messages go to a logical user-interface thread's queue (hwnd of the MSG is null).
PLATFORM_API BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// Ends the current logical thread's loop (or the application's main loop) with the code.
PLATFORM_API void PostQuitMessage(int exitCode);

// The current logical thread's queue: posted window messages of its windows and its thread messages.
// GetMessage waits (running the event loop) and returns FALSE on WM_QUIT; PeekMessage does not wait.
PLATFORM_API BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg);
PLATFORM_API BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
PLATFORM_API BOOL TranslateMessage(const MSG* msg);
PLATFORM_API LRESULT DispatchMessage(const MSG* msg);

// Id of the logical user-interface thread whose code runs now (the main thread outside any other).
PLATFORM_API DWORD GetCurrentUiThreadId();
PLATFORM_API DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);

// Runs the GUI thread's pending events once. User input (mouse, keys, wheel) aimed at a window
// other than inputWindow or its children is thrown away; painting, timers, posted and sent
// messages go on. A null inputWindow keeps all input.
PLATFORM_API void PumpPendingMessages(HWND inputWindow = nullptr);
// TRUE while such a pump throws input away (no loop opened inside it runs): a command that reaches
// a window by other ways than its input (a posted tray command) is held as its input would be.
PLATFORM_API BOOL PumpHoldsInput();
// The window and its children take their input during every pump, which holds the rest: the
// program's own exit, which no long task may hold.
PLATFORM_API void KeepInputDuringPumps(HWND window);

// Runs the event loop until done() holds or timeoutMs has passed; returns done(). what says what
// is waited for and where is the caller: a program that stops answering names them
// (EventLoopWaits).
PLATFORM_API bool RunEventLoopUntil(const std::function<bool()>& done, DWORD timeoutMs, const char* what = nullptr,
                                    std::source_location where = std::source_location::current());
// The waits of RunEventLoopUntil under way, outermost first, one a line ("file:line: what, for
// N ms (bound M ms)"); callable from any thread. EventLoopWaitsEnded counts the waits that returned.
PLATFORM_API std::string EventLoopWaits();
PLATFORM_API unsigned long EventLoopWaitsEnded();

// Exceptions never cross a Qt event handler: the layer catches them at dispatch and reports
// them here (the host log sets it). where names the message; what is the exception's text.
typedef void (*DispatchErrorHook)(const char* where, const char* what);
PLATFORM_API DispatchErrorHook SetDispatchErrorHook(DispatchErrorHook hook);

// Milliseconds since start-up, as the MSG time field carries.
PLATFORM_API DWORD GetMessageTime();

// Sees every message a window's WindowProc gets (sent, or posted and dispatched), before the
// window does; for tests that record what windows receive. An empty spy removes it.
using MessageSpy = std::function<void(const MSG& msg, bool posted)>;
PLATFORM_API MessageSpy SetMessageSpy(MessageSpy spy);
