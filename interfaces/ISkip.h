#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IFunctionWnd.h"

// The omission statistics' feature window: skew search (FUNC_SKEW_SEARCH) or skip list
// (FUNC_SKIP_LIST, opened on a SkipItemId). Key {"Skip.dll","ISkip"}.
class ISkip : public IFunctionWnd {
protected:
    ~ISkip() override = default;
};

// The number co-occurrence window (FUNC_CODE_XSXK). Key {"Skip.dll","ICodeXSXK"}.
class ICodeXSXK : public IFunctionWnd {
protected:
    ~ICodeXSXK() override = default;
};

inline ComponentKey SkipComponentKey() {
    return ComponentKey::Make("Skip.dll", "ISkip");
}
inline ComponentKey CodeXsxkComponentKey() {
    return ComponentKey::Make("Skip.dll", "ICodeXSXK");
}
