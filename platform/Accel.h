#pragma once
#include <vector>
#include "platform/Wnd.h"

// Keyboard accelerators: a key (with Shift, Ctrl, Alt) that sends a command to a window.
inline constexpr BYTE FVIRTKEY = 0x01; inline constexpr BYTE FNOINVERT = 0x02; inline constexpr BYTE FSHIFT = 0x04;
inline constexpr BYTE FCONTROL = 0x08; inline constexpr BYTE FALT = 0x10;
struct ACCEL {
    BYTE fVirt;
    WORD key;  // a virtual-key code with FVIRTKEY, else a character
    WORD cmd;
};
struct HACCEL__;
typedef HACCEL__* HACCEL;

// An accelerator table as a table in code, found by id by LoadAccelerators.
struct AcceleratorResource {
    UINT id;
    std::vector<ACCEL> keys;
};
PLATFORM_API void RegisterAcceleratorResource(const AcceleratorResource* resource);
PLATFORM_API HACCEL LoadAccelerators(HINSTANCE instance, UINT id);
PLATFORM_API HACCEL CreateAcceleratorTable(const ACCEL* keys, int count);
PLATFORM_API BOOL DestroyAcceleratorTable(HACCEL table);
// A key-down message matching the table sends WM_COMMAND (id, 1) to window; TRUE when it did. A
// disabled window gets none.
PLATFORM_API int TranslateAccelerator(HWND window, HACCEL table, const MSG* msg);
