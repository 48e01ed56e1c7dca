// Entry points of ZovCfg.so: one interface, IConfig.
#include "components/config/Config.h"
#include "toolkit/ComponentFactory.h"

namespace {
const toolkit::FactoryEntry kEntries[] = {toolkit::MakeFactoryEntry<zovcfg::CConfig, IConfig>("IConfig")};
// The last field counts the entries of kEntries and has to change along with that array.
const toolkit::FactoryTable kTable = {"ZovCfg.dll", kEntries, 1};
} // namespace

// Creation and release both go through kTable.
SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
