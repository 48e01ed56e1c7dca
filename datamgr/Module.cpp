/*
 * Exports the entry points through which a host obtains and gives back the data manager; both pass
 * the same one-entry factory table to the toolkit, which does the work.
 */
#include "datamgr/DataMan.h"
#include "toolkit/ComponentFactory.h"

// The component module: one key, {"ZovOdbc.dll", "IDataMan"}.
namespace {
const toolkit::FactoryEntry kEntries[] = {toolkit::MakeFactoryEntry<datamgr::CDataMan, IDataMan>("IDataMan")};
const toolkit::FactoryTable kTable = {"ZovOdbc.dll", kEntries, 1};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
