#pragma once
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class ICodeData;
struct tagRECT;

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
    // Creates the window as a child of parent; it fills numbers.
    virtual int Create(IZovMain* host, ICodeData* numbers, HWND parent) = 0;
    virtual void Resize() = 0;
    // Its client size: width and height decide the parent's left column.
    virtual void GetClientRect(tagRECT* out) = 0;
    virtual HWND GetHwnd() = 0;

protected:
    ~IMakeCodeWnd() override = default;
};
