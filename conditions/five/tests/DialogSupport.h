#pragma once
#include "conditions/five/tests/FiveTestSupport.h"
#include "testing/DialogDriver.h"

namespace fivetest {

// Runs the condition's Edit with script driving its dialog (of class D); the script must end it.
template <class D> int EditAs(ICondition* c, std::function<void(D*, DialogDriver&)> script) {
    DialogDriver::OnNextModal([script](CDialog* d) {
        DialogDriver driver(d);
        script(static_cast<D*>(d), driver);
        // A failed assertion leaves the script early: never leave the loop running.
        if (d->GetModalResult() == -1)
            d->EndDialog(IDABORT);
    });
    return c->Edit();
}

// The stored item with id, null when there is none.
inline const SubCondition* StoredItem(ICondition* c, int id) {
    ConditionRecord* r = c->GetHeader();
    for (int i = 0; i < r->header.subCount; ++i)
        if (r->items[i].id == id)
            return &r->items[i];
    return nullptr;
}

} // namespace fivetest
