// The two exports of FiveSift. A class joins the table once it is complete (its dialog and
// every operation of its own); until then its key is refused.
#include "conditions/five/FiveSiftApp.h"
#include "toolkit/ComponentFactory.h"

namespace {

// No key is served yet.
const toolkit::FactoryTable kTable = {"FiveSift.dll", nullptr, 0};

// The module's application object serves the framework from load time on.
const bool kRegistered = (RegisterConditionLibrary(&five::App()), true);

} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    (void)kRegistered;
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
