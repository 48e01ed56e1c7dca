#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
struct MSG;

inline ComponentKey VezadKey() {
    return ComponentKey::Make("Vezad.dll", "IVezad");
}

// The chart application (module Vezad, host service 5), driven by the host's chart thread.
// Declared with what the host relies on; the chart application's owner completes it.
class IVezad : public IComponent {
public:
    // 1 when ready to show; 0 makes the host end the chart thread. The two ints are unused.
    virtual int Initialize(IZovMain* host, HWND launcher, int reserved1, int reserved2) = 0;
    virtual void Show(int nCmdShow) = 0;
    // Posts the frame's close; the thread ends when the frame has closed.
    virtual void Close() = 0;
    virtual HWND GetHwnd() = 0;
    virtual BOOL PreTranslateMessage(MSG* msg) = 0;
    // Host notifications 2, 0, 1 and 3; each returns when the frame has handled it.
    virtual int OnDataChanged() = 0;
    virtual int OnLotteryClosing() = 0;
    virtual int OnLotteryChanged() = 0;
    virtual int OnSettingsChanged() = 0;

protected:
    ~IVezad() override = default;
};
