// Entry points of TriChart.so: the three-digit chart engine.
#include "toolkit/ComponentFactory.h"

namespace trichart {
// Both entry points pass this one table, so an object is released through the same table that
// created it.
const toolkit::FactoryTable& ModuleTable();
}

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(trichart::ModuleTable(), key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(trichart::ModuleTable(), object);
}
