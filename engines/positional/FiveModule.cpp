// Entry points of FiveChart.so: the positional chart engine.
#include "toolkit/ComponentFactory.h"

namespace fivechart {
const toolkit::FactoryTable& ModuleTable();
}

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(fivechart::ModuleTable(), key, out);
}

// Releases through the same table that creation uses; the other three arguments are unnamed
// because nothing here reads them.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(fivechart::ModuleTable(), object);
}
