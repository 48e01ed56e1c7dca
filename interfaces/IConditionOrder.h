#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/ConditionRecords.h"
#include "interfaces/IComponent.h"

class IZovMain;

inline ComponentKey ConditionOrderKey() {
    return ComponentKey::Make("ZovOther.dll", "IConditionOrder");
}

// An ordered list of condition items chosen by the user (the filter grid's columns use list 96).
class IConditionOrder : public IComponent {
public:
    virtual int Initialize(IZovMain* host, int list) = 0;
    // 1 when the user confirmed a new order.
    virtual int DoModal() = 0;
    virtual int GetCount() = 0;
    virtual ConditionItemCode GetItem(int index) = 0;

protected:
    ~IConditionOrder() override = default;
};
