#pragma once
#include "conditions/five/FiveSiftApp.h"
#include "conditions/five/tests/FiveTestSupport.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/InputDouble.h"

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

// A condition of type fcid made by the host from its catalogue key (the caller releases it).
inline ICondition* MakeByFcid(WORD fcid) {
    ConditionDescriptor* entry = Host().config.FindCatalogueEntry(fcid, -1);
    void* out = nullptr;
    if (!entry || !Host().CreateInstance(&entry->key, &out))
        return nullptr;
    auto* c = static_cast<ICondition*>(out);
    EXPECT_EQ(c->Initialize(&Host(), fcid), 1);
    return c;
}

// The module's pad replaced by a recording double while alive.
struct Pad {
    // The module binds the host once, taking its (absent) pad: bound first, so the double stays.
    Pad() : saved((five::App().BindHost(&Host()), five::App().m_input)) {
        pad.m_showOpens = false;
        five::App().m_input = &pad;
    }
    ~Pad() { five::App().m_input = saved; }
    doubles::InputDouble pad;
    IInput* saved;
};

// The stored item with id, null when there is none.
inline const SubCondition* StoredItem(ICondition* c, int id) {
    ConditionRecord* r = c->GetHeader();
    for (int i = 0; i < r->header.subCount; ++i)
        if (r->items[i].id == id)
            return &r->items[i];
    return nullptr;
}

} // namespace fivetest
