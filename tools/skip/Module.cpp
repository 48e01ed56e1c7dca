// Entry points of Skip.so: the skip and the co-occurrence keys.
#include "toolkit/ComponentFactory.h"
#include "tools/skip/CodeXSXK.h"
#include "tools/skip/Skip.h"

namespace {
const toolkit::FactoryEntry kEntries[] = {
    toolkit::MakeFactoryEntry<CSkip, ISkip>("ISkip"),
    toolkit::MakeFactoryEntry<CCodeXSXK, ICodeXSXK>("ICodeXSXK"),
};
// Both exported functions below resolve classes through this table. Its entry count is computed
// from the array, so a class added to kEntries is picked up with no other change in this source.
const toolkit::FactoryTable kTable = {"Skip.dll", kEntries, sizeof kEntries / sizeof kEntries[0]};
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    return toolkit::CreateFromTable(kTable, key, out);
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    return toolkit::ReleaseFromTable(kTable, object);
}
