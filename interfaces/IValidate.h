#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class IZovFilter;

inline ComponentKey ValidateKey() {
    return ComponentKey::Make("ZovFlt.dll", "IValidate");
}

// Validation of a condition set over the past draws (modal dialog).
class IValidate : public IComponent {
public:
    // The window is accepted and not used.
    virtual int Initialize(IZovMain* host, HWND owner) = 0;
    // The dialog's end code; filter must not be null.
    virtual int Run(IZovFilter* filter) = 0;

protected:
    ~IValidate() override = default;
};
