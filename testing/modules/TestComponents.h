#pragma once
#include "interfaces/IComponent.h"
#include "interfaces/IZovMain.h"

// The component of the test modules TestComp and TestTwin; both offer the keys
// {"<module>.dll", "ITestComp"} and {"<module>.dll", "ITestOther"}.
// Releasing an ITestComp clears the caller's pointer; releasing an ITestOther leaves it as it was.
class ITestComp : public IComponent {
public:
    virtual int Initialize(IZovMain* host) = 0;
    // Creates key through the host and keeps the object; it is released with this one.
    virtual int Hold(const ComponentKey* key) = 0;
    // Creates key through the host; the module releases it when it is unloaded.
    virtual int KeepUntilUnload(const ComponentKey* key) = 0;
    // The module tries to create key through the host when it is unloaded, and keeps nothing.
    virtual void CreateAtUnload(const ComponentKey* key) = 0;
    // "<log format>|<module name>" of this module's last DllReleaseInstance call.
    virtual const char* LastRelease() = 0;
};
