#pragma once
#include "interfaces/IFunctionWnd.h"

inline ComponentKey TriSmartKey() {
    return ComponentKey::Make("TriSmart.dll", "ITriSmart");
}

// The intelligent selection window of the three-digit lottery (function ids 48-54, one method
// per id): the function-window shape and nothing more.
class ITriSmart : public IFunctionWnd {
protected:
    ~ITriSmart() override = default;
};
