#pragma once
#include "interfaces/IComponent.h"
#include "platform/Types.h"

// The condition-picking window (host service 8, created by the host on first request).
// Declared with what its callers use; the filter engine's owner completes the operations.
class IConPickWnd : public IComponent {
public:
    virtual int Initialize(IZovMain* host) = 0;
    // Shows or hides the window (SW_SHOW / SW_HIDE) and brings it to the top.
    virtual void Show(int nCmdShow) = 0;
    virtual void Reserved4() {}
    // Its window, or 0 when it has none.
    virtual HWND GetHwnd() = 0;

protected:
    ~IConPickWnd() override = default;
};
