/*
 * Pairs a component key with an interface for each of four windows of one module; the interfaces
 * add no methods, so the key alone selects the window and callers drive it through IFunctionWnd.
 */
#pragma once
#include "interfaces/IFunctionWnd.h"

// The four query windows of "Query.dll" (function ids 6, 7, 9, 5): the function-window shape and
// nothing more.
inline ComponentKey CodeQueryKey() {
    return ComponentKey::Make("Query.dll", "ICodeQuery");
}
inline ComponentKey StamQueryKey() {
    return ComponentKey::Make("Query.dll", "IStamQuery");
}
inline ComponentKey StateTableKey() {
    return ComponentKey::Make("Query.dll", "IStateTable");
}
inline ComponentKey VertStatKey() {
    return ComponentKey::Make("Query.dll", "IVertStat");
}

class ICodeQuery : public IFunctionWnd {
protected:
    // Protected, so outside code cannot delete through this pointer; the window goes back through
    // IZovMain::ReleaseInstance.
    ~ICodeQuery() override = default;
};
class IStamQuery : public IFunctionWnd {
protected:
    ~IStamQuery() override = default;
};
class IStateTable : public IFunctionWnd {
protected:
    ~IStateTable() override = default;
};
class IVertStat : public IFunctionWnd {
protected:
    ~IVertStat() override = default;
};
