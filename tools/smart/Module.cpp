// Entry points of TriSmart.so: the one key "ITriSmart".
#include "toolkit/ComponentFactory.h"
#include "tools/smart/TriSmart.h"

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<CTriSmart, ITriSmart>("ITriSmart"),
};
// The entry count comes from the array, so a new component needs just a line in kEntries.
const toolkit::FactoryTable kTable = {"TriSmart.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Uses the same table as creation, so an object is released by the module that made it.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
