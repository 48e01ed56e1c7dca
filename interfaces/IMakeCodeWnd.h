#pragma once
#include "interfaces/IComponent.h"
#include "platform/Geometry.h"
#include "platform/Types.h"

class IZovMain;
class ICodeData;

// Sent by the number-making window to its parent; wparam says what happened.
enum : unsigned { WM_MAKECODE_NOTIFY = 1056 };
enum MakeCodeNotify {
    MAKECODE_NOTIFY_CLOSE = 0,
    MAKECODE_NOTIFY_MADE = 1,   // numbers were made into the set
    MAKECODE_NOTIFY_FILTER = 2, // run the filter
    MAKECODE_NOTIFY_CHECKPRIZE = 3,
};

// Number-making child window (random picks, bankers, wheels): key {"ZovCode.dll","IMakeCodeWnd"}.
class IMakeCodeWnd : public IComponent {
public:
    // Creates the window as a child of parent at (0, 0), shown; it fills numbers (a set of this
    // module). Returns 1, or 0 when the set is not one of this module or the window cannot be made.
    virtual int Create(IZovMain* host, ICodeData* numbers, HWND parent) = 0;
    virtual void Resize() = 0;
    // Its client size: width and height decide the parent's left column.
    virtual void GetClientRect(RECT* out) = 0;
    virtual HWND GetHwnd() = 0;

protected:
    ~IMakeCodeWnd() override = default;
};
