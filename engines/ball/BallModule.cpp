// Entry points of BallChart.so: the ball-lottery chart engine.
#include "toolkit/ComponentFactory.h"

namespace ballchart {
// DllCreateInstance and DllReleaseInstance share this one table, so an object goes back through
// the same table that made it.
const toolkit::FactoryTable& ModuleTable();
}

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(ballchart::ModuleTable(), key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(ballchart::ModuleTable(), object);
}
