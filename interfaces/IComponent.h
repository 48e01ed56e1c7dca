#pragma once
#include "interfaces/ComponentKey.h"

class IZovMain;

// The shape every component shares: QueryInterface and GetKey first, the destroying operation last.
// Interfaces derive from this and declare their own operations between, in their fixed order.
class IComponent {
public:
    // Stores the object's own pointer and returns 1.
    virtual int QueryInterface(void** out) = 0;
    virtual void GetKey(ComponentKey* out) = 0;

protected:
    virtual ~IComponent() = default;
};
