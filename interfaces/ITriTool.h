#pragma once
#include "interfaces/IFunctionWnd.h"

inline ComponentKey TriToolKey() {
    return ComponentKey::Make("TriTool.dll", "ITriTool");
}

// The three-digit tools: one object per tool item of the picking application's function tree;
// Initialize makes the window of the item's FunctionId (80-84, 86, 87) in the picking view.
class ITriTool : public IFunctionWnd {
protected:
    ~ITriTool() override = default;
};
