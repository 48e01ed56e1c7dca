// Entry points of DigChart.so: the single-number chart engine.
#include "toolkit/ComponentFactory.h"

namespace digchart {
// Defined in DigChartEngine.cpp, so both signatures must change together.
const toolkit::FactoryTable& ModuleTable();
}

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(digchart::ModuleTable(), key, out);
}

// Uses the same table as creation; the last three arguments are ignored.
SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(digchart::ModuleTable(), object);
}
