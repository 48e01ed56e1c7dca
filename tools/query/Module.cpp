// Entry points of Query.so: four keys, matched in this order.
#include "toolkit/ComponentFactory.h"
#include "tools/query/QueryWindows.h"

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<CCodeQuery, ICodeQuery>("ICodeQuery"),
    toolkit::MakeFactoryEntry<CStamQuery, IStamQuery>("IStamQuery"),
    toolkit::MakeFactoryEntry<CVertStat, IVertStat>("IVertStat"),
    toolkit::MakeFactoryEntry<CStateTable, IStateTable>("IStateTable"),
};
// The entry count is computed from the array, so a component added to kEntries needs no second
// edit here.
const toolkit::FactoryTable kTable = {"Query.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

// Only the object pointer is used; the unnamed parameters just complete the exported signature.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
